/*
 * Holds the garden's shared state in one instance: plots and trees by id, the flower store, plot
 * prices, bee models and the album. The map layer registers plots and trees here as it builds
 * them, and its tap handling finds them again by touch. Catches are merged into album entries that
 * must already be in beeList, since a bee without an entry is ignored.
 */
#include "garden/GardenDataManager.h"

#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "garden/SecretGardenLand.h"
#include "garden/SecretGardenMapLayer.h"
#include "garden/SecretGardenSynthesisTree.h"

namespace {

template <class T>
T valueOrEmpty(const std::map<int, T>& values, int key) {
    // Looking up with find keeps a query from adding an entry, as the map's operator[] would. A
    // missing key gives 0, a null pointer or a default model, depending on the map.
    const auto found = values.find(key);
    return found != values.end() ? found->second : T{};
}

}  // namespace

GardenDataManager* GardenDataManager::getInstance() {
    static GardenDataManager instance;
    return &instance;
}

int GardenDataManager::getStorHouseFlowerNum(int itemId) const { return valueOrEmpty(flowers, itemId); }

bool GardenDataManager::useStorHouseFlower(int itemId, int count) {
    // Without this test the subtraction would create an entry with a negative count.
    if (!flowers.contains(itemId)) return false;
    flowers[itemId] -= count;
    return true;
}

// Counts single flowers and not kinds: 3 of one item and 2 of another give 5.
int GardenDataManager::getFlowerStoreHouseNowLen() const {
    int total = 0;
    for (const auto& [itemId, count] : flowers) total += count;
    return total;
}

void GardenDataManager::saveGardenLand(int id, SecretGardenLand* land) { lands_[id] = land; }

SecretGardenLand* GardenDataManager::getGardenLand(int id) const { return valueOrEmpty(lands_, id); }

SecretGardenLand* GardenDataManager::getGardenLandRowAndColumn(int row, int column) const {
    for (const auto& [id, land] : lands_) {
        if (land->getRow() == row && land->getColumn() == column) return land;
    }
    return nullptr;
}

SecretGardenLand* GardenDataManager::getGardenLandTouch(const Touch& touch) const {
    const LayerManager* layers = LayerManager::existing();
    // Without a garden layer there is no grid to measure the touch against. A touch beside the
    // plots ends in null too, as no plot has its row and column.
    if (!layers || !layers->secretGardenMapLayer) return nullptr;
    const auto [row, column] = layers->secretGardenMapLayer->getTouchGardenRowColumn(touch);
    return getGardenLandRowAndColumn(row, column);
}

int GardenDataManager::getGardenOpenLandNum() const {
    // The map runs in ascending id order, so the first locked plot found has the lowest id.
    for (const auto& [id, land] : lands_) {
        if (land->getState() == SecretGardenLand::Locked) return id;
    }
    return 0;
}

int GardenDataManager::getGardenLandMoney(int id) const { return valueOrEmpty(landPrices_, id); }

void GardenDataManager::saveGardenSynthesis(int modelId, SecretGardenSynthesisTree* tree) { trees_[modelId] = tree; }

SecretGardenSynthesisTree* GardenDataManager::getGardenSynthesisBuildng(int modelId) const {
    return valueOrEmpty(trees_, modelId);
}

SecretGardenSynthesisTree* GardenDataManager::getTouchGardenSynthesisBuilding(const Touch& touch) const {
    for (const auto& [modelId, tree] : trees_) {
        // The touch is taken into each tree's own space, where its rectangle is measured.
        if (tree->getBuildingRect().contains(tree->convertToNodeSpace(touch.location))) return tree;
    }
    return nullptr;
}

BeeModel GardenDataManager::getGardenLandBee(int beeId) const { return valueOrEmpty(beeModels_, beeId); }

// The pointer leads into beeList itself, so it must not be kept across a change of that vector's
// size.
BeeInfo* GardenDataManager::albumEntry(int beeId) {
    const auto found = std::ranges::find(beeList, beeId, &BeeInfo::id);
    return found != beeList.end() ? &*found : nullptr;
}

void GardenDataManager::setBeeInfo(const BeeInfo& caught) {
    BeeInfo* entry = albumEntry(caught.id);
    // A first catch is recorded at any weight; after that only a heavier one counts. With 120 on
    // record, another 120 changes nothing and 121 replaces it.
    if (!entry || (entry->isGet && caught.weightInt <= entry->weightInt)) return;
    entry->isGet = true;
    entry->weightInt = caught.weightInt;
    entry->weightStr = BeeInfo::gramsText(caught.weightInt);
    // Or-ing keeps the cups that earlier catches earned.
    entry->tong |= caught.tong;
    entry->yin |= caught.yin;
    entry->jin |= caught.jin;
}

// Whatever is neither Bronze nor Silver is marked as gold.
void GardenDataManager::setBeeCupInfo(int beeId, int cup) {
    BeeInfo* entry = albumEntry(beeId);
    if (entry)
        (cup == BeeInfo::Bronze ? entry->tongGet : cup == BeeInfo::Silver ? entry->yinGet : entry->jinGet) = true;
}

void GardenDataManager::fixBeeInfo() {
    for (BeeInfo owned : PlayerDataManager::getInstance()->beeList) {
        BeeInfo* entry = albumEntry(owned.id);
        if (!entry) continue;
        owned.isGet = true;
        // The whole entry is overwritten below, so the two flower fields are first carried over
        // from the album. The loop works on a copy, which leaves the player's own list unchanged.
        owned.fower1 = entry->fower1;
        owned.fower2 = entry->fower2;
        *entry = std::move(owned);
    }
}

void GardenDataManager::clearGardenLandData() {
    lands_.clear();
    flowers.clear();
    landPrices_.clear();
}

void GardenDataManager::clearGardenSynthesis() { trees_.clear(); }
