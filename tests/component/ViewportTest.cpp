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
    static Touch finger(int id, Point at) { return {id, at, at, at}; }

    Ref<PX_ScrollView> view = PX_ScrollView::create({960, 640});
};

TEST_F(ViewportTest, PanDropsItsFirstStepAndStaysInBounds) {
    view->onTouchBegan(finger(0, {100, 100}));
    view->onTouchMoved(finger(0, {102, 100}));
    EXPECT_FALSE(view->mapMoved);
    view->onTouchMoved(finger(0, {150, 100}));
    view->onTouchMoved(finger(0, {180, 90}));
    EXPECT_EQ(view->getContentOffset(), Point(-970, -1010));
    view->setContentOffset({50, -9000});
    EXPECT_EQ(view->getContentOffset(), Point(0, -2360));
}

TEST_F(ViewportTest, PinchKeepsItsMidpointAndStopsAtTheLimit) {
    const Point midpoint{300, 200};
    const Point onMap = view->getContainer()->convertToNodeSpace(midpoint);
    view->onTouchBegan(finger(0, {250, 200}));
    view->onTouchBegan(finger(1, {350, 200}));
    EXPECT_FALSE(view->onTouchBegan(finger(2, {500, 200})));
    view->onTouchMoved(finger(1, {450, 200}));
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.25f);
    EXPECT_LT(view->getContainer()->convertToWorldSpace(onMap).distanceTo(midpoint), 0.01f);
}

TEST_F(ViewportTest, TwoFingersOnOnePointDoNotZoom) {
    view->onTouchBegan(finger(0, {250, 200}));
    view->onTouchBegan(finger(1, {250, 200}));
    view->onTouchMoved(finger(1, {250, 200}));
    view->onTouchMoved(finger(1, {260, 200}));
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1);
}
}  // namespace
