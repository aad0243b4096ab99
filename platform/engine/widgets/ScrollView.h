#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
};

/// A clipped window, placed by its bottom left corner, onto a container that a finger drags, with inertia and bounce.
/// Children go into the container, and the content size is the container's. It does not swallow touches.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    static ScrollView* create(Size viewSize, Node* container = nullptr) {
        return make<ScrollView>(viewSize, container);
    }
    bool init(Size viewSize, Node* container = nullptr);

    Node* getContainer() const { return container_; }
    Size getViewSize() const { return Node::getContentSize(); }
    void setViewSize(Size size) { Node::setContentSize(size); }
    Size getContentSize() const override { return container_ ? container_->getContentSize() : Size(); }
    void setContentSize(Size size) override;
    Rect clipRect() const override { return {{}, getViewSize()}; }
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    void setScrollDelegate(ScrollViewDelegate* delegate) { scrollDelegate_ = delegate; }

    /// The offset is the container's position: from `minContainerOffset` (its top or right end shows) to (0, 0).
    Point getContentOffset() const { return container_->getPosition(); }
    void setContentOffset(Point offset);
    void setContentOffsetInDuration(Point offset, float seconds);
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return {}; }
    /// Ends the glide or an animated move.
    void stopScrolling();

    bool isDragging() const { return finger_.has_value(); }
    /// Whether the current touch has gone far enough to be a drag.
    bool isTouchMoved() const { return touchMoved_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    virtual void didScroll();
    /// The nearest offset at which the container may rest.
    Point restingOffset(Point offset) const;

private:
    Point alongDirection(Point distance) const;
    void glide(float seconds);

    Ref<Node> container_;
    ScrollViewDelegate* scrollDelegate_ = nullptr;
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    std::optional<int> finger_;
    bool touchMoved_ = false;
    Point velocity_;
    Point draggedThisFrame_;
};

}  // namespace engine
