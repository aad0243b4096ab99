// The login scene's sign-in on the login host: it asks again every 10 s until the host answers.

#include <gtest/gtest.h>

#include "StageTest.h"
#include "app/HelloWorld.h"
#include "net/GameExecuter.h"
#include "net/GameServer.h"
#include "net/LinkTestPeer.h"

namespace {

constexpr auto kSignIn = "2f 12 00 00 00 e8 03 00 00 03 00 61 6e 6e 02 00 75 31 03 00 31 2e 30";

class LoginSceneTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        settings().setString("serverHost", loginHost.address());
        director().replaceScene(HelloWorld::getInstance());
        frames(2);
    }
    void TearDown() override {
        GameServer::getInstance()->dropConnection();
        StageTest::TearDown();
    }

    std::string signInSent() {
        return loginHost.accept() ? hexOf(loginHost.read(hexBytes(kSignIn).size())) : "no connection";
    }

    LinkTestPeer loginHost{66, 12014};
};

}  // namespace

TEST_F(LoginSceneTest, TheSignInIsSentAgainEveryTenSecondsUntilTheHostAnswers) {
    HelloWorld::getInstance()->menuCloseCallback("ann", "u1", "1.0");
    ASSERT_EQ(signInSent(), kSignIn);
    seconds(9.5f);
    EXPECT_TRUE(loginHost.noCaller());
    seconds(1);
    ASSERT_EQ(signInSent(), kSignIn) << "asked again on a new connection";

    // Reply 1000: "ann", no game host, id 7, token "tk", a new announcement id.
    Buffer reply(hexBytes("e8 03 00 00 03 00 61 6e 6e 00 00 07 00 00 00 02 00 74 6b 05 00 00 00"));
    GameExecuter::getInstance()->execute(reply);
    EXPECT_EQ(hexOf(loginHost.read(9)), "2f 04 00 00 00 96 8a 01 00") << "the announcement is asked for";
    seconds(11);
    EXPECT_TRUE(loginHost.noCaller());
}
