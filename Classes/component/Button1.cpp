/*
 * Draws a button in one of several looks and turns touches into clicks. The look setters make the
 * sprites and set `touchArea_`, the node that touches are tested against. The state setters store
 * flags and schedule `ef`, which picks the picture that fits them. `onEnter` adds the touch
 * listener and schedules a redraw too.
 */
#include "component/Button1.h"

#include "component/CommonTools.h"
#include "component/SpriteAutoRemove.h"
#include "component/SpriteGrey.h"

namespace {
constexpr char kRedrawTimer[] = "redraw";
constexpr float kPressSeconds = 0.05f;
enum File { Normal, Disabled, Toggled };
}  // namespace

void Button1::setAll(std::string_view normalFrame, std::string_view disabledFrame, std::string_view thirdFrame) {
    normalFrame_ = normalFrame;
    disabledFrame_ = disabledFrame;
    thirdFrame_ = thirdFrame;
    if (!frameSprite_) frameSprite_ = add(Sprite::create());
    frameSprite_->setPicture(normalFrame);
    touchArea_ = frameSprite_;
    redrawNextFrame();
}

void Button1::setFileName(std::string_view normal, std::string_view disabled, std::string_view toggled) {
    const std::string_view names[] = {normal, disabled, toggled};
    for (size_t i = 0; i < files_.size(); ++i) {
        if (files_[i]) files_[i]->removeFromParent();
        // An empty name leaves the slot null, which `ef` takes as no picture for that state. The
        // order of -1 keeps the pictures behind the label.
        files_[i] = names[i].empty() ? nullptr : add(SpriteAutoRemove::create(names[i]), {}, -1);
        if (!files_[i]) continue;
        files_[i]->setScaleX(pictureScale);
        files_[i]->setVisible(i == Normal);
    }
    if (files_[Normal]) touchArea_ = files_[Normal]->sprite;
}

void Button1::setSpriteGreyName(std::string_view name) {
    if (!greySprite_) greySprite_ = add(SpriteGrey::create());
    greySprite_->setPicture(name);
    touchArea_ = greySprite_;
    redrawNextFrame();
}

void Button1::setS9Button(std::string_view name, float width, float height) {
    if (slice_) slice_->removeFromParent();
    slice_ = add(CommonTools::add9ScaleSprite(name, width, height), {}, -1);
    touchArea_ = slice_;
    redrawNextFrame();
}

void Button1::changeS9Image(std::string_view name, float width, float height) { setS9Button(name, width, height); }

void Button1::setLabel(std::string_view text, float size, Color color, bool boldFont, Point position) {
    if (label) label->removeFromParent();
    label = add(CommonTools::addLabel3(text, size, boldFont ? kBoldFont : kTextFont, color), position);
}

Label* Button1::addLabel3(std::string_view text, float size, std::string_view font, Color color, bool outline,
                          Color outlineColor) {
    return add(CommonTools::addLabel3(text, size, font, color, outline, outlineColor, 1));
}

void Button1::setEnabled(bool enabled) {
    enabled_ = enabled;
    redrawNextFrame();
}

void Button1::setSelect(bool selected) {
    // A disabled button keeps its selection, so enable it before changing that.
    if (!enabled_) return;
    selected_ = selected;
    redrawNextFrame();
}

void Button1::setToggle(bool toggled) {
    toggled_ = toggled;
    redrawNextFrame();
}

void Button1::onEnter() {
    Node::onEnter();
    setCascadeColor(true);
    // The button may enter a scene several times but needs one listener. That listener reads
    // `touchArea_` at each touch, so it also serves a look that is set later.
    if (!listener_) listenToTouches();
    redrawNextFrame();
}

void Button1::redrawNextFrame() {
    scheduleOnce(kRedrawTimer, 0, [this] { ef(); });
}

void Button1::ef() {
    // Each redraw resets the scale, so one set on the button from outside does not last.
    setScale(1);
    // `renderNow` gets here directly, and a redraw still waiting would repeat the work in the next
    // frame.
    unschedule(kRedrawTimer);

    const auto show = [this](File file, bool shown) {
        if (files_[file]) files_[file]->setVisible(shown);
    };
    // A toggled button shows its third picture and nothing else changes. One without a third picture shows as
    // untoggled.
    if (toggled_ && files_[Toggled]) {
        show(Toggled, true);
        show(Normal, false);
        return;
    }
    show(Toggled, false);
    show(Normal, true);
    const bool active = enabled_ && selected_;
    const std::string& frame = active ? normalFrame_ : disabledFrame_;
    // An empty name skips this branch. After `setAll("a.png")` alone, a disabled button finds no
    // disabled frame, no grey sprite and no file, and goes on showing `a.png`.
    if (frameSprite_ && !frame.empty()) {
        frameSprite_->setPicture(frame);
    } else if (greySprite_) {
        greySprite_->setDisabled(!active);
    } else if (files_[Disabled]) {
        // The normal picture was shown above and must be hidden again while inactive, or both
        // would be drawn.
        show(Normal, active);
        show(Disabled, !active);
    }
}

void Button1::listenToTouches() {
    const auto inside = [this](const Touch& touch) { return touchArea_ && CommonTools::testRect(touch, touchArea_); };
    listener_ = addTouchListener();
    listener_->swallows = true;
    listener_->began = [this, inside](const Touch& touch) {
        if (!isShown() || !inside(touch) || isClippedAt(touch.location)) return false;
        // A disabled button still accepts the touch, so the touch is swallowed and does not reach
        // what lies behind it.
        if (enabled_) {
            setScale(1);
            runAction(act::scaleTo(kPressSeconds, pressScale));
        }
        return true;
    };
    listener_->ended = [this, inside](const Touch& touch) {
        if (!enabled_) return;
        runAction(act::scaleTo(kPressSeconds, 1));
        // The scale goes back wherever the finger lifts, but only a release over the touch area is
        // a click.
        if (!inside(touch)) return;
        if (!clickSound.empty()) CommonTools::playSoundEffect(clickSound);
        // The copy keeps the function alive if the callback replaces `clickCallback` while it
        // runs.
        if (const auto callback = clickCallback) callback(this);
    };
    listener_->cancelled = [this](const Touch&) { runAction(act::scaleTo(kPressSeconds, 1)); };
}
