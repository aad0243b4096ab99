/*
 * Creates the barn's store on first use from the player's crop map and limit. Cleaning empties
 * that map and destroys the store, so pointers from getInstance must not outlive it.
 */
#include "trade/storage/GameDataCrops.h"

#include "data/PlayerDataManager.h"

namespace {
std::unique_ptr<GameDataCrops> instance;
}  // namespace

GameDataCrops* GameDataCrops::getInstance() {
    if (!instance) {
        auto* player = PlayerDataManager::getInstance();
        instance = std::make_unique<GameDataCrops>(player->cropsMap, player->maxCropNum);
    }
    return instance.get();
}

void GameDataCrops::cleanGameDataCrops() {
    PlayerDataManager::getInstance()->cropsMap.clear();
    instance.reset();
}
