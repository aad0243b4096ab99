#include "StageTest.h"
#include "component/PanelManager.h"
#include "garden/BeePanel.h"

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
