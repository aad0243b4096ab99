/*
 * Keeps the animals of one pen: it draws the pen as a back and a fence with the animals between
 * them, adds animals from server records or from a drop, and finds the animal a touch is meant
 * for. The finders only return a pointer, null when nothing fits; feeding and harvesting are then
 * done on the animal itself. animals_ and MapDataManager both hold each animal, so the two must be
 * kept in step. A pen from the guide starts as a gift box, which is opened either by its animation
 * or at once, whichever comes first.
 */
#include "map/animals/AnimalHouse.h"

#include "component/MovieClip.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/layers/BuildingLayer.h"
#include "map/touch/BuildingTouchController.h"

namespace {

constexpr int kGoatYard = 10008;
// Above the depths that update() gives out, which end at the number of animals less one, so the
// fence stays in front with fewer than 100 animals.
constexpr int kFenceDepth = 99;

Point fenceShift(int modelId) {
    if (modelId == ModelId::kChickenCoop) return {-10, 5};
    return modelId == kGoatYard ? Point(10, 5) : Point();
}

void hideGuideArrow() {
    if (BuildingLayer* layer = LayerManager::buildings()) layer->setNewbieGuideArrowVisible(false);
}

// Searches in the order the animals were added and returns null when none matches.
AnimalBase* firstOf(const std::vector<AnimalBase*>& animals, const std::function<bool(const AnimalBase*)>& matches) {
    const auto found = std::ranges::find_if(animals, matches);
    return found == animals.end() ? nullptr : *found;
}

}  // namespace

void AnimalHouse::initSkin() {
    setPicture("empty.png");
    back_ = add(Sprite::create(format("b%d_b.png", getModelId())));
    fence_ = add(Sprite::create(format("b%d_l.png", getModelId())), {}, kFenceDepth);
    // Centres the fence on the back: widths of 300 and 280 give 10. The content size is then taken
    // from the fence, and addAnimal() passes it on as the size of the pen.
    const float fenceX = (back_->getContentSize().width - fence_->getContentSize().width) / 2;
    back_->setAnchorPoint(anchor::kBottomLeft);
    back_->setPosition(fenceX + 6, 0);
    fence_->setAnchorPoint(anchor::kBottomLeft);
    fence_->setPosition(Point(fenceX, -6) + fenceShift(getModelId()));
    setContentSize(fence_->getContentSize());

    // A pen just bought from the shop has no server record yet, yet takes its first animal at once.
    if (capacity == 0) readCapacity();
    // A pen without an id yet is left out of the list.
    if (getOnlyId() > 0) MapDataManager::getInstance()->animalHouseIds.push_back(getOnlyId());
    scheduleUpdate();
    listen(events::kNewbieGuideUseAnimalHouse, [this] { skipGiftBox(); });
}

void AnimalHouse::analyzeBuildingServerData(const BuildingServerData& record) {
    // The base class takes in the record first, as the capacity is looked up by model id.
    BuildingBase::analyzeBuildingServerData(record);
    readCapacity();
}

void AnimalHouse::readCapacity() {
    // Without a shop row the capacity stays as it was.
    if (const ConfigFileModel* row = Tools::seekConfigModel(TableName::kFarmShop, getModelId()))
        capacity = row->capacity;
}

BuildingInteractData AnimalHouse::openDrag() {
    scurry();
    return BuildingBase::openDrag();
}

bool AnimalHouse::closeDrag() {
    const bool closed = BuildingBase::closeDrag();
    // Only a drag that really closed sets the animals running; a refused one leaves them alone.
    if (closed) scurry();
    return closed;
}

void AnimalHouse::scurry() {
    for (AnimalBase* animal : animals_) animal->playAnimalJX();
}

// An animal lower on the screen is drawn over one higher up.
void AnimalHouse::update(float) {
    // Depth is the number of animals behind this one. At equal height the earlier one counts as
    // behind, so no two share a depth: heights 50, 80 and 50 give 1, 0 and 2. The order is written
    // only when it changed.
    for (auto animal = animals_.begin(); animal != animals_.end(); ++animal) {
        const float y = (*animal)->getPositionY();
        const auto behind =
            std::count_if(animals_.begin(), animal, [y](auto* other) { return other->getPositionY() >= y; }) +
            std::count_if(animal, animals_.end(), [y](auto* other) { return other->getPositionY() > y; });
        if ((*animal)->getZOrder() != behind) (*animal)->setZOrder(static_cast<int>(behind));
    }
}

void AnimalHouse::addAnimal(int onlyId, int modelId, int ripeTime, bool onMap) {
    auto* map = MapDataManager::getInstance();
    // The old animal may live in another house, so its parent is asked. It leaves that list before
    // it leaves its parent, or the list would keep a dangling pointer. This comes before
    // isRearCreateAnimal(), so the old entry no longer takes up a place.
    if (AnimalBase* old = map->getAnimalBase(onlyId)) {  // named again: the newer record holds
        if (auto* house = dynamic_cast<AnimalHouse*>(old->getParent())) std::erase(house->animals_, old);
        old->removeFromParent();
        map->removeAnimalBase(onlyId);
    }
    if (!isRearCreateAnimal()) return;
    AnimalBase* animal = add(AnimalBase::createAnimalModelID(modelId));
    // The id must be set before setHarvestDuration(), which can ripen the animal at once and
    // report this id to the guide.
    animal->setAnimalOnlyId(onlyId);
    // randomAnimalPoint() works from these sizes, so they are set before the position.
    animal->setPen(buildingData.rows, buildingData.columns, getContentSize());
    animal->setPosition(onMap ? animal->randomAnimalPoint()
                              : convertToNodeSpace(BuildingTouchController::getInstance()->dropPoint));
    // The state is set without its clip: the animal keeps the idle loop it was made with until it first walks or eats.
    if (onMap && ripeTime != 0) {
        // Growing has to be set before setHarvestDuration(); otherwise updataTime() would make the
        // change itself and start the eating clip.
        animal->changeStage(AnimalBase::State::Growing, false);
        animal->enableWandering();
        animal->setHarvestDuration(ripeTime);
    } else {
        animal->changeStage(AnimalBase::State::Hungry, false);
    }
    feedItemId = animal->fedId;
    animals_.push_back(animal);
    map->saveAnimalBase(onlyId, animal);
}

AnimalBase* AnimalHouse::getStateAnimal(AnimalBase::State state) const {
    return firstOf(animals_, [state](const AnimalBase* animal) { return animal->getState() == state; });
}

// The longest wait among growing animals: 300 and 120 seconds left give 300. Ripe animals are
// skipped like hungry ones, so kAllHungry also comes back when some are ripe and none is growing.
int AnimalHouse::getAnimalHouseAnimalMaxTime() const {
    int longest = kAllHungry;
    for (const AnimalBase* animal : animals_) {
        if (animal->getState() != AnimalBase::State::Growing) continue;
        longest = std::max(longest, animal->getRemainingSeconds());
    }
    return longest;
}

AnimalBase* AnimalHouse::harvestAnimal(const Touch& touch) const {
    // A ripe animal comes first: one that stands still behind another could never be collected otherwise, and the
    // guide waits for every egg.
    const auto touched = [&](const AnimalBase* animal) { return animal->containsTouchLocation(touch); };
    AnimalBase* ripe =
        firstOf(animals_, [&](const AnimalBase* animal) { return animal->isharvestAnimal() && touched(animal); });
    return ripe ? ripe : firstOf(animals_, touched);
}

// Animals that are not hungry are passed over, so one standing in front doesn't block a hungry one
// behind it.
AnimalBase* AnimalHouse::addAnimalForage(const Touch& touch) const {
    return firstOf(animals_, [&](const AnimalBase* animal) {
        return animal->getState() == AnimalBase::State::Hungry && animal->containsTouchLocation(touch);
    });
}

// A touched animal wins in whatever state it is. Without a touch, or with a miss, the first
// growing animal is taken, and null is left when there is none.
AnimalBase* AnimalHouse::getTouchAnimal(const Touch* touch) const {
    AnimalBase* touched =
        touch ? firstOf(animals_, [&](const AnimalBase* animal) { return animal->containsTouchLocation(*touch); })
              : nullptr;
    return touched ? touched : getStateAnimal(AnimalBase::State::Growing);
}

void AnimalHouse::setAnimalHomeIsNewbieGuide() {
    opened = false;
    // A second call keeps the box that is already there.
    if (!giftBox_) giftBox_ = add(MovieClip::create("lihe"), Point(-20, 0) - getOffset());
    back_->setVisible(false);
    fence_->setVisible(false);
}

void AnimalHouse::startUseAnimalHouse() {
    // openingStarted_ is shared with skipGiftBox(), so the guide's event can't open the box again
    // while its animation runs.
    if (openingStarted_ || !giftBox_) return;
    openingStarted_ = true;
    listen(events::kMovieClipPlayOver, [this](const Event& event) {
        // Other clips send this event too; only the end of the box's own clip opens the house.
        if (!giftBox_ || event.object<MovieClip>() != giftBox_) return;
        finishOpening();
        NewbieGuideController::getInstance()->playStartUseAnimalHouse();
        stopListening(events::kMovieClipPlayOver);
    });
    giftBox_->play(MovieClip::kOnce);
    hideGuideArrow();
    for (Sprite* part : {back_, fence_}) {
        part->setVisible(true);
        part->setOpacity(0);
        part->setCascadeColor(true);
        part->setCascadeOpacity(true);
        // The parts wait one second and fade in over 1.5, so they are fully visible 2.5 seconds
        // after the start.
        part->runAction(act::sequence(act::delay(1), act::fadeIn(1.5f)));
    }
}

// Opens the house without the animation. A house with no box, or one already opening, ignores the
// event.
void AnimalHouse::skipGiftBox() {
    if (openingStarted_ || !giftBox_) return;
    openingStarted_ = true;
    finishOpening();
    for (Sprite* part : {back_, fence_}) {
        part->setVisible(true);
        part->setOpacity(255);
        part->setCascadeColor(true);
        part->setCascadeOpacity(true);
    }
    hideGuideArrow();
}

void AnimalHouse::finishOpening() {
    opened = true;
    // Taken off the screen before the reference is dropped, since the call needs it. A null
    // giftBox_ afterwards makes both ways of opening return early.
    giftBox_->removeFromParent();
    giftBox_.reset();
    // The opening is the guide's one step: no other house waits for it any longer.
    customEvents().removeAll(events::kNewbieGuideUseAnimalHouse);
}
