/*
 * Plays the short effects for items used up and for gains. Used items become UseItemEffect nodes
 * on this layer, made through playUseItemEffect at a place worked out from the land, animal or
 * building. Gains go to the HUD: an item through the HUD's own increaseItem, a resource as an icon
 * that is built hidden, waits its turn, bursts into view, flies to its place in mainInfo and
 * removes itself. flying_ remembers these icons so that a new one can start later than those still
 * under way.
 */
#include "map/layers/EffectLayer.h"

#include "component/CommonTools.h"
#include "component/MovieClip.h"
#include "component/Ui.h"
#include "component/UseItemEffect.h"
#include "data/LayerManager.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/topbar/MainInfo.h"
#include "map/animals/AnimalBase.h"
#include "map/layers/BuildingLayer.h"
#include "map/objects/BuildingBase.h"

namespace {
constexpr float kSecondsBetweenUses = 0.5f;
constexpr float kSecondsBetweenFlights = 0.1f;
constexpr Point kStartShift{-60, 0};
constexpr Point kTargetShift{42, 10};
constexpr ui::TextStyle kGainStyle = ui::style(kTextFont, 20, colors::kWhite).anchored(anchor::kBottomLeft);

MovieClip* playOnce(Node* parent, const char* clip, Point at) {
    return ui::addClip(parent, clip, at, MovieClip::kOnceAndRemove);
}

// Icon and label meet around the holder's origin, the icon ending there and the text starting 5 to
// its left. The holder stays hidden until burst, so nothing shows while it waits.
Node* makeResourceIcon(int id, int amount) {
    Node* holder = Node::create();
    Sprite* icon = ui::addPicture(holder, format("%d.png", id), {}, 0.8f);
    icon->setAnchorPoint(anchor::kBottomRight);
    if (id == ItemId::kExperience) icon->setRotation(-10);
    ui::addLabel(holder, format("+%d", amount), {-5, 0}, kGainStyle);
    holder->setCascadeOpacity(true);
    holder->setVisible(false);
    return holder;
}

// The first clip hangs on the holder and travels with it; the mirrored one hangs on the holder's
// parent and stays at the starting place. The holder must therefore already have a parent.
void burst(Node* holder) {
    playOnce(holder, "expEffect", {30, -70})->setRotation(-20);
    MovieClip* mirrored = playOnce(holder->getParent(), "expEffect", holder->getPosition() + Point{40, 30});
    mirrored->setRotation(55);
    mirrored->setScaleY(-1);
    holder->setVisible(true);
}

void land(GameUILayer* hud, int id) {
    const bool isExperience = id == ItemId::kExperience;
    Node* target = hud->mainInfo->iconOf(id);
    playOnce(hud, "expEffect01", target->getWorldPosition() + (isExperience ? Point{20, 25} : Point{30, 30}));
    if (isExperience && NewbieGuideController::getInstance()->isStep(GuideStep::HeadInfo)) return;
    // A bounce lasts 0.15 seconds but icons can land 0.1 apart, so one still running is cut off.
    // The new one ends on a scale of 1, which brings the target back to size.
    target->stopAllActions();
    target->runAction(act::sequence(act::scaleTo(0.05f, 1.2f), act::scaleTo(0.05f, 0.8f), act::scaleTo(0.05f, 1)));
}
}  // namespace

void EffectLayer::playUseItemEffect(int itemId, int count, float delay, Point at, int total, int index) {
    UseItemEffect* effect = add(UseItemEffect::createUseItemEffect(itemId, count, delay), at, 1);
    effect->total = total;
    effect->index = index;
}

void EffectLayer::playUseEffectV(const std::vector<int>& pairs, Point at) {
    float delay = 0;
    // Reads the list as id, count, id, count; a leftover last number is skipped and an empty list
    // plays nothing. {7, 2, 8, 1} gives two of 7 with no delay and one of 8 with a delay of 0.5
    // seconds.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        playUseItemEffect(pairs[i], pairs[i + 1], delay, at);
        delay += kSecondsBetweenUses;
    }
}

void EffectLayer::playLandItemEffect(int itemId, const BuildingBase* land) {
    playUseItemEffect(itemId, 1, 0, land->getPosition() + Point{0, land->getBuildingRect().size.height * 2});
}

void EffectLayer::playFeedAnimablItemEffect(const BuildingBase* house, const AnimalBase* animal) {
    const Point half = house->getContentSize().center();
    playUseItemEffect(animal->fedId, 1, 0, house->getPosition() + animal->getPosition() + Point{-half.x, half.y + 50});
}

void EffectLayer::playSynthesisItemEffect(const ConfigFileModel& product, const BuildingBase* building) {
    const float lift = 60 + building->getBuildingRect().size.height / 2;
    playUseEffectV(product.ingredients, building->getPosition() + Point{0, lift});
}

void EffectLayer::increaseItem(int itemId, int count, Point onScreen, float delay, bool) {
    if (GameUILayer* hud = LayerManager::hud()) hud->increaseItem(itemId, count, onScreen, delay);
}

void EffectLayer::increaseResourece(int id, int amount, Point from, float delay, bool, bool screenPoint) {
    GameUILayer* hud = LayerManager::hud();
    if (!hud || !hud->mainInfo) return;
    // A point on the map is in the building layer's space.
    const Node* map = LayerManager::buildings() ? static_cast<Node*>(LayerManager::buildings()) : this;
    const Point start = screenPoint ? from : map->convertToWorldSpace(from) + kStartShift;
    const Point target = hud->mainInfo->iconOf(id)->getWorldPosition() + kTargetShift;
    // Counted before the new icon joins, so the first waits only its own delay; with three still
    // present the next waits 0.3 seconds more.
    const float wait = delay + kSecondsBetweenFlights * static_cast<float>(flyingCount());

    Node* holder = hud->add(makeResourceIcon(id, amount), start);
    holder->runAction(act::sequence(act::delay(wait), act::call([holder] { burst(holder); }),
                                    act::spawn(act::scaleTo(0.2f, 1.5f), act::moveTo(0.2f, start - Point{0, 6})),
                                    act::spawn(act::scaleTo(1, 0.7f), act::moveTo(1, target)),
                                    act::call([hud, id] { land(hud, id); }), act::removeSelf()));
    std::erase_if(flying_, [](const Weak<Node>& icon) { return !icon; });
    flying_.emplace_back(holder);
}

int EffectLayer::flyingCount() const {
    // An icon counts from the moment it is added, waiting included. The parent test leaves out one
    // that was taken off the HUD but still exists.
    return static_cast<int>(std::ranges::count_if(flying_, [](const Node* icon) { return icon && icon->getParent(); }));
}

void EffectLayer::playItemHarvestEffect(Point at) { playOnce(this, "star", at); }

void EffectLayer::playDingDanHarvestEffect(Point at) { playItemHarvestEffect(at + Point{10, 0}); }
