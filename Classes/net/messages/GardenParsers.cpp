/*
 * Reads the secret garden's messages and hands their contents to the garden's map layer, to
 * GardenDataManager or to the player's record. Plots and buildings go to the layer, which may be
 * absent, so their parsers look it up once and test it for each record. Flowers and a newly sown
 * plot go through GardenDataManager instead. Bees on plots are built from three ints by
 * BeeInfo::caught.
 */
#include "data/LayerManager.h"
#include "garden/BeeInfo.h"
#include "garden/GardenDataManager.h"
#include "garden/SecretGardenLand.h"
#include "garden/SecretGardenMapLayer.h"
#include "net/messages/Handlers.h"
#include "net/messages/SocketSendReturnController.h"

using namespace messages;

namespace {

// Asks for the existing LayerManager, so a message that arrives without one gets null instead.
// Callers must test the result, and they don't own the layer.
SecretGardenMapLayer* gardenLayer() {
    LayerManager* layers = LayerManager::existing();
    return layers ? layers->secretGardenMapLayer.get() : nullptr;
}

BeeInfo readCatch(Buffer& in) {
    // The first two ints are named because C++ leaves the order in which arguments are evaluated
    // open. The last read can stay in the call, since the others are done by then.
    const int beeId = in.readInt();
    const int milligrams = in.readInt();
    return BeeInfo::caught(beeId, milligrams, in.readInt());
}

}  // namespace

void SocketSendReturnController::receiveSecretGardenStoreHouseInfo(Buffer& in) {
    player().flowerMaxNum = in.readInt();
    const int count = in.readInt();
    logLine("SocketSendReturnController::receiveSecretGardenStoreHouseInfo  len:%d", count);
    in.readEntries(count, [&in] {
        // Read ahead of the call for the same reason as in readCatch: the flower's id comes before
        // its count.
        const int flower = in.readInt();
        GardenDataManager::getInstance()->storeHouseSave(flower, in.readShort());
    });
}

// Without the garden's layer the lists are still read whole; only their use is skipped.
void SocketSendReturnController::receiveSecretGardenLandInfo(Buffer& in) {
    SecretGardenMapLayer* garden = gardenLayer();
    in.readEntries(in.readInt(), [&] {
        const int plotId = in.readInt();
        const int state = in.readInt();
        const int time = in.readInt();
        const BeeInfo bee = readCatch(in);
        logLine("beeID:%d", plotId);
        if (garden) garden->initGardenLand(plotId, state, time, bee.id, bee);
    });
}

// Reads the same three bee fields as readCatch, but keeps the weight and cup code apart to log
// them. A plot that isn't found is noticed only after the log lines, and then nothing is changed.
void SocketSendReturnController::receiveSecretGardenCropLand(Buffer& in) {
    SecretGardenLand* plot = GardenDataManager::getInstance()->getGardenLand(in.readInt());
    const int beeId = in.readInt();
    const int milligrams = in.readInt();
    const int cupCode = in.readInt();
    logLine("receiveSecretGardenCropLand  beeWeight:%d", milligrams);
    logLine("receiveSecretGardenCropLand  beeCup:%d", cupCode);
    const BeeInfo bee = BeeInfo::caught(beeId, milligrams, cupCode);
    if (!plot) return;
    plot->cropLandSetBeeModelId(bee.id);
    plot->setCropBeeInfo(bee);
}

void SocketSendReturnController::receiveSecretGardenBuilding(Buffer& in) {
    SecretGardenMapLayer* garden = gardenLayer();
    const int count = in.readInt();
    logLine("SocketSendReturnController::receiveSecretGardenBuilding %d", count);
    in.readEntries(count, [&] {
        const int model = in.readInt();
        const int slots = in.readInt();
        const int endTime = in.readInt();
        const int items = in.readInt();
        logLine("buildingCreateLen:%d", items);
        // Read even without a garden layer: the list's length varies, and the next record starts
        // right behind it.
        const std::vector<int> ids = readInts(in, items);
        if (garden) garden->initGardenSynthesis(model, slots, endTime, ids);
    });
    // Called once after the last building, and also when the list is empty, so the layer learns
    // that the message is complete.
    if (garden) garden->socketReceiveOverInit();
}
