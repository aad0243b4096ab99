/*
 * Exercises the scene tree and what acts on it: node order and transforms, actions, touch and key
 * input, and the button, edit box and table widgets. Each test builds its nodes under the
 * fixture's scene, sends input through tap, finger or the input dispatcher, and steps frames so
 * that actions, removals and scrolling take effect. Several tests let a callback remove the very
 * node it belongs to, which must stay valid until the frame is over.
 */
#include <climits>

#include "StageTest.h"

namespace {

using engine::TouchPhase;
using Nodes = StageTest;
using Actions = StageTest;
using Input = StageTest;

TEST_F(Nodes, AreOrderedByZThenByArrival) {
    // Added first but with the highest possible z, it must still come last; first and second share
    // a z and so keep their order of arrival.
    Node* top = scene->add(Node::create(), {}, INT_MAX);
    Node* first = scene->add(Node::create());
    Node* second = scene->add(Node::create());
    Node* back = scene->add(Node::create(), {}, -1);
    EXPECT_EQ(scene->getChildren(), (std::vector{back, first, second, top}));
}

TEST_F(Nodes, TurnClockwiseAndMirrorAboutTheirAnchor) {
    Node* node = scene->add(Node::create(), {100, 100});
    node->setContentSize({20, 10});
    node->setAnchorPoint(anchor::kCenter);
    node->setRotation(90);
    // The point (20, 5) is the middle of the right edge, 10 to the right of the centre anchor. A
    // clockwise quarter turn puts it 10 below the anchor, at (100, 90).
    EXPECT_LT(node->convertToWorldSpace({20, 5}).distanceTo({100, 90}), 0.01f);
    node->setRotation(0);
    node->setRotationY(180);
    EXPECT_LT(node->convertToNodeSpace({90, 100}).distanceTo({20, 5}), 0.01f);
    node->setScale(0);
    // At scale 0 the transform has no inverse, and the hit test must still answer no, even at the
    // anchor itself.
    EXPECT_FALSE(node->containsWorldPoint({100, 100}));
}

TEST_F(Nodes, HearOfTheForegroundAfterTheApplication) {
    struct Game : Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override { heard.push_back("game"); }
        std::vector<std::string> heard;
    } game;
    const Ref<Node> node = Node::create();
    // The node is in no scene: unlike its timers, its event listeners work without one.
    node->listen(engine::kEventComeToForeground, [&] { game.heard.push_back("node"); });
    engine::comeToForeground();
    EXPECT_EQ(game.heard, (std::vector<std::string>{"game", "node"}));
}

TEST_F(Actions, AnEasedSequenceCallsOnceAndEndsExactly) {
    Node* node = scene->add(Node::create());
    node->setVisible(false);
    int calls = 0;
    const Action there = act::moveBy(0.2f, {30, 0});
    // This easing overshoots its end and comes back, which must neither repeat the call in the
    // middle nor leave the node beside (5, 5). The node is hidden, and its actions run all the
    // same.
    node->runAction(act::easeBackOut(act::sequence(there, act::call([&] { ++calls; }), act::moveTo(0.1f, {5, 5}))));
    seconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), Point(5, 5));
    // An action can be used again, here after the sequence above and inside its own reverse. Each
    // round takes 0.4 s and ends where it began, so three fit into the two seconds.
    node->runAction(act::repeat(act::sequence(there, there.reverse()), 3));
    seconds(2);
    EXPECT_LT(node->getPosition().distanceTo({5, 5}), 0.01f);
    EXPECT_EQ(node->getRunningActionCount(), 0u);
}

TEST_F(Actions, NothingRunsAfterTheNodeRemovesItself) {
    const Weak<Node> node = scene->add(Node::create());
    // The removed node lives to the end of the frame, so the sequence could still reach its next
    // step; removal has to stop it at once. The endless action must not keep the node alive
    // either.
    node->runAction(act::repeatForever(act::sequence(act::removeSelf(), act::call([] { FAIL(); }))));
    frames(2);
    EXPECT_FALSE(node);
}

TEST_F(Input, GoesByPriorityThenFrontToBackUntilItIsSwallowed) {
    std::string order;
    const auto note = [&](TouchListener* listener, char mark) {
        listener->began = [&order, listener, mark](const Touch&) {
            order += mark;
            // Set inside began, so the dispatcher must read it after the call. The first tap
            // passes all five: -1, the front child, the parent, the child at z -1, then 1. On the
            // second, '-' makes six marks and 'f' seven, and 'f' swallows the touch.
            listener->swallows = order.size() > 5 && mark == 'f';
            return true;
        };
    };
    Node* parent = scene->add(Node::create());
    note(engine::addTouchListener(*scene, 1), '+');
    note(parent->add(Node::create(), {}, -1)->addTouchListener(), 'b');
    note(parent->add(Node::create())->addTouchListener(), 'f');
    note(parent->addTouchListener(), 'p');
    note(engine::addTouchListener(*scene, -1), '-');
    tap({1, 1});
    tap({1, 1});
    EXPECT_EQ(order, "-fpb+-f");
}

TEST_F(Input, EachFingerIsFollowedAloneAndCancelledWhenTheSceneChanges) {
    std::string heard;
    TouchListener* listener = scene->add(Node::create())->addTouchListener();
    const auto note = [&](char phase) {
        // The phase is copied because the parameter is gone by the time the returned callback
        // runs.
        return [&, phase](const Touch& touch) { heard += phase + std::to_string(touch.id); };
    };
    listener->began = [&](const Touch& touch) { return note('b')(touch), true; };
    listener->moved = note('m');
    listener->ended = note('e');
    listener->cancelled = note('c');
    engine::input().touch(TouchPhase::Began, 0, {1, 1});
    engine::input().touch(TouchPhase::Began, 1, {2, 2});
    engine::input().touch(TouchPhase::Moved, 1, {3, 3});
    engine::input().touch(TouchPhase::Ended, 0, {1, 1});
    // Finger 0 is already up, so this move reaches nobody.
    engine::input().touch(TouchPhase::Moved, 0, {1, 1});
    // Finger 1 is still down. A second Began first cancels the touch being followed and then
    // starts a new one: "c1b1".
    engine::input().touch(TouchPhase::Began, 1, {4, 4});
    // The scene change cancels finger 1 once more, so its later Ended finds no listener.
    director().replaceScene(Scene::create());
    frames(1);
    engine::input().touch(TouchPhase::Ended, 1, {4, 4});
    EXPECT_EQ(heard, "b0b1m1e0c1b1c1");
}

TEST_F(Input, TheBackKeyReachesANodeInTheSceneThatMayRemoveItself) {
    int heard = 0;
    Node* panel = scene->add(Node::create());
    panel->setKeyListener([&](int keyCode) {
        heard += keyCode;
        panel->removeFromParent();
    });
    engine::input().releaseKey(engine::kBackKey);
    // The panel is still alive in this frame but no longer in the scene, so this release must not
    // be added to the sum.
    engine::input().releaseKey(engine::kBackKey);
    frames(1);
    engine::input().releaseKey(engine::kBackKey);
    EXPECT_EQ(heard, engine::kBackKey);
}

TEST_F(Input, AButtonMayRemoveItsOwnPanel) {
    const Weak<Node> panel = scene->add(Node::create());
    panel->add(ControlButton::create("", {40, 40}), {100, 100})->onTap([&] { panel->removeFromParent(); });
    // A tap beside the 40 by 40 button must leave the panel in place.
    tap({200, 100});
    frames(1);
    ASSERT_TRUE(panel);
    tap({100, 100});
    frames(1);
    EXPECT_FALSE(panel);
}

TEST_F(Input, AnEditBoxCountsLettersNotBytes) {
    EditBox* box = scene->add(EditBox::create({200, 40}), {100, 100});
    box->setMaxLength(3);
    tap({100, 100});
    ASSERT_EQ(EditBox::focused(), box);
    box->insertText("a农场b");
    // Of the four letters three fit, "a农场"; one step back then removes a whole letter of three
    // bytes.
    box->deleteBackward();
    EXPECT_EQ(box->getText(), "a农");
    tap({500, 500});
    EXPECT_FALSE(EditBox::focused());
}

TEST_F(Input, AnEditBoxShowsAHintWiderThanItselfWhole) {
    EditBox* box = scene->add(EditBox::create({120, 40}), {100, 100});
    box->setPlaceholder("a hint much wider than the box");
    // The box holds no text yet, so the label with text among its grandchildren is the hint.
    const Label* hint = nullptr;
    for (Node* field : box->getChildren()) {
        for (Node* child : field->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child); label && !label->getString().empty()) hint = label;
        }
    }
    ASSERT_TRUE(hint);
    const Point left = hint->convertToWorldSpace({});
    const Point right = hint->convertToWorldSpace({hint->getContentSize().width, 0});
    // The box is 120 wide and centred on 100, so it spans 40 to 160. The last check rules out a
    // hint shrunk far more than needed.
    EXPECT_GE(left.x, 40);
    EXPECT_LE(right.x, 160);
    EXPECT_GT(right.x - left.x, 100);
}

TEST_F(Input, ATableReusesCellsTellsTapsFromDragsAndSpringsBack) {
    struct Rows : TableDataSource, TableDelegate {
        int made = 0;
        std::vector<int> tapped;
        int numberOfCells(TableView*) override { return 100; }
        Size cellSizeAt(TableView*, int) override { return {100, 50}; }
        TableCell* cellAt(TableView* table, int) override {
            TableCell* cell = table->dequeueCell();
            // Counts the cells that had to be created because none was free for reuse.
            made += !cell;
            return cell ? cell : TableCell::create();
        }
        void tableCellTouched(TableView*, TableCell* cell) override { tapped.push_back(cell->getIndex()); }
    } rows;
    TableView* table = TableView::create(&rows, {100, 200});
    table->setFillOrder(TableView::FillOrder::TopDown);
    table->setDelegate(&rows);
    scene->addChild(table);
    const auto flick = [](float distance) {
        finger(TouchPhase::Began, {50, 100});
        finger(TouchPhase::Moved, {50, 100 + distance});
        frames(1);
        finger(TouchPhase::Ended, {50, 100 + distance});
        seconds(4);
    };
    flick(-80);
    EXPECT_EQ(table->getContentOffset().y, table->minContainerOffset().y);
    // With the table back at its top, row 0 covers y 150 to 200 and row 1 covers 100 to 150. Row 1
    // is the one tap recorded, so neither flick counted as one.
    tap({50, 125});
    flick(80);
    // A shift of 80 alone would show rows 1 to 5. Row 5 is gone because the table glided on after
    // the release.
    EXPECT_FALSE(table->cellAtIndex(5));
    EXPECT_EQ(rows.tapped, std::vector{1});
    EXPECT_LE(rows.made, 6);
    // The table points to rows, a local object, so it leaves the scene before rows goes out of
    // scope.
    table->removeFromParent();
}

}  // namespace
