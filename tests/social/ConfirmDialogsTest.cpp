// The general confirm panels, as the farm's actions use them: what a tap on each button gives back.

#include <gtest/gtest.h>

#include "StageTest.h"
#include "component/ItemBase.h"
#include "component/PanelManager.h"
#include "data/EventManager.h"
#include "data/GameEvents.h"
#include "social/dialogs/LastItemPanel.h"

namespace {
// Records the data of every craft event in `raised`, so a test can tell an event that never came
// from one with the wrong data. The panel manager is shared, so each test gives it its own scene
// as layer and closes what is still open at the end.
class ConfirmDialogsTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        manager.setLayer(scene);
        listener = EventManager::addEventListenerManager(events::kSynthetiseBuliding, [this](const Event& event) {
            // An event without a list of ints is recorded as an empty list, so it still counts as
            // raised.
            raised.push_back(event.valueOr<std::vector<int>>({}));
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does.
        EventManager::removeEventListener(listener);
        manager.closeAllPanel();
        StageTest::TearDown();
    }

    // A crafting building's request to use up the last wheat, shown and settled after its pop-in.
    Weak<LastItemPanel> askAboutLastWheat() {
        LastItemPanel* panel = LastItemPanel::create();
        // Ids and amounts alternate in one flat list: here two of item 1001.
        panel->setItemId({1001, 2});
        panel->setEventName(events::kSynthetiseBuliding, {334, 1029});
        panel->openPanel();
        seconds(0.5f);
        return panel;
    }
    // ASSERT_TRUE needs a function that returns void, and it leaves just this helper: after a
    // missing button the calling test runs on.
    static void tapButton(const Panel& panel, std::string_view name) {
        const Node* button = panel.getChildByName(name);
        ASSERT_TRUE(button) << name;
        // The tap goes through real touch handling at the button's centre, so the panel must be
        // settled in its place first.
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
    // After the tap the test asks the manager, not the panel, which may be gone once it is closed.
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
    // Set after the panel is open and before the tap; the event name given earlier stays set, yet
    // must not be raised.
    panel->resultCallback = [&answers](bool confirmed) { answers.push_back(confirmed); };
    tapButton(*panel, "ok");
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(raised.empty());
}
// The goods stand 125 apart in a row centred on the panel, also for an even number of them.
TEST_F(ConfirmDialogsTest, TheLastGoodsStandInACentredRow) {
    LastItemPanel* panel = LastItemPanel::create();
    // Sets the goods anew and returns their world x in child order. The icons are looked for two
    // levels down, as children of the panel's children.
    const auto xs = [panel](const std::vector<int>& pairs) {
        panel->setItemId(pairs);
        std::vector<float> at;
        for (Node* child : panel->getChildren()) {
            for (Node* goods : child->getChildren()) {
                if (dynamic_cast<ItemBase*>(goods)) at.push_back(goods->convertToWorldSpace({}).x);
            }
        }
        return at;
    };
    // Both sides are world positions, so the panel's own place drops out of the differences.
    const float middle = panel->convertToWorldSpace({}).x;
    const std::vector<float> three = xs({1001, 1, 1002, 1, 1003, 1});
    ASSERT_EQ(three.size(), 3u);
    EXPECT_FLOAT_EQ(three[0] - middle, -125);
    EXPECT_FLOAT_EQ(three[1] - middle, 0);
    EXPECT_FLOAT_EQ(three[2] - middle, 125);
    // The same panel is filled again, so the first three goods must be gone or five would be
    // found. Two goods 125 apart lie half a step, 62.5, to either side of the middle.
    const std::vector<float> two = xs({1001, 1, 1002, 1});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_FLOAT_EQ(two[0] - middle, -62.5f);
    EXPECT_FLOAT_EQ(two[1] - middle, 62.5f);
}
}  // namespace
