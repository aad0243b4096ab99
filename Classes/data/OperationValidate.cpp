/*
 * Compares the loaded farm's owner id with the player's id to tell whose farm is showing.
 */
#include "data/OperationValidate.h"

#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"

OperationValidate* OperationValidate::getInstance() {
    static OperationValidate instance;
    return &instance;
}

bool OperationValidate::validataNowSceneMe() {
    return MapDataManager::getInstance()->ownerId == PlayerDataManager::getInstance()->playerId;
}
