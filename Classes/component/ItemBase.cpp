/*
 * Shows an item's picture by id and handles the press on it: a scale effect, the shared tooltip
 * and a callback on release. `registerTouchEvent` connects the touches to the virtual handlers,
 * which subclasses can extend. Press and release scale around `baseScale_` and share one action
 * tag, so one replaces the other.
 */
#include "component/ItemBase.h"

#include "component/CommonTools.h"
#include "component/ItemTips.h"
#include "component/SpriteGrey.h"
#include "data/GameIds.h"

namespace {
constexpr int kLastItemId = 9999;
constexpr int kPressAction = 1;
constexpr float kPressSeconds = 0.1f;
}  // namespace

ItemBase* ItemBase::create(int itemId) {
    auto* icon = create();
    icon->setItemModelId(itemId);
    return icon;
}

std::string ItemBase::pictureNameByRule(int itemId) {
    // Apart from the two named ids, the number decides: 205 gives "205.png" and 12345 gives
    // "c12345.png".
    const char* prefix = itemId == ModelId::kLand ? "b" : itemId > kLastItemId ? "c" : "";
    return itemId == ItemId::kLovePoints ? "ui_niudan_friend.png" : format("%s%d.png", prefix, itemId);
}

std::string ItemBase::pictureNameOf(int itemId) {
    std::string name = pictureNameByRule(itemId);
    return spriteFrames().find(name) ? name : std::string(kFallbackPicture);
}

void ItemBase::setItemModelId(int itemId) {
    if (!picture_) picture_ = add(SpriteGrey::create());
    changeItem(itemId);
    setContentSize(picture_->getContentSize());
}

void ItemBase::changeItem(int itemId) {
    // The first call goes through `setItemModelId`, which makes the picture and comes back here,
    // so the two calls do not loop.
    if (!picture_) return setItemModelId(itemId);
    itemId_ = itemId;
    picture_->setPicture(pictureNameOf(itemId));
}

void ItemBase::openDisabled() {
    if (!picture_) return;
    greyed = true;
    picture_->openDisabled();
}

void ItemBase::openDisabledTips() {
    showsTips = true;
    tipsStyle_ = TipsStyle::Recipe;
}

void ItemBase::setBaseScale(float scale) {
    baseScale_ = scale;
    setScale(scale);
}

void ItemBase::registerTouchEvent(bool swallow) {
    // One listener per icon; a later call with another `swallow` changes nothing.
    if (listener_) return;
    listener_ = addTouchListener();
    listener_->swallows = swallow;
    listener_->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener_->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener_->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    listener_->cancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
}

void ItemBase::PlayCycleEffect(float delay, float step, float pause) {
    runAction(act::sequence(act::delay(delay), act::call([=, this] { delayPlayeCycleEffect(step, pause); })));
}

void ItemBase::delayPlayeCycleEffect(float step, float pause) {
    const Action grow = act::scaleBy(step, 1.2f);
    const Action shrink = act::scaleBy(step, 0.8f);
    // Each scaling is followed by its reverse, so a round ends at the scale it began with: 1, 1.2,
    // 1, 0.8, 1, then the pause.
    runAction(act::repeatForever(act::sequence(grow, grow.reverse(), shrink, shrink.reverse(), act::delay(pause))));
}

void ItemBase::upDataTipsPoint() {
    if (tipsOpened) ItemTips::getInstance()->resetTipsPoint(this);
}

bool ItemBase::onTouchBegan(const Touch& touch) {
    // Tests the picture's area, not the node's own; a hidden or clipped icon ignores the touch.
    if (!picture_ || !isShown() || !CommonTools::testRect(touch, picture_) || isClippedAt(touch.location)) return false;
    if (showsTips) {
        tipsOpened = true;
        ItemTips::getInstance()->showTips(this);
        CommonTools::playSoundEffect("tap_open.mp3");
    }
    playPressEffect();
    return true;
}

void ItemBase::onTouchMoved(const Touch&) { upDataTipsPoint(); }

void ItemBase::onTouchEnded(const Touch&) {
    playReleaseEffect();
    ItemTips::getInstance()->close();
    // Calls a copy, as the callback may set another one or remove this icon while it runs; nothing
    // here uses the icon afterwards.
    if (const auto callback = touchEnded_) callback();
}

void ItemBase::onTouchCancelled(const Touch&) {
    playReleaseEffect();
    ItemTips::getInstance()->close();
}

void ItemBase::playPressEffect() {
    // Stops by tag, so a pulse started by `PlayCycleEffect` keeps running.
    stopActionByTag(kPressAction);
    // Measured from the base scale: at 0.5 the icon goes to 0.6 when it grows and to 0.4
    // otherwise.
    runAction(act::scaleTo(kPressSeconds, baseScale_ * (growOnPress ? 1.2f : 0.8f)), kPressAction);
}

void ItemBase::playReleaseEffect() {
    const Action dip = act::scaleBy(kPressSeconds, baseScale_ * 0.9f);
    stopActionByTag(kPressAction);
    // At a base scale of 1 this returns to 1, dips to 0.9 and comes back.
    runAction(act::sequence(act::scaleTo(kPressSeconds, baseScale_), dip, dip.reverse()), kPressAction);
}
