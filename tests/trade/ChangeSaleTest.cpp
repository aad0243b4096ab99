/*
 * Checks when the panel for changing a sale offers its advert box. The player's counter and shared
 * cool-down are filled first, then the panel is built for that counter and put on the stage. The
 * clear event is sent while it is shown, and the box is compared before and after.
 */
#include "StageTest.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "trade/market/MarketChangeSalePanel.h"

namespace {

class ChangeSaleTest : public StageTest {
protected:
    // The player data is a singleton, so goods and cool-down would otherwise leak into the next
    // test.
    void TearDown() override {
        PlayerDataManager* player = PlayerDataManager::getInstance();
        player->marketList.clear();
        player->adCoolDown = 0;
        StageTest::TearDown();
    }
};

}  // namespace

// When the shared cool-down is bought off, the advert box comes back, but never on a counter whose goods are
// advertised already: those can only be taken off.
TEST_F(ChangeSaleTest, TheAdvertBoxReturnsAfterTheCoolDownOnlyOnCountersWithoutAnAdvert) {
    struct Case {
        const char* what;
        int advertEnd;
        bool boxShown;
    };
    // The advert's 3600 seconds outlast the cool-down's 600, so in the second case the advert
    // alone keeps the box hidden.
    const Case cases[] = {
        {"no advert", 0, true},
        {"advertised", Tools::getServerTimer() + 3600, false},
    };
    for (const Case& c : cases) {
        PlayerDataManager* player = PlayerDataManager::getInstance();
        player->marketList.assign(1, MarketInfo{.index = 0, .count = 2, .price = 40, .itemId = 1001});
        player->marketList[0]->advertEnd = c.advertEnd;
        player->adCoolDown = Tools::getServerTimer() + 600;
        auto* panel = MarketChangeSalePanel::create();
        // Counter 0 is the one entry assigned above, which has to exist by now.
        panel->init2(0);
        scene->add(panel, visibleSize().center());
        frames(2);
        Node* box = panel->getChildByName("advertBox");
        ASSERT_TRUE(box) << c.what;
        EXPECT_FALSE(box->isVisible()) << c.what << ": hidden while the cool-down runs";

        // The test leaves adCoolDown 600 seconds ahead, so it is the event that brings the box
        // back, not time running out.
        customEvents().dispatch(events::kClearCd);
        frames(1);
        EXPECT_EQ(box->isVisible(), c.boxShown) << c.what;
        panel->removeFromParent();
        frames(1);
    }
}
