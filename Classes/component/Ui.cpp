/*
 * Builds the common pieces of the interface and gives nodes a bouncing tap. The `add` helpers
 * create a node, attach it to the parent and return it for further setup; text passes through
 * `applyStyle`. `onTap` ties four touch callbacks to one shared press state, which remembers the
 * scale to go back to.
 */
#include "component/Ui.h"

#include <algorithm>
#include "component/Button1.h"
#include "component/ItemDisplayObject.h"
#include "component/MovieClip.h"

namespace ui {
namespace {
constexpr int kPressAction = 9001;
constexpr float kBounceStep = 0.1f;
constexpr float kDragDistance = 15;
constexpr int kCaptionTag = 100;

Action scaleBoth(float seconds, Point scale) { return act::scaleTo(seconds, scale.x, scale.y); }

// A resting scale of 0.5 goes to 0.55, 0.45 and back to 0.5, in 0.3 s altogether.
Action bounceTo(Point rest) {
    return act::sequence(scaleBoth(kBounceStep, rest * 1.1f), scaleBoth(kBounceStep, rest * 0.9f),
                         scaleBoth(kBounceStep, rest));
}

bool isInList(const Node* node) {
    // The walk starts at the node itself and goes up through its parents.
    for (; node; node = node->getParent()) {
        if (dynamic_cast<const ScrollView*>(node)) return true;
    }
    return false;
}

/// One press of a node that bounces.
struct PressState {
    Weak<Node> visual;
    Point restingScale;
    bool held = false;

    void run(Action action) const {
        // The visual is held weakly and may be gone by the time the touch ends.
        if (!visual) return;
        // Stopping by tag replaces the previous press animation and leaves the node's other
        // actions running.
        visual->stopActionByTag(kPressAction);
        visual->runAction(std::move(action), kPressAction);
    }
    void abandon() {
        // Clearing `held` makes the later release do nothing, so an abandoned press cannot tap.
        if (std::exchange(held, false)) run(scaleBoth(kBounceStep, restingScale));
    }
};
}  // namespace

std::string shortDuration(int seconds) {
    static constexpr std::pair<int, const char*> kUnits[] = {
        {86400, "day"}, {3600, "hour"}, {60, "minute"}, {1, "second"}};
    // Picks the largest unit that fits and adds the next smaller one, cutting off the rest: 3725 s
    // gives 1 hour and 2 minutes, and exactly 60 s gives 1 minute and 0 seconds. Under a minute
    // the loop finds nothing.
    for (size_t i = 0; i + 1 < std::size(kUnits); ++i) {
        const auto [large, largeName] = kUnits[i];
        const auto [small, smallName] = kUnits[i + 1];
        if (seconds < large) continue;
        return format("%d%s%d%s", seconds / large, text(largeName), seconds % large / small, text(smallName));
    }
    // A negative time, such as a countdown that has run out, shows as 0 seconds.
    return format("%d%s", std::max(seconds, 0), text("second"));
}

void applyStyle(Label* label, const TextStyle& style) {
    label->setFont(style.font);
    label->setFontSize(style.size);
    label->setTextColor(style.color);
    // A style without outline or shadow makes no call here, so restyling a label does not take off
    // one it already has.
    if (style.outline > 0) label->enableOutline(style.outlineColor, style.outline);
    if (style.shadowColor.a > 0) label->enableShadow(style.shadowColor, style.shadowOffset);
    label->setAnchorPoint(style.anchor);
    // An explicit alignment wins. Otherwise it follows the anchor, so that lines grow away from
    // the anchored edge; an x other than exactly 0 or 1 gives centred text.
    label->setAlignment(style.align           ? *style.align
                        : style.anchor.x == 0 ? Align::Left
                        : style.anchor.x == 1 ? Align::Right
                                              : Align::Center);
    label->setDimensions({style.wrap, 0});
    label->setMaxWidth(style.maxWidth);
}

Node* addNode(Node* parent, Point at, int z) { return parent->add(Node::create(), at, z); }

Sprite* addPicture(Node* parent, std::string_view name, Point at, float scale, int z) {
    auto* sprite = parent->add(Sprite::create(name), at, z);
    sprite->setScale(scale);
    return sprite;
}

NineSlice* addSlice(Node* parent, std::string_view name, Size size, Point at, int z) {
    return parent->add(CommonTools::add9ScaleSprite(name, size.width, size.height), at, z);
}

Label* addLabel(Node* parent, std::string_view words, Point at, const TextStyle& style, int z) {
    auto* label = parent->add(Label::create(words, style.font, style.size), at, z);
    applyStyle(label, style);
    return label;
}

Label* addText(Node* parent, std::string_view key, Point at, const TextStyle& style, int z) {
    return addLabel(parent, text(key), at, style, z);
}

Sprite* addItemPicture(Node* parent, int itemId, Point at, float scale, int z) {
    return addPicture(parent, ItemDisplayObject::pictureNameOf(itemId), at, scale, z);
}

MovieClip* addClip(Node* parent, std::string_view name, Point at, int playCode) {
    auto* clip = parent->add(MovieClip::create(name), at);
    clip->play(playCode);
    return clip;
}

ControlButton* addButton(Node* parent, std::string_view pictureName, Point at, Callback onTap, int z) {
    return parent->add(CommonTools::addButton(pictureName, std::move(onTap)), at, z);
}

ControlButton* addSliceButton(Node* parent, std::string_view pictureName, Size size, Point at, Callback onTap, int z) {
    auto* button = addButton(parent, pictureName, at, std::move(onTap), z);
    button->getBackground()->setCapInsets(CommonTools::get9ScaleInsets(pictureName));
    button->setContentSize(size);
    return button;
}

Label* addCaption(Node* button, std::string_view key, Point at, const TextStyle& style) {
    auto* label = addText(button, key, at, style);
    label->setTag(kCaptionTag);
    // The key replaces a name set earlier, such as the picture name from `addGreyButton`.
    button->setName(key);
    return label;
}

Label* addButtonLabel(Node* button, std::string_view key, bool atOrigin, float size) {
    button->setName(key);
    return CommonTools::setButtonLabel(button, key, atOrigin, size);
}

ControlButton* addGreenButton(Node* parent, std::string_view key, Point at, Callback onTap, int z) {
    return parent->add(CommonTools::addGreenBtn(key, std::move(onTap)), at, z);
}

Button1* addGreyButton(Node* parent, std::string_view pictureName, Point at, Callback onTap) {
    auto* button = parent->add(Button1::create(), at);
    button->setSpriteGreyName(pictureName);
    button->setName(pictureName);
    button->clickCallback = std::move(onTap);
    return button;
}

void Bar::show(int used, int capacity, std::string_view words) const {
    // 30 of 120 fills 25 percent. A capacity of 0 shows an empty bar instead of dividing by zero.
    if (fill) fill->setPercentage(capacity > 0 ? 100.f * static_cast<float>(used) / static_cast<float>(capacity) : 0);
    if (label) label->setString(words);
}

Bar addBar(Node* parent, const BarLook& look) {
    Bar bar;
    bar.back = addSlice(parent, look.back, look.backSize, look.backAt);
    bar.fill = parent->add(ProgressTimer::create(look.fill), look.fillAt);
    bar.label = addLabel(parent, {}, look.labelAt, look.label);
    return bar;
}

Action bounce(float restingScale) { return bounceTo({restingScale, restingScale}); }

TouchListener* onTap(Node* node, Callback callback, Press press) {
    // The callbacks copy the pointer, so they all work on the same press.
    auto state = std::make_shared<PressState>();
    // Another node may do the bouncing; the hit tests below still use `node`.
    state->visual = press.visual ? press.visual : node;
    auto* listener = node->addTouchListener();
    listener->swallows = press.swallows;
    listener->began = [=](const Touch& touch) {
        Node* visual = state->visual;
        // A second finger is refused while the first one holds the node.
        if (state->held || !visual || !node->isShown() || !node->containsWorldPoint(touch.location)) return false;
        // `allowed` is asked last, for touches that would otherwise count. A refusal leaves the
        // touch to other listeners.
        if (node->isClippedAt(touch.location) || (press.allowed && !press.allowed())) return false;
        // A quick second tap can catch the visual in mid-bounce, say at 0.95. Taking that as the
        // resting scale would leave the node at the wrong size, so the earlier value stays.
        if (!visual->hasAction(kPressAction)) state->restingScale = {visual->getScaleX(), visual->getScaleY()};
        state->held = true;
        state->run(scaleBoth(kBounceStep, state->restingScale * press.scale));
        return true;
    };
    listener->moved = [=](const Touch& touch) {
        // In a list, a longer drag means scrolling and gives up the press. Elsewhere the finger
        // may wander off and come back.
        if (touch.location.distanceTo(touch.startLocation) > kDragDistance && isInList(node)) state->abandon();
    };
    listener->ended = [=](const Touch& touch) {
        // False after a drag or cancellation has abandoned the press: no bounce and no callback.
        if (!std::exchange(state->held, false)) return;
        state->run(bounceTo(state->restingScale));
        // The node has shrunk under the finger, so a finger that stayed put counts as inside.
        const bool stayed = touch.location.distanceTo(touch.startLocation) <= kDragDistance;
        if (callback && (stayed || node->containsWorldPoint(touch.location))) callback();
    };
    listener->cancelled = [=](const Touch&) { state->abandon(); };
    return listener;
}

}  // namespace ui
