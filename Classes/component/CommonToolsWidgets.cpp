/*
 * Makes and adjusts common widgets: labels, buttons, nine-slice panels and sprites, with helpers
 * for their scale, place and drawing order. The label makers share `addLabel3`, and button
 * captions go through `addCaption`, which looks up the text and tags the label. `addGreenBtn`
 * builds on `addButton` and `setButtonLabel`. Where a sprite's picture is missing, a fallback
 * takes its place.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "component/CommonTools.h"
#include "component/Ui.h"

namespace {
constexpr int kCaptionTag = 100;
constexpr Color kCaptionShadow{30, 97, 59, 165};
constexpr std::string_view kGreenButton = "button_long_green.png";
constexpr std::string_view kGreyButton = "button_long_nc.png";

/// The table of 9-slice pictures, in the order the game fills it: the part of each picture that stretches, from its
/// top left. An empty rectangle stretches the middle third, as does a picture without a row.
Rect capInsetsOf(std::string_view name) {
    // Built once, on the first call. The views point at string literals, so they stay valid for
    // the whole run.
    static const std::vector<std::pair<std::string_view, Rect>> kInsets = {
        {"90055.png", {30, 30, 80, 25}},
        {"ui_hd_2068.png", {25, 15, 50, 20}},
        {"90055_1.png", {}},
        {"90055_4.png", {}},
        {"90010.png", {}},
        {"90010_30.png", {}},
        {"90010_43.png", {}},
        {"90010_35.png", {}},
        {"90014_30.png", {15, 0, 15, 30}},
        {"90014_43.png", {}},
        {"90014_35.png", {}},
        {"ui_hd_1041.png", {34, 70, 76, 43}},
        {"90049.png", {}},
        {"button_orange.png", {}},
        {"button_yellow.png", {}},
        {"button_blue.png", {}},
        {"ui_hd_2024_0.png", {}},
        {"ui_hd_2024_1.png", {}},
        {"ui_hd_2024_2.png", {}},
        {"ui_hd_2024_3.png", {}},
        {"ui_hd_2024_4.png", {}},
        {"ui_hd_2022.png", {}},
        {"ui_hd_2026_0.png", {30, 0, 180, 0}},
        {"ui_hd_2026_1.png", {}},
        {"ui_hd_2029.png", {}},
        {"ui_hd_2028.png", {}},
        {"ui_hd_2059.png", {}},
        {"ui_hd_2060.png", {}},
        {"ui_hd_2052.png", {}},
        {"ui_hd_2067.png", {}},
        {"ui_hd_2035.png", {}},
        {"ui_hd_1064.png", {}},
        {"ui_hd_2038.png", {}},
        {"ui_hd_2039.png", {}},
        {"ui_hd_2046.png", {}},
        {"ui_hd_2042.png", {}},
        {"ui_hd_2026_2.png", {}},
        {"ui_hd_2030.png", {}},
        {"ui_hd_2031.png", {}},
        {"ui_hd_2053.png", {}},
        {"ui_hd_2048.png", {30, 30, 53, 53}},
        {"ui_hd_1052.jpg", {}},
        {"90051.png", {}},
        {"ui_achievement_show.png", {}},
        {"ui_set3.png", {}},
        {"ui_newcomer.png", {}},
        {"ui_niudan_panel.png", {}},
        {"ui_zhuan_lv.png", {}},
        {"ui_zhuan_yellow.png", {}},
        {"ui_zhongqiu_panel.png", {40, 0, 10, 508}},
        {"ui_booth_name.png", {}},
        {"ui_11_panel.png", {}},
        {"ui_notice_panel.png", {}},
        {"ui_notice_panel2.png", {}},
        {"ui_gift_showb.png", {}},
        {"90151.png", {}},
        {"ui_hd_1.png", {}},
        {"ui_hd_21.png", {20, 20, 50, 40}},
        {"ui_hd_27.png", {}},
        {"ui_hd_28.png", {}},
        {"ui_hd_6.png", {}},
        {"ui_hd_5.png", {}},
        {"ui_hd_311.png", {}},
        {"ui_hd_31_2.png", {}},
        {"ui_hd_2011.png", {}},
        {"ui_hd_2012.png", {}},
        {"ui_hd_1042.png", {}},
        {"ui_hd_2050_0.png", {}},
        {"ui_hd_2050_1.png", {}},
        {"ui_hd_2023_0.png", {}},
        {"123456789.png", {}},
        {"ui_hd_2050_3.png", {}},
        {"button_tall_green.png", {}},
        {"button_tall_greay.png", {}},
        {"90029.png", {}},
        {"ui_helper_tall.png", {45, 22, 30, 30}},
        {"button_red.png", {}},
        {"ui_hd_1041_1.png", {34, 70, 76, 43}},
        {"ui_hd_39.png", {}},
        {"ui_ikona_paper.png", {0, 5, 438, 33}},
        {"ui_hd_2072.png", {}},
        {"ui_hd_2073.png", {}},
        {"ui_hd_2074.png", {}},
        {"ui_hd_2047.png", {}},
        {"ui_hd_2026_6.png", {}},
        {"ui_hd_2026_7.png", {}},
        {"ui_hd_1091.png", {}},
        {"ui_hd_2104.png", {}},
        {"ui_hd_2105.png", {}},
        {"ui_hd_2106.png", {}},
        {"ui_hd_2092.png", {}},
        {"ui_hd_2093.png", {}},
        {"ui_hd_2094.png", {}},
        {"ui_hd_2081_0.png", {}},
        {"ui_hd_2095.png", {}},
        {"blackrect.png", {1, 1, 98, 98}},
        {"ui_hei.png", {1, 1, 28, 28}},
        {"ui_hd_1094.png", {}},
        {"ui_hd_2129_7.png", {}},
        {"ui_hd_2140.png", {}},
    };
    const auto found = std::ranges::find(kInsets, name, &std::pair<std::string_view, Rect>::first);
    if (found == kInsets.end()) return {};
    // A copy, so that filling in the height below leaves the shared table alone.
    Rect insets = found->second;
    // A width without a height means the full height of the picture: the row {30, 0, 180, 0}
    // stretches 180 across from 30 and everything from top to bottom. An empty row has no width
    // either and is returned as it is.
    if (insets.size.width > 0 && insets.size.height == 0)
        insets.size.height = picture(name).size.height;  // no caps above and below
    return insets;
}

Label* addCaption(Node* button, std::string_view key, float size, Point at) {
    auto* label = button->add(Label::create(CommonTools::getText(key), kTextFont, size), at);
    // The tag lets the caption be found again among the button's children.
    label->setTag(kCaptionTag);
    return label;
}
}  // namespace

Label* CommonTools::addLabel(std::string_view text, float size) {
    return addLabel3(text, size, kTextFont, colors::kBlack);
}

// Naming a font also brings a white outline of width 2 and centred text, which the overload
// without a font does not ask for.
Label* CommonTools::addLabel(std::string_view text, float size, std::string_view font) {
    auto* label = addLabel3(text, size, font, colors::kBlack, true, colors::kWhite, 2);
    label->setAlignment(Align::Center);
    return label;
}

Label* CommonTools::addLabel3(std::string_view text, float size, std::string_view font, Color color, bool outline,
                              Color outlineColor, int outlineWidth) {
    auto* label = Label::create(text, font, size);
    label->setTextColor(color);
    if (outline) label->enableOutline(outlineColor, static_cast<float>(outlineWidth));
    return label;
}

// Takes a text key and a palette index, where `addLabel3` takes the finished text and a colour.
Label* CommonTools::addLabel4(std::string_view key, float size, int paletteIndex, std::string_view font) {
    auto* label = addLabel3(getText(key), size, font, getColor(paletteIndex));
    label->setAlignment(Align::Center);
    return label;
}

Label* CommonTools::setButtonLabel(Node* button, std::string_view key, bool atOrigin, float size) {
    // Without `atOrigin` the caption sits halfway across at a fixed height: a button 200 wide puts
    // it at (100, 44). The width is read once, so the button needs its final size before this
    // call.
    auto* label = addCaption(button, key, size, atOrigin ? Point(0, 5) : Point(button->getContentSize().width / 2, 44));
    label->enableShadow(kCaptionShadow);
    return label;
}

Label* CommonTools::setButtonLabelNew(Node* button, std::string_view key, int type, float size) {
    // The places are fixed and do not depend on the button's size; a type other than 1 or 2 puts
    // the caption at the origin.
    return addCaption(button, key, size, type == 1 ? Point(-35, 5) : type == 2 ? Point(138, 26) : Point());
}

void CommonTools::setColor(Label* label, std::string_view text, char stop, Color color) {
    // Counts characters, not bytes, since letters are what gets coloured: "12/30" with '/' colours
    // the first two. Without the stop character `find` returns npos, `substr` takes the whole text
    // and the full label is coloured. The text has to match what the label shows.
    label->setLetterColor(0, utf8::length(text.substr(0, text.find(stop))), color);
}

void CommonTools::setLabelWid(Label* label, float maxWidth) {
    const float width = label->getContentSize().width;
    // Squeezes the width alone: a label 300 wide with a limit of 240 gets a horizontal scale of
    // 0.8, while the letters keep their height.
    if (width > maxWidth) label->setScaleX(maxWidth / width);
}

ControlButton* CommonTools::addButton(std::string_view frame, Callback onTap) {
    auto* button = ControlButton::create(frame);
    button->setName(frame);
    button->onTap(std::move(onTap));
    return button;
}

void CommonTools::setBtn(ControlButton* button, std::string_view frame, Callback onTap) {
    setButtonStat(button, frame);
    button->onTap(std::move(onTap));
}

void CommonTools::setButtonStat(ControlButton* button, std::string_view frame) {
    button->getBackground()->setPicture(frame);
    // Read after the picture is set, so the button takes the size of the new picture.
    button->setContentSize(button->getBackground()->getOriginalSize());
}

ControlButton* CommonTools::addGreenBtn(std::string_view key, Callback onTap) {
    auto* button = addButton(kGreenButton, std::move(onTap));
    // Replaces the name that `addButton` set from the frame, so the button goes by its caption
    // key.
    button->setName(key);
    setButtonLabel(button, key, false, 36);
    return button;
}

void CommonTools::setGreenBtnEnabled(ControlButton* button, bool enabled) {
    button->setEnabled(enabled);
    // Changes the picture without touching the content size, unlike `setButtonStat`, so the
    // caption's place still fits.
    button->getBackground()->setPicture(enabled ? kGreenButton : kGreyButton);
}

NineSlice* CommonTools::add9ScaleSprite(std::string_view name, float width, float height) {
    // The insets come from the table by picture name, so a new picture with uneven borders needs
    // its own row there.
    return NineSlice::create(name, {width, height}, capInsetsOf(name));
}

Rect CommonTools::get9ScaleInsets(std::string_view name) { return capInsetsOf(name); }

Sprite* CommonTools::addSprite(std::string_view name, std::string_view fallbackName) {
    if (hasPicture(name)) return Sprite::create(name);
    logLine("-------------------- not have texture %s", name);
    // The gap is logged and reported, and the caller still gets a sprite to place.
    reportMissing(name);
    return Sprite::create(fallbackName);
}

Sprite* CommonTools::getFormatSprite(std::string_view frame, float x, float y) {
    auto* sprite = Sprite::create(frame);
    sprite->setAnchorPoint(anchor::kBottomLeft);
    sprite->setPosition(x, y);
    return sprite;
}

std::string CommonTools::getSpriteName(int itemId) {
    const std::string name = format("%d.png", itemId);
    return spriteFrames().find(name) ? name : std::string(kFallbackPicture);
}

std::string CommonTools::getSpriteString(std::string_view /*name*/, std::string_view number) {
    // The copy gives `atoi` the terminating zero that a view does not promise. Leading zeros and
    // trailing text are dropped: "007" and "7a" both give "7.png".
    return format("%d.png", std::atoi(std::string(number).c_str()));
}

std::string CommonTools::getMoneyString(int moneyType) {
    // The money type is the index, so the order of the entries matters: type 3 gives "90002.png"
    // and type 8 "ui_decorate.png". The bounds check keeps other values from reading past the
    // table.
    static constexpr const char* kIcons[] = {"",          "2020_2.png", "2019_1.png", "90002.png",      "90003.png",
                                             "90004.png", "90005.png",  "",           "ui_decorate.png"};
    return moneyType >= 0 && moneyType < std::ssize(kIcons) ? kIcons[moneyType] : "";
}

Color CommonTools::getColor(int index) { return ui::palette(index); }

void CommonTools::setSpriteMinSize(Node* node, Size box) {
    const float width = std::trunc(node->getContentSize().width);
    const float height = std::trunc(node->getContentSize().height);
    // A node smaller than the box both ways keeps its scale, so small pictures are not blown up.
    // The second test keeps a node without a size out of the division below.
    if ((width < box.width && height < box.height) || (width <= 0 && height <= 0)) return;
    // The longer side picks the ratio, and both axes share it: 200 x 100 in a box of 80 x 80 gets
    // 80 / 200 = 0.4 and shows as 80 x 40.
    node->setScale(height > width ? box.height / height : box.width / width);
}

void CommonTools::setCenter(Node* node) { node->setPosition(visibleSize().center()); }

void CommonTools::addChildByZ(Node* parent, Node* child) {
    // The number of children serves as the z-order, so children added only this way get 0, 1, 2
    // and so on, each above the one before.
    parent->addChild(child, static_cast<int>(parent->getChildrenCount()));
}

void CommonTools::bringToFront(Node* node) {
    Node* parent = node ? node->getParent() : nullptr;
    if (!parent) return;
    // Starts from the node's own order, so it is never lowered: at 2 among siblings at 0 and 5 it
    // moves to 6, and at 9 it stays.
    int front = node->getZOrder();
    for (const Node* sibling : parent->getChildren()) {
        if (sibling != node) front = std::max(front, sibling->getZOrder() + 1);
    }
    node->setZOrder(front);
}
