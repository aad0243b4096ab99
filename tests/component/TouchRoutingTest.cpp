/*
 * Sends fingers through the stage's input and checks which node acts on them. One test drags on a
 * list that either scrolls or leaves the drag to its rows; the other taps in and beside a touch
 * node with a second listener in the same scene. Both let a frame pass between adding their nodes
 * and the first touch.
 */
#include "StageTest.h"
#include "component/TableView2.h"
#include "component/TouchNode.h"

namespace {
using engine::TouchPhase;

class TouchRoutingTest : public StageTest {};

/// Twenty rows of 500 x 60.
class Rows : public TableDataSource {
public:
    int numberOfCells(TableView*) override { return 20; }
    Size cellSizeAt(TableView*, int) override { return {500, 60}; }
    TableCell* cellAt(TableView* table, int) override {
        TableCell* cell = table->dequeueCell();
        return cell ? cell : TableCell::create();
    }
};

// The build shop's list: a row drawn sideways from its icon does not scroll, anything else does.
TEST_F(TouchRoutingTest, ADragFromARowsIconDoesNotScrollTheList) {
    // Twenty rows of 60 are 1200 high against a view of 300, so the list has room to scroll.
    Rows rows;
    TableView2* list = scene->add(TableView2::create2(&rows, {500, 300}), {0, 0});
    list->reloadData();
    frames(1);
    const auto scrolled = [&](Point from, float down) {
        const Point before = list->getContentOffset();
        list->bandEnabled = true;
        finger(TouchPhase::Began, from);
        list->rowDraggable = true;
        for (float y = 5; y <= down; y += 5) finger(TouchPhase::Moved, from - Point(0, y));
        finger(TouchPhase::Ended, from - Point(0, down));
        frames(30);
        return list->getContentOffset() != before;
    };
    EXPECT_FALSE(scrolled({200, 150}, 30));
    EXPECT_TRUE(scrolled({100, 150}, 30));
    // From the same point a drag of 30 was held back, so its length counts as well as where it
    // starts.
    EXPECT_TRUE(scrolled({200, 150}, 60));
}

TEST_F(TouchRoutingTest, TouchNodeTakesOutsideTouchesOnlyWithACallbackAndIsDeafAfterLeaving) {
    auto* node = scene->add(TouchNode::create(), {100, 100});
    node->setTouchSize({50, 50});
    int outside = 0;
    int behind = 0;
    Ref<TouchListener> back = scene->addTouchListener();
    back->began = [&behind](const Touch&) { return ++behind, false; };
    frames(1);

    tap({120, 120});
    tap({300, 300});
    EXPECT_EQ(behind, 2);  // it claims, but does not swallow
    node->setOtherClickFun([&outside] { ++outside; });
    tap({300, 300});
    EXPECT_EQ(outside, 1);

    // Keeps the node alive while it has no parent, between its removal and its return.
    const Ref<TouchNode> held = node;
    node->removeFromParent();
    scene->addChild(node);
    frames(1);
    tap({300, 300});
    // The callback is still set, but leaving the scene switched the node's touches off and coming
    // back does not switch them on.
    EXPECT_EQ(outside, 1);
    node->setTouchsEnabled(true);
    tap({300, 300});
    EXPECT_EQ(outside, 2);
}
}  // namespace
