/*
 * Drives the map's scroll view with made-up touches and checks its offset and zoom. The fixture
 * sets a 4000 x 3000 map in a 960 x 640 view, with the zoom limited to 0.6 to 1.25. Most tests
 * call the touch handlers directly, without a scene; only the glide needs one, because it moves on
 * with the director's frames after the finger has lifted.
 */
#include <gtest/gtest.h>

#include "component/PX_ScrollView.h"

namespace {
class ViewportTest : public testing::Test {
protected:
    ViewportTest() {
        view->setContentSize({4000, 3000});
        view->minScale = 0.6f;
        view->maxScale = 1.25f;
        view->setContentOffset({-1000, -1000});
    }
    // All the points of a touch are the same, so the view has to work out each step from the
    // position it remembers itself.
    static Touch finger(int id, Point at) { return {id, at, at, at}; }

    Ref<PX_ScrollView> view = PX_ScrollView::create({960, 640});
};

TEST_F(ViewportTest, PanDropsItsFirstStepAndStaysInBounds) {
    view->onTouchBegan(finger(0, {100, 100}));
    view->onTouchMoved(finger(0, {102, 100}));
    EXPECT_FALSE(view->mapMoved);
    view->onTouchMoved(finger(0, {150, 100}));
    view->onTouchMoved(finger(0, {180, 90}));
    // Only the step from (150, 100) to (180, 90) counts, +30 and -10; the one before it merely
    // starts the pan.
    EXPECT_EQ(view->getContentOffset(), Point(-970, -1010));
    view->setContentOffset({50, -9000});
    // The right and top limits come from the sizes: x stops at 0, y at 640 - 3000 = -2360.
    EXPECT_EQ(view->getContentOffset(), Point(0, -2360));
}

TEST_F(ViewportTest, PinchKeepsItsMidpointAndStopsAtTheLimit) {
    const Point midpoint{300, 200};
    const Point onMap = view->getContainer()->convertToNodeSpace(midpoint);
    view->onTouchBegan(finger(0, {250, 200}));
    view->onTouchBegan(finger(1, {350, 200}));
    // The distance grows from 100 to 200, which would double the zoom, so the limit of 1.25 holds
    // it. The fixed point is the midpoint at the second finger's landing, not the present one at x
    // 350.
    view->onTouchMoved(finger(1, {450, 200}));
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.25f);
    EXPECT_LT(view->getContainer()->convertToWorldSpace(onMap).distanceTo(midpoint), 0.01f);

    // A third finger is taken and holds the map still; a fourth is refused.
    const Point offset = view->getContentOffset();
    EXPECT_TRUE(view->onTouchBegan(finger(2, {500, 200})));
    EXPECT_FALSE(view->onTouchBegan(finger(3, {600, 200})));
    view->onTouchMoved(finger(1, {300, 200}));
    view->onTouchMoved(finger(2, {700, 300}));
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.25f);
    EXPECT_EQ(view->getContentOffset(), offset);
}

// The glide takes the last step of the finger, however long it rested before lifting, and slows by 5 % a frame.
TEST_F(ViewportTest, AReleaseGlidesOnTheLastStepUntilItIsSlow) {
    auto* scene = Scene::create();
    scene->addChild(view);
    director().replaceScene(scene);
    director().step(0);
    view->onTouchBegan(finger(0, {100, 100}));
    view->onTouchMoved(finger(0, {150, 100}));
    view->onTouchMoved(finger(0, {153, 100}));
    const Point released = view->getContentOffset();
    view->onTouchEnded(finger(0, {153, 100}));
    float expected = 0;
    // Eight steps, from 3 down to 2.095, add up to about 20.2; the ninth would be 1.99 and is not
    // taken.
    for (float step = 3; step > 2; step *= 0.95f) expected += step;
    for (int frame = 0; frame < 60; ++frame) director().step(1.f / 60);
    EXPECT_NEAR(view->getContentOffset().x - released.x, expected, 0.01f);
    EXPECT_EQ(view->getContentOffset().y, released.y);

    view->onTouchBegan(finger(0, {100, 100}));
    view->onTouchMoved(finger(0, {150, 100}));
    view->onTouchMoved(finger(0, {400, 100}));
    view->onTouchEnded(finger(0, {400, 100}));
    // The last step is 250, so the glide covers the remaining 727 or so within four frames and
    // would run far past the edge.
    for (int frame = 0; frame < 200; ++frame) director().step(1.f / 60);
    EXPECT_EQ(view->getContentOffset().x, 0);  // stopped at the edge
    scene->removeChild(view);
    director().reset();
}

TEST_F(ViewportTest, TwoFingersOnOnePointDoNotZoom) {
    view->onTouchBegan(finger(0, {250, 200}));
    view->onTouchBegan(finger(1, {250, 200}));
    // The starting distance is 0, which gives no ratio to zoom by, even once the fingers are 10
    // apart.
    view->onTouchMoved(finger(1, {250, 200}));
    view->onTouchMoved(finger(1, {260, 200}));
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1);
}

TEST_F(ViewportTest, FingersPinchedOntoOnePointZoomOutFully) {
    view->onTouchBegan(finger(0, {250, 200}));
    view->onTouchBegan(finger(1, {350, 200}));
    // The distance falls from 100 to 0, a factor of 0, which the lower limit turns into 0.6.
    view->onTouchMoved(finger(1, {250, 200}));
    EXPECT_FLOAT_EQ(view->getZoomScale(), 0.6f);
}
}  // namespace
