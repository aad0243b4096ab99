#pragma once

#include <vector>

#include "Prelude.h"

/// The viewport onto the map: one finger pans, two zoom, a flick glides, and the map never leaves its bounds.
/// Children go into the container, and the content size is the container's.
class PX_ScrollView : public Layer {
public:
    using Direction = ScrollView::Direction;

    static PX_ScrollView* create(Size viewSize, Node* container = nullptr) {
        return make<PX_ScrollView>(viewSize, container);
    }
    bool init(Size viewSize = {200, 200}, Node* container = nullptr);

    void setViewSize(Size size) { Node::setContentSize(size); }
    Size getViewSize() const { return Node::getContentSize(); }
    void setContentSize(Size size) override;
    Size getContentSize() const override { return container_ ? container_->getContentSize() : Size(); }
    Rect clipRect() const override { return {{}, getViewSize()}; }
    /// The view in world space.
    Rect getViewRect() const { return toWorldTransform().apply(clipRect()); }
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    Node* getContainer() const { return container_; }
    void setDirection(Direction direction) { direction_ = direction; }
    void setTouchEnabled(bool enabled);

    Point getContentOffset() const { return container_->getPosition(); }
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float seconds);
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return {}; }
    /// The bounds of a glide: the container's offsets widened by the view on every side.
    void updateInset();
    /// The nearest offset within the bounds.
    Point getCanMovePoint(Point offset) const;
    /// Pulls the container back within the bounds, and tells whether it had to.
    bool borderDetection();
    void relocateContainer(bool animated);

    float getZoomScale() const { return container_->getScale(); }
    void setZoomScale(float scale);
    void setZoomScaleInDuration(float scale, float seconds);
    /// A step of a tween: of the key "zoomScale", the zoom.
    void updateTweenAction(float value, std::string_view key);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    bool touchMayScroll = true;  // clearing it holds the map still for the rest of the touch
    float minScale = 1;
    float maxScale = 1;
    bool mapMoved = false;   // since the touch began: tells a pan from a tap
    bool bounceable = true;  // a glide may run past the bounds by a view; otherwise every offset is held within them

private:
    Touch* trackedTouch(int id);
    float fingerDistance() const;
    void pan(const Touch& touch);
    void deaccelerateScrolling();
    void forgetTouches();

    Ref<Node> container_;
    Direction direction_ = Direction::Both;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Point scrollDistance_;
    Point touchPoint_;
    float touchLength_ = 0;
    std::vector<Touch> touches_;
    Point maxInset_;
    Point minInset_;
};
