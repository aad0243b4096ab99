// The login scene's sign-in on the login host: it asks again every 10 s until the host answers.

#include <gtest/gtest.h>

#include "StageTest.h"
#include "app/HelloWorld.h"
#include "app/OpeningAnimationLayer.h"
#include "app/PublisherSDKJni.h"
#include "app/ResourceLoadManager.h"
#include "app/SystemNotifications.h"
#include "java/Java.h"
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

// A Java side may answer the sign-in while it is asked. Asked while the scene is still being made, that answer would
// ask the scene's maker for the scene again, and again: the scene asks from its first frame.
TEST_F(LoginSceneTest, ASignInAnsweredAtOnceReachesTheNewLoginScene) {
    director().replaceScene(Scene::create());
    frames(2);
    int asked = 0;
    java::setHostMethod("org/stagefx/cpp/GameActivity", "gameFirstLanding", "(I)V", [&asked](const java::Arguments&) {
        ++asked;
        PublisherSDKJni::getPublisherSDKJniClass()->loginGame("ann", "u1", "1.0");
    });
    director().replaceScene(HelloWorld::getInstance());
    frames(2);
    java::setHostMethod("org/stagefx/cpp/GameActivity", "gameFirstLanding", "(I)V", {});
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(signInSent(), kSignIn);
}

// For testers: the eighth tap on the popup's hidden corner opens a host field, and the next one logs in there with
// what the settings kept of the last sign-in.
TEST_F(LoginSceneTest, TheHiddenHostFieldOpensOnTheEighthTapAndLogsInOnTheNinth) {
    files::setFolders(GLENFOLD_CONTENT_DIR, testing::TempDir());
    spriteFrames().addFile("ios1.plist");
    settings().setString("PlayerName", "ann");
    settings().setString("PORT", "12014");
    auto* popup = SystemNotifications::create();
    popup->setStr("Welcome");
    frames(1);
    const Point corner = visibleSize().center() + Point{-320, 220};
    const auto field = [&] {
        for (Node* child : popup->getChildren()) {
            if (auto* box = dynamic_cast<EditBox*>(child)) return box;
        }
        return static_cast<EditBox*>(nullptr);
    };
    for (int i = 0; i < 7; ++i) tap(corner);
    frames(1);
    EXPECT_FALSE(field());
    tap(corner);
    frames(1);
    ASSERT_TRUE(field());

    field()->setText(loginHost.address());
    tap(corner);
    EXPECT_EQ(settings().getString("mimakey"), loginHost.address());
    ASSERT_TRUE(loginHost.accept());
    EXPECT_EQ(hexOf(loginHost.read(46)),
              "2f 29 00 00 00 e8 03 00 00 03 00 61 6e 6e 03 00 61 6e 6e 19 00 63 6f 6d 2e 67 61 6d 65 2e 67 6c 65 6e "
              "66 6f 6c 64 2c 31 2e 33 2e 33 2c 30");
}

TEST_F(LoginSceneTest, TapsOnAPlayingComicPageDoNotReachTheAnnouncementLeftOpenUnderIt) {
    files::setFolders(GLENFOLD_CONTENT_DIR, testing::TempDir());
    spriteFrames().addFile("ios1.plist");
    ResourceLoadManager::initMcData("p1", R"({"frameRate": 2, "width": 40, "height": 30, "imageArr": [],
        "config": [0, [], 1, [], 2, []]})");
    const Ref<SystemNotifications> popup = SystemNotifications::create();
    popup->staysOpen = true;
    popup->setStr("Welcome");
    int ended = 0;
    HelloWorld::getInstance()->add(OpeningAnimationLayer::create([&] { ++ended; }), visibleSize().center(), 100000);
    frames(1);

    const Point corner = visibleSize().center() + Point{-320, 220};
    for (int i = 0; i < 9; ++i) tap(corner);
    frames(1);
    EXPECT_TRUE(popup->getParent());
    for (Node* child : popup->getChildren()) EXPECT_FALSE(dynamic_cast<EditBox*>(child));
    EXPECT_EQ(ended, 0);
}

TEST_F(LoginSceneTest, EachDeviceLoginCountsItselfIntoTheAccount) {
    HelloWorld::getInstance()->menuCloseDeviceLoginCallback("dev");
    ASSERT_TRUE(loginHost.accept());
    EXPECT_EQ(hexOf(loginHost.read(18)), "2f 0d 00 00 00 e8 03 00 00 07 00 71 6f 72 64 65 76 31");
    EXPECT_EQ(settings().getInt("deviceidLogNum"), 1);
}
