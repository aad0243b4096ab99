/*
 * Applies the server's messages about things on the map: placed objects, crops, production,
 * animals, trees and items found there. receiveMapInfo hands the placed objects to the building
 * layer, and the lists for crops, production, animals and trees then fill in details of objects
 * found by unique id. Those objects must therefore exist before their details arrive. Fields have
 * no names in the messages, so a record's reads must keep both their order and their number.
 */
#include <climits>

#include "analytics/Analytics.h"
#include "component/CommonTools.h"
#include "data/LayerManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "map/actions/OperateDataController.h"
#include "map/animals/AnimalBase.h"
#include "map/animals/AnimalHouse.h"
#include "map/layers/BuildingLayer.h"
#include "map/objects/BuildingServerData.h"
#include "map/objects/Decoration.h"
#include "map/objects/FruitTree.h"
#include "map/objects/Land.h"
#include "map/objects/SynthetiseBuliding.h"
#include "map/pets/Pet.h"
#include "map/pets/PetHouse.h"
#include "net/messages/Handlers.h"
#include "net/messages/SocketSendReturnController.h"

using namespace messages;

namespace {

// In seconds. With 2 left the construction is resumed; with 1, or with the end already past, it
// goes straight to establishOverWaitStart.
constexpr int kShortestConstruction = 2;
// The message gives no count of its own for the tools, so this number fixes how many entries are
// read.
constexpr int kMineTools = 3;
constexpr int kDecorationType = 5;  // the table row's "iType" of a decoration
constexpr float kSpecialItemDelay = 0.5f;

// Where a special item was found.
enum class Source { Plot = 1, Animal = 2, Building = 3, Tree = 4 };

BuildingServerData readMapObject(Buffer& in) {
    BuildingServerData record;
    record.onlyId = in.readInt();
    // The cast brings back ids above 32767, which a signed short can't hold: -25536 becomes 40000.
    record.modelId = static_cast<uint16_t>(in.readShort());
    record.column = in.readByte();
    record.row = in.readByte();
    record.direction = in.readByte();
    record.state = in.readByte();
    return record;
}

void resumeProduction(SynthetiseBuliding& building, const std::vector<int>& items, int endTime) {
    // A queue holding nothing but the building's own model id stands for the building still under
    // construction. For a building of model 300 that is {300}; {300, 12} or an empty list is
    // treated as ordinary production.
    if (items == std::vector{building.getModelId()}) {
        const auto secondsLeft = static_cast<int>(Tools::getSystemTimeDifference(endTime));
        if (secondsLeft < kShortestConstruction) return building.establishOverWaitStart();
        return building.startEstablishBuilding(secondsLeft);
    }
    for (const int item : items) building.addCreateItemModelID(item);
    // An end time of 100 gives 99, while 0 and -5 both give 0. This also runs with an empty queue.
    building.openTime(std::max(endTime, 1) - 1);  // no end time before the epoch, nor one that wraps round
}

// All six fields are read before any lookup, so a missing house only loses this one animal and the
// next record still starts in the right place.
void readAnimal(Buffer& in) {
    const int id = in.readInt();
    const int houseId = in.readInt();
    const int model = in.readInt();
    const int time = in.readInt();
    const bool lunchBoxFull = in.readInt() != 0;
    const std::string cell = in.readUTF();
    if (!ModelId::isPet(model)) {
        if (auto* house = mapObject<AnimalHouse>(houseId)) house->addAnimal(id, model, time, true);
        return;
    }
    auto* house = mapObject<PetHouse>(houseId);
    if (!house) return;
    // The two parts of the cell are passed in reverse: "4,7" hands over 7 and then 4. When no pet
    // comes back, the timer is skipped but the lunch box is still set.
    if (Pet* pet = house->addPet(id, model, numberAt(cell, 1), numberAt(cell, 0))) {
        // A time of 0 means the pet is ready for harvest; any other value starts its hunger timer.
        time == 0 ? pet->setPetIsHarvest() : pet->setPetHungerTimer(time);
    }
    house->addPetLunchBox(id, lunchBoxFull);
}

// Gives the middle of the object in world coordinates, so for a size of 80 by 60 the local point
// (40, 30) is converted. An object that isn't found, or an unknown source, gives the point (0, 0).
Point screenPointOf(Source source, int onlyId) {
    auto* map = MapDataManager::getInstance();
    if (source == Source::Animal) {
        // The id may belong to a farm animal or to a pet, and the pets are searched only when no
        // animal has it.
        Node* animal = map->getAnimalBase(onlyId);
        if (!animal) animal = map->getPet(onlyId);
        if (!animal) return {};
        const Size size = animal->getContentSize();
        return animal->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    BuildingBase* building = map->getMapMaterial(onlyId);
    // The source is cast from a plain int of the message, so it can lie outside the four named
    // values.
    if (!building || source < Source::Plot || source > Source::Tree) return {};
    const Rect bounds = building->getBuildingRect();
    return building->convertToWorldSpace({bounds.size.width / 2, bounds.size.height / 2});
}

}  // namespace

void SocketSendReturnController::receiveMapInfo(Buffer& in) {
    BuildingLayer* buildings = LayerManager::buildings();
    int scores = 0;
    // The scores are summed even without a building layer, and a decoration with no row in the
    // table adds nothing.
    for (const BuildingServerData& record : readList(in, in.readInt(), readMapObject)) {
        if (buildings) buildings->addChildBuilding(record);
        if (!ModelId::isDecoration(record.modelId)) continue;
        const ConfigFileModel* decoration = Tools::seekConfigModel(TableName::kDecorations, record.modelId);
        if (decoration) scores += decoration->score;
    }
    // Added to the value already held, not put in its place.
    player().decorationValue += scores;
    logLine("decorationValue:%d  add:%d", player().decorationValue, scores);
    emit(events::kDecorationChange);
}

void SocketSendReturnController::receiveSaveBuilding(Buffer& in) {
    const int onlyId = in.readInt();
    const int storedCount = in.readInt();
    auto* building = mapObject<BuildingBase>(onlyId);
    if (!building) return;
    const ConfigFileModel* row = building->getBuildingConfigModel();
    auto* decoration = dynamic_cast<Decoration*>(building);
    // Both the table's type and the class must match before the decoration's own callback runs.
    if (row && row->type == kDecorationType && decoration) decoration->decirationSaveCallBack();
    if (GameUILayer* hud = LayerManager::hud()) hud->saveBuildingEffect(building->getModelId(), onlyId);
    CommonTools::setItemNum(building->getModelId(), storedCount);
    // Comes last, because the steps above still use the building, which is taken off the map here.
    MapDataManager::getInstance()->removeMapMaterial(onlyId);
}

void SocketSendReturnController::receiveLandCreateList(Buffer& in) {
    in.readEntries(in.readInt(), [&in] {
        // A plot that isn't found still has its crop and time read, which keeps the following
        // records aligned.
        auto* land = mapObject<Land>(in.readInt());
        const int crop = in.readShort();
        const int ripeTime = in.readInt();
        if (land) land->addCrop(crop, ripeTime);
    });
}

void SocketSendReturnController::receiveProduceBuildingCreateList(Buffer& in) {
    // Both the count and the bytes left limit the loop. A building that isn't found ends the whole
    // list, as the rest of its record has not been read.
    for (int count = in.readInt(); count > 0 && in.bytesAvailable(); --count) {
        auto* building = mapObject<SynthetiseBuliding>(in.readInt());
        if (!building) return;
        building->openBoxNum = in.readByte();
        logLine("bulding->openBoxNum:%d", building->openBoxNum);
        const std::vector<int> items = readInts(in, in.readByte());
        resumeProduction(*building, items, in.readInt());
        // The level comes before the time in the message, though it is passed second, so it needs
        // a variable.
        const int level = in.readByte();
        building->setBuildingLvAndUpLvTime(in.readInt(), level);
    }
}

void SocketSendReturnController::receiveAnimalCreateList(Buffer& in) {
    in.readEntries(in.readInt(), [&in] { readAnimal(in); });
}

void SocketSendReturnController::receiveFruitTreeList(Buffer& in) {
    in.readEntries(in.readInt(), [&in] {
        auto* tree = mapObject<FruitTree>(in.readInt());
        const int endTime = in.readInt();
        const int stage = in.readInt();
        const int fruitsLeft = in.readInt();
        const int helpState = in.readInt();
        const int helperHead = leadingInt(in.readUTF());
        if (tree) tree->setFuriteTreeInfo(endTime, stage, fruitsLeft, helpState, helperHead);
    });
}

void SocketSendReturnController::receiveQuickSuccess(Buffer& in) {
    const int onlyId = in.readInt();
    const int kind = in.readByte();
    // Nothing but the log uses these values. The last read sits among the log's arguments, which
    // is harmless to the order because the two before it are already done.
    logLine("socket receive SocketSendReturnController::receiveQuickSuccess OnlyID:%d   type:%d    diamonds:%d", onlyId,
            kind, in.readInt());
}

void SocketSendReturnController::receiveGetThereSpecialItem(Buffer& in) {
    const int item = in.readInt();
    const int source = in.readInt();
    // Source and id are both needed: the id is looked up among animals and pets or among map
    // objects, depending on the source.
    const Point from = screenPointOf(static_cast<Source>(source), in.readInt());
    // The item is given only if it is known and the layers exist, but the event below is reported
    // in either case.
    if (Tools::getItem(item) && LayerManager::existing()) {
        OperateDataController::getInstance()->playerIncreaseItem(item, 1, from, kSpecialItemDelay, false);
    }
    analytics::onEvent("obtain_material",
                       {{"material_name", std::to_string(item)}, {"material_resource", std::to_string(source)}});
}

void SocketSendReturnController::receivePlayerRewardBox(Buffer& in) {
    // The braces keep the reads in message order. The box then goes to the player's own slot when
    // its key is 0, and otherwise to the slot for a visited farm.
    const PlayerRewardBoxData box{in.readInt(), in.readInt(), in.readInt(), in.readInt(), in.readByte(), true};
    const int now = Tools::getServerTimer();
    // The difference is taken in 64 bits and clamped for the log: -1000000000 minus 1700000000 is
    // -2700000000, which doesn't fit an int and is logged as INT_MIN.
    logLine("SocketSendReturnController::receivePlayerRewardBox :type:%d %d       :%d       :%d", box.key,
            static_cast<int>(std::clamp<int64_t>(int64_t{box.appearTime} - now, INT_MIN, INT_MAX)), box.appearTime,
            now);
    (box.key == 0 ? player().ownRewardBox : player().visitedRewardBox) = box;
}

void SocketSendReturnController::receiveSaveMineItem(Buffer& in) {
    in.readEntries(kMineTools, [&in] {
        const int tool = in.readInt();
        // Replaces the tool's queue as a whole, so a count of 0 empties it.
        player().mineItemQueue[tool] = readInts(in, in.readInt());
    });
}

// Only steps over the body; the tree and the stores are not changed here.
void SocketSendReturnController::receiveFruitTreeHarvestResult(Buffer& in) { in.skipInts(3); }
