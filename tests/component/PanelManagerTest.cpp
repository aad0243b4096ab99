/*
 * Exercises the shared panel manager against a scene that serves as its layer. A request only
 * leaves a panel pending; the next frame shows it and puts it on the stack, so the tests open a
 * panel, step a frame and then look. A number stays taken until its panel closes or is replaced.
 * Further tests follow closing, locked features, a market that waits for its data, and taps on and
 * beside a panel's background.
 */
#include <gtest/gtest.h>

#include "component/CommonTools.h"
#include "component/Panel.h"
#include "component/PanelManager.h"
#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/input/InputDispatcher.h"

namespace {
class PanelManagerTest : public testing::Test {
protected:
    PanelManagerTest() {
        auto* scene = Scene::create();
        manager.setLayer(scene);
        director().replaceScene(scene);
        nextFrame();
    }
    ~PanelManagerTest() override {
        // The manager outlives each test, so a number still taken here would be refused in the
        // next one.
        manager.closeAllPanel();
        director().reset();
    }
    static void nextFrame() { director().step(0.02f); }
    // The returned reference keeps the panel alive after the manager lets it go, so that a test
    // can still ask a swept panel for its parent or close it late.
    static Ref<Panel> show(bool closeOthers) {
        Ref<Panel> panel = make<Panel>();
        panel->closeOthersFirst = closeOthers;
        panel->openPanel();
        nextFrame();
        return panel;
    }

    PanelManager& manager = *PanelManager::getInstance();
};

TEST_F(PanelManagerTest, NumberedPanelOpensOnceUntilItCloses) {
    Panel* panel = manager.openPanelbyEnum(PanelEnum::LastItem);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isOpen);
    EXPECT_FALSE(manager.openPanelbyEnum(PanelEnum::LastItem));
    nextFrame();
    EXPECT_TRUE(panel->isOpen);
    EXPECT_FALSE(manager.openPanelbyEnum(PanelEnum::LastItem));
    panel->closePanel();
    EXPECT_TRUE(manager.openPanelbyEnum(PanelEnum::LastItem));
}

TEST_F(PanelManagerTest, ReplacedPanelIsFreedAndMayOpenAgain) {
    // No frame passes before the second panel opens, so this one is replaced while still pending.
    // The weak reference empties because nothing else holds the panel.
    const Weak<Panel> replaced = manager.openPanelbyEnum(PanelEnum::LastItem);
    const auto shown = show(true);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(manager.topPanel, shown.get());
    EXPECT_TRUE(manager.openPanelbyEnum(PanelEnum::LastItem));
}

TEST_F(PanelManagerTest, PanelsStackOrSweepTheOthersAwayWithoutTheirCallbacks) {
    const auto lower = show(true);
    bool calledBack = false;
    lower->closeCallback = [&calledBack] { calledBack = true; };
    show(false)->closePanel();
    EXPECT_EQ(manager.topPanel, lower.get());
    // False although the lower panel is still on the stack: closing the upper one clears it, so it
    // does not tell whether the stack is empty.
    EXPECT_FALSE(manager.anyOpen);

    show(true);
    EXPECT_FALSE(lower->getParent());
    EXPECT_FALSE(calledBack);
    EXPECT_EQ(manager.panelStack.size(), 1u);
}

// The number follows the numbered openings and the top of the stack as panels close, not every panel shown.
TEST_F(PanelManagerTest, ThePanelNumberIsTheLastNumberedOpeningUntilTheStackChanges) {
    manager.openPanelbyEnum(PanelEnum::LastItem);
    nextFrame();
    // Opened without a number, so the earlier number stays although this panel is now on top.
    const auto above = show(false);
    EXPECT_EQ(manager.currentNumber, PanelEnum::LastItem);
    EXPECT_EQ(manager.topPanel, above.get());
    above->closePanel();
    EXPECT_EQ(manager.currentNumber, PanelEnum::LastItem);

    // A panel swept away by another closes late: it leaves no top panel and takes nothing else with it.
    const auto swept = show(false);
    manager.closeAllPanel();
    const auto shown = show(true);
    swept->closePanel();
    EXPECT_FALSE(manager.topPanel);
    EXPECT_EQ(manager.panelStack.size(), 1u);
    EXPECT_TRUE(shown->isOpen);
}

TEST_F(PanelManagerTest, ShownAFrameLateAtTheCentrePlusItsOffsetsWithAPopIn) {
    Ref<Panel> panel = make<Panel>();
    panel->offsetX = 30;
    panel->offsetY = -20;
    panel->openPanel();
    EXPECT_FALSE(panel->getParent());
    nextFrame();
    EXPECT_TRUE(panel->isOpen && manager.anyOpen);
    EXPECT_EQ(panel->getPosition(), visibleSize().center() + Point(30, -20));
    EXPECT_LT(panel->getScale(), 0.5f);
    // Twelve frames of 0.02 s give the pop-in 0.24 s to reach full size.
    for (int frame = 0; frame < 12; ++frame) nextFrame();
    EXPECT_FLOAT_EQ(panel->getScale(), 1);
}

TEST_F(PanelManagerTest, LockedFeaturesAndNumbersWithoutAPanelOpenNothing) {
    auto* player = PlayerDataManager::getInstance();
    player->openSys2 = player->openSys3 = player->openSys4 = player->openSys13 = false;
    // Owner 1's market would open at every level, so the lock can only be seen with another owner.
    MapDataManager::getInstance()->ownerId = 1001;
    for (PanelEnum number : {PanelEnum::Orders, PanelEnum::Adverts, PanelEnum::Market, PanelEnum::Rankings,
                             PanelEnum::MysticMarket, PanelEnum{24}, PanelEnum{26}}) {
        EXPECT_FALSE(manager.openPanelbyEnum(number)) << static_cast<int>(number);
        EXPECT_FALSE(manager.pendingPanel);
    }
}

// A visit posts "OPEN_TANWEI" for the friend's map and again for the friend's market list.
TEST_F(PanelManagerTest, MarketAfterAVisitWaitsForTheFriendsMarketList) {
    constexpr int kFriend = 1;  // whose market is open to every level
    manager.openPanelbyEnum(PanelEnum::LastItem);
    manager.openMarketAfterLoad = true;
    MapDataManager::getInstance()->ownerId = kFriend;
    PlayerDataManager::getInstance()->marketOwnerId = 1001;
    // The map is the friend's by now but the market list is still another's, so the request goes
    // on waiting. The panel that was pending is dropped all the same.
    notifications().dispatch(events::kOpenTanWei);
    EXPECT_TRUE(manager.openMarketAfterLoad);
    EXPECT_FALSE(manager.pendingPanel);

    PlayerDataManager::getInstance()->marketOwnerId = kFriend;
    notifications().dispatch(events::kOpenTanWei);
    EXPECT_FALSE(manager.openMarketAfterLoad);
    // With nothing pending, None is compared, so the test fails instead of reading through a null
    // pointer.
    EXPECT_EQ(manager.pendingPanel ? manager.pendingPanel->panelNumber : PanelEnum::None, PanelEnum::Market);
    notifications().dispatch(events::kOpenTanWei);
    EXPECT_FALSE(manager.openMarketAfterLoad);
}

// A background of another picture, at another point, blocks touches in its place; the close button moves, it does
// not double.
TEST_F(PanelManagerTest, ANamedBackgroundAndCloseButtonStandWhereTheyAreGiven) {
    Ref<Panel> panel = make<Panel>();
    panel->setPanelSize(500, 500);
    panel->addNineSlice("ui_hd_1041_1.png", {300, 200}, {100, 0});
    ControlButton* close = panel->addCloseButton({230, 80}, 1);
    EXPECT_EQ(panel->addCloseButton({240, 90}, 1), close);
    EXPECT_EQ(close->getPosition(), Point(240, 90));
    ASSERT_TRUE(panel->background);
    EXPECT_EQ(panel->background->getContentSize(), Size(300, 200));
    EXPECT_EQ(panel->backNode, panel->background);
    int backgrounds = 0;
    // A count of one means that the named background took the place of the first instead of lying
    // over it.
    for (const Node* child : panel->getChildren()) backgrounds += dynamic_cast<const NineSlice*>(child) != nullptr;
    EXPECT_EQ(backgrounds, 1);

    // Without the pop-in the panel has its full size from its first frame, so the tap points below
    // hold at once.
    panel->popIn = false;
    panel->openPanel();
    nextFrame();
    const Point centre = panel->getPosition();
    const auto tapAt = [](Point at) {
        engine::input().touch(engine::TouchPhase::Began, 0, at);
        engine::input().touch(engine::TouchPhase::Ended, 0, at);
        nextFrame();
    };
    tapAt(centre + Point(200, 0));  // on the background, right of the centre
    EXPECT_TRUE(panel->isOpen);
    // The 300 wide background stands at x 100, so -200 lies clear of it, yet within the 250 to
    // each side of the old one. A tap outside the background closes the panel.
    tapAt(centre + Point(-200, 0));  // where the old background was
    EXPECT_FALSE(panel->isOpen);
}
TEST_F(PanelManagerTest, TheCloseButtonLiesOverABackgroundPutInAfterIt) {
    for (const bool changed : {false, true}) {
        Ref<Panel> panel = make<Panel>();
        panel->setPanelSize(400, 300);
        ASSERT_TRUE(panel->closeButton);
        EXPECT_EQ(panel->closeButton->getZOrder(), 0);
        // Counted from the panel's centre, its top right corner is (200, 150); the button stands
        // 17 to the left of it and 20 below.
        EXPECT_EQ(panel->closeButton->getPosition(), Point(183, 130));
        if (changed)
            panel->changeBG(CommonTools::add9ScaleSprite("ui_hd_21.png", 0, 0));
        else
            panel->addNineSlice("ui_hd_1041_1.png", {400, 300});
        // The button's z order stays 0, so the order of the children matters: a background put in
        // behind it in the list would lie over it and take the tap below.
        EXPECT_EQ(panel->getChildren().front(), panel->background);

        panel->popIn = false;
        panel->openPanel();
        nextFrame();
        const Point at = panel->convertToWorldSpace(panel->closeButton->getPosition());
        engine::input().touch(engine::TouchPhase::Began, 0, at);
        engine::input().touch(engine::TouchPhase::Ended, 0, at);
        nextFrame();
        EXPECT_FALSE(panel->isOpen) << (changed ? "changeBG" : "addNineSlice");
    }
}
}  // namespace
