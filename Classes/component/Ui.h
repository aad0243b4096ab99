#pragma once

#include <functional>
#include <string>

#include "Prelude.h"
#include "component/CommonTools.h"

class Button1;
class MovieClip;

/// One line a widget: each `add` function makes a node, places it in a parent and hands it back.
namespace ui {

using Callback = std::function<void()>;

inline constexpr Color kBrown{132, 106, 35};  // titles on paper
inline constexpr Color kDark{73, 66, 60};     // running text
inline constexpr Color kInk{90, 53, 23};      // outlines

/// Written with designators in this order, as in `{.size = 26, .color = colors::kWhite, .outline = 2}`.
struct TextStyle {
    float size = 22;
    Color color = kDark;
    std::string_view font = kTextFont;
    float outline = 0;
    Color outlineColor = kInk;
    Point anchor = anchor::kCenter;  // the lines are aligned to the same side
    float wrap = 0;                  // breaks lines at this width
    float maxWidth = 0;              // shrinks to this width
};

/// White bold letters with an outline: counts, prices and captions.
constexpr TextStyle bold(float size, Point anchorPoint = anchor::kCenter) {
    return {.size = size, .color = colors::kWhite, .font = kBoldFont, .outline = 2, .anchor = anchorPoint};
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

Node* addNode(Node* parent, Point at = {});
Sprite* addPicture(Node* parent, std::string_view name, Point at = {}, float scale = 1);
NineSlice* addSlice(Node* parent, std::string_view name, Size size, Point at = {});
/// A label of the text as it stands.
Label* addLabel(Node* parent, std::string_view words, Point at = {}, const TextStyle& style = {});
/// A label of the text of a key.
Label* addText(Node* parent, std::string_view key, Point at = {}, const TextStyle& style = {});
/// An item's picture, scaled down into a square of `box` points unless that is 0.
Sprite* addItem(Node* parent, int itemId, Point at = {}, float box = 0);
/// A clip that plays with a code of `MovieClip`, by default for ever.
MovieClip* addClip(Node* parent, std::string_view name, Point at = {}, int playCode = -1);
/// A picture that is a button. Played scripts find it by the picture's name.
ControlButton* addButton(Node* parent, std::string_view pictureName, Point at, Callback onTap);
/// A stretched button with the text of a key, by which played scripts find it. A size of 0 x 0 is the picture's.
ControlButton* addTextButton(Node* parent, std::string_view key, Point at, Callback onTap, Size size = {200, 64},
                             std::string_view pictureName = "button_long_green.png");
/// A picture button that turns grey while disabled, with the caption of a key unless that is empty. Played scripts
/// find it by the key, else by the picture's name.
Button1* addGreyButton(Node* parent, std::string_view pictureName, Point at, Callback onTap,
                       std::string_view captionKey = {}, float captionSize = 26);
/// An amount and the icon of a money type, side by side and centred on the point.
Node* addPrice(Node* parent, int moneyType, int amount, Point at = {}, float size = 26);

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
