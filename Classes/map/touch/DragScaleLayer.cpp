/*
 * Moves the map layer as a camera: it glides to a node, follows it frame by frame, slides on
 * request, and is pushed along at the screen edges. A tracked node is first reached by an eased
 * move; actionMoveOver then starts the frame updates, and stopFollowing ends them and glides on to
 * the next node. The eased moves all go through moveAction, so a new one replaces the one still
 * running.
 */
#include "map/touch/DragScaleLayer.h"

#include "component/PX_ScrollView.h"
#include "data/EventManager.h"
#include "data/LayerManager.h"
#include "map/cloud/SmallCloud.h"
#include "map/objects/SynthetiseBuliding.h"
#include "map/touch/BuildingTouchController.h"
#include "map/transport/Ship.h"

namespace {
constexpr char kPushTimer[] = "push";
constexpr float kPushInterval = 1.f / 60;
constexpr float kUsualMoveSeconds = 2;
constexpr float kTallLift = 200;
constexpr float kRestDistance = 0.01f;

// The guide's opening clip is drawn away from its own position.
constexpr int kGuideClipTag = 1;
constexpr Point kGuideClipMoveShift{30, -140};
constexpr Point kGuideClipFollowShift{50, 120};

PX_ScrollView* viewport() { return LayerManager::existing() ? LayerManager::existing()->scrollView.get() : nullptr; }

// How far above its position a node's middle lies.
float liftOf(const Node* node) {
    if (dynamic_cast<const Ship*>(node)) return kTallLift;
    if (auto* building = dynamic_cast<const SynthetiseBuliding*>(node)) {
        return building->getBuildingRect().size.height / 2;
    }
    return node->getContentSize().height / 2 + (dynamic_cast<const SmallCloud*>(node) ? kTallLift : 0);
}

// Low is positive because the layer must move right or up to bring the left or bottom part of the
// map into view.
float signOf(DragScaleLayer::Push push) {
    if (push == DragScaleLayer::Push::None) return 0;
    return push == DragScaleLayer::Push::Low ? 1 : -1;
}
}  // namespace

void DragScaleLayer::tuiPingmu(Push horizontal, Push vertical) {
    pushX = horizontal;
    pushY = vertical;
    // A repeated call changes only the direction; the running timer keeps its beat.
    if (!isScheduled(kPushTimer)) schedule(kPushTimer, kPushInterval, [this] { tuiPingmuUpdata(); });
}

void DragScaleLayer::stopTuiPingmu() { unschedule(kPushTimer); }

void DragScaleLayer::tuiPingmuUpdata() {
    setPosition(getPosition() + Point{signOf(pushX), signOf(pushY)} * pushSpeed);
    BuildingTouchController::getInstance()->tuiPingMuUpdataBuildingPoint();
    if (viewport()) viewport()->borderDetection();
}

// The screen centre minus the node's place relative to the layer is the layer position that
// centres the node. With the centre at (480, 320), the node at (900, 500), lift 50 and the layer
// at (-200, -100), the result is (-620, -330). The layer's own position cancels out, so a node at
// rest on the map gives the same result while the layer moves.
Point DragScaleLayer::offsetCentring(const Node* node, float lift) const {
    return visibleSize().center() - (node->getWorldPosition() + Point{0, lift} - getPosition());
}

void DragScaleLayer::registerCameraTrackingNode(Node* node, bool follow, Node* next, bool raiseEvent) {
    // These are stored before the test below, so a call made during a track changes what comes
    // after it but not the tracked node.
    lastOffset = {};
    nextNode = next;
    raiseMoveOver = raiseEvent;
    if (!node || !viewport() || !follow || trackedNode) return;

    const Point offset = viewport()->getCanMovePoint(offsetCentring(node, liftOf(node)));
    trackedNode = node;
    tracking_ = true;
    cameraMoving = true;
    viewport()->unscheduleAll();
    const Point shift = node->getTag() == kGuideClipTag ? kGuideClipMoveShift : Point{};
    moveAction(offset + shift, moveSeconds > 0 ? moveSeconds : kUsualMoveSeconds);
}

void DragScaleLayer::registerCameraTrackingNode2(Node* node, float seconds) {
    moveSeconds = seconds;
    registerCameraTrackingNode(node);
}

void DragScaleLayer::cameraTrackingBuilding(Node* node) {
    if (node && viewport()) glideTo(offsetCentring(node, node->getContentSize().height / 2), kUsualMoveSeconds);
}

// The caller must have checked that there is a viewport.
void DragScaleLayer::glideTo(Point offset, float seconds) {
    cameraMoving = true;
    viewport()->unscheduleAll();
    moveAction(viewport()->getCanMovePoint(offset), seconds);
}

bool DragScaleLayer::moveDragScaleLayer(Point point, float seconds) {
    BuildingTouchController::getInstance()->cameraPending = true;
    if (viewport() && viewport()->getCanMovePoint(point) != point) {
        setPosition(viewport()->getCanMovePoint(point));
        return false;
    }
    moveAction(point, seconds);
    // Set after moveAction, which clears the flag at the start of each move.
    sliding_ = true;
    return true;
}

void DragScaleLayer::stopSlide() {
    if (!std::exchange(sliding_, false)) return;
    stopAllActions();
    BuildingTouchController* controller = BuildingTouchController::getInstance();
    // The stopped action takes its closing callback with it, so the controller's pending move is
    // closed here.
    if (controller->cameraPending) controller->dragScaleMoveOver();
}

void DragScaleLayer::moveAction(Point point, float seconds) {
    sliding_ = false;
    stopAllActions();
    runAction(
        act::sequence(act::easeExponentialOut(act::moveTo(seconds, point)), act::call([this] { actionMoveOver(); })));
}

void DragScaleLayer::actionMoveOver() {
    sliding_ = false;
    EventManager::dispatchEvent(events::kJingTouMoveOver1);
    // A move with its own duration raises kJingTouMoveOver1 but not kJingTouMoveOver, the event
    // that Ship and Visitor wait for.
    if (moveSeconds != 0) {
        moveSeconds = 0;
    } else {
        EventManager::dispatchEvent(events::kJingTouMoveOver);
    }
    cameraMoving = false;
    BuildingTouchController* controller = BuildingTouchController::getInstance();
    if (controller->cameraPending) controller->dragScaleMoveOver();
    if (tracking_ && !following) openCameraUpdta();
}

void DragScaleLayer::openCameraUpdta() {
    following = cameraMoving = true;
    scheduleUpdate();
}

void DragScaleLayer::update(float) { updataCameraNode(); }

void DragScaleLayer::updataCameraNode() {
    const Node* node = trackedNode;
    if (!node || !node->getParent() || !viewport()) return stopFollowing();
    const Point shift = node->getTag() == kGuideClipTag ? kGuideClipFollowShift : Point{};
    const Point offset = offsetCentring(node, liftOf(node)) + shift;
    // At rest means less than 0.01 of change between two frames; a node that moves 0.5 a frame
    // keeps the camera following.
    if (offset.distanceTo(lastOffset) < kRestDistance) return stopFollowing();
    lastOffset = offset;
    viewport()->setContentOffset(offset);
}

void DragScaleLayer::stopFollowing() {
    unscheduleUpdate();
    following = cameraMoving = tracking_ = false;
    trackedNode.reset();
    // The flags and trackedNode are cleared first, since the glide to nextNode sets cameraMoving
    // again. The event below goes out as that glide begins, not when it ends.
    cameraTrackingBuilding(std::exchange(nextNode, nullptr));
    if (raiseMoveOver) EventManager::dispatchEvent(events::kCameraMoveOver);
}

// A move that ends with its scene must not hold the next scene's map still.
void DragScaleLayer::cleanup() {
    Layer::cleanup();
    following = cameraMoving = tracking_ = false;
    trackedNode.reset();
}
