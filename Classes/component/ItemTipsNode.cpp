/*
 * Shows a shared text card while a picture is held down. Each node keeps its own text, title and
 * position, and hands them to the single display when a touch begins on its picture; the end or
 * cancelling of that touch closes the card. The display builds its labels once and afterwards just
 * changes their strings, joining the HUD when shown and leaving it when closed.
 */
#include "component/ItemTipsNode.h"

#include "component/Ui.h"
#include "engine/core/Immortal.h"
#include "hud/GameUILayer.h"

namespace {
constexpr Size kCardSize{206, 140};
constexpr float kTextWidth = 166;
constexpr int kTipsZ = 99999;
}  // namespace

void ItemTipsNode::setTipsContent(std::string_view text, std::string_view title) {
    text_ = text;
    title_ = title;
}

void ItemTipsNode::setSprite(std::string_view name, bool /*fromFile*/) {
    // Later calls just change the picture, so the touch listener below is added once.
    if (sprite) return sprite->setPicture(name);
    sprite = ui::addPicture(this, name);
    auto* listener = sprite->addTouchListener();
    listener->swallows = true;
    listener->began = [this](const Touch& touch) {
        // Returning false leaves the touch to others; returning true claims it, so that ended or
        // cancelled follows.
        if (!sprite->isShown() || !CommonTools::testRect(touch, sprite)) return false;
        ItemTipsNodeDisplay::getInstance()->showTips(text_, title_, tipsAt_);
        sprite->setScale(1.1f);
        return true;
    };
    listener->ended = listener->cancelled = [this](const Touch&) {
        sprite->setScale(1);
        ItemTipsNodeDisplay::getInstance()->closeTips();
    };
}

// The node can go while its picture is still held, and then no end of the touch would close the
// card.
ItemTipsNode::~ItemTipsNode() { ItemTipsNodeDisplay::getInstance()->closeTips(); }

ItemTipsNodeDisplay* ItemTipsNodeDisplay::getInstance() {
    Ref<ItemTipsNodeDisplay>& instance = engine::immortal<Ref<ItemTipsNodeDisplay>>();
    if (!instance) instance = make<ItemTipsNodeDisplay>();
    return instance;
}

bool ItemTipsNodeDisplay::init() {
    ui::addSlice(this, "ui_hd_2048.png", kCardSize);
    text_ = ui::addLabel(this, {}, {-kTextWidth / 2, 20},
                         ui::style(kTextFont, 12, {124, 106, 96}).anchored(anchor::kTopLeft).wrapped(kTextWidth));
    title_ = ui::addLabel(this, {}, {0, 40}, ui::style(kTextFont, 18, {63, 60, 60}));
    return true;
}

void ItemTipsNodeDisplay::showTips(std::string_view text, std::string_view title, Point position) {
    text_->setString(text);
    title_->setString(title);
    setPosition(position);
    shown_ = true;
    // A card already on the HUD has taken the new strings and position, and must not be added a
    // second time.
    if (getParent()) return;
    if (auto* hud = GameUILayer::current()) hud->addChild(this, kTipsZ);
}

void ItemTipsNodeDisplay::closeTips() {
    if (std::exchange(shown_, false)) removeFromParent();
}
