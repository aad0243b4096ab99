/*
 * Moves a container behind a clipped window by finger, by inertia or by an animated move. All
 * three set the position through setContentOffset, which calls didScroll, the hook for subclasses
 * and the delegate. One timer starts with the touch and outlives it: glide measures the speed
 * while finger_ is set, then uses that speed to coast and to spring back.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kDragThreshold = 8;
constexpr float kOverscrollResistance = 0.4f;
constexpr float kFrictionPerSecond = 3;
constexpr float kSpringPerSecond = 16;
constexpr float kRestingSpeed = 20;
constexpr std::string_view kMotionTimer = "scroll";
constexpr int kAnimatedMove = -3;

}  // namespace

bool ScrollView::init(Size viewSize, Node* container) {
    setViewSize(viewSize);
    setClipping(true);
    container_ = container ? container : Node::create();
    container_->setAnchorPoint(anchor::kBottomLeft);
    container_->setPosition({});
    // The qualified call is needed because this class's own addChild would put the container into
    // itself.
    Node::addChild(container_, 0, container_->getTag());
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContentSize(Size size) { container_->setContentSize(size); }

void ScrollView::addChild(Node* child, int zOrder, int tag) { container_->addChild(child, zOrder, tag); }

// A view 300 high with content 1000 high gives -700; content 200 high gives +100.
Point ScrollView::minContainerOffset() const {
    const Size content = getContentSize() * container_->getScale();
    return {getViewSize().width - content.width, getViewSize().height - content.height};
}

// Content that is smaller than the view rests at its top left.
Point ScrollView::restingOffset(Point offset) const {
    const Point low = minContainerOffset();
    // The clamps nest differently on purpose of the small case: with low at 100 on both axes, x
    // ends at 0 and y at 100, which is left and top.
    const Point resting{std::min(0.f, std::max(offset.x, low.x)), std::max(low.y, std::min(offset.y, 0.f))};
    return {direction_ == Direction::Vertical ? offset.x : resting.x,
            direction_ == Direction::Horizontal ? offset.y : resting.y};
}

Point ScrollView::alongDirection(Point distance) const {
    return {direction_ == Direction::Vertical ? 0 : distance.x, direction_ == Direction::Horizontal ? 0 : distance.y};
}

void ScrollView::setContentOffset(Point offset) {
    // With bounce on, offsets past the ends are accepted, and glide brings them back.
    container_->setPosition(bounceable_ ? offset : restingOffset(offset));
    didScroll();
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    // A running glide or earlier move would otherwise keep setting the position as well.
    stopScrolling();
    const auto move = [this, from = getContentOffset(), offset](float f) {
        setContentOffset(from * (1 - f) + offset * f);
    };
    runAction(act::tween(seconds, 0, 1, move), kAnimatedMove);
}

void ScrollView::stopScrolling() {
    velocity_ = {};
    unschedule(kMotionTimer);
    stopActionByTag(kAnimatedMove);
}

void ScrollView::didScroll() {
    if (scrollDelegate_) scrollDelegate_->scrollViewDidScroll(this);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    const bool inside = clipRect().contains(convertToNodeSpace(touch.location)) && !isClippedAt(touch.location);
    // One finger at a time: a second is refused until the first ends or is cancelled.
    if (finger_ || !isShown() || !inside) return false;
    stopScrolling();
    finger_ = touch.id;
    touchMoved_ = false;
    draggedThisFrame_ = {};
    // Must follow stopScrolling, which removes the timer of this same name.
    schedule(kMotionTimer, 0, [this](float seconds) { glide(seconds); });
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // Once 8 units are passed the touch stays a drag, even if the finger returns to its start.
    touchMoved_ |= alongDirection(touch.location - touch.startLocation).length() >= kDragThreshold;
    if (!touchMoved_) return;
    const Point offset = getContentOffset();
    const Point distance =
        alongDirection(convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation));
    draggedThisFrame_ += distance;
    // Past an end the container follows at 0.4 of the finger's pace, so 10 units move it 4.
    setContentOffset(offset + distance * (offset == restingOffset(offset) ? 1 : kOverscrollResistance));
}

void ScrollView::onTouchEnded(const Touch&) {
    finger_.reset();
    touchMoved_ = false;
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    velocity_ = {};
    // Qualified so that a subclass's onTouchEnded, which may report a tap, does not run for a
    // cancelled touch.
    ScrollView::onTouchEnded(touch);
}

void ScrollView::onExit() {
    finger_.reset();
    Layer::onExit();
}

// Under the finger it measures the speed; after it, the container glides on and springs back from the ends.
void ScrollView::glide(float seconds) {
    if (seconds <= 0) return;
    if (finger_) {
        // Averages the old speed with this frame's: 10 units in 0.02 seconds is 500, which from
        // rest gives 250. The distance is emptied each time, so a finger that holds still halves
        // the speed every frame.
        velocity_ = (velocity_ + std::exchange(draggedThisFrame_, {}) / seconds) / 2;
        return;
    }
    const Point offset = getContentOffset() + velocity_ * seconds;
    const Point resting = restingOffset(offset);
    // The exponential makes the slowing independent of frame length. Past an end the rate is 32
    // instead of 3.
    const float kept = std::exp(-(offset == resting ? kFrictionPerSecond : 2 * kSpringPerSecond) * seconds);
    velocity_ = velocity_ * kept;
    const Point overshoot = (offset - resting) * std::exp(-kSpringPerSecond * seconds);
    const bool atRest = velocity_.length() < kRestingSpeed && overshoot.length() < 0.5f;
    // Stopping comes before the last offset is set, so a move that the delegate starts in response
    // is not cancelled.
    if (atRest) stopScrolling();
    setContentOffset(atRest ? resting : resting + overshoot);
}

}  // namespace engine
