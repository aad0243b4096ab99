/*
 * Builds one menu icon from an item id and a look: a drag arrow, a picture and, for an unlocked
 * icon that asks for it, a stock badge. setMenuModelId starts from nothing each time, so it can be
 * called again. The badge follows the stock through the listener set in init, while hits are
 * tested against the stored picture size.
 */
#include "map/menu/BuildingMenuElement.h"

#include "component/BackLabel.h"
#include "component/ItemBase.h"
#include "data/GameEvents.h"
#include "data/GameIds.h"
#include "data/Tools.h"
#include "map/actions/FarmCodes.h"

namespace {
constexpr int kArrowTag = 99;
constexpr int kBadgeDepth = 98;
constexpr Point kBadgeAt{-40, 40};
constexpr float kBadgeWidth = 85;

bool isPlainTool(int itemId) {
    return (itemId >= MenuIcon::kFirst && itemId <= MenuIcon::kLast) || ItemId::isClearingTool(itemId);
}
}  // namespace

BuildingMenuElement::~BuildingMenuElement() { logLine("BuildingMenuElement::~BuildingMenuElement"); }

bool BuildingMenuElement::init() {
    // Colour and opacity are set on the icon as a whole, so they have to pass down to its
    // children.
    setCascadeColor(true);
    setCascadeOpacity(true);
    listen(events::kItemNumSpecialChange, [this] { refreshCount(); });
    return true;
}

// The picture is centred on the icon's position, so the icon has no content size of its own.
void BuildingMenuElement::setMenuModelId(int itemId, Look look) {
    removeAllChildren();
    itemId_ = itemId;
    locked_ = look.locked;
    item_.reset();
    // refreshCount takes a set badge_ as one to update, and the new look may have none.
    badge_.reset();
    setName(format("tool%d", itemId));

    arrow_ = Sprite::create("90030.png");
    addChild(arrow_, 0, kArrowTag);
    pictureSize_ = add(makePicture(look))->getContentSize();
    arrow_->setAnchorPoint(anchor::kTopRight);
    const float shift = itemId == ToolCode::kAskHelp ? 30 : -20;
    // The anchor makes this the arrow's right edge: a 100 wide picture and a 30 wide arrow give
    // 50, or 100 for kAskHelp.
    arrow_->setPosition(pictureSize_.width - arrow_->getContentSize().width + shift, -20);
    setArrowVisible(true);

    if (!look.withCount || look.locked) return;
    badge_ = add(BackLabel::create(), kBadgeAt, kBadgeDepth);
    badge_->setAll(kBadgeWidth, "90014_30.png", 30);
    refreshCount();
}

Node* BuildingMenuElement::makePicture(Look look) {
    if (isPlainTool(itemId_)) return Sprite::create(format("%d.png", itemId_));
    item_ = ItemBase::create(itemId_);
    item_->setCascadeColor(true);
    item_->setBaseScale(itemId_ == ToolCode::kAskHelp ? 1.5f : 0.86f);
    if (look.locked) item_->openDisabled();
    if (look.withTips) {
        item_->openDisabledTips();
        item_->registerTouchEvent(look.locked);
    }
    return item_;
}

void BuildingMenuElement::refreshCount() {
    if (badge_) badge_->label->setString(std::to_string(Tools::getItemNumById(itemId_)));
}

void BuildingMenuElement::setArrowVisible(bool visible) {
    // A locked icon never shows its arrow, so updataToolsPoint can ask for it on all icons alike.
    if (arrow_) arrow_->setVisible(visible && !locked_);
}

bool BuildingMenuElement::isHit(const Touch& touch) const {
    return isVisible() && Rect(-pictureSize_.center(), pictureSize_).contains(convertToNodeSpace(touch.location));
}
