#include "StageTest.h"
#include "component/PanelManager.h"
#include "garden/BeePanel.h"
#include "garden/BeePicturePanel.h"
#include "garden/GardenDataManager.h"

namespace {

class BeePanelTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        PanelManager::getInstance()->setLayer(scene);
    }
    void TearDown() override {
        PanelManager::getInstance()->closeAllPanel();
        PanelManager::getInstance()->setLayer(nullptr);
        StageTest::TearDown();
    }
};

// The weight that a label under the node shows, or nothing.
std::string weightShown(const Node* node) {
    for (Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child); label && label->getString().ends_with('g')) {
            return label->getString();
        }
        if (std::string found = weightShown(child); !found.empty()) return found;
    }
    return {};
}

}  // namespace

// The book lies right of its spine, on the panel's centre, until its cover opens by itself.
TEST_F(BeePanelTest, TheBookTakesOnlyATouchThatMayTurnIt) {
    const Weak<BeePanel> album = BeePanel::create();
    album->openPanel();
    seconds(0.2f);  // it comes in the next frame, with a short pop-in
    ASSERT_TRUE(album && album->isOpen);
    const Point spine = album->getWorldPosition();

    // Nothing lies left of a closed front cover, and it cannot turn back: the touch goes by, as one beside the book.
    tap(spine + Point(-200, 0));
    frames(1);
    EXPECT_FALSE(album && album->isOpen);
}

// A bee heavier than its kind's range is still weighed up 3 mg a frame, all the way to its own weight.
TEST_F(BeePanelTest, TheCardCountsTheWeightUpToTheBeesOwn) {
    GardenDataManager::getInstance()->saveGardenLandBee(4001, {.name = "Bee", .min = 1000, .max = 1003});
    const Weak<BeePicturePanel> card = BeePicturePanel::create(BeeInfo::caught(4001, 1012, 0));
    card->openPanel();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 30 && card; ++frame) {
        frames(1);
        if (shown.empty() || shown.back() != weightShown(card)) shown.push_back(weightShown(card));
    }
    ASSERT_TRUE(card);
    EXPECT_NE(std::ranges::find(shown, "1.009g"), shown.end()) << "every step past the range is shown";
    EXPECT_EQ(shown.back(), "1.012g");
}
