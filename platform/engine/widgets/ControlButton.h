#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"

namespace engine {

/// A button with a stretched background and a title, anchored at its centre. It swallows the touches that it takes.
class ControlButton : public Node {
public:
    enum class Trigger { TouchDown, DragInside, DragOutside, TouchUpInside, TouchUpOutside, Cancel };

    /// A size of 0 x 0 is the picture's own.
    static ControlButton* create(std::string_view pictureName, Size size = {}) {
        return make<ControlButton>(pictureName, size);
    }
    bool init(std::string_view pictureName, Size size = {});

    void on(Trigger trigger, std::function<void()> callback) { callbacks_[trigger] = std::move(callback); }
    void onTap(std::function<void()> callback) { on(Trigger::TouchUpInside, std::move(callback)); }

    void setContentSize(Size size) override;
    NineSlice* getBackground() const { return background_; }
    /// Puts a label in the middle, in place of the one before.
    void setTitleLabel(Label* title);
    Label* getTitleLabel() const { return title_; }
    void setEnabled(bool enabled) { listener_->enabled = enabled; }
    bool isEnabled() const { return listener_->enabled; }
    /// On by default: the button grows by a tenth while it is held.
    void setZoomOnTouchDown(bool zoom) { zooms_ = zoom; }
    void setSwallowsTouches(bool swallows) { listener_->swallows = swallows; }

private:
    void setHeld(bool held);
    void fire(Trigger trigger);

    std::map<Trigger, std::function<void()>> callbacks_;
    Ref<NineSlice> background_;
    Ref<Label> title_;
    Ref<TouchListener> listener_;
    Point restScale_{1, 1};
    bool zooms_ = true;
    bool held_ = false;
};

}  // namespace engine
