#include <gtest/gtest.h>

#include "component/PanelManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "net/GameServer.h"
#include "net/LinkTestPeer.h"
#include "social/profile/HeadPortrait.h"

namespace {
// The own card goes to the server once when anything on it changed, however the card leaves the screen.
class HeadPortraitTest : public testing::Test {
protected:
    void SetUp() override {
        auto* scene = Scene::create();
        PanelManager::getInstance()->setLayer(scene);
        director().replaceScene(scene);
        nextFrame();
        MapDataManager::getInstance()->ownerId = player.playerId;
        // A star sign that fits the birthday, which the card would otherwise put right and send.
        player.headInfo.birthMonth = 1;
        player.headInfo.birthDay = 1;
        player.headInfo.starSign = 11;
        ASSERT_TRUE(GameServer::getInstance()->reConnect(peer.address(), LinkTestPeer::kPort));
        ASSERT_TRUE(peer.accept());
        while (!peer.quiet()) nextMessage();  // what a connection sends first
    }
    void TearDown() override {
        PanelManager::getInstance()->closeAllPanel();
        director().reset();
        GameServer::getInstance()->closeSocket();
    }
    static void nextFrame() { director().step(0.02f); }

    static HeadPortrait* open() {
        HeadPortrait* card = HeadPortrait::create();
        card->openPanel();
        nextFrame();
        return card;
    }
    // The id of the next frame, or 0 when none comes.
    int nextMessage() {
        const std::string head = peer.read(5);
        if (head.size() < 5) return 0;
        const std::string body = peer.read(static_cast<uint8_t>(head[1]) | static_cast<uint8_t>(head[2]) << 8);
        return body.size() < 4 ? 0
                               : static_cast<uint8_t>(body[0]) | static_cast<uint8_t>(body[1]) << 8 |
                                     static_cast<uint8_t>(body[2]) << 16;
    }

    PlayerDataManager& player = *PlayerDataManager::getInstance();
    LinkTestPeer peer{67};
};
}  // namespace

TEST_F(HeadPortraitTest, SendsTheCardOnceWhenClosedOrPushedOutAndNothingWhenUnchanged) {
    open()->closePanel();
    nextFrame();
    if (!peer.quiet()) ADD_FAILURE() << "an unchanged card is not sent, yet came " << nextMessage();

    open();
    player.headInfo.age += 1;
    PanelManager::getInstance()->closeAllPanel();  // as another panel does that pushes it out
    nextFrame();
    EXPECT_EQ(nextMessage(), static_cast<int>(MessageId::SaveProfile));
    EXPECT_TRUE(peer.quiet());

    HeadPortrait* card = open();
    player.headInfo.bloodType = (player.headInfo.bloodType + 1) % 5;
    card->closePanel();
    nextFrame();
    EXPECT_EQ(nextMessage(), static_cast<int>(MessageId::SaveProfile));
    EXPECT_TRUE(peer.quiet()) << "sent at the close, not again when it leaves the scene";
}
