/*
 * Gives nodes a screen-sized default and passes touches on to virtual callbacks. The listener
 * exists only while touches are enabled, and its presence is that state; `swallows_` outlives it,
 * so the setting carries over to the next listener.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(anchor::kCenter);
    Node::setContentSize(visibleSize());
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    // The member is cleared first, while the temporary reference still holds the listener for
    // `remove`.
    if (!enabled) return std::exchange(listener_, nullptr)->remove();
    listener_ = addTouchListener();
    listener_->swallows = swallows_;
    listener_->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener_->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener_->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    listener_->cancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
}

void Layer::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    if (listener_) listener_->swallows = swallows;
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

bool ColorLayer::init(Color color) {
    setColor(color);
    // Set separately, because `setColor` ignores alpha.
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Canvas& canvas, const Paint& paint) { canvas.drawRect(paint, {{}, getContentSize()}); }

}  // namespace engine
