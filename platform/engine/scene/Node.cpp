/*
 * Keeps the scene tree, its placement, drawing order and life cycle. A parent holds its children
 * by reference, and a child points back with a plain pointer that is cleared when they part.
 * Changes to placement or z order only set stale flags; the transform and the order are worked out
 * on the next read. Entering, leaving and cleaning up walk over copies of the child list, so
 * callbacks may change the tree. Drawing hands the transform and any cascaded colour down from
 * parent to child.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <numbers>

#include "engine/actions/ActionRunner.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

uint64_t nextArrival() {
    static uint64_t last = 0;
    return ++last;
}

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

Color times(Color a, Color b) { return {a.r * b.r / 255, a.g * b.g / 255, a.b * b.b / 255, a.a * b.a / 255}; }

}  // namespace

// A new node starts paused; `onEnter` resumes it.
Node::Node() { pause(); }

Node::~Node() {
    stopAllActions();
    // A child that is still referenced elsewhere outlives its parent and must not keep a dangling
    // pointer.
    for (Node* child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    // Leaves the old parent without cleanup, so actions and timers survive the move. A running
    // child gets its `onExit` here, before it enters again below.
    child->removeFromParent(false);
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->arrival_ = nextArrival();
    // Only a child that belongs below the last one upsets the order. One of equal z order is
    // already in place, as its arrival is the newest.
    orderStale_ |= !children_.empty() && children_.back()->zOrder_ > zOrder;
    children_.emplace_back(child);
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent_ != this) return;
    // The link is cut before `onExit`, so the child's callbacks already see no parent.
    child->parent_ = nullptr;
    std::erase(children_, child);
    if (child->running_) child->onExit();
    if (cleanUp) child->cleanup();
}

void Node::removeChildByTag(int tag, bool cleanUp) { removeChild(getChildByTag(tag), cleanUp); }

void Node::removeAllChildren(bool cleanUp) {
    for (Node* child : getChildren()) removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) parent_->removeChild(this, cleanUp);
}

void Node::sortChildren() const {
    if (!std::exchange(orderStale_, false)) return;
    // This sort does not keep equal elements in order, so the arrival number settles ties between
    // equal z orders.
    std::ranges::sort(children_, {}, [](const Ref<Node>& child) { return std::pair(child->zOrder_, child->arrival_); });
}

std::vector<Node*> Node::getChildren() const {
    sortChildren();
    return {children_.begin(), children_.end()};
}

Node* Node::getChildByTag(int tag) const {
    // Among duplicates the first in the list's present order wins, which need not be drawing order
    // while a sort is pending.
    const auto found = std::ranges::find_if(children_, [tag](const Ref<Node>& child) { return child->tag_ == tag; });
    return found != children_.end() ? found->get() : nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [name](const Ref<Node>& child) { return child->name_ == name; });
    return found != children_.end() ? found->get() : nullptr;
}

void Node::setZOrder(int zOrder) {
    // Setting the same z order again does not bring the node to the front.
    if (std::exchange(zOrder_, zOrder) == zOrder) return;
    arrival_ = nextArrival();
    if (parent_) parent_->orderStale_ = true;
}

void Node::setPosition(Point position) { place(position_, position); }
void Node::setAnchorPoint(Point anchor) { place(anchor_, anchor); }
void Node::setIgnoreAnchorForPosition(bool ignore) { place(ignoreAnchor_, ignore); }
void Node::setContentSize(Size size) { place(size_, size); }
void Node::setScale(float x, float y) { place(scale_, {x, y}); }
void Node::setRotation(float degrees) { place(rotation_, {degrees, degrees}); }
void Node::setRotationSkewX(float degrees) { place(rotation_.x, degrees); }
void Node::setRotationSkewY(float degrees) { place(rotation_.y, degrees); }
void Node::setRotationY(float degrees) { place(turn_, degrees); }
void Node::setSkew(Point degrees) { place(skew_, degrees); }

Transform Node::computeTransform() const {
    // The rightmost matrix acts on a point first: skew, then scale with the turn, then rotation.
    Transform t{scale_.x, 0, 0, scale_.y};
    if (turn_ != 0) t.a *= std::cos(radians(turn_));
    if (rotation_ != Point()) {
        const float x = radians(rotation_.x);
        const float y = radians(rotation_.y);
        // The negative sine makes positive degrees turn clockwise. With y at 180 and x at 0 only
        // the horizontal axis flips, which mirrors the node.
        t = Transform{std::cos(y), -std::sin(y), std::sin(x), std::cos(x)} * t;
    }
    if (skew_ != Point()) t = t * Transform{1, std::tan(radians(skew_.y)), std::tan(radians(skew_.x)), 1};

    const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // Shifts the node so that its pivot stays put under scale and rotation. Size 100 x 50, centre
    // anchor, scale 2 and position (200, 100) give a pivot of (50, 25), which maps to (100, 50),
    // so the origin is (100, 50). With the anchor ignored it is (150, 75).
    const Point origin = (ignoreAnchor_ ? position_ + pivot : position_) - t.apply(pivot);
    t.tx = origin.x;
    t.ty = origin.y;
    return t;
}

const Transform& Node::toParentTransform() const {
    // Must come before the flag is tested, since settling may change the size and mark the
    // transform stale.
    settle();
    if (std::exchange(transformStale_, false)) transform_ = computeTransform();
    return transform_;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::containsWorldPoint(Point world) const {
    return Rect({}, getContentSize()).contains(convertToNodeSpace(world));
}

bool Node::isClippedAt(Point world) const {
    // Starts at the parent: the node's own clipping is not asked.
    for (const Node* node = parent_; node; node = node->parent_) {
        if (node->clipping_ && !node->clipRect().contains(node->convertToNodeSpace(world))) return true;
    }
    return false;
}

bool Node::isShown() const { return running_ && visible_ && (!parent_ || parent_->isShown()); }

void Node::setOpacity(int opacity) { color_.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255)); }

void Node::runAction(Action action, int tag) {
    if (!action.start) return;
    // `stopActionByTag` only marks entries, so the stopped ones are dropped here.
    std::erase_if(actions_, [](const auto& one) { return one->stopped; });
    // Shared with the action runner, so the `stopped` flag set here is visible through both lists.
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{this, std::move(action), tag}));
    actionRunner().add(actions_.back());
}

void Node::stopActionByTag(int tag) {
    for (const auto& one : actions_) one->stopped |= one->tag == tag;
}

void Node::stopAllActions() {
    for (const auto& one : actions_) one->stopped = true;
    actions_.clear();
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(actions_, [tag](const auto& one) { return !one->stopped && one->tag == tag; });
}

size_t Node::getRunningActionCount() const {
    return std::ranges::count_if(actions_, [](const auto& one) { return !one->stopped; });
}

TouchListener* Node::addTouchListener() { return input().addListener(*this, this, 0); }

void Node::removeTouchListeners() { input().removeListenersOf(*this); }

void Node::setKeyListener(std::function<void(int)> released) { input().setKeyListener(*this, std::move(released)); }

void Node::onEnter() {
    running_ = true;
    resume();
    for (Node* child : getChildren()) {
        // An earlier child's `onEnter` may have taken this node out of the scene, moved the child
        // away or entered it already, so all three are checked anew each time.
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    pause();
    for (Node* child : getChildren()) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : getChildren()) child->cleanup();
}

void Node::visit(Canvas& canvas, const Transform& parentToWorld, Color inherited) {
    if (!visible_) return;
    // An inherited `Color()` means nothing was handed down. Otherwise the channels multiply: an
    // opacity of 200 under 128 gives 200 * 128 / 255 = 100.
    const Paint paint{parentToWorld * toParentTransform(), inherited == Color() ? color_ : times(color_, inherited)};
    if (clipping_) {
        canvas.withScissor(paint.toWorld.apply(clipRect()), [&] { drawTree(canvas, paint); });
    } else {
        drawTree(canvas, paint);
    }
}

void Node::drawTree(Canvas& canvas, const Paint& paint) {
    sortChildren();
    // `paint.color` already contains what the ancestors handed down, so a cascade carries on
    // through each level that has it on. Where it is off, the children get a neutral value.
    Color handedDown = cascadeColor_ ? paint.color : Color();
    handedDown.a = cascadeOpacity_ ? paint.color.a : 255;
    // This walks the live list, not a copy, so drawing must not add or remove children of this
    // node.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->visit(canvas, paint.toWorld, handedDown);
    draw(canvas, paint);
    for (; child != children_.end(); ++child) (*child)->visit(canvas, paint.toWorld, handedDown);
}

}  // namespace engine
