/*
 * Creates the warehouse's store when first asked for and drops it, together with the player's
 * goods map entries, on cleaning; a later getInstance call builds a new one.
 */
#include "trade/storage/GameDataGoods.h"

#include "data/PlayerDataManager.h"

namespace {
std::unique_ptr<GameDataGoods> instance;
}  // namespace

GameDataGoods* GameDataGoods::getInstance() {
    if (!instance) {
        auto* player = PlayerDataManager::getInstance();
        instance = std::make_unique<GameDataGoods>(player->goodsMap, player->goodsMaxNum);
    }
    return instance.get();
}

void GameDataGoods::cleanGameDataGoods() {
    PlayerDataManager::getInstance()->goodsMap.clear();
    instance.reset();
}
