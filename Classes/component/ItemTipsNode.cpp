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

void ItemTipsNode::setSprite(std::string_view name) {
    if (sprite) return sprite->setPicture(name);
    sprite = ui::addPicture(this, name);
    auto* listener = sprite->addTouchListener();
    listener->swallows = true;
    listener->began = [this](const Touch& touch) {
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

void ItemTipsNode::onExit() {
    // Not at once: the tooltip's parent may be walking its children to take them all out of the scene.
    auto* display = ItemTipsNodeDisplay::getInstance();
    if (display->isTipsShown()) display->runAction(act::removeSelf());
    Node::onExit();
}

ItemTipsNodeDisplay* ItemTipsNodeDisplay::getInstance() {
    Ref<ItemTipsNodeDisplay>& instance = engine::immortal<Ref<ItemTipsNodeDisplay>>();
    if (!instance) instance = make<ItemTipsNodeDisplay>();
    return instance;
}

void ItemTipsNodeDisplay::showTips(std::string_view text, std::string_view title, Point position) {
    closeTips();
    removeAllChildren();
    ui::addSlice(this, "ui_hd_2048.png", kCardSize);
    ui::addLabel(this, title, {0, 40}, {.size = 18, .color = {63, 60, 60}, .maxWidth = kTextWidth});
    ui::addLabel(this, text, {-kTextWidth / 2, 20},
                 {.size = 12, .color = {124, 106, 96}, .anchor = anchor::kTopLeft, .wrap = kTextWidth});
    if (auto* hud = GameUILayer::current()) hud->add(this, position, kTipsZ);
}

void ItemTipsNodeDisplay::closeTips() { removeFromParent(); }
