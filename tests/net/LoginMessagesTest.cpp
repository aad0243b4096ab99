// The login family of incoming messages, each written out byte by byte, and the requests that they lead to.

#include <gtest/gtest.h>

#include "StageTest.h"
#include "app/HelloWorld.h"
#include "component/Button1.h"
#include "component/CommonTools.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "net/GameExecuter.h"
#include "net/GameServer.h"
#include "net/LinkTestPeer.h"

namespace {

// Feeds login messages to the game and checks the requests, popups and player data that follow.
// receive() hands a bare body to the executer at once, without the socket, while the peer stands
// in for both login and game host and reads what the game sends. The stored announcement id and
// text decide the path: a new id is asked for, a known one with text is shown first, and a known
// empty one leads straight to the game login. Outgoing frames are 2f, a four-byte length and the
// body, so 0x11 here counts 17 bytes: id 1001, "ann", 7 and "tk".
constexpr auto kGameLogin = "2f 11 00 00 00 e9 03 00 00 03 00 61 6e 6e 07 00 00 00 02 00 74 6b";
constexpr auto kAskForTheAnnouncement = "2f 04 00 00 00 96 8a 01 00";

class LoginMessagesTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Known starting point for the tests: announcement 1 has been seen and its text is empty.
        // An id of 1 in a message is therefore known, and 2 is new.
        settings().setInt("gonggaoid", 1);
        settings().setString("gonggaostr", "");
        ASSERT_TRUE(GameServer::getInstance()->reConnect(peer.address(), LinkTestPeer::kPort));
        ASSERT_TRUE(peer.accept());
    }
    void TearDown() override {
        GameServer::getInstance()->dropConnection();
        StageTest::TearDown();
    }

    static void receive(const std::string& body) {
        Buffer message(body);
        GameExecuter::getInstance()->execute(message);
    }
    // Reply 1000 for "ann", id 7, token "tk", with the peer as the game host.
    void loginReply(int announcementId) {
        // Strings carry a two-byte little-endian length. The peer's address has at most 15
        // characters, so the low byte holds the length and the high byte is zero.
        const std::string& host = peer.address();
        receive(hexBytes("e8 03 00 00 03 00 61 6e 6e") + char(host.size()) + '\0' + host +
                hexBytes("07 00 00 00 02 00 74 6b") + std::string(reinterpret_cast<const char*>(&announcementId), 4));
    }
    // Searches the node and everything below it for a label with exactly this text; a label that
    // merely contains it does not count.
    static bool shows(const Node* node, const std::string& text) {
        if (const auto* label = dynamic_cast<const Label*>(node); label && label->getString() == text) return true;
        return std::ranges::any_of(node->getChildren(), [&text](const auto& child) { return shows(child, text); });
    }
    // Reads as many bytes as the expected frame has, so a wrong frame shows up as different hex
    // and a missing one as a shorter string after 10 s.
    std::string next(std::string_view expected) { return hexOf(peer.read(hexBytes(expected).size())); }
    static Node* popup() {
        // The popup appears with a frame, so one has to run before the search. The result is null
        // when another scene is running.
        frames(1);
        Scene* scene = director().getRunningScene();
        return scene == HelloWorld::getInstance() ? scene->getChildByName("announcement") : nullptr;
    }

    LinkTestPeer peer{65};
    PlayerDataManager* player = PlayerDataManager::getInstance();
};

}  // namespace

TEST_F(LoginMessagesTest, TheLoginReplyAsksForANewAnnouncementAndLogsInUnderAKnownEmptyOne) {
    loginReply(2);
    EXPECT_EQ(next(kAskForTheAnnouncement), kAskForTheAnnouncement);
    EXPECT_TRUE(peer.quiet()) << "no login yet";

    // The known id with an empty text leaves nothing to show, so the game connects to the host
    // named in the reply. That host is the peer, hence the second accept().
    loginReply(1);
    ASSERT_TRUE(peer.accept()) << "the game host";
    EXPECT_EQ(next(kGameLogin), kGameLogin);
    EXPECT_EQ(player->loginData.gameHost, peer.address());
}

TEST_F(LoginMessagesTest, AClosedServerShowsItsNoticeAndClosesTheLinkUntilTheNextLoginReply) {
    receive(hexBytes("94 8a 01 00 02 00 00 00"));  // 101012, a new announcement id
    EXPECT_FALSE(player->gongGaoShown);
    EXPECT_EQ(next(kAskForTheAnnouncement), kAskForTheAnnouncement);

    receive(hexBytes("96 8a 01 00 02 00 00 00 00 00"));  // 101014 with an empty text
    EXPECT_TRUE(popup()) << "servernotopen";
    EXPECT_TRUE(peer.read(1).empty()) << "the link is closed";
    EXPECT_EQ(settings().getInt("gonggaoid"), 2);

    // The notice closed the link, so a new one is needed. Id 2 was stored above with its empty
    // text, and the same reply that would have asked for an announcement now logs in.
    ASSERT_TRUE(GameServer::getInstance()->reConnect(peer.address(), LinkTestPeer::kPort));
    ASSERT_TRUE(peer.accept());
    loginReply(2);
    EXPECT_TRUE(player->gongGaoShown);
    ASSERT_TRUE(peer.accept());
    EXPECT_EQ(next(kGameLogin), kGameLogin);
}

TEST_F(LoginMessagesTest, AClosedServerUnderTheKnownAnnouncementShowsTheStoredTextAsItIs) {
    // Both rounds need a fresh connection, because showing the notice closes the link.
    for (const std::string stored : {"Back at noon", ""}) {
        settings().setString("gonggaostr", stored);
        ASSERT_TRUE(GameServer::getInstance()->reConnect(peer.address(), LinkTestPeer::kPort));
        ASSERT_TRUE(peer.accept());
        receive(hexBytes("94 8a 01 00 01 00 00 00"));  // 101012 with the stored id
        Node* shown = popup();
        ASSERT_TRUE(shown);
        const std::string closedNotice = CommonTools::getText("servernotopen");
        EXPECT_TRUE(shows(shown, stored.empty() ? "" : stored));
        // The lookup can come back empty, and then the check would be meaningless: the round with
        // an empty stored text has a label that matches "".
        if (!closedNotice.empty()) {
            EXPECT_FALSE(shows(shown, closedNotice)) << stored;
        }
        EXPECT_TRUE(peer.read(1).empty()) << "the link is closed, and nothing was asked";
        // The popup is found by name, so this one must go before the next round looks for its own.
        shown->removeFromParent();
    }
}

TEST_F(LoginMessagesTest, WhatTheOldConnectionQueuedStillRunsAfterAReconnect) {
    // Unlike execute(), receive() only queues the message; it runs with the next frame, by which
    // time the connection has been replaced.
    GameExecuter::getInstance()->receive(Buffer(hexBytes("eb 03 00 00 02 00 42 6f")));  // 1003, the name "Bo"
    ASSERT_TRUE(GameServer::getInstance()->reConnect(peer.address(), LinkTestPeer::kPort));
    ASSERT_TRUE(peer.accept());
    frames(1);
    EXPECT_EQ(player->playerName, "Bo");
}

TEST_F(LoginMessagesTest, TheEndOfTheDataIsAcceptedAlsoWithoutTheFarmsLayers) {
    GameExecuter::getInstance()->isAccepted = false;
    receive(hexBytes("3f 1f 00 00"));  // 7999
    EXPECT_TRUE(GameExecuter::getInstance()->isAccepted);
    // The executer is a singleton that outlives the test, so the flag is put back for the tests
    // that follow.
    GameExecuter::getInstance()->isAccepted = false;
}

TEST_F(LoginMessagesTest, AStoredAnnouncementIsShownAndItsButtonLogsIn) {
    settings().setString("gonggaostr", "Hello");
    loginReply(1);
    Node* shown = popup();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(peer.quiet());
    auto* button = dynamic_cast<Button1*>(shown->getChildByName("iknow"));
    ASSERT_TRUE(button);
    // Calls the button's handler directly, so the test depends on no position or touch handling.
    button->clickCallback(button);
    ASSERT_TRUE(peer.accept());
    EXPECT_EQ(next(kGameLogin), kGameLogin);
}

TEST_F(LoginMessagesTest, ThePushedAnnouncementLogsInOnceFromItsButtonAndStaysOpen) {
    // No reply 1000 comes in this test, so the account, token and host that the button logs in
    // with are set by hand.
    player->loginData = {.account = "ann", .accountId = 7, .token = "tk", .gameHost = peer.address()};
    player->gongGaoShown = false;  // this popup logs in whatever an earlier notice said
    receive(hexBytes("f7 03 00 00 00 00 00 00 02 00 48 69"));
    Node* shown = popup();
    ASSERT_TRUE(shown);
    auto* button = dynamic_cast<Button1*>(shown->getChildByName("iknow"));
    ASSERT_TRUE(button);
    button->clickCallback(button);
    // accept() blocks without a limit when nobody connects; asking noCaller() first turns a
    // missing login into a failure after 200 ms.
    ASSERT_FALSE(peer.noCaller()) << "the game login";
    ASSERT_TRUE(peer.accept());
    EXPECT_EQ(next(kGameLogin), kGameLogin);
    EXPECT_EQ(popup(), shown);
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->isEnabled()) << "a second tap would log in again";
}

TEST_F(LoginMessagesTest, DiamondsCarryTheDaysLeftOnlyWithAMonthlyCard) {
    // 0x03e7 is 999 diamonds and the next four bytes, 0, mean no card, so the gift text follows
    // directly. It is "1,0,1,1", of which "1,0,1" is used. In the second message the card flag is
    // 1, and the 30 days (0x1e) stand between flag and text.
    receive(hexBytes("f9 03 00 00 e7 03 00 00 00 00 00 00 07 00 31 2c 30 2c 31 2c 31"));
    EXPECT_EQ(player->diamonds, 999);
    EXPECT_EQ(player->firstRecharge.isYueka, 0);
    EXPECT_EQ(player->firstRecharge.gifts, (std::vector<std::string>{"1", "0", "1"})) << "the first five letters";

    receive(hexBytes("f9 03 00 00 0a 00 00 00 01 00 00 00 1e 00 00 00 03 00 30 2c 31"));
    EXPECT_EQ(player->diamonds, 10);
    EXPECT_EQ(player->firstRecharge.remain, 30);
    EXPECT_EQ(player->firstRecharge.gifts, (std::vector<std::string>{"0", "1"}));
}

TEST_F(LoginMessagesTest, AFarmOwnerWithoutAProfileEndsWithTheMask) {
    receive(
        hexBytes("36 1f 00 00  02 00 42 6f  02 00 31 32  03 00 00 00"
                 "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                 "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                 "05 00 00 00  00 00 00 00  05 00 31 2c 32 2c 33  00 00"
                 "00 00 00 00 00 00 00 00 00 00 00 00  00 00 00 00  55 00 00 00"));
    EXPECT_EQ(player->otherPlayer.name, "Bo");
    EXPECT_EQ(player->otherPlayer.headNumber, 12);
    EXPECT_EQ(player->otherPlayer.level, 3);
    EXPECT_EQ(MapDataManager::getInstance()->ownerId, 5);
    // The mask is the last field of the body, so a field before it read with the wrong width would
    // shift it and 0x55 would not come out.
    EXPECT_EQ(player->expansionMask, 0x55);
}
