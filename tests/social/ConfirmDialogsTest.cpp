// The general confirm panels, as the farm's actions use them: what a tap on each button gives back.

#include <gtest/gtest.h>

#include "StageTest.h"
#include "component/PanelManager.h"
#include "data/EventManager.h"
#include "data/GameEvents.h"
#include "social/dialogs/LastItemPanel.h"

namespace {
class ConfirmDialogsTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        manager.setLayer(scene);
        listener = EventManager::addEventListenerManager(events::kSynthetiseBuliding, [this](const Event& event) {
            raised.push_back(event.valueOr<std::vector<int>>({}));
        });
    }
    void TearDown() override {
        EventManager::removeEventListener(listener);
        manager.closeAllPanel();
        StageTest::TearDown();
    }

    // A crafting building's request to use up the last wheat, shown and settled after its pop-in.
    Weak<LastItemPanel> askAboutLastWheat() {
        LastItemPanel* panel = LastItemPanel::create();
        panel->setItemId({1001, 2});
        panel->setEventName(events::kSynthetiseBuliding, {334, 1029});
        panel->openPanel();
        seconds(0.5f);
        return panel;
    }
    static void tapButton(const Panel& panel, std::string_view name) {
        const Node* button = panel.getChildByName(name);
        ASSERT_TRUE(button) << name;
        tap(button->convertToWorldSpace(button->getContentSize().center()));
        frames(1);
    }

    PanelManager& manager = *PanelManager::getInstance();
    ListenerId listener{};
    std::vector<std::vector<int>> raised;
};

TEST_F(ConfirmDialogsTest, LastGoodsOkRaisesTheCraftWithItsDataAndCancelRaisesNothing) {
    const Weak<LastItemPanel> cancelled = askAboutLastWheat();
    ASSERT_TRUE(cancelled && cancelled->isOpen);
    tapButton(*cancelled, "cancel");
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(manager.topPanel) << "cancel closes the panel";

    const Weak<LastItemPanel> confirmed = askAboutLastWheat();
    ASSERT_TRUE(confirmed && confirmed->isOpen);
    tapButton(*confirmed, "ok");
    EXPECT_EQ(raised, (std::vector<std::vector<int>>{{334, 1029}}));
    EXPECT_FALSE(manager.topPanel) << "OK closes the panel";
}

TEST_F(ConfirmDialogsTest, AResultCallbackTakesTheAnswerInsteadOfTheEvent) {
    const Weak<LastItemPanel> panel = askAboutLastWheat();
    ASSERT_TRUE(panel);
    std::vector<bool> answers;
    panel->resultCallback = [&answers](bool confirmed) { answers.push_back(confirmed); };
    tapButton(*panel, "ok");
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(raised.empty());
}
}  // namespace
