// What the farm, trade and social messages leave in the player's state, read from bodies written field by field.

#include <gtest/gtest.h>

#include "StageTest.h"
#include "component/CommonTools.h"
#include "data/EventManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/tasks/NewerTaskController.h"
#include "net/BufferIO.h"
#include "net/GameExecuter.h"
#include "social/events/ActivityData.h"
#include "trade/storage/GameDataCrops.h"

namespace {

// Marks a field as text, so that overload resolution in add() picks addUTF, just as Byte and Short
// pick the one-byte and two-byte writes.
struct Text {
    std::string_view value;
};

class MessageEffectsTest : public StageTest {
protected:
    // Builds a body of the id and the fields in argument order and runs it through GameExecuter
    // before returning, so a test can look at the state on the next line. The type of each
    // argument sets its width on the wire: a count written as a plain int where the handler reads
    // a short would shift the fields after it.
    template <class... Fields>
    static void receive(MessageId id, const Fields&... fields) {
        BufferIO frame;
        frame.addInt(static_cast<int32_t>(id));
        (add(frame, fields), ...);
        Buffer body(frame.body());
        GameExecuter::getInstance()->execute(body);
    }
    // A bare number goes out as four bytes; narrower fields have to be wrapped in Byte or Short at
    // the call.
    static void add(Buffer& frame, int value) { frame.addInt(value); }
    static void add(Buffer& frame, Byte field) { frame.addByte(field.value); }
    static void add(Buffer& frame, Short field) { frame.addShort(field.value); }
    static void add(Buffer& frame, Text text) { frame.addUTF(text.value); }

    // Refers to the one shared instance, so a test sets or clears the members it relies on before
    // it sends anything.
    PlayerDataManager& player = *PlayerDataManager::getInstance();
};

}  // namespace

TEST_F(MessageEffectsTest, StoresTakeTheFirstPairOfAnItemAndOnlyAnUpgradeThatSucceeded) {
    // Two pairs of an int item and a short count, both for item 7. The first count, 3, has to
    // survive the 5 that follows.
    receive(MessageId::Barn, 2, 7, Short{3}, 7, Short{5});
    EXPECT_EQ(GameDataCrops::getInstance()->getItem(7), 3);

    // The two limits differ from each other and from the 99 that is sent, so a write to the wrong
    // store would show.
    player.maxCropNum = 50;
    player.goodsMaxNum = 60;
    // The first byte picks the store and the second tells of success. Neither store may take the
    // 99 while the second byte is 0; with {1, 1} the goods store does.
    receive(MessageId::UpgradeStore, Byte{0}, Byte{0}, 99);
    receive(MessageId::UpgradeStore, Byte{1}, Byte{0}, 99);
    EXPECT_EQ(player.maxCropNum, 50);
    EXPECT_EQ(player.goodsMaxNum, 60);
    receive(MessageId::UpgradeStore, Byte{1}, Byte{1}, 99);
    EXPECT_EQ(player.goodsMaxNum, 99);

    player.storeBuildingNum = {{30001, 4}};
    // A count of 0 has to empty the map, which shows that the message replaces the list and does
    // not add to it.
    receive(MessageId::StoredBuildings, 0);
    EXPECT_TRUE(player.storeBuildingNum.empty());
}

TEST_F(MessageEffectsTest, VisitorsOrdersAndTheMarketFillTheirSlots) {
    player.clearGuest();
    // Each visitor has a byte index, two ints and a short, here 2002 and 4 at the end of the
    // second. The closing 22 becomes the second visitor's rewardMoney.
    receive(MessageId::Visitors, Byte{1}, 100, 2001, Short{3}, Byte{2}, 200, 2002, Short{4}, 11, 22);
    ASSERT_EQ(player.guestList.size(), 2u);
    EXPECT_EQ(player.guestList[0]->guestIndex, 1);
    EXPECT_EQ(player.guestList[1]->needItemNum, 4);
    EXPECT_EQ(player.guestList[1]->rewardMoney, 22);

    player.clearOrderVetor();
    // With 0 in its last byte a refresh must leave no order behind.
    receive(MessageId::RefreshOrder, Byte{4}, 1, 2, 3, 4, Byte{0});
    EXPECT_TRUE(player.orderList.empty());

    // The market handler compares the owner's id in the message with this one, so it is set to a
    // known value first.
    player.playerId = 1;
    // A leading -1 announces places, not stalls: here 3 places at the market of player 2. The same
    // message for player 1, the own market, makes 3 + 2 = 5.
    receive(MessageId::Market, -1, 3, 2);
    EXPECT_EQ(player.marketList.size(), 3u) << "a friend's market has no places to add stalls";
    receive(MessageId::Market, -1, 3, 1);
    EXPECT_EQ(player.marketList.size(), 5u);
    // One stall, at place 2. Five ints follow the place, with the item 2001 as the fourth, then
    // the buyer's id 9, the name, a number and the head as text.
    receive(MessageId::Market, 1, 2, 0, 4, 0, 2001, 0, 9, Text{"bob"}, 0, Text{"0"});
    // The slot may be empty, and the checks below dereference it, so a failure here has to stop
    // the test.
    ASSERT_TRUE(player.marketList[2]);
    EXPECT_EQ(player.marketList[2]->buyerId, 9);
    EXPECT_EQ(player.marketList[2]->itemId, 2001);
    EXPECT_EQ(player.marketList[2]->buyerHead, 0) << "the number as it comes";
}

TEST_F(MessageEffectsTest, HelpAskedForOrGivenToABalloonBoxIsToldEvenBeforeTheBoxIsKnown) {
    player.fireBalloon.CleanUp();
    std::vector<int> told;
    // The lambda holds a reference to a local vector, so the listener must be removed before the
    // test returns. An event without a value would be recorded as -1 and fail the comparison.
    const ListenerId listener = notifications().listen(
        events::kSeekHelpSucc, nullptr, [&told](const Event& event) { told.push_back(event.valueOr(-1)); });
    receive(MessageId::SeekHelp, Byte{1}, 4, Byte{1});
    // The last byte is 0, a request that was not granted, so box 5 must not be told.
    receive(MessageId::SeekHelp, Byte{1}, 5, Byte{0});
    notifications().remove(listener);
    EXPECT_EQ(told, std::vector{4});

    // So is a friend's fill of it, which the panel marks as done.
    std::vector<int> filled;
    const ListenerId fills = notifications().listen(
        events::kFriendHelpSucc, nullptr, [&filled](const Event& event) { filled.push_back(event.valueOr(-1)); });
    // The second int is the outcome, 1 for a fill that was taken. The byte after it names the
    // balloon, and 6 is the box that the listener must hear of.
    receive(MessageId::GiveHelp, 1, 1, Byte{1}, 6, 77, player.playerId + 1, Text{"3"});
    notifications().remove(fills);
    EXPECT_EQ(filled, std::vector{6});
}

TEST_F(MessageEffectsTest, TheBalloonKeepsTwelveBoxesEachOfItsItem) {
    BufferIO frame;
    frame.addInt(static_cast<int32_t>(MessageId::BalloonTask));
    // Three items, the three counts wanted of them, then the number of boxes for each item.
    for (const int field : {2001, 2002, 2003, 1, 2, 3, 5, 0, 60}) frame.addInt(field);  // five boxes an item
    // Fifteen boxes are sent, five for each of three items, although twelve are kept. Each has a
    // byte, an int and two texts.
    for (int box = 0; box < 15; ++box) {
        frame.addByte(0);
        frame.addInt(0);
        frame.addUTF("");
        frame.addUTF("0");
    }
    // The 100 stands directly behind the fifteenth box. A reader that stopped after the twelfth
    // would take leaveTime from the bytes of the thirteenth.
    for (const int field : {100, 1, 2, 3}) frame.addInt(field);
    Buffer body(frame.body());
    GameExecuter::getInstance()->execute(body);

    const FireBalloonInfo& task = player.fireBalloon;
    EXPECT_EQ(std::ranges::count_if(task.boxes, [](const auto& box) { return box.has_value(); }), 12);
    // The first and last kept box of each group: the item's place is box / 5, so box 4 still asks
    // for 2001, box 5 for 2002 and box 11 for 2003.
    for (const auto& [box, item] : {std::pair{0, 2001}, {4, 2001}, {5, 2002}, {9, 2002}, {10, 2003}, {11, 2003}}) {
        ASSERT_TRUE(task.boxes[box]);
        EXPECT_EQ(task.boxes[box]->itemId, item) << box;
    }
    EXPECT_EQ(task.leaveTime, 100) << "the dropped boxes are read past";
    EXPECT_EQ(task.boxCount, 12);
}

TEST_F(MessageEffectsTest, SocialAndRewardListsTakeWhatTheServerSends) {
    // Only 0 allows a spin. The 5 comes after the 0 has set maySpin to true, so it shows that
    // another value really clears it.
    for (const auto& [flag, maySpin] : {std::pair{1, false}, {0, true}, {5, false}}) {
        receive(MessageId::WheelPrizes, 1, 2001, 5, Byte{flag});
        EXPECT_EQ(player.maySpin, maySpin) << flag;
    }

    // One friend travels as a single text, split at the commas into id, head, name and level. The
    // byte 3 chooses helpedMeList, and the head is kept both as text and as a number.
    receive(MessageId::FriendList, Byte{3}, Text{"7,12,abc,5"}, 44);
    ASSERT_EQ(player.helpedMeList.size(), 1u);
    const FriendData& helper = player.helpedMeList[0];
    EXPECT_EQ(std::tie(helper.friendId, helper.headText, helper.headNumber, helper.friendName, helper.level),
              std::tuple(7, "12", 12, "abc", 5));
    EXPECT_EQ(player.marketCounterValue, 44);

    // The byte 2 names the board, which is stored at index 1; a count of 0 leaves it empty.
    receive(MessageId::Ranking, 5, Byte{2}, 0);
    EXPECT_TRUE(player.worldRankings[1].empty());
    // After the own place 5, the board and the count, each row has a name and three ints, of which
    // the last is the player's id.
    receive(MessageId::Ranking, 5, Byte{2}, 2, Text{"a"}, 3, 40, 9, Text{"b"}, 4, 30, 8);
    ASSERT_EQ(player.worldRankings[1].size(), 2u);
    EXPECT_EQ(player.worldRankings[1][0].place, 5) << "the own place, on the first row alone";
    EXPECT_EQ(player.worldRankings[1][1].place, 0);
    EXPECT_EQ(player.worldRankings[1][1].playerId, 8);

    int checks = 0;
    const ListenerId listener =
        EventManager::addEventListenerManager(events::kCheckChengJiuOver, [&checks](EventData) { ++checks; });
    // The id is one that the player does not hold, so the handler must not depend on finding it
    // before it sends the event.
    receive(MessageId::AchievementProgress, 987654, 2, 3000);
    EventManager::removeEventListener(listener);
    EXPECT_EQ(checks, 1) << "an achievement that is not held still asks for the check";
}

TEST_F(MessageEffectsTest, EachLoginsCalendarHoldsTheStateOfEveryDayOnce) {
    // The calendar comes again at every login; the day states are read by their place, day 1 first, so the
    // second login's states must stand in place of the first's, not after them.
    player.signedToday = false;
    receive(MessageId::SignCalendar, 0, 1, Text{"1,0,0"});
    // The empty part between the two commas is no day: four parts give three states. The flag 1 in
    // front sets signedToday, and the 2 is the number of badges.
    receive(MessageId::SignCalendar, 1, 2, Text{"1,,1,0"});
    EXPECT_EQ(player.signDays, (std::vector<int>{1, 1, 0})) << "empty parts are skipped";
    EXPECT_EQ(player.signBadges, 2);
    EXPECT_TRUE(player.signedToday);
    receive(MessageId::SignCalendar, 0, 2, Text{"1,1,0"});
    EXPECT_TRUE(player.signedToday) << "a flag other than 1 leaves it";
}

TEST_F(MessageEffectsTest, ATaskTheServerLeftUncountedIsCountedFromTheFarmOnceItsDataAreIn) {
    // After a claim the server keeps the next task's progress as -1; only the farm can tell it.
    auto* tasks = NewerTaskController::getInstance();
    // The value that the count must find: the task's progress can become 7 only by reading the
    // level.
    player.level = 7;
    constexpr int kGainLevelTask = 5;  // counts the player's level
    receive(MessageId::TaskState, kGainLevelTask, -1);
    // The -1 is resolved when this message comes, after the farm's data, so the order of the two
    // messages matters.
    receive(MessageId::FarmComplete);
    // Task numbers start at 1 on the wire and at 0 in the controller, so 5 is kept as 4.
    EXPECT_EQ(tasks->index, kGainLevelTask - 1);
    EXPECT_EQ(tasks->progress, 7);

    receive(MessageId::TaskState, kGainLevelTask, 2);
    receive(MessageId::FarmComplete);
    EXPECT_EQ(tasks->progress, 2) << "a progress the server knows stands";
}

TEST_F(MessageEffectsTest, AnEndedEventIsKeptAsTheSecondRecordUnlessAnotherFollows) {
    // The event times are offsets from the server's clock, with margins of at least ten seconds,
    // so a slow run does not carry an event over its start or end.
    const int now = Tools::getServerTimer();
    const auto record = [](int id, int start, int end, int type) {
        return std::tuple{
            id, start,           end,       type, 20, Text{"5,2001,1.10,2002,2"}, Text{"2001"}, 100, Text{"2003,1"}, 40,
            65, Text{"hand in"}, Text{"0"}, 1,    7};
    };
    const auto receiveRecords = [](const auto&... records) {
        // Joins the records into one flat list of fields. No count goes in front, so the handler
        // has to tell from the bytes that are left whether a second record follows.
        std::apply([](const auto&... fields) { receive(MessageId::Events, fields...); }, std::tuple_cat(records...));
    };

    // One record, over for ten seconds. It fills both activity and nextActivity, and the second
    // copy counts as not started.
    receiveRecords(record(3, now - 100, now - 10, 0));
    EXPECT_EQ(player.activity.aid, 3);
    EXPECT_EQ(player.activity.ownCount, 7);
    EXPECT_EQ(player.activity.claimedStages, std::vector<int>{0});
    EXPECT_EQ(player.activity.mark, "A") << "the int travels as a letter";
    EXPECT_FALSE(player.activity.reached) << "40 of 100";
    EXPECT_EQ(player.nextActivity.aid, 3) << "with no second record the ended one stays as a copy";
    EXPECT_EQ(player.nextActivity.stages.size(), 2u);
    EXPECT_TRUE(player.nextActivity.notStarted);

    // A running event of type 100, then one of type 0 that begins later. Each keeps its own place,
    // and getBigData() must return the address of the second, not a copy.
    receiveRecords(record(4, now - 100, now + 1000, 100), record(5, now + 2000, now + 3000, 0));
    EXPECT_EQ(player.activity.aid, 4);
    EXPECT_EQ(player.activity.rate, 20);
    EXPECT_EQ(player.nextActivity.aid, 5);
    EXPECT_TRUE(player.nextActivity.notStarted);
    EXPECT_EQ(CommonTools::getBigData(), &player.nextActivity);
}

TEST_F(MessageEffectsTest, TheAdvertBoardKeepsItsListWhenNoAdvertsComeAndMarksItFromTheTop) {
    // The six fields of one advert, as a tuple so that several can be joined into one message.
    const auto advert = [](int item) { return std::tuple{item, 1, 5, 9, Text{"bo"}, Text{"3"}}; };
    const auto receiveBoard = [](const auto&... fields) { receive(MessageId::Adverts, fields...); };
    const auto items = [this] {
        std::vector<std::pair<int, int>> shown;  // item and banner
        for (const AdvertInfo& entry : player.advertList) shown.emplace_back(entry.itemId, entry.banner);
        return shown;
    };
    player.advertList.clear();
    // The leading 0 and 1 mean no banner and no offer, and the byte gives two adverts. The last
    // two bytes are marks, one for each advert: 0 for item 11 and 1 for item 12.
    std::apply(receiveBoard,
               std::tuple_cat(std::tuple{0, 1, Byte{2}}, advert(11), advert(12), std::tuple{Byte{0}, Byte{1}}));
    EXPECT_EQ(items(), (std::vector<std::pair<int, int>>{{11, 0}, {12, 0}}));
    EXPECT_TRUE(player.advertList[1].mark);

    // An offer and a banner without adverts: both go in front of the adverts that stay.
    receiveBoard(1, 0, 2001, 10, 2, 3, Text{"8"}, Byte{0});
    EXPECT_EQ(items(), (std::vector<std::pair<int, int>>{{2001, 0}, {0, 1}, {11, 0}, {12, 0}}));
    EXPECT_EQ(player.advertList[0].kind, 0);

    // New adverts with a new offer keep that offer alone in front, and the marks start at it.
    std::apply(receiveBoard,
               std::tuple_cat(std::tuple{0, 0, 2002, 10, 2, 3, Text{"8"}, Byte{1}}, advert(13), std::tuple{Byte{1}}));
    EXPECT_EQ(items(), (std::vector<std::pair<int, int>>{{2002, 0}, {13, 0}}));
    // One advert brings one mark, and the offer stands at the top, so the offer takes it and item
    // 13 goes without.
    EXPECT_TRUE(player.advertList[0].mark);
    EXPECT_FALSE(player.advertList[1].mark);
}
