#include "data/LayerManager.h"
#include "garden/BeeInfo.h"
#include "garden/GardenDataManager.h"
#include "garden/SecretGardenLand.h"
#include "garden/SecretGardenMapLayer.h"
#include "net/messages/Handlers.h"
#include "net/messages/SocketSendReturnController.h"

using namespace messages;

namespace {

SecretGardenMapLayer* gardenLayer() {
    LayerManager* layers = LayerManager::existing();
    return layers ? layers->secretGardenMapLayer.get() : nullptr;
}

BeeInfo readCatch(Buffer& in) {
    const int beeId = in.readInt();
    const int milligrams = in.readInt();
    return BeeInfo::caught(beeId, milligrams, in.readInt());
}

}  // namespace

void SocketSendReturnController::receiveSecretGardenStoreHouseInfo(Buffer& in) {
    player().flowerMaxNum = in.readInt();
    in.readEntries(in.readInt(), [&in] {
        const int flower = in.readInt();
        GardenDataManager::getInstance()->storeHouseSave(flower, in.readShort());
    });
}

void SocketSendReturnController::receiveSecretGardenLandInfo(Buffer& in) {
    SecretGardenMapLayer* garden = gardenLayer();
    if (!garden) return;
    in.readEntries(in.readInt(), [&] {
        const int plotId = in.readInt();
        const int state = in.readInt();
        const int time = in.readInt();
        const BeeInfo bee = readCatch(in);
        garden->initGardenLand(plotId, state, time, bee.id, bee);
    });
}

void SocketSendReturnController::receiveSecretGardenCropLand(Buffer& in) {
    SecretGardenLand* plot = GardenDataManager::getInstance()->getGardenLand(in.readInt());
    if (!plot) return;
    const BeeInfo bee = readCatch(in);
    plot->cropLandSetBeeModelId(bee.id);
    plot->setCropBeeInfo(bee);
}

void SocketSendReturnController::receiveSecretGardenBuilding(Buffer& in) {
    SecretGardenMapLayer* garden = gardenLayer();
    if (!garden) return;
    in.readEntries(in.readInt(), [&] {
        const int model = in.readInt();
        const int slots = in.readInt();
        const int endTime = in.readInt();
        garden->initGardenSynthesis(model, slots, endTime, readInts(in, in.readInt()));
    });
    garden->socketReceiveOverInit();
}
