// Every request as the server reads it: the bytes that reach the socket, written out by hand from the protocol's
// tables rather than made by the codec.

#include <gtest/gtest.h>

#include <functional>

#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "net/GameExecuter.h"
#include "net/GameServer.h"
#include "net/LinkTestPeer.h"
#include "net/SocketSendController.h"

namespace {

// One row of the table: a call on the controller and the frame it must put on the wire.
struct Request {
    // Names the row in the failure message.
    const char* what;
    // The rows use generic lambdas, which are instantiated for the controller's type when they are
    // stored here.
    std::function<void(SocketSendController&)> send;
    // Hex with spaces: the marker 2f, a four-byte length, a four-byte id, then the fields, with
    // the low byte first. The length counts what comes after it, so a frame without fields has 04.
    const char* bytes;
};

// Rows go out in this order over one connection. Take "sow": the length 0c is 12, the id a5 0f is
// 4005, then come the plot 2 and e9 03, which is 1001. Fields need not follow the order of the
// arguments: the brand figure at row 12, column 30 sends 1e (30) before 0c (12), and the move to
// row 5, column 9 sends 09 before 05. Two pairs of rows, for the balloon and the mine, share the
// same bytes.
const Request kRequests[] = {
    {"heart beat", [](auto& s) { s.sendHeartbeat(); }, "2f 04 00 00 00 09 00 00 00"},
    {"refresh the player", [](auto& s) { s.sendRequestDiamonds(); }, "2f 04 00 00 00 ea 03 00 00"},
    {"rename", [](auto& s) { s.sendSetName("Jo"); }, "2f 08 00 00 00 eb 03 00 00 02 00 4a 6f"},
    {"guide step", [](auto& s) { s.sendNewbieGuidSaveStop("s1", 5); },
     "2f 0c 00 00 00 ec 03 00 00 02 00 73 31 05 00 00 00"},
    {"brand figure at row 12, column 30", [](auto& s) { s.sendUpdataMascotModelPoint(-1, -1, 12, 30); },
     "2f 14 00 00 00 ef 03 00 00 ff ff ff ff ff ff ff ff 1e 00 00 00 0c 00 00 00"},
    {"reward box", [](auto& s) { s.sendGetBoxReward(3, 1); }, "2f 0c 00 00 00 f3 03 00 00 03 00 00 00 01 00 00 00"},
    {"guide movie", [](auto& s) { s.sendNewbieGuideFlash(2); }, "2f 08 00 00 00 f5 03 00 00 02 00 00 00"},
    {"diamonds", [](auto& s) { s.sendRequestNowDiamonds(); }, "2f 04 00 00 00 f9 03 00 00"},
    {"buy a building", [](auto& s) { s.sendBuyBuilding(3, 30009, 22, 7, 1); },
     "2f 0d 00 00 00 ba 0b 00 00 03 00 39 75 00 00 16 07 01"},
    {"move 77 to row 5, column 9", [](auto& s) { s.sendUpDataBuildingInfo(77, 5, 9, 2); },
     "2f 0b 00 00 00 bb 0b 00 00 4d 00 00 00 09 05 02"},
    {"store a building", [](auto& s) { s.sendSaveBuilding(77); }, "2f 08 00 00 00 bd 0b 00 00 4d 00 00 00"},
    {"add a slot", [](auto& s) { s.sendInceaseProduceBuildingBox(77); }, "2f 08 00 00 00 be 0b 00 00 4d 00 00 00"},
    {"sow", [](auto& s) { s.sendFarmingLand(2, 1001); }, "2f 0c 00 00 00 a5 0f 00 00 02 00 00 00 e9 03 00 00"},
    {"harvest", [](auto& s) { s.sendHarvestLand(2); }, "2f 08 00 00 00 a6 0f 00 00 02 00 00 00"},
    {"queue a product", [](auto& s) { s.sendBuildingCreateItem(77, 1101); },
     "2f 0c 00 00 00 a7 0f 00 00 4d 00 00 00 4d 04 00 00"},
    {"collect a product", [](auto& s) { s.sendHarvestCreateItem(77); }, "2f 08 00 00 00 a8 0f 00 00 4d 00 00 00"},
    {"feed", [](auto& s) { s.sendFeedAnimal(90, 77); }, "2f 0c 00 00 00 a9 0f 00 00 5a 00 00 00 4d 00 00 00"},
    {"collect an animal", [](auto& s) { s.sendHarvestAnimal(90, 77); },
     "2f 0c 00 00 00 aa 0f 00 00 5a 00 00 00 4d 00 00 00"},
    {"pick fruit", [](auto& s) { s.sendFruitTreeHarvest(91); }, "2f 08 00 00 00 ab 0f 00 00 5b 00 00 00"},
    {"remove a tree", [](auto& s) { s.sendRemoveFruitTree(91); }, "2f 08 00 00 00 ac 0f 00 00 5b 00 00 00"},
    {"pet eats", [](auto& s) { s.sendPetEatFeed(90, 77); }, "2f 0c 00 00 00 ad 0f 00 00 5a 00 00 00 4d 00 00 00"},
    {"visitors", [](auto& s) { s.sendRequestVisitors(); }, "2f 05 00 00 00 88 13 00 00 00"},
    {"order reward, without the order", [](auto& s) { s.sendGetOrderFormReward(6); }, "2f 04 00 00 00 8c 13 00 00"},
    {"start the balloon", [](auto& s) { s.sendStartEstablishBalloon(77); }, "2f 08 00 00 00 92 13 00 00 4d 00 00 00"},
    {"buy the mine", [](auto& s) { s.sendBuyMine(77); }, "2f 08 00 00 00 92 13 00 00 4d 00 00 00"},
    {"collect the balloon", [](auto& s) { s.sendHarvestBalloon(77); }, "2f 08 00 00 00 93 13 00 00 4d 00 00 00"},
    {"open the mine", [](auto& s) { s.sendOpenMine(77); }, "2f 08 00 00 00 93 13 00 00 4d 00 00 00"},
    {"balloon task", [](auto& s) { s.sendTaskUpData(1); }, "2f 05 00 00 00 ef 13 00 00 01"},
    {"mystic market", [](auto& s) { s.sendRefreshMysticMarket(1); }, "2f 05 00 00 00 51 14 00 00 01"},
    {"mine product", [](auto& s) { s.sendMineCreateItem(2003); }, "2f 08 00 00 00 b6 14 00 00 d3 07 00 00"},
    {"buy an animal", [](auto& s) { s.sendBuyAnimal(77, 20001); },
     "2f 0c 00 00 00 71 17 00 00 4d 00 00 00 21 4e 00 00"},
    {"garden harvest", [](auto& s) { s.sendHarvestGardenLand(92); }, "2f 08 00 00 00 74 17 00 00 5c 00 00 00"},
    {"garden sowing", [](auto& s) { s.sendCropGardenLand(1501, 92); },
     "2f 0c 00 00 00 75 17 00 00 dd 05 00 00 5c 00 00 00"},
    {"garden product", [](auto& s) { s.sendCreateGardenSynthsisi(77, 1101); },
     "2f 0c 00 00 00 77 17 00 00 4d 00 00 00 4d 04 00 00"},
    {"collect a garden product", [](auto& s) { s.sendHarvestGardenSynthsisiItem(77); },
     "2f 08 00 00 00 78 17 00 00 4d 00 00 00"},
    {"enter the garden", [](auto& s) { s.sendGoSecretGarden(); }, "2f 09 00 00 00 79 17 00 00 03 00 61 6e 6e"},
    {"expand the garden", [](auto& s) { s.sendExpansionGardenLand(92); }, "2f 08 00 00 00 7a 17 00 00 5c 00 00 00"},
    {"garden slot", [](auto& s) { s.sendGardenSynthesisAddBox(77); }, "2f 08 00 00 00 7b 17 00 00 4d 00 00 00"},
    {"speed up", [](auto& s) { s.sendQuick(77, 3); }, "2f 09 00 00 00 58 1b 00 00 4d 00 00 00 03"},
    {"seek help", [](auto& s) { s.sendSeekHelp(0, 91); }, "2f 09 00 00 00 5a 1b 00 00 00 5b 00 00 00"},
    {"help a friend, without the first argument", [](auto& s) { s.sendHelpFriends(9, 0, 91, 1); },
     "2f 0d 00 00 00 5c 1b 00 00 00 5b 00 00 00 01 00 00 00"},
    {"thank a helper", [](auto& s) { s.sendThankFriendHelp(1, 4, 8); },
     "2f 0d 00 00 00 5d 1b 00 00 01 04 00 00 00 08 00 00 00"},
    {"enter a farm", [](auto& s) { s.sendEnterFarm(1); }, "2f 08 00 00 00 36 1f 00 00 01 00 00 00"},
    {"buy from a friend", [](auto& s) { s.sendBuyFriendsGood(1, 3); },
     "2f 0c 00 00 00 43 1f 00 00 01 00 00 00 03 00 00 00"},
    {"clear an obstacle", [](auto& s) { s.sendRemoveObstacles(89); }, "2f 08 00 00 00 28 23 00 00 59 00 00 00"},
    {"announcement", [](auto& s) { s.sendRequestAnnouncement(); }, "2f 04 00 00 00 96 8a 01 00"},
    {"sign in", [](auto& s) { s.sign(); }, "2f 04 00 00 00 5a 92 01 00"},
    {"sign-in exchange", [](auto& s) { s.signExchange(1, 2, 3); },
     "2f 10 00 00 00 5b 92 01 00 01 00 00 00 02 00 00 00 03 00 00 00"},
    {"sign-in make-up", [](auto& s) { s.signBu(1, 14); }, "2f 0c 00 00 00 5c 92 01 00 01 00 00 00 0e 00 00 00"},
    {"notice pictures", [](auto& s) { s.sendNoticeImage(); }, "2f 04 00 00 00 5e 92 01 00"},
    {"helper state", [](auto& s) { s.sendTomSystemInfo(); }, "2f 08 00 00 00 5f 92 01 00 00 00 00 00"},
    {"hire the helper at a discount", [](auto& s) { s.sendBuyTom(2); },
     "2f 0c 00 00 00 60 92 01 00 01 00 00 00 02 00 00 00"},
    {"helper searches", [](auto& s) { s.sendTomFindItem(1101); }, "2f 08 00 00 00 61 92 01 00 4d 04 00 00"},
    {"take the find", [](auto& s) { s.sendTomBuyItem(1101); }, "2f 08 00 00 00 62 92 01 00 4d 04 00 00"},
    {"helper delivers", [](auto& s) { s.itemToCangku(); }, "2f 04 00 00 00 63 92 01 00"},
    {"advert offer", [](auto& s) { s.buyAdvertTehui(); }, "2f 04 00 00 00 64 92 01 00"},
    {"limited offer", [](auto& s) { s.buyLimit(); }, "2f 04 00 00 00 68 92 01 00"},
    {"task reward", [](auto& s) { s.newerTaskGet(2); }, "2f 08 00 00 00 6b 92 01 00 02 00 00 00"},
    {"task progress", [](auto& s) { s.newerTaskProgress(2, 5); }, "2f 0c 00 00 00 6c 92 01 00 02 00 00 00 05 00 00 00"},
    {"bee cup", [](auto& s) { s.beeCup(3, 2); }, "2f 0c 00 00 00 f6 93 04 00 03 00 00 00 02 00 00 00"},
    {"sign-in on the login host", [](auto& s) { s.sendAccount("ann", "u1", "1.0"); },
     "2f 12 00 00 00 e8 03 00 00 03 00 61 6e 6e 02 00 75 31 03 00 31 2e 30"},
};

class RequestBytesTest : public testing::Test {
protected:
    void SetUp() override {
        // The row "enter the garden" passes no name, yet its frame ends in 03 00 61 6e 6e: the
        // text "ann" is taken from here.
        GameServer::getInstance()->signInName = "ann";
        // Gives the leading 1 in the row "hire the helper at a discount", where the call itself
        // passes only the 2.
        PlayerDataManager::getInstance()->tomDiscountState = 1;
        // Points the game's own connection at the test's peer, so the requests go through the same
        // path as in play.
        ASSERT_TRUE(GameServer::getInstance()->reConnect(peer.address(), LinkTestPeer::kPort));
        // Without the accepted connection there would be nothing for next() to read from.
        ASSERT_TRUE(peer.accept());
    }
    // GameServer outlives the fixture, so its connection is closed before the peer goes away and
    // the next test connects afresh.
    void TearDown() override { GameServer::getInstance()->closeSocket(); }

    // What the next request wrote, as long as the expected one.
    std::string next(std::string_view expected) { return hexOf(peer.read(hexBytes(expected).size())); }

    // Listens in place of the server and reads the raw bytes, with no decoding between the socket
    // and the comparison.
    LinkTestPeer peer{61};
};

}  // namespace

TEST_F(RequestBytesTest, EveryRequestReachesTheSocketAsTheServerReadsIt) {
    // Each request is read back before the next one is sent, so a difference belongs to the row it
    // is reported for.
    for (const Request& request : kRequests) {
        request.send(*SocketSendController::getInstance());
        // Only as many bytes are read as the row expects. A frame that is too long leaves its rest
        // to the next row, and after one mismatch the later rows would be read from the wrong
        // place, hence ASSERT, which stops at the first.
        ASSERT_EQ(next(request.bytes), request.bytes) << request.what;
    }
    // The last row has no successor to reveal leftover bytes. A heart beat of known content takes
    // that part: if it comes back unshifted, the stream was empty before it.
    SocketSendController::getInstance()->sendHeartbeat();
    EXPECT_EQ(next("2f 04 00 00 00 09 00 00 00"), "2f 04 00 00 00 09 00 00 00") << "nothing more was written";
}

TEST_F(RequestBytesTest, GameLoginCarriesTheIdAndTokenOnlyWhenThereIsAnId) {
    auto& record = PlayerDataManager::getInstance()->loginData;
    // Replaces the whole record; members that are not named get their defaults. An accountId of -1
    // stands for no id.
    record = {.account = "ann", .accountId = -1, .token = "", .gameHost = peer.address()};
    SocketSendController::getInstance()->login();
    // login() opens a connection of its own to gameHost, so the peer has to accept again before it
    // can read the frame.
    ASSERT_TRUE(peer.accept());
    // The length is 9: four bytes of id and five for the text "ann". Neither an account id nor a
    // token may follow.
    EXPECT_EQ(next("2f 09 00 00 00 e9 03 00 00 03 00 61 6e 6e"), "2f 09 00 00 00 e9 03 00 00 03 00 61 6e 6e");

    // From here on there is an id, so both it and the token must be appended.
    record.accountId = 7;
    record.token = "tk";
    SocketSendController::getInstance()->login();
    ASSERT_TRUE(peer.accept());
    // The length 0x11 is 17: the 9 bytes of before, four for the id 7, and four for the token,
    // which is two bytes of length and "tk".
    constexpr auto kWithToken = "2f 11 00 00 00 e9 03 00 00 03 00 61 6e 6e 07 00 00 00 02 00 74 6b";
    EXPECT_EQ(next(kWithToken), kWithToken);
    // Besides writing the frame, login() has to leave this flag cleared.
    EXPECT_FALSE(PlayerDataManager::getInstance()->beforeGameLogin);
}

TEST_F(RequestBytesTest, OnAFriendsFarmOnlyTheVisitRequestsPass) {
    GameExecuter::getInstance()->isAccepted = true;
    // An owner id other than the player's own is what makes the farm a friend's.
    MapDataManager::getInstance()->ownerId = PlayerDataManager::getInstance()->playerId + 1;
    // A return value of 0 means that nothing was written.
    EXPECT_EQ(GameServer::getInstance()->send(BufferIO(MessageId::HarvestLand, 2)), 0);
    // Withheld as well, this time through the controller, which gives no result to check. The
    // reads below show it: a feeding frame would stand in front of the purchase.
    SocketSendController::getInstance()->sendPetEatFeed(90, 77);
    SocketSendController::getInstance()->sendBuyFriendsGood(1, 3);
    SocketSendController::getInstance()->sendHeartbeat();
    // The first bytes on the wire must be the purchase, the third request made, so neither the
    // harvest nor the feeding was sent or queued.
    EXPECT_EQ(next("2f 0c 00 00 00 43 1f 00 00 01 00 00 00 03 00 00 00"),
              "2f 0c 00 00 00 43 1f 00 00 01 00 00 00 03 00 00 00");
    // Directly after the purchase comes the heart beat, which passes on a friend's farm too.
    EXPECT_EQ(next("2f 04 00 00 00 09 00 00 00"), "2f 04 00 00 00 09 00 00 00");
}
