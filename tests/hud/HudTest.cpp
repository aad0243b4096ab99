// The HUD of the own farm: floating tips, the masks behind panels, chat messages filed while the chat is closed,
// what a level brings, and the farm name's checks.

#include <gtest/gtest.h>

#include <map>

#include "FarmSceneTest.h"
#include "component/CommonTools.h"
#include "component/MovieClip.h"
#include "component/PanelManager.h"
#include "data/ConfigFileManager.h"
#include "data/GameIds.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "hud/guide/GuideCodes.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/guide/NewbieGuidePanel.h"
#include "hud/panels/LevelUpPanel.h"
#include "hud/panels/SetGameNamePanel.h"
#include "hud/shop/ShopPanel.h"
#include "hud/tasks/NewerTaskController.h"
#include "hud/tasks/NewerTaskFullLayer.h"
#include "hud/tasks/NewerTaskPanel.h"
#include "social/chat/ChatMessageInfo.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"

namespace {

// Each test drives the live HUD of a farm scene by calling its methods directly, then reads the
// result from the HUD's child nodes or from the player, shop, guide and task data behind it. Those
// data objects are singletons, so a test first sets the fields its outcome depends on. Time passes
// only through seconds() and frames(): a check written before them sees the state at the call
// itself, one after them sees what animations, closings and taps have left.
class HudTest : public FarmSceneTest {
protected:
    void SetUp() override {
        FarmSceneTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it must be asked for here
        // before the HUD is touched.
        if (IsSkipped()) return;
        hud = GameUILayer::current();
        ASSERT_NE(hud, nullptr);
    }

    // The tip labels now floating with this text.
    std::vector<Label*> tips(const std::string& text) const {
        // Only direct children of the HUD are searched. The pointers are borrowed and a tip goes
        // away by itself, so call this again after time has passed instead of keeping its result.
        std::vector<Label*> found;
        for (Node* child : hud->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            if (label && label->getString() == text) found.push_back(label);
        }
        return found;
    }

    // The part up to and including the bar becomes the message's header, the rest its text:
    // "world|hello all" is filed with the header "world|".
    void receive(const std::string& text) { hud->onReceiveMessage({.text = text}, false); }

    PlayerDataManager* player = PlayerDataManager::getInstance();
    GameUILayer* hud = nullptr;
};

// The repeated text must add no second label while the first still floats, whereas a different
// text gets its own label at once. Two seconds after the first call its label is gone, and the
// text is accepted again.
TEST_F(HudTest, ATipIsNotStackedOverItselfButOtherTipsFloatTogether) {
    hud->playLabelTips("first");
    seconds(1);
    hud->playLabelTips("first");
    hud->playLabelTips("second", {100, 100});
    EXPECT_EQ(tips("first").size(), 1u);
    ASSERT_EQ(tips("second").size(), 1u);

    seconds(1);  // the first has floated away: the same text may come again
    EXPECT_TRUE(tips("first").empty());
    hud->playLabelTips("first");
    ASSERT_EQ(tips("first").size(), 1u);
    // No frame runs between the call and these checks, so they read the starting point before the
    // float has moved the label.
    const Point middle = visibleSize().center() + Point{0, 100};
    EXPECT_NEAR(tips("first")[0]->getPositionY(), middle.y, 1) << "(0, 0) stands for the middle, raised by 100";
    EXPECT_NEAR(tips("first")[0]->getPositionX(), middle.x, 1);
}

TEST_F(HudTest, GainedMoneyAndTokensGoToThePlayersCountersWithoutAFlightToAStore) {
    player->coins = 100;
    player->brandCoins = 1;
    // A flight would add a node to the HUD, so an unchanged child count shows that none was
    // started. The counters are read without running a frame: the money must be booked by the call
    // itself, 100 + 50 = 150.
    const size_t before = hud->getChildrenCount();
    hud->getItemEffect(ItemId::kCoin, 50, {300, 300}, true);
    EXPECT_EQ(player->coins, 150);
    EXPECT_EQ(hud->getChildrenCount(), before) << "no flight for money";
    hud->getItemEffect(ItemId::kBrandCoin, 2, {300, 300}, true);
    EXPECT_EQ(player->brandCoins, 3);
    EXPECT_EQ(CommonTools::getItemNum(ItemId::kBrandCoin), 0) << "not kept as a stored building";
}

// A gain floats up from its point, a loss comes down to it; the loss keeps its minus sign.
TEST_F(HudTest, AResourceChangeFloatsUpForAGainAndDownForALoss) {
    // Each change floats in a holder tagged with its item id, which is how the two are found
    // again. That is why the gain and the loss use different items.
    const Point at{400, 300};
    hud->increaseResoureceUILayer(ItemId::kCoin, 5, at);
    hud->increaseResoureceUILayer(ItemId::kDiamond, -3, at);
    Node* gain = hud->getChildByTag(ItemId::kCoin);
    Node* loss = hud->getChildByTag(ItemId::kDiamond);
    ASSERT_TRUE(gain && loss);
    // Gives the first label's text in the holder, or an empty string when there is none, so a
    // missing label fails the comparison instead of crashing.
    const auto text = [](Node* holder) {
        for (Node* child : holder->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child)) return label->getString();
        }
        return std::string();
    };
    EXPECT_EQ(text(gain), "+5");
    EXPECT_EQ(text(loss), "-3");
    // The loss starts at (400, 400), 100 above the given point, and must be below that height a
    // second later, while the gain has risen above 300.
    EXPECT_EQ(loss->getPosition(), at + Point(0, 100));
    seconds(1);
    EXPECT_GT(gain->getPositionY(), at.y);
    EXPECT_LT(loss->getPositionY(), at.y + 100);
    seconds(1.2f);
    EXPECT_EQ(hud->getChildByTag(ItemId::kCoin), nullptr) << "gone when it has floated";
}

// Asking to close five masks when two are open removes just those two and leaves the HUD's other
// children alone.
TEST_F(HudTest, ClosingMasksNeverTakesMoreThanTheStackHolds) {
    const size_t before = hud->getChildrenCount();
    hud->openBlack();
    hud->openBlack();
    EXPECT_EQ(hud->getChildrenCount(), before + 2);
    hud->closeBlack(5);
    frames(1);
    EXPECT_EQ(hud->getChildrenCount(), before);

    // The holder is itself a child of the HUD and stays there. Holder and second mask make before
    // + 2, and closing all masks brings that to before + 1, with the first mask gone from the
    // holder.
    Node* holder = hud->add(Node::create());
    hud->openBlack(holder);
    hud->openBlack();
    hud->closeBlack(GameUILayer::kAllMasks);
    frames(1);
    EXPECT_EQ(holder->getChildrenCount(), 0u) << "a mask leaves the parent it was given";
    EXPECT_EQ(hud->getChildrenCount(), before + 1);
}

TEST_F(HudTest, MessagesGoToTheWorldOrTheWhisperHistoryByTheirChannel) {
    // The histories belong to the player singleton, so old messages would upset the counts and
    // positions checked below.
    player->worldMessages.clear();
    player->whisperMessages.clear();
    receive("no bar at all");
    ASSERT_NE(hud->chatIcon, nullptr);
    EXPECT_EQ(hud->chatIcon->getRunningActionCount(), 0u) << "a dropped message does not call the player";
    player->inSecretGarden = true;
    receive("world|in the garden");
    player->inSecretGarden = false;
    EXPECT_EQ(hud->chatIcon->getRunningActionCount(), 0u) << "the garden shows no chat toggle to blink";
    receive("world|hello all");
    EXPECT_GT(hud->chatIcon->getRunningActionCount(), 0u) << "the toggle blinks while the chat is closed";
    // With these three headers only the lower-case "world" leads to the world history; "World" and
    // "Bob,9" both end up among the whispers.
    receive("Ann,7,0,12,300,3,world|from Ann");
    receive("Ann,7,0,12,300,3,World|the case counts");
    receive("Ann,7,0,12,300,3,Bob,9|just for Bob");
    receive("no bar at all");
    // The three are the garden message, "hello all" and "from Ann". Neither message without a bar
    // is filed in either history.
    ASSERT_EQ(player->worldMessages.size(), 3u) << "a message heard in the garden is still filed";
    EXPECT_EQ(player->worldMessages[0].text, "from Ann") << "newest first";
    EXPECT_EQ(player->worldMessages[1].header, "world|");
    ASSERT_EQ(player->whisperMessages.size(), 2u);
    EXPECT_EQ(player->whisperMessages[0].text, "just for Bob");
}

// Fifty messages are still kept whole; the fifty-first triggers the cut, which drops 1 and 2 and
// leaves 51 down to 3. The cut goes one below fifty, so the next message fits without another.
TEST_F(HudTest, AHistoryOfMoreThanFiftyIsCutToItsNewestFortyNine) {
    player->worldMessages.clear();
    for (int n = 1; n <= 50; ++n) receive("world|" + std::to_string(n));
    EXPECT_EQ(player->worldMessages.size(), 50u);
    receive("world|51");
    ASSERT_EQ(player->worldMessages.size(), 49u);
    EXPECT_EQ(player->worldMessages.front().text, "51");
    EXPECT_EQ(player->worldMessages.back().text, "3");
}

TEST_F(HudTest, TheChatPanelStaysShutUntilARoomIsEntered) {
    player->currentRoom = {};
    hud->openChatPanel();
    // Gives an opening that is put off to a later frame the time to show, so the checks do not
    // pass merely by coming too early.
    frames(2);
    EXPECT_FALSE(hud->chatPanel);
    EXPECT_FALSE(hud->isChatOpen);
}

// A gain that passes several levels shows one panel; the levels after the first still book their rewards.
TEST_F(HudTest, AGainOfSeveralLevelsShowsOnePanelAndBooksEveryLevel) {
    // Level, experience and the level's upper bound are set together, so that the gain is counted
    // from the very start of level 5.
    player->level = 5;
    player->nowExp = 0;
    player->upDataNowLevelTopExp(5);
    // Adds up what levels 5, 6 and 7 each take to complete, which lands the player exactly on
    // level 8.
    int needed = 0;
    for (int level = 5; level < 8; ++level)
        needed += ConfigFileManager::getInstance()->getLevelInfoModel(level)->levelExp;
    // A reward may be kept with the crops or with the goods. Adding both counts spares the test
    // from knowing which.
    const auto stored = [](int id) {
        return GameDataCrops::getInstance()->getItem(id) + GameDataGoods::getInstance()->getItem(id);
    };
    std::map<int, int> expected;  // stored goods the three levels bring
    for (int level = 6; level <= 8; ++level) {
        for (const Item& reward : LevelUpPanel::rewardsOf(level)) {
            // Money goes to the player's counters, entries without a count bring nothing, and ids
            // from the land upwards are not looked for in these two stores. All three are left out
            // of the expected stock.
            const bool money = reward.id >= ItemId::kGreenGem && reward.id <= ItemId::kCoin;
            if (reward.count > 0 && !money && reward.id < ModelId::kLand) expected[reward.id] += reward.count;
        }
    }
    ASSERT_FALSE(expected.empty()) << "levels 6 to 8 bring goods";
    // Turns the expected gains into expected totals by adding what is already stored. This must
    // come before addExp, or the rewards would be counted twice.
    for (auto& [id, count] : expected) count += stored(id);
    player->addExp(needed);
    ASSERT_EQ(player->level, 8);

    frames(2);
    auto* panel = dynamic_cast<LevelUpPanel*>(PanelManager::getInstance()->topPanel.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->shownLevel(), 6);
    // Checked while the panel for level 6 is still open, so the rewards of levels 7 and 8 must not
    // wait for it to be closed.
    for (const auto& [id, count] : expected) EXPECT_EQ(stored(id), count) << "item " << id;
    panel->returnBtnHandler();
    frames(2);
    EXPECT_EQ(dynamic_cast<LevelUpPanel*>(PanelManager::getInstance()->topPanel.get()), nullptr) << "no second panel";
}

// Closing the shop clears the new marks of the tab shown last, and of no tab looked at before it.
TEST_F(HudTest, ClosingTheShopClearsTheNewMarksOfTheLastTabOnly) {
    // One marked id for each of the two tabs visited below. Clearing at every tab change would
    // leave neither, and clearing the first tab would leave the chicken instead of the land.
    player->newShopIds = {ModelId::kLand, ModelId::kChicken};
    hud->shopStateHandler(true);
    frames(2);
    ASSERT_TRUE(hud->shopPanel);
    hud->shopPanel->setTabAndScrollToid1(ShopTab::Crops, PlayerDataManager::kNoShopOffset);
    frames(2);
    hud->shopPanel->setTabAndScrollToid1(ShopTab::Animals, PlayerDataManager::kNoShopOffset);
    frames(2);
    hud->shopStateHandler(false);
    EXPECT_EQ(player->newShopIds, (std::vector{ModelId::kLand})) << "the crops' tab, looked at before, keeps its mark";
}

// A farm action counts for the current task only, and only when the task is the action's.
TEST_F(HudTest, AnActionCountsForTheCurrentTaskWhenItIsThatTasks) {
    player->level = 10;
    auto* tasks = NewerTaskController::getInstance();
    // The rows set the same action against different tasks: buying land counts for tasks 0 and 11
    // but not for 6, and task 1 takes a chicken bought as an animal but not as a building.
    const struct {
        int index;
        int action;
        int id;
        int gained;
    } cases[] = {
        {0, TaskAction::BuyBuilding, ModelId::kLand, 1},    {11, TaskAction::BuyBuilding, ModelId::kLand, 1},
        {6, TaskAction::BuyBuilding, ModelId::kLand, 0},    {1, TaskAction::BuyAnimal, ModelId::kChicken, 1},
        {1, TaskAction::BuyBuilding, ModelId::kChicken, 0}, {3, TaskAction::DeliverOrder, 0, 1},
        {19, TaskAction::ClearObstacle, 60001, 1},          {2, TaskAction::HarvestCrop, 1004, 0},
    };
    for (const auto& c : cases) {
        // Starts every row from zero progress, so the value checked afterwards is what this one
        // action gained.
        tasks->setValue(c.index, 0, 0);
        tasks->addProgressByType(c.action, c.id);
        EXPECT_EQ(tasks->progress, c.gained) << "task " << c.index << ", action " << c.action;
        EXPECT_EQ(tasks->index, c.index) << "a reached target waits for its claim";
    }
}

// Below level 6 the chain is the guide's: at level 5 it opens once the guide's task step has been claimed.
TEST_F(HudTest, AtLevelFiveTheChainWaitsForTheGuidesTaskStep) {
    auto* tasks = NewerTaskController::getInstance();
    auto* guide = NewbieGuideController::getInstance();
    tasks->setValue(0, 0, 0);
    // A running task step opens the chain by itself, as the end of this test shows, so no step may
    // be running while the table is checked.
    guide->nowStepName = "";
    // At level 5 only a stored 3 opens the chain: 99 is higher and still keeps it shut, so this is
    // no "at least 3". Level 4 stays shut even with 3, and level 6 needs nothing from the guide.
    const struct {
        int level;
        int guided;
        bool open;
    } cases[] = {{5, 0, false}, {5, 3, true}, {5, 99, false}, {4, 3, false}, {6, 0, true}};
    for (const auto& c : cases) {
        player->level = c.level;
        guide->setUesrData(GuideStep::NewerTask, c.guided, false);
        EXPECT_EQ(tasks->isHaveNewerTask(), c.open) << "level " << c.level << ", guide at " << c.guided;
    }
    player->level = 4;
    guide->nowStepName = GuideStep::NewerTask;
    EXPECT_TRUE(tasks->isHaveNewerTask()) << "while the guide's task step runs";
    // The guide is a singleton, so the step name is cleared again for whatever runs next.
    guide->nowStepName = "";
}

// Claiming the last task ends the chain: the panel goes, the button goes, and the closing layer stays for two taps.
TEST_F(HudTest, ClaimingTheLastTaskShowsTheClosingLayerForTwoTaps) {
    player->level = 30;
    auto* tasks = NewerTaskController::getInstance();
    const int last = static_cast<int>(player->newerTaskList.size()) - 1;
    // Puts the chain on its last task with the progress already at the task's target, so that one
    // click claims it.
    tasks->setValue(last, player->newerTaskList.back().num, 0);
    // Shown first, so that finding it hidden afterwards proves that the claim did it.
    hud->newerTaskButton->setVisible(true);
    // The reference keeps the panel alive through its own closing. Creation gives null when no
    // task is left, which is checked again after the claim.
    Ref<NewerTaskPanel> panel = NewerTaskPanel::create();
    ASSERT_TRUE(panel);
    panel->openPanel();
    frames(2);
    panel->btnClick();
    frames(2);
    // An index equal to the length of the task list, one past its last entry, is the state of a
    // finished chain.
    EXPECT_EQ(tasks->index, last + 1);
    EXPECT_FALSE(hud->newerTaskButton->isVisible());
    EXPECT_EQ(NewerTaskPanel::create(), nullptr) << "no task is left to show";
    const auto closingLayers = [this] {
        return std::ranges::count_if(hud->getChildren(),
                                     [](Node* child) { return dynamic_cast<NewerTaskFullLayer*>(child) != nullptr; });
    };
    ASSERT_EQ(closingLayers(), 1);
    tap({480, 320});
    frames(1);
    EXPECT_EQ(closingLayers(), 1) << "the first tap only turns the page";
    tap({480, 320});
    frames(1);
    EXPECT_EQ(closingLayers(), 0);
}

// A movie that names no x of its own keeps the x of the one before it.
TEST_F(HudTest, AGuideMovieWithoutItsOwnXKeepsTheOneItHas) {
    Ref<NewbieGuidePanel> panel = NewbieGuidePanel::createNewbeiGuidePanel(1);
    MovieClip* clip = nullptr;
    for (Node* child : panel->getChildren()) {
        if (auto* movie = dynamic_cast<MovieClip*>(child)) clip = movie;
    }
    ASSERT_NE(clip, nullptr);
    // The order of the rows matters: "other" is expected at -40 only because the movie before it
    // left the clip there.
    const struct {
        const char* name;
        float x;
    } movies[] = {{"newbozhong", -10}, {"newshouhuo", -10}, {"newmaiji", -40}, {"newweiji", -40}, {"other", -40}};
    for (const auto& movie : movies) {
        panel->playMovieClip(movie.name);
        EXPECT_EQ(clip->getPositionX(), movie.x) << movie.name;
    }
    panel->playMovieClipType(2, "");
    EXPECT_EQ(clip->getPositionX(), 0);
    // Moves the clip away from 0 first, so that the next movie keeping -20 can be told from one
    // that resets the x.
    panel->playMovieClipType(8, "");
    EXPECT_EQ(clip->getPositionX(), -20);
    panel->playMovieClipType(1, "");
    EXPECT_EQ(clip->getPositionX(), -20) << "the first movie keeps its x";
}

// Needs only the content tables and no scene, so it is a plain test that sets the folders itself,
// before it looks for the file and loads the tables.
TEST(LevelRewards, LandComesFirstAndMereAnnouncementsLast) {
    files::setFolders(GLENFOLD_CONTENT_DIR, testing::TempDir());
    if (!files::exists("GameConfig.txt")) GTEST_SKIP() << "no content in this build";
    ResourceLoadManager::loadTables();
    const auto* tables = ConfigFileManager::getInstance();
    // Starts at 2 because each level is compared with the one before it.
    for (int level = 2; level <= 30; ++level) {
        const std::vector<Item> rewards = LevelUpPanel::rewardsOf(level);
        // The land reward is the growth of the field limit: from 6 to 9 fields it would be 3.
        // Levels that add no field are not held to the land rule.
        const int extraLand =
            tables->getLevelInfoModel(level)->maxField - tables->getLevelInfoModel(level - 1)->maxField;
        if (extraLand > 0) {
            ASSERT_FALSE(rewards.empty());
            EXPECT_EQ(rewards[0].id, ModelId::kLand) << "level " << level;
            EXPECT_EQ(rewards[0].count, extraLand);
        }
        const auto announcement = [](const Item& item) { return item.count <= 0 && item.id <= 30000; };
        // From the first announcement to the end there may be nothing else. A level without
        // announcements passes, since the range is then empty.
        const auto firstAnnouncement = std::ranges::find_if(rewards, announcement);
        EXPECT_TRUE(std::all_of(firstAnnouncement, rewards.end(), announcement)) << "level " << level;
    }
}

// The whole name is compared, so a reserved word with one letter more is accepted. For that the
// longer name must also pass the other checks, including the limit of 21 bytes.
TEST_F(HudTest, OnlyAReservedNameItselfIsRefused) {
    const std::string reserved = CommonTools::getText("reservedName1");
    // An empty text would be refused for being empty and prove nothing about reserved names.
    ASSERT_FALSE(reserved.empty());
    EXPECT_STREQ(SetGameNamePanel::refusalOf(reserved), "minganzi");
    EXPECT_EQ(SetGameNamePanel::refusalOf(reserved + "s"), nullptr);
}

// The length limit counts bytes, not characters: seven Chinese characters of three bytes each make
// 21 and pass, while 22 plain letters are too long. A name of spaces alone is refused for its
// spaces, not as empty.
TEST(FarmName, ChecksComeInTheirOrder) {
    const struct {
        std::string name;
        const char* refusal;
    } cases[] = {
        {"七个字的名字啊", nullptr},       // 21 bytes
        {"八个字的名字啊啊", "nameLen7"},  // 24 bytes
        {std::string(22, 'a'), "nameLen7"}, {"", "nameNotNul"}, {"Glen fold", "nameNotSpace"}, {"   ", "nameNotSpace"},
    };
    for (const auto& [name, refusal] : cases) {
        const char* got = SetGameNamePanel::refusalOf(name);
        // An accepted name gives a null pointer, which is turned into empty text on both sides so
        // that one comparison serves accepted and refused names.
        EXPECT_STREQ(got ? got : "", refusal ? refusal : "") << '"' << name << '"';
    }
}

}  // namespace
