// A link lost on the farm: the error panel, opened once however often the loss is told, or a new login at once when
// the Java side asks for one.

#include <gtest/gtest.h>

#include "FarmSceneTest.h"
#include "app/HelloWorld.h"
#include "app/PublisherSDKJni.h"
#include "component/PanelManager.h"
#include "component/TouchDispatch.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "hud/panels/NetworkErrorPanel.h"
#include "net/GameExecuter.h"

namespace {

// Loses the link by setting the executer's isError, as the game itself reports a loss, and checks
// what the next frames make of it. With a HUD and errorPanelOnLoss set, an error panel opens and
// the player stays logged in; without either, the game returns to the login scene. The last test
// checks the drawing order, where the last child of the HUD is in front.
class LostLinkTest : public FarmSceneTest {
protected:
    void SetUp() override {
        FarmSceneTest::SetUp();
        executer->isAccepted = true;
    }
    void loseTheLink() {
        executer->isError = true;
        // Two frames: one for the executer to handle the flag, and one more because panels open a
        // frame after they are asked for.
        frames(2);
    }
    static int errorPanels() {
        return static_cast<int>(std::ranges::count_if(PanelManager::getInstance()->panelStack, [](const auto& panel) {
            return dynamic_cast<NetworkErrorPanel*>(panel.get()) != nullptr;
        }));
    }

    GameExecuter* executer = GameExecuter::getInstance();
    PlayerDataManager* player = PlayerDataManager::getInstance();
};

}  // namespace

TEST_F(LostLinkTest, TheErrorPanelOpensOnceHoweverOftenTheLossIsTold) {
    loseTheLink();
    EXPECT_EQ(errorPanels(), 1);
    loseTheLink();
    EXPECT_EQ(errorPanels(), 1);
    EXPECT_TRUE(player->isLogin) << "the panel's button logs in again, not the loss";
}

TEST_F(LostLinkTest, WithoutTheErrorPanelTheGameLogsInAgainAtOnce) {
    // The argument 0 turns errorPanelOnLoss off. The switch lasts for one loss, as the new login
    // sets it again.
    PublisherSDKJni::getPublisherSDKJniClass()->closeServerForbidden(0);
    loseTheLink();
    EXPECT_EQ(errorPanels(), 0);
    EXPECT_FALSE(player->isLogin);
    EXPECT_EQ(director().getRunningScene(), HelloWorld::getInstance());
    EXPECT_TRUE(player->errorPanelOnLoss) << "a re-login turns the switch on again";
}

TEST_F(LostLinkTest, WithoutAHudToShowTheNoticeOnTheGameLogsInAgain) {
    // The notice lives on the HUD's panel layer: without it an opened notice never shows.
    PanelManager::getInstance()->setLayer(nullptr);
    // With no layer to hold it, the panel must not stay on the stack, or a later loss would count
    // as already shown.
    PanelManager::getInstance()->OpenPanel(NetworkErrorPanel::create());
    frames(2);
    EXPECT_EQ(errorPanels(), 0);

    LayerManager::getInstance()->dropHud();
    loseTheLink();
    EXPECT_FALSE(player->isLogin);
    EXPECT_EQ(director().getRunningScene(), HelloWorld::getInstance());
}

TEST_F(LostLinkTest, TheNoticeStandsInFrontOfTheGuidesOverlayAndArrowsAndOfThoseThatComeLater) {
    GameUILayer* hud = LayerManager::hud();
    hud->viewNewbieGuideFull(0, 0, "before");
    seconds(0.6f);
    hud->newbieGuideUIArrowVisible({100, 100});
    // Makes sure that something really lies in front of the panels' node beforehand; otherwise the
    // check after the loss would pass without any reordering.
    ASSERT_NE(hud->getChildren().back(), TouchDispatch::getInstance());
    loseTheLink();
    ASSERT_EQ(errorPanels(), 1);
    EXPECT_EQ(hud->getChildren().back(), TouchDispatch::getInstance());

    hud->guideOverlayPending = false;
    // Now the order is reversed: the notice is already open when a new overlay joins the HUD, and
    // the overlay must not end up in front of it.
    hud->viewNewbieGuideFull(0, 0, "after");
    seconds(0.6f);
    EXPECT_EQ(hud->getChildren().back(), TouchDispatch::getInstance());
}
