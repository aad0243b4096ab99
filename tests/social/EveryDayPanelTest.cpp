#include <gtest/gtest.h>

#include "component/PanelManager.h"
#include "data/GameIds.h"
#include "data/PlayerDataManager.h"
#include "social/rewards/EveryDayPanel.h"

namespace {
class EveryDayPanelTest : public testing::Test {
protected:
    EveryDayPanelTest() {
        auto* scene = Scene::create();
        manager.setLayer(scene);
        director().replaceScene(scene);
        nextFrame();
        player.coins = 100;
    }
    ~EveryDayPanelTest() override {
        manager.closeAllPanel();
        director().reset();
    }
    static void nextFrame() { director().step(0.02f); }
    // Another panel that closes the others, as the notice pictures do at login.
    static Ref<Panel> pushOut() {
        Ref<Panel> panel = make<Panel>();
        panel->closeOthersFirst = true;
        panel->openPanel();
        nextFrame();
        return panel;
    }

    PanelManager& manager = *PanelManager::getInstance();
    PlayerDataManager& player = *PlayerDataManager::getInstance();
};

// The server books the daily reward as it offers it: the client must not lose it to a panel that came first.
TEST_F(EveryDayPanelTest, ADailyRewardPushedOutBeforeItsClaimIsBookedOnce) {
    EveryDayPanel* daily = EveryDayPanel::create();
    daily->setData(2, {{ItemId::kCoin, 200}}, {{ItemId::kCoin, 300}});
    daily->openPanel();
    nextFrame();
    EXPECT_EQ(player.coins, 100);

    pushOut();
    EXPECT_EQ(player.coins, 300);
    manager.closeAllPanel();
    nextFrame();
    EXPECT_EQ(player.coins, 300);
}

TEST_F(EveryDayPanelTest, AGiftPackBooksNothingUntilItsItemsFly) {
    EveryDayPanel::openGiftPack({{ItemId::kCoin, 50}});
    nextFrame();
    pushOut();
    EXPECT_EQ(player.coins, 100);
}
}  // namespace
