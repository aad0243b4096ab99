#include <gtest/gtest.h>

#include "component/Panel.h"
#include "component/PanelManager.h"
#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"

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
        manager.closeAllPanel();
        director().reset();
    }
    static void nextFrame() { director().step(0.02f); }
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
    EXPECT_FALSE(manager.anyOpen);

    show(true);
    EXPECT_FALSE(lower->getParent());
    EXPECT_FALSE(calledBack);
    EXPECT_EQ(manager.panelStack.size(), 1u);
}

// A visit posts "OPEN_TANWEI" for the friend's map and again for the friend's market list.
TEST_F(PanelManagerTest, MarketAfterAVisitWaitsForTheFriendsMarketList) {
    constexpr int kFriend = 1;  // whose market is open to every level
    manager.openPanelbyEnum(PanelEnum::LastItem);
    manager.openMarketAfterLoad = true;
    MapDataManager::getInstance()->ownerId = kFriend;
    PlayerDataManager::getInstance()->marketOwnerId = 1001;
    notifications().dispatch(events::kOpenTanWei);
    EXPECT_TRUE(manager.openMarketAfterLoad);
    EXPECT_FALSE(manager.pendingPanel);

    PlayerDataManager::getInstance()->marketOwnerId = kFriend;
    notifications().dispatch(events::kOpenTanWei);
    EXPECT_FALSE(manager.openMarketAfterLoad);
    EXPECT_EQ(manager.pendingPanel ? manager.pendingPanel->panelNumber : PanelEnum::None, PanelEnum::Market);
    notifications().dispatch(events::kOpenTanWei);
    EXPECT_FALSE(manager.openMarketAfterLoad);
}
}  // namespace
