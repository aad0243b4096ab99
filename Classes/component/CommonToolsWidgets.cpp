#include <cstdlib>
#include <map>

#include "component/CommonTools.h"
#include "component/Ui.h"

namespace {
constexpr int kCaptionTag = 100;
constexpr Color kCaptionShadow{30, 97, 59, 165};
constexpr std::string_view kGreenButton = "button_long_green.png";
constexpr std::string_view kGreyButton = "button_long_nc.png";

/// The part of a picture that stretches, from its top left. Pictures without a row stretch their middle third.
Rect capInsetsOf(std::string_view name) {
    static const std::map<std::string_view, Rect> kInsets = {
        {"90055.png", {30, 30, 80, 25}},          {"ui_hd_1041.png", {34, 70, 76, 43}},
        {"ui_hd_2048.png", {30, 30, 53, 53}},     {"90014_30.png", {15, 0, 15, 30}},
        {"ui_hd_2026_0.png", {30, 0, 180, 0}},    {"ui_zhongqiu_panel.png", {40, 0, 10, 508}},
        {"ui_ikona_paper.png", {0, 5, 438, 33}},  {"blackrect.png", {1, 1, 98, 98}},
        {"ui_hei.png", {1, 1, 28, 28}},           {"ui_hd_2068.png", {25, 15, 50, 20}},
        {"ui_hd_21.png", {20, 20, 50, 40}},       {"ui_hd_1041_1.png", {34, 70, 76, 43}},
        {"ui_helper_tall.png", {45, 22, 30, 30}},
    };
    const auto found = kInsets.find(name);
    if (found == kInsets.end()) return {};
    Rect insets = found->second;
    if (insets.size.height == 0) insets.size.height = picture(name).size.height;  // it has no top or bottom cap
    return insets;
}

Label* addCaption(Node* button, std::string_view key, float size, Point at) {
    auto* label = button->add(Label::create(CommonTools::getText(key), kTextFont, size), at);
    label->setTag(kCaptionTag);
    return label;
}
}  // namespace

Label* CommonTools::addLabel(std::string_view text, float size) {
    return addLabel3(text, size, kTextFont, colors::kBlack);
}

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

Label* CommonTools::addLabel4(std::string_view key, float size, int paletteIndex, std::string_view font) {
    auto* label = addLabel3(getText(key), size, font, getColor(paletteIndex));
    label->setAlignment(Align::Center);
    return label;
}

Label* CommonTools::setButtonLabel(Node* button, std::string_view key, bool atOrigin, float size) {
    auto* label = addCaption(button, key, size, atOrigin ? Point(0, 5) : Point(button->getContentSize().width / 2, 44));
    label->enableShadow(kCaptionShadow);
    return label;
}

Label* CommonTools::setButtonLabelNew(Node* button, std::string_view key, int type, float size) {
    return addCaption(button, key, size, type == 1 ? Point(-35, 5) : type == 2 ? Point(138, 26) : Point());
}

void CommonTools::setColor(Label* label, std::string_view text, char stop, Color color) {
    label->setLetterColor(0, utf8::length(text.substr(0, text.find(stop))), color);
}

void CommonTools::setLabelWid(Label* label, float maxWidth) {
    const float width = label->getContentSize().width;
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
    button->setContentSize(button->getBackground()->getOriginalSize());
}

ControlButton* CommonTools::addGreenBtn(std::string_view key, Callback onTap) {
    auto* button = addButton(kGreenButton, std::move(onTap));
    button->setName(key);
    setButtonLabel(button, key, false, 36);
    return button;
}

void CommonTools::setGreenBtnEnabled(ControlButton* button, bool enabled) {
    button->setEnabled(enabled);
    button->getBackground()->setPicture(enabled ? kGreenButton : kGreyButton);
}

NineSlice* CommonTools::add9ScaleSprite(std::string_view name, float width, float height) {
    return NineSlice::create(name, {width, height}, capInsetsOf(name));
}

Rect CommonTools::get9ScaleInsets(std::string_view name) { return capInsetsOf(name); }

Sprite* CommonTools::addSprite(std::string_view name, std::string_view fallbackName) {
    if (hasPicture(name)) return Sprite::create(name);
    logLine("-------------------- not have texture %s", name);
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
    return format("%d.png", std::atoi(std::string(number).c_str()));
}

std::string CommonTools::getMoneyString(int moneyType) {
    static constexpr const char* kIcons[] = {"",          "2020_2.png", "2019_1.png", "90002.png",      "90003.png",
                                             "90004.png", "90005.png",  "",           "ui_decorate.png"};
    return moneyType >= 0 && moneyType < std::ssize(kIcons) ? kIcons[moneyType] : "";
}

Color CommonTools::getColor(int index) { return ui::palette(index); }

void CommonTools::setSpriteMinSize(Node* node, Size box) {
    const float width = std::trunc(node->getContentSize().width);
    const float height = std::trunc(node->getContentSize().height);
    if ((width < box.width && height < box.height) || (width <= 0 && height <= 0)) return;
    node->setScale(height > width ? box.height / height : box.width / width);
}

void CommonTools::setCenter(Node* node) { node->setPosition(visibleSize().center()); }

void CommonTools::addChildByZ(Node* parent, Node* child) {
    parent->addChild(child, static_cast<int>(parent->getChildrenCount()));
}

void CommonTools::bringToFront(Node* node) {
    Node* parent = node ? node->getParent() : nullptr;
    if (!parent) return;
    int front = node->getZOrder();
    for (const Node* sibling : parent->getChildren()) {
        if (sibling != node) front = std::max(front, sibling->getZOrder() + 1);
    }
    node->setZOrder(front);
}
