#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Prelude.h"
#include "component/CommonTools.h"

class Button1;
class MovieClip;

/// One line a widget: each `add` function makes a node, places it in a parent and hands it back.
namespace ui {

using Callback = std::function<void()>;

/// The game's colours of type by index, as `CommonTools::getColor` gives them; black past the end.
constexpr Color palette(int index) {
    constexpr Color kPalette[] = {{132, 106, 35}, {125, 125, 125}, {228, 233, 190}, {200, 0, 0},
                                  {73, 66, 60},   {255, 255, 255}, {255, 242, 207}, {83, 80, 73}};
    return index >= 0 && index < static_cast<int>(std::size(kPalette)) ? kPalette[index] : colors::kBlack;
}

// Names for colours that screens give by their numbers. No widget of this folder falls back on them.
inline constexpr Color kBrown = palette(0);  // (132, 106, 35)
inline constexpr Color kDark = palette(4);   // (73, 66, 60)
inline constexpr Color kInk{90, 53, 23};

/// Made whole by `ui::style(font, size, colour)` and its `outlined`, `shadowed`, `anchored`..., or written with
/// designators in this order, as in `{.size = 26, .color = colors::kWhite, .outline = 2}`; what is left out is the
/// engine's label: white letters, and a black outline once it has a width.
struct TextStyle {
    float size = 22;
    Color color = colors::kWhite;
    std::string_view font = kTextFont;
    float outline = 0;
    Color outlineColor = colors::kBlack;
    Point anchor = anchor::kCenter;  // the lines are aligned to the same side, unless `align` says otherwise
    float wrap = 0;                  // breaks lines at this width
    float maxWidth = 0;              // shrinks to this width
    Color shadowColor{0, 0, 0, 0};   // no shadow while it is transparent
    Point shadowOffset{2, -2};
    std::optional<Align> align{};

    /// An outline of this colour and width.
    constexpr TextStyle outlined(Color colour, float width) const {
        TextStyle style = *this;
        style.outlineColor = colour;
        style.outline = width;
        return style;
    }
    /// A shadow of this colour, moved by `offset`, without blur.
    constexpr TextStyle shadowed(Color colour, Point offset) const {
        TextStyle style = *this;
        style.shadowColor = colour;
        style.shadowOffset = offset;
        return style;
    }
    constexpr TextStyle anchored(Point anchorPoint) const {
        TextStyle style = *this;
        style.anchor = anchorPoint;
        return style;
    }
    /// How the lines line up, apart from the anchor.
    constexpr TextStyle aligned(Align alignment) const {
        TextStyle style = *this;
        style.align = alignment;
        return style;
    }
    /// Lines broken at this width.
    constexpr TextStyle wrapped(float width) const {
        TextStyle style = *this;
        style.wrap = width;
        return style;
    }
    /// Shrunk to this width when the text is wider.
    constexpr TextStyle narrowed(float width) const {
        TextStyle style = *this;
        style.maxWidth = width;
        return style;
    }
};

/// The letters of a font file at a size and colour: no outline, no shadow, anchored at the centre, the lines left
/// aligned, as the engine makes a label.
constexpr TextStyle style(std::string_view font, float size, Color colour) {
    return {.size = size,
            .color = colour,
            .font = font,
            .outline = 0,
            .outlineColor = colors::kBlack,
            .anchor = anchor::kCenter,
            .align = Align::Left};
}

/// The text of a key, with printf arguments when there are any.
template <class... Args>
std::string text(std::string_view key, const Args&... arguments) {
    if constexpr (sizeof...(Args) == 0) return CommonTools::getText(key);
    return format(CommonTools::getText(key), arguments...);
}
/// At most the two largest units of a duration, as countdowns show it.
std::string shortDuration(int seconds);

void applyStyle(Label* label, const TextStyle& style);

Node* addNode(Node* parent, Point at = {}, int z = 0);
Sprite* addPicture(Node* parent, std::string_view name, Point at = {}, float scale = 1, int z = 0);
NineSlice* addSlice(Node* parent, std::string_view name, Size size, Point at = {}, int z = 0);
/// A label of the text as it stands, in the style of its screen.
Label* addLabel(Node* parent, std::string_view words, Point at, const TextStyle& style, int z = 0);
/// A label of the text of a key, in the style of its screen.
Label* addText(Node* parent, std::string_view key, Point at, const TextStyle& style, int z = 0);
/// An item's picture ("c%d.png" for decorations, else "%d.png", "1037.png" when we have none) at a scale.
Sprite* addItemPicture(Node* parent, int itemId, Point at, float scale, int z = 0);
/// A clip that plays with a code of `MovieClip`, by default for ever.
MovieClip* addClip(Node* parent, std::string_view name, Point at = {}, int playCode = -1);
/// A picture that is a button, at the picture's own size. Played scripts find it by the picture's name.
ControlButton* addButton(Node* parent, std::string_view pictureName, Point at, Callback onTap, int z = 0);
/// A button of a 9-slice picture at a preferred size, stretched by the picture's insets.
ControlButton* addSliceButton(Node* parent, std::string_view pictureName, Size size, Point at, Callback onTap,
                              int z = 0);
/// The caption of a key on a button, in the style and at the place given (in the button's space, from its lower
/// left corner). Tag 100, as the button makers give it; played scripts then find the button by the key.
Label* addCaption(Node* button, std::string_view key, Point at, const TextStyle& style);
/// `CommonTools::setButtonLabel` (white "ABC.TTF", shadow (30, 97, 59, 165) at (2, -2), at (0, 5) when `atOrigin`,
/// else at (half the width, 44)), naming the button by the key for played scripts.
Label* addButtonLabel(Node* button, std::string_view key, bool atOrigin, float size);
/// `CommonTools::addGreenBtn` placed: "button_long_green.png" with the key's caption of 36 points.
ControlButton* addGreenButton(Node* parent, std::string_view key, Point at, Callback onTap, int z = 0);
/// A picture button that turns grey while disabled; its caption, if any, comes from `addCaption` with the numbers of
/// its screen. Played scripts find it by the caption's key, else by the picture's name.
Button1* addGreyButton(Node* parent, std::string_view pictureName, Point at, Callback onTap);
/// A fill bar: a 9-slice back, a bar of a picture that fills from the left over it, and a label, all in the parent.
struct BarLook {
    std::string_view back;
    Size backSize;
    Point backAt;
    std::string_view fill;
    Point fillAt;
    Point labelAt;
    TextStyle label;
};
struct Bar {
    NineSlice* back = nullptr;
    ProgressTimer* fill = nullptr;
    Label* label = nullptr;
    /// The fill at `used` of `capacity` (empty for a capacity of 0, full past it) and the label's words.
    void show(int used, int capacity, std::string_view words) const;
};
Bar addBar(Node* parent, const BarLook& look);

/// Written with designators in this order.
struct Press {
    float scale = 0.85f;  // while held, of the resting scale
    bool swallows = true;
    Node* visual = nullptr;              // what bounces, when it is not the touched node
    std::function<bool()> allowed = {};  // asked when the finger comes down
};

/// The press bounce: the node shrinks while held, bounces when let go, and calls back on a release inside.
/// A hidden or clipped node takes no touch, and in a scrolling list a drag is no tap (pass `swallows = false` there).
TouchListener* onTap(Node* node, Callback callback, Press press = {});
/// The bounce alone: 1.1, 0.9 and 1 times the resting scale, 0.1 s each.
Action bounce(float restingScale = 1);

}  // namespace ui
