#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace engine {

class Canvas;
struct Paint;
struct RunningAction;

/// An element of the scene graph. Its position is where its anchor stands in the parent's space, whose origin is the
/// bottom left corner of the parent's content size. Children are drawn by z order, then by arrival, those below 0
/// behind their parent. A node's actions, timers and touch listeners wait while it is not in the running scene.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;
    /// Not virtual: `make` calls the `init` of the class it makes, with any arguments.
    bool init() { return true; }

    // The tree. Adding null does nothing; a child that has a parent moves here with its actions.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    /// Adds a child at a position and hands it back.
    template <class T>
    T* add(T* child, Point position = {}, int zOrder = 0) {
        if (child) child->setPosition(position);
        addChild(child, zOrder);
        return child;
    }
    /// With `cleanUp` the actions and timers of the child and all below it end.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    Node* getParent() const { return parent_; }
    /// A copy in drawing order, so that a loop may add and remove.
    std::vector<Node*> getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    Node* getChildByName(std::string_view name) const;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    /// Played scripts can find a node by its name.
    void setName(std::string_view name) { name_ = name; }
    int getZOrder() const { return zOrder_; }
    /// A change also puts the node in front of its equals.
    void setZOrder(int zOrder);

    // Placement
    Point getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Point position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Point getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor);
    /// On: the position is that of the bottom left corner, and the anchor only the pivot of scale and rotation.
    void setIgnoreAnchorForPosition(bool ignore);
    virtual Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size);
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    /// Degrees, clockwise.
    float getRotation() const { return rotation_.x; }
    void setRotation(float degrees);
    /// Turns one axis alone: `setRotationSkewY(180)` mirrors left and right.
    float getRotationSkewY() const { return rotation_.y; }
    void setRotationSkewX(float degrees);
    void setRotationSkewY(float degrees);
    /// About the vertical axis, seen flat: 180 mirrors.
    float getRotationY() const { return turn_; }
    void setRotationY(float degrees);
    Point getSkew() const { return skew_; }
    void setSkew(Point degrees);

    const Transform& toParentTransform() const;
    Transform toWorldTransform() const;
    Point convertToWorldSpace(Point local) const { return toWorldTransform().apply(local); }
    Point convertToNodeSpace(Point world) const { return toWorldTransform().inverse().apply(world); }
    /// Where the node's position lies in the world.
    Point getWorldPosition() const { return parent_ ? parent_->convertToWorldSpace(position_) : position_; }
    /// The content size as it lies in the parent's space, or in the world.
    Rect getBoundingBox() const { return toParentTransform().apply(Rect({}, getContentSize())); }
    Rect getWorldBox() const { return toWorldTransform().apply(Rect({}, getContentSize())); }
    /// Whether a world point lies within the content size.
    bool containsWorldPoint(Point world) const;
    /// Whether an ancestor that clips, such as a list, cuts this world point away.
    bool isClippedAt(Point world) const;

    // Look
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// In the running scene, and visible with all its ancestors.
    bool isShown() const;
    int getOpacity() const { return color_.a; }
    virtual void setOpacity(int opacity);
    Color getColor() const { return {color_.r, color_.g, color_.b}; }
    /// The colour's alpha is ignored.
    virtual void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    /// Off by default: whether the children take on this node's opacity or colour.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    /// Draws the node and its children only within `clipRect`.
    void setClipping(bool clipping) { clipping_ = clipping; }
    bool isClipping() const { return clipping_; }
    virtual Rect clipRect() const { return {{}, getContentSize()}; }

    // Actions. They run on hidden nodes too.
    void runAction(Action action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    size_t getRunningActionCount() const;

    // Input, offered to the front-most node first
    TouchListener* addTouchListener();
    void removeTouchListeners();
    /// Hears the release of a key, such as `kBackKey`.
    void setKeyListener(std::function<void(int keyCode)> released);

    // Life in the scene. An override calls the base.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    /// Ends the actions and timers of this node and all below it.
    virtual void cleanup();
    /// Holds or lets go this node's own actions and timers. `resume` also starts those of a node outside the scene.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }

    /// Draws the node and all below it.
    void visit(Canvas& canvas, const Transform& parentToWorld, Color inherited);

protected:
    /// Draws the node itself.
    virtual void draw(Canvas& /*canvas*/, const Paint& /*paint*/) {}
    /// Draws the node between its children.
    virtual void drawTree(Canvas& canvas, const Paint& paint);
    /// Called before the placement is read, for a node whose size is worked out late.
    virtual void settle() const {}

private:
    friend class ActionRunner;
    friend class InputDispatcher;

    template <class T>
    void place(T& member, T value) {
        member = value;
        transformStale_ = true;
    }
    void sortChildren() const;
    Transform computeTransform() const;

    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::string name_;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    uint64_t arrival_ = 0;

    Point position_;
    Point anchor_;
    Size size_;
    Point scale_{1, 1};
    Point rotation_;
    Point skew_;
    float turn_ = 0;
    mutable Transform transform_;
    Color color_;

    mutable bool transformStale_ = true;
    mutable bool orderStale_ = false;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool clipping_ = false;
};

}  // namespace engine
