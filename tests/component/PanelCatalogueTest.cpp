#include <gtest/gtest.h>

#include "FarmSceneTest.h"
#include "component/Panel.h"
#include "component/PanelManager.h"
#include "data/PlayerDataManager.h"

namespace {
// Every number of the catalogue on the own farm, with every feature open: whether a panel shows for it.
struct Numbered {
    PanelEnum number;
    bool shows;
    int a = 0;
    int b = 0;
};

constexpr Numbered kCatalogue[] = {
    {PanelEnum::Orders, true},
    {PanelEnum::Adverts, true},
    {PanelEnum::ContainerUpgrade, true, 1, 0},
    {PanelEnum::LevelUp, true},
    {PanelEnum::PutOnSale, true, 1},
    {PanelEnum::Market, true},
    {PanelEnum::MysticMarket, false},
    {PanelEnum::ChangeSale, true, 1},
    {PanelEnum::FireBalloon, true},
    {PanelEnum::WaitFireBalloon, true},
    {PanelEnum::NetError, true},
    {PanelEnum::Friends, true},
    {PanelEnum::Barn, true},
    {PanelEnum::Warehouse, true},
    {PanelEnum::Guest, false, 0},  // no visitor waits in slot 0
    {PanelEnum::ContainerOverflow, true, 1},
    {PanelEnum::NewbieGuide, true, 1},
    {PanelEnum::SetGameName, true},
    {PanelEnum::OpenBalloon, true},
    {PanelEnum::LastItem, true},
    {PanelEnum::LackResources, true},
    {PanelEnum::SignOut, true},
    {PanelEnum::Rankings, true},
    {PanelEnum::ShoppingNews, true},
    {PanelEnum{24}, false},
    {PanelEnum::Events, true},  // opened as an object, under no number
};

class PanelCatalogueTest : public FarmSceneTest {
protected:
    void SetUp() override {
        FarmSceneTest::SetUp();
        if (IsSkipped()) return;
        auto* player = PlayerDataManager::getInstance();
        player->level = 30;
        player->openSys2 = player->openSys3 = player->openSys4 = player->openSys13 = true;
    }
    void TearDown() override {
        manager.closeAllPanel();
        FarmSceneTest::TearDown();
    }

    PanelManager& manager = *PanelManager::getInstance();
};

// One table builds every numbered window: each shows a frame later on top of the stack, under its number, and goes
// again when it is closed, leaving no number behind.
TEST_F(PanelCatalogueTest, EveryNumberedPanelOpensOnTheFarmAndCloses) {
    for (const Numbered& row : kCatalogue) {
        SCOPED_TRACE(static_cast<int>(row.number));
        manager.openPanelbyEnum(row.number, row.a, row.b);
        frames(2);
        const Weak<Panel> shown = manager.topPanel;
        ASSERT_EQ(static_cast<bool>(shown), row.shows);
        if (!shown) continue;
        EXPECT_TRUE(shown->isOpen);
        EXPECT_GT(shown->panelWidth, 0);
        if (row.number != PanelEnum::Events) {
            EXPECT_EQ(shown->panelNumber, row.number);
        }
        manager.closeAllPanel();
        frames(2);
        EXPECT_FALSE(manager.topPanel);
        EXPECT_FALSE(manager.openFlags.contains(row.number));
    }
}
}  // namespace
