#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the screen's size, placed by its bottom left corner and scaled about its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();

    /// Routes touches to the four callbacks below.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return listener_ != nullptr; }
    /// On by default; may be set within `onTouchBegan`.
    void setSwallowsTouches(bool swallows);

    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

private:
    Ref<TouchListener> listener_;
    bool swallows_ = true;
};

/// A layer filled with one colour; the colour's alpha becomes its opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size);
    bool init(Color color);

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
};

/// The root of what is on the screen.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
