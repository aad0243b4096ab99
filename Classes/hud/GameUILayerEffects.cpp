// Floating tips, the fly-ins of what the player gains, and the dark masks behind panels.
#include <algorithm>

#include "component/MovieClip.h"
#include "component/TipsItemElement.h"
#include "component/Ui.h"
#include "data/ConfigFileManager.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "garden/GardenDataManager.h"
#include "hud/GameUILayer.h"
#include "hud/shop/BuildingSaveEffect.h"
#include "map/actions/OperateDataController.h"
#include "map/layers/IncreaseItemProgress.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"

namespace {
constexpr int kTipZ = 2000;
constexpr ui::TextStyle kTip = ui::style(kTextFont, 42, colors::kWhite).outlined(colors::kBlack, 1);
constexpr float kTipSeconds = 1.8f;
constexpr Point kRise{0, 100};
constexpr float kFlightSeconds = 1.5f;
constexpr Point kFlightBend{300, 500};
constexpr float kResourceIconSide = 32;
constexpr Point kResourceAmountAt{5, 0};
constexpr ui::TextStyle kResourceAmount =
    ui::style(kTextFont, 20, colors::kWhite).outlined(colors::kBlack, 1).anchored(anchor::kBottomLeft);

constexpr int kLastMoneyItem = 2021;

constexpr int kCelebrationZ = 9999;
constexpr int kCelebrationTag = 111;
constexpr float kCelebrationSeconds = 2;
constexpr const char* kCelebrationClips[] = {"liangcangup", "gucangup", "shenmihuayuan03"};

Action flyTo(Point target) { return act::bezierTo(kFlightSeconds, kFlightBend, target, target); }

// The first matching case wins: ids from kLand up, then the money range, then flowers, and only
// what is left reaches the barn or the warehouse.
void bookItem(const ConfigFileModel& row, int count, bool force) {
    if (row.id >= ModelId::kLand) return CommonTools::setItemNum(row.id, count);
    if (row.id >= ItemId::kGreenGem && row.id <= kLastMoneyItem) {
        return OperateDataController::getInstance()->inceasePlayeData(row.id, count);
    }
    // Flowers live in the garden's flower store, which is where they fly to, not in the warehouse.
    if (row.type == ItemType::kFlower) return GardenDataManager::getInstance()->storeHouseSave(row.id, count);
    // The cast gives both branches the common base type, without which the conditional could not
    // yield one reference.
    ItemStore& store = ItemType::inBarn(row.type) ? static_cast<ItemStore&>(*GameDataCrops::getInstance())
                                                  : *GameDataGoods::getInstance();
    if (force || ItemId::isTool(row.id)) {
        store.compulsorySave({row.id, count});
    } else {
        store.storageItem({row.id, count});
    }
}
}  // namespace

void GameUILayer::showTip(const std::string& textKey) {
    if (GameUILayer* hud = current()) hud->playLabelTips(CommonTools::getText(textKey));
}

// A text that is still floating is not shown a second time. The zero point stands for "no place
// given" and becomes 100 above the centre of the screen.
void GameUILayer::playLabelTips(const std::string& text, Point at) {
    if (std::ranges::count(floatingTips_, text) > 0) return;
    if (at == Point{}) at = visibleSize().center() + kRise;
    floatingTips_.push_back(text);
    Label* tip = ui::addLabel(this, text, at, kTip, kTipZ);
    // The text is struck from floatingTips_ when the tip has faded after 1.8 seconds; without that
    // step the same text could never be shown again. The lambda holds its own copy, as the
    // caller's string may be gone by then.
    tip->runAction(act::sequence(act::spawn(act::moveBy(kTipSeconds, kRise), act::fadeOut(kTipSeconds)),
                                 act::call([this, text] { std::erase(floatingTips_, text); }), act::removeSelf()));
}

// Shows a gain and, if book is set, also credits it. The credit is made at once, while the picture
// may still wait for its delay or be in flight.
void GameUILayer::getItemEffect(int itemId, int count, Point from, bool book, float delay, bool force) {
    // Friendship points have no row in the item table; without this they would be lost.
    if (itemId == ItemId::kLovePoints) {
        increaseResoureceUILayer(itemId, count, from, delay);
        if (book) PlayerDataManager::getInstance()->loveNum += count;
        return;
    }
    // Experience and the brand coin are counters of the player, not goods of a store: booked as goods they would be
    // lost to the player and would fill the barn with a thing that is not there.
    if (itemId == ItemId::kExperience || itemId == ItemId::kBrandCoin) {
        if (book) OperateDataController::getInstance()->playerIncreaseResource(itemId, count, from, delay, true, true);
        return;
    }
    const ConfigFileModel* row = Tools::getItem(itemId);
    // An id without an item row is tried as a decoration. That path does its own counting and does
    // not look at book.
    if (!row) return gainDecoration(itemId, count, from);
    // Ids from kGreenGem to kCoin have no store bar to fly to, so they skip the flight but are
    // still booked.
    if (itemId < ItemId::kGreenGem || itemId > ItemId::kCoin) increaseItem(itemId, count, from, delay);
    if (book) bookItem(*row, count, force);
}

void GameUILayer::gainDecoration(int modelId, int count, Point from) {
    // An id that the decoration table does not know either ends here, with no effect and no count.
    if (!ConfigFileManager::getInstance()->getFileModeFileName(TableName::kDecorations, modelId)) return;
    auto* effect = BuildingSaveEffect::createBuildingSaveEffect(modelId, 0);
    effect->setPosition(from);
    effect->playBuildingSaveEffect();
    CommonTools::addChildByZ(this, effect);
    // The setter takes the new total, not the difference: owning 2 and gaining 1 writes 3.
    CommonTools::setItemNum(modelId, CommonTools::getItemNum(modelId) + count);
}

void GameUILayer::increaseItem(int itemId, int count, Point from, float delay) {
    const ConfigFileModel* row = Tools::getItem(itemId);
    if (!row) return;
    // Flowers are tested first, so they reach their own bar whatever inBarn says of their type.
    IncreaseItemProgress* bar = row->type == ItemType::kFlower ? flowerBar
                                : ItemType::inBarn(row->type)  ? barnBar
                                                               : warehouseBar;
    bar->eject();
    // Counted from the launch, delay included. itemHarvestEffectPlauerOver takes it down again on
    // landing, so each flight must end there exactly once.
    ++bar->flyingItems;

    auto* element = TipsItemElement::createLevelUpStyle(itemId, count);
    MovieClip* trail = ui::addClip(element, "expEffect", {}, MovieClip::kOnceAndRemove);
    trail->setRotation(55);
    trail->setScaleY(-1);
    element->setPosition(from);
    // Hidden until the delay has run out, so that items launched together with staggered delays do
    // not all sit at the start point.
    element->setVisible(false);
    CommonTools::addChildByZ(this, element);
    // On a 1280 by 720 screen warehouse goods land at (1080, 400), and barn goods and flowers at
    // (1080, 480).
    const Point target{visibleSize().width - 200, visibleSize().height - (bar == warehouseBar ? 320 : 240)};
    element->runAction(act::sequence(act::delay(delay), act::show(), flyTo(target),
                                     act::call([=, this] { itemHarvestEffectPlauerOver(bar, count); }),
                                     act::removeSelf()));
}

void GameUILayer::itemHarvestEffectPlauerOver(IncreaseItemProgress* bar, int count) {
    // The random part spreads the bursts, so several items landing in quick succession do not
    // cover one another.
    const Point at = bar->storeIcon->getWorldPosition() + Point{-80 + 30 * randomUnit(), -30 + 30 * randomUnit()};
    for (const char* clip : {"expEffect", "expEffect01"}) {
        ui::addClip(this, clip, at, MovieClip::kOnceAndRemove)->setZOrder(bar->getZOrder());
    }
    bar->storeIcon->runAction(
        act::sequence(act::scaleTo(0.05f, 1.2f), act::scaleTo(0.05f, 0.8f), act::scaleTo(0.05f, 1)));
    CommonTools::playSoundEffect(bar == barnBar ? "crop_into_silo_1.mp3" : "crop_into_silo_2.mp3");
    --bar->flyingItems;
    // The bar grows only now, when the item is seen to arrive, although the goods may have been
    // booked at launch.
    bar->setProgressInceaseValue(count, true);
}

// Floats an icon and an amount without changing any counter. A gain starts at the given point and
// rises by 100; a loss starts 100 above it and sinks down to it. Zero is treated like a loss.
void GameUILayer::increaseResoureceUILayer(int itemId, int amount, Point at, float delay,
                                           const std::string& notification) {
    const bool gain = amount >= 1;
    Node* holder = Node::create();
    Sprite* icon = holder->add(CommonTools::addSprite(format("%d.png", itemId)));
    // Fits the picture into a 32 by 32 square, so a 64 by 128 one gets scales 0.5 and 0.25. The
    // test keeps an empty picture from causing a division by zero.
    if (const Size size = icon->getContentSize(); size.width > 0 && size.height > 0) {
        icon->setScale(kResourceIconSide / size.width, kResourceIconSide / size.height);
    }
    icon->setAnchorPoint(anchor::kBottomRight);
    icon->setTag(amount);
    // Only a gain needs a written sign; a negative number brings its own minus.
    ui::addLabel(holder, format(gain ? "+%d" : "%d", amount), kResourceAmountAt, kResourceAmount);
    holder->setTag(itemId);
    // Needed for the fade below: it runs on the holder, and the icon and label follow only if
    // opacity is passed down.
    holder->setCascadeOpacity(true);
    holder->setVisible(false);
    holder->setPosition(gain ? at : at + kRise);
    CommonTools::addChildByZ(this, holder);

    // The fade waits 0.5 seconds and takes 1.5, so it ends together with the 2-second move.
    const Action drift =
        act::spawn(act::moveBy(2, gain ? kRise : -kRise), act::sequence(act::delay(0.5f), act::fadeOut(1.5f)));
    // Captured by value because it runs after the delay and the drift, when the caller's string
    // may no longer exist. Empty means that nobody is to be told.
    const auto notify = [notification] {
        if (!notification.empty()) notifications().dispatch(notification);
    };
    holder->runAction(act::sequence(act::delay(delay), act::show(), drift, act::call(notify), act::removeSelf()));
}

// Only the picture of the gain, flying to the go-home button; the points themselves are credited
// elsewhere, as in getItemEffect.
void GameUILayer::getFriendshipValueEffect(Point from, int amount) {
    auto* element = TipsItemElement::createLevelUpStyle(ItemId::kLovePoints, amount);
    element->setPosition(from);
    CommonTools::addChildByZ(this, element);
    element->runAction(act::sequence(flyTo(goHomeButton->getPosition()), act::removeSelf()));
}

void GameUILayer::saveBuildingEffect(int modelId, int onlyId) {
    customEvents().dispatch(events::kCloseBuildingMenuAndProgress);
    auto* effect = BuildingSaveEffect::createBuildingSaveEffect(modelId, onlyId);
    // The effect is started before it is added, because its return value gives the place for the
    // star clip.
    ui::addClip(this, "star", effect->playBuildingSaveEffect(), MovieClip::kOnceAndRemove);
    addChild(effect);
}

void GameUILayer::openBlack(Node* parent) {
    Sprite* mask = createScreenMask();
    mask->setPosition(visibleSize().center());
    CommonTools::addChildByZ(parent ? parent : this, mask);
    CommonTools::zheDang(mask);
    // Kept as a stack: closeBlack takes the newest mask off first, whichever parent it was put on.
    masks_.emplace_back(mask);
}

void GameUILayer::closeBlack(int count) {
    // A negative count never reaches zero on the way down, so it clears the whole stack, while 1
    // takes only the top mask. An entry whose mask is already gone is popped and still counts.
    for (; count != 0 && !masks_.empty(); --count) {
        if (Node* mask = masks_.back()) mask->removeFromParent();
        masks_.pop_back();
    }
}

Sprite* GameUILayer::createScreenMask() {
    auto* mask = Sprite::create("blackrect.png");
    const Size own = mask->getContentSize();
    // The extra 1 makes the mask larger than the screen on every side: a picture 100 wide on a
    // 1280 screen gets 13.8 instead of 12.8. The lower bound of 1 guards against a zero size.
    mask->setScale(visibleSize().width / std::max(own.width, 1.f) + 1,
                   visibleSize().height / std::max(own.height, 1.f) + 1);
    return mask;
}

void GameUILayer::celebrateStoreUpgrade() {
    // upgradingStore counts from 1, so 1 to 3 choose a clip and any other value means there is
    // nothing to celebrate.
    if (upgradingStore < 1 || upgradingStore > std::ssize(kCelebrationClips)) return;
    Node* show = add(Node::create(), visibleSize().center(), kCelebrationZ);
    show->setTag(kCelebrationTag);
    // Its own mask, so that a panel opening or closing meanwhile cannot take the wrong one off the stack.
    ui::onTap(show->add(createScreenMask()), [show] { show->removeFromParent(); }, {.scale = 1, .visual = show});
    ui::addClip(show, kCelebrationClips[upgradingStore - 1], {15, 0});
    // A tap may remove the node sooner; its pending actions go with it, so it is not removed
    // twice.
    show->runAction(act::sequence(act::delay(kCelebrationSeconds), act::removeSelf()));
    CommonTools::playSoundEffect("level_up_04.mp3");
}
