/*
 * Scrolls and zooms one container node behind a clipped view; the container's position is the
 * scroll offset. The number of tracked touches chooses what a moving finger does: one pans, two
 * zoom. Both paths, and the glide that a lifted finger may start, go through `setContentOffset`,
 * which holds the offset within bounds worked out from the view, the content and the scale.
 * Offsets run from a lower bound, negative for a large map, up to 0.
 */
#include "component/PX_ScrollView.h"

#include <algorithm>
#include "component/ItemTips.h"
#include "component/PanelManager.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/layers/BuildingLayer.h"
#include "map/mascot/MascotModel.h"
#include "map/menu/BuildingMenu.h"
#include "map/touch/BuildingTouchController.h"
#include "map/touch/DragScaleLayer.h"

namespace {
constexpr char kGlideTimer[] = "glide";
constexpr std::string_view kZoomKey = "zoomScale";
constexpr size_t kMaxTouches = 3;  // a fourth finger is refused; three hold the map still
constexpr float kMoveInches = 0.035f;
constexpr float kGlideFriction = 0.95f;
constexpr float kGlideRestSpeed = 2;
constexpr float kAnimatedSeconds = 1;

/// Whether the finger belongs to something on or over the map.
bool mapIsBusy() {
    if (PanelManager::getInstance()->anyOpen || PlayerDataManager::getInstance()->shopListOpen) return true;
    const auto* layers = LayerManager::existing();
    if (!layers) return false;
    const auto* menu = BuildingMenu::getInstance();
    const auto* guide = NewbieGuideController::getInstance();
    const BuildingLayer* buildings = layers->buildingLayer;
    return BuildingTouchController::getInstance()->holdsSomething() || menu->toolHeld || menu->actionDone ||
           (buildings && buildings->mascot && buildings->mascot->isDragMode()) ||
           (guide->isStep(GuideStep::SmallCloud) && guide->getNewbieGuideNowSingleStepIndex() == 1) ||
           (layers->dragScaleLayer && layers->dragScaleLayer->cameraMoving);
}

/// With a range that is upside down, as of a map smaller than the view, the lower bound wins.
float keepWithin(float value, float low, float high) { return std::max(low, std::min(value, high)); }
}  // namespace

bool PX_ScrollView::init(Size viewSize, Node* container) {
    container_ = container;
    if (!container_) {
        // An empty container of its own is placed and scaled from its lower left corner.
        container_ = Node::create();
        container_->setIgnoreAnchorForPosition(true);
        container_->setAnchorPoint({});
    }
    container_->setPosition({});
    addChild(container_);
    setViewSize(viewSize);
    updateInset();  // a container may come with its size already set
    setClipping(true);
    setTouchEnabled(true);
    return true;
}

void PX_ScrollView::setContentSize(Size size) {
    if (container_) container_->setContentSize(size);
    updateInset();
}

void PX_ScrollView::updateInset() {
    if (!container_) return;
    // A view 200 wide on content 500 wide at scale 1 has offsets from -300 to 0, so the insets are
    // -500 and 200. They depend on the scale too, hence the call after a zoom.
    maxInset_ = maxContainerOffset() + Point(getViewSize().width, getViewSize().height);
    minInset_ = minContainerOffset() - Point(getViewSize().width, getViewSize().height);
}

void PX_ScrollView::addChild(Node* child, int zOrder, int tag) {
    // The container itself must go to the view; without this test it would be added to itself.
    if (child == container_) return Node::addChild(child, zOrder, tag);
    container_->addChild(child, zOrder, tag);
}

void PX_ScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    setSwallowsTouches(false);
    // Fingers still down are dropped, so that they are not counted when touches are enabled again.
    if (!enabled) forgetTouches();
}

Point PX_ScrollView::minContainerOffset() const {
    const Size content = container_->getContentSize();
    // Content 100 wide in a view 200 wide gives 100, above the upper bound of 0; `keepWithin` then
    // pins the offset at 100.
    return {getViewSize().width - content.width * container_->getScaleX(),
            getViewSize().height - content.height * container_->getScaleY()};
}

Point PX_ScrollView::getCanMovePoint(Point offset) const {
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    // An axis the view does not scroll along passes through as it is.
    if (direction_ != Direction::Vertical) offset.x = keepWithin(offset.x, low.x, high.x);
    if (direction_ != Direction::Horizontal) offset.y = keepWithin(offset.y, low.y, high.y);
    return offset;
}

bool PX_ScrollView::borderDetection() {
    const Point allowed = getCanMovePoint(getContentOffset());
    if (allowed == getContentOffset()) return false;
    // Sets the position directly, since `setContentOffset` itself calls this method.
    container_->setPosition(allowed);
    return true;
}

void PX_ScrollView::relocateContainer(bool animated) {
    const Point allowed = getCanMovePoint(getContentOffset());
    if (allowed != getContentOffset()) setContentOffset(allowed, animated);
}

void PX_ScrollView::setContentOffset(Point offset, bool animated) {
    // Set even if the offset turns out the same, and kept until the next accepted touch.
    mapMoved = true;
    customEvents().dispatch(events::kCloseBuildingMenuAndProgress);
    // Returns before any clamping, so an animated move needs a target already within the bounds,
    // as `relocateContainer` passes.
    if (animated) return setContentOffsetInDuration(offset, kAnimatedSeconds);
    // This holds both axes, whatever the direction; `borderDetection` below holds only those that
    // scroll.
    if (!bounceable) {
        const Point low = minContainerOffset();
        const Point high = maxContainerOffset();
        offset = {keepWithin(offset.x, low.x, high.x), keepWithin(offset.y, low.y, high.y)};
    }
    container_->setPosition(offset);
    borderDetection();
}

void PX_ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    container_->runAction(act::moveTo(seconds, offset));
}

void PX_ScrollView::setZoomScale(float scale) {
    if (scale != getZoomScale()) {
        // The point that stays still on screen: the middle of the two fingers during a pinch,
        // otherwise the middle of the view.
        const Point centre = convertToWorldSpace(touchLength_ != 0 ? touchPoint_ : getViewSize().center());
        const Point onMap = container_->convertToNodeSpace(centre);
        container_->setScale(keepWithin(scale, minScale, maxScale));
        // Scaling shifts that map point on screen, and the offset takes the shift back. From
        // offset 0, scale 1 to 2 about 100 moves the point to 200, so the offset becomes 0 + 100 -
        // 200 = -100.
        setContentOffset(getContentOffset() + centre - container_->convertToWorldSpace(onMap));
    }
    updateInset();
}

void PX_ScrollView::setZoomScaleInDuration(float scale, float seconds) {
    if (seconds <= 0) return setZoomScale(scale);
    if (scale == getZoomScale()) return;
    // Each step goes through `setZoomScale`, so the scale limits and the still point hold during
    // the tween as well.
    runAction(act::tween(seconds, getZoomScale(), scale, [this](float value) { updateTweenAction(value, kZoomKey); }));
}

void PX_ScrollView::updateTweenAction(float value, std::string_view key) {
    if (key == kZoomKey) setZoomScale(value);
}

bool PX_ScrollView::onTouchBegan(const Touch& touch) {
    // Comes before the tests, so even a refused finger ends a hold on scrolling.
    touchMayScroll = true;
    if (!isVisible() || touches_.size() >= kMaxTouches || !getViewRect().contains(touch.location)) return false;

    if (Touch* tracked = trackedTouch(touch.id)) {
        *tracked = touch;  // a finger already tracked is not a second one
    } else {
        touches_.push_back(touch);
    }
    if (touches_.size() == 1) {
        touchPoint_ = convertToNodeSpace(touch.location);
        dragging_ = true;  // which also ends a glide, at its next frame
        touchMoved_ = false;
        scrollDistance_ = {};
        touchLength_ = 0;
    } else if (touches_.size() == 2) {
        // From now on `touchPoint_` is the centre of the zoom, no longer the start of a pan.
        touchPoint_ = convertToNodeSpace((touches_[0].location + touches_[1].location) / 2);
        touchLength_ = fingerDistance();
        dragging_ = false;
        if (LayerManager::existing()) BuildingTouchController::getInstance()->closeBuildingDragTime();
    }
    mapMoved = false;
    return true;
}

void PX_ScrollView::onTouchMoved(const Touch& touch) {
    if (!isVisible()) return;
    // Recorded even while the map is busy, so that the finger distance is up to date once it may
    // move again.
    if (Touch* tracked = trackedTouch(touch.id)) *tracked = touch;
    if (touches_.size() == 2 && ItemTips::getInstance()->shown) {
        customEvents().dispatch(events::kCloseBuildingMenuAndProgress);
        ItemTips::getInstance()->close();
        // The older finger is let go and the other one pans, starting from where it is now so that
        // the map does not jump. If this event came from the older finger, the `trackedTouch` test
        // below turns it away.
        touches_.erase(touches_.begin());
        touchPoint_ = convertToNodeSpace(touches_.front().location);
        touchLength_ = 0;
        dragging_ = true;
    }
    if (!touchMayScroll || mapIsBusy() || !trackedTouch(touch.id)) return;

    if (touches_.size() == 1 && dragging_) return pan(touch);
    if (touches_.size() != 2 || dragging_) return;
    if (touchLength_ == 0) touchLength_ = fingerDistance();  // the fingers came down on one point
    // Fingers pinched together from apart ask for scale 0, which the zoom holds at its lowest.
    if (touchLength_ > 0) setZoomScale(getZoomScale() * fingerDistance() / touchLength_);
}

void PX_ScrollView::pan(const Touch& touch) {
    const Point point = convertToNodeSpace(touch.location);
    Point move = point - touchPoint_;
    if (direction_ == Direction::Vertical) move.x = 0;
    if (direction_ == Direction::Horizontal) move.y = 0;
    if (!touchMoved_) {
        // `touchPoint_` stays put until the threshold is passed, so slow small moves add up. At
        // 320 dpi it takes 11.2 pixels.
        if (move.length() * director().getPixelsPerPoint() / director().getScreenDpi() < kMoveInches) return;
        // The way to the threshold is dropped, or the map would jump by it.
        move = {};
    }
    // Updated before the view test, so a finger that leaves the view and comes back does not jerk
    // the map.
    touchPoint_ = point;
    touchMoved_ = true;
    if (!getViewRect().contains(touch.location)) return;
    // The last step is the glide's speed per frame.
    scrollDistance_ = move;
    setContentOffset(getContentOffset() + move);
}

void PX_ScrollView::onTouchEnded(const Touch& touch) {
    ItemTips::getInstance()->close();
    if (!trackedTouch(touch.id)) return;
    if (isVisible() && touches_.size() == 1 && touchMoved_ && touchMayScroll) {
        schedule(kGlideTimer, 0, [this] { deaccelerateScrolling(); });
    }
    // Clears `dragging_`, without which the glide would stop at its first frame. Lifting one of
    // several fingers forgets the others too: they move nothing until a new touch.
    forgetTouches();
}

void PX_ScrollView::onTouchCancelled(const Touch& touch) {
    std::erase_if(touches_, [&touch](const Touch& tracked) { return tracked.id == touch.id; });
    if (touches_.empty()) forgetTouches();
}

void PX_ScrollView::deaccelerateScrolling() {
    if (dragging_) return unschedule(kGlideTimer);
    container_->setPosition(getContentOffset() + scrollDistance_);
    const Point high = bounceable ? maxInset_ : maxContainerOffset();
    const Point low = bounceable ? minInset_ : minContainerOffset();
    // Read before `setContentOffset` clamps, so the stop test below sees how far the step really
    // went.
    const Point at = getContentOffset();
    scrollDistance_ = scrollDistance_ * kGlideFriction;
    setContentOffset(at);
    // Both axes must be slow. A step of 10 falls to 2 or less after 32 frames, if no bound ends
    // the glide sooner.
    const bool slow = std::abs(scrollDistance_.x) <= kGlideRestSpeed && std::abs(scrollDistance_.y) <= kGlideRestSpeed;
    if (slow || at.x >= high.x || at.x <= low.x || at.y >= high.y || at.y <= low.y) {
        unschedule(kGlideTimer);
        relocateContainer(true);
    }
}

// The pointer goes into `touches_`, so use it before a touch is added or erased.
Touch* PX_ScrollView::trackedTouch(int id) {
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    return found == touches_.end() ? nullptr : &*found;
}

float PX_ScrollView::fingerDistance() const {
    // Needs two tracked touches.
    return container_->convertToNodeSpace(touches_[0].location)
        .distanceTo(container_->convertToNodeSpace(touches_[1].location));
}

void PX_ScrollView::forgetTouches() {
    // `scrollDistance_` is left alone, because the glide still needs it.
    touches_.clear();
    dragging_ = touchMoved_ = false;
    touchLength_ = 0;
}
