/*
 * Keeps a house's pets and their lunch boxes. Pets are held weakly, and a box is found by its
 * pet's id. Filling and emptying both go through setFull, which keeps flag, picture and tag in
 * step; the pets ask for that flag before they eat.
 */
#include "map/pets/PetHouse.h"

#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/Tools.h"
#include "map/layers/BuildingLayer.h"
#include "map/pets/Pet.h"

namespace {

constexpr int kLunchBoxDepth = 999;

struct BoxLayout {
    int houseModel;
    std::array<Point, 3> slots;
    bool mirrored;
};
// A house model without an entry gets no lunch boxes.
constexpr std::array<BoxLayout, 4> kBoxLayouts{{
    {10006, {{{40, 8}, {80, -10}, {125, 8}}}, false},
    {10007, {{{40, 8}, {80, -10}, {125, 8}}}, false},
    {10009, {{{164, 35}, {164, 35}, {164, 35}}}, true},
    {10010, {{{20, 25}, {80, 10}, {140, 20}}}, false},
}};

const ConfigFileModel* houseRow(int modelId) { return Tools::seekConfigModel(TableName::kFarmShop, modelId); }

}  // namespace

void PetHouse::initSkin() { setPicture(format("b%d.png", getModelId())); }

// A pet house answers a tap with the plain squash of every building.
void PetHouse::playSelectEffect() { BuildingBase::playSelectEffect(); }

Pet* PetHouse::addPet(int onlyId, int modelId, int row, int column) {
    auto* map = MapDataManager::getInstance();
    if (Pet* old = map->getPet(onlyId)) old->removeFromParent();  // named again: the newer record holds
    // Drops the replaced pet's entry along with those whose pet is gone, so that
    // getPetHousePetNumber doesn't count one id twice.
    std::erase_if(pets_, [onlyId](const Weak<Pet>& pet) { return !pet || pet->getPetOnlyId() == onlyId; });
    Pet* pet = Pet::createPet(modelId, onlyId, getOnlyId());
    map->addMapPet(pet);
    pets_.emplace_back(pet);
    if (BuildingLayer* layer = LayerManager::buildings()) layer->buildingLayerAddPet(pet);
    pet->setPetRowColum(row, column, true);
    return pet;
}

bool PetHouse::getPetHouseIsCreatePet() const {
    const ConfigFileModel* row = houseRow(getModelId());
    return row && getPetHousePetNumber() < row->capacity;
}

int PetHouse::getPetFeedItemIdModelId() const {
    if (feedItemId_ != 0) return feedItemId_;
    const ConfigFileModel* row = houseRow(getModelId());
    if (!row || row->animalIds.empty()) return 0;
    const ConfigFileModel* pet = Tools::seekConfigModel(TableName::kAnimals, row->animalIds.front());
    // A result of 0 doesn't count as looked up, so a failed search is repeated at the next call.
    feedItemId_ = pet ? pet->fedId : 0;
    return feedItemId_;
}

void PetHouse::callAllPetGoHome() {
    // An entry can be empty, as a pet may have gone since the last addPet.
    for (Pet* pet : pets_) {
        if (pet) pet->petGoHome(true);
    }
}

void PetHouse::addPetLunchBox(int petId, bool full) {
    const auto layout = std::ranges::find(kBoxLayouts, getModelId(), &BoxLayout::houseModel);
    if (layout == kBoxLayouts.end()) return;
    // Must be read before the next line adds the entry: the first box gets slot 0, the third slot
    // 2, and a fourth would share slot 0. A box that already has a picture keeps its place.
    const Point slot = layout->slots[lunchBoxes_.size() % layout->slots.size()];
    LunchBox& box = lunchBoxes_[petId];
    if (!box.picture) box.picture = add(Sprite::create(), slot, kLunchBoxDepth);
    box.picture->setScaleX(layout->mirrored ? -1 : 1);
    setFull(box, full);
}

void PetHouse::setFull(LunchBox& box, bool full) {
    box.full = full;
    box.picture->setPicture(format("b%d_%d.png", getModelId(), full));
    box.picture->setTag(full ? 1 : 0);
}

// Goes by ascending pet id, the order of the map. Without `fill` it only tells whose turn it is; 0
// means that no box is empty.
int PetHouse::feedLunchBox(bool fill) {
    for (auto& [petId, box] : lunchBoxes_) {
        if (box.full) continue;
        if (fill) setFull(box, true);
        return petId;
    }
    return 0;
}

void PetHouse::petEatFeed(int petId) {
    if (const auto box = lunchBoxes_.find(petId); box != lunchBoxes_.end()) setFull(box->second, false);
}

bool PetHouse::getPetHousehaveFeed(int petId) const {
    const auto box = lunchBoxes_.find(petId);
    return box != lunchBoxes_.end() && box->second.full;
}

// The house's position plus the box's own: a house at (500, 300) with its box at (40, 8) gives
// (540, 308). Without a box it is the zero point, which Pet takes as none.
Point PetHouse::getLunchBoxPoint(int petId) const {
    const auto box = lunchBoxes_.find(petId);
    return box == lunchBoxes_.end() ? Point() : getPosition() + box->second.picture->getPosition();
}
