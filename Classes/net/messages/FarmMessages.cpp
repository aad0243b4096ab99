// The map, what grows and is made on it, the stores and the secret garden.

#include "data/LayerManager.h"
#include "garden/BeeInfo.h"
#include "garden/GardenDataManager.h"
#include "map/layers/BuildingLayer.h"
#include "net/messages/Handlers.h"
#include "net/messages/SocketSendReturnController.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"
#include "trade/storage/StorageRules.h"

namespace messages {
namespace {

constexpr int kAreaOpened = 4;

// A flat list of ids and counts, the last pair first: of two pairs for one item, the earlier holds.
std::vector<int> readStore(Buffer& in) {
    // Inserting each pair at the front turns the order round: (5,2) then (7,1) in the message
    // gives {7, 1, 5, 2}. The braces fix the order of the two reads, so the id is taken before the
    // count.
    std::vector<int> pairs;
    in.readEntries(in.readInt(), [&] { pairs.insert(pairs.begin(), {in.readInt(), in.readShort()}); });
    return pairs;
}

// Opens the border only for state 4 and an area from 1 to kExpansionAreas. Another state is
// logged; an area out of range, or a missing building layer, is passed over silently.
void onExpandLand(Buffer& in) {
    const int area = in.readInt();
    const int state = in.readInt();
    if (state != kAreaOpened) return logLine("kuodi is error stat = %d", state);
    BuildingLayer* buildings = LayerManager::buildings();
    if (buildings && area >= 1 && area <= grid::kExpansionAreas) buildings->openBorder(area);
}

void onStoredBuildings(Buffer& in) {
    // Cleared first because the message replaces the whole record: a model it leaves out no longer
    // counts as stored, and for a model named twice the later count holds.
    player().storeBuildingNum.clear();
    for (const auto& [model, count] : readItems(in, in.readInt())) {
        logLine("ssssssssxxxxxdddd  id = %d  num = %d", model, count);
        player().storeBuildingNum[model] = count;
    }
}

void onUpgradeStore(Buffer& in) {
    const auto store = static_cast<UpgradedStore>(in.readByte());
    // Any result but 1 ends here, before a capacity is read, and the limits stay as they were. The
    // capacity is the new limit itself, not an increase.
    if (in.readByte() != 1) return;
    const int capacity = in.readInt();
    if (store == UpgradedStore::Barn) player().maxCropNum = capacity;
    if (store == UpgradedStore::Warehouse) player().goodsMaxNum = capacity;
    if (store == UpgradedStore::Flowers) player().flowerMaxNum = capacity;
}

void onBuyUpgradeTool(Buffer& in) {
    const int tool = in.readInt();
    const int count = in.readInt();
    in.skipInts(1);
    // The goods are updated before the event goes out, so its listeners come after the new stock.
    // The event carries tool and count as one text, such as "12,3".
    GameDataGoods::getInstance()->updateGoods(readStore(in));
    emit(events::kBuyContainerToolsOver, format("%d,%d", tool, count));
}

BeeInfo readOwnedBee(Buffer& in) {
    BeeInfo bee;
    bee.id = in.readInt();
    bee.weightInt = in.readInt();
    bee.weightStr = BeeInfo::gramsText(bee.weightInt);
    const std::string cups = in.readUTF();
    size_t index = 0;
    // The pointers stand in the order of the pieces: "1,0,0,1,0,0" sets tong and tongGet and
    // clears the other four. Pieces missing at the end leave their flags false, because numberAt
    // gives 0 for them.
    for (bool* flag : {&bee.tong, &bee.yin, &bee.jin, &bee.tongGet, &bee.yinGet, &bee.jinGet}) {
        *flag = numberAt(cups, index++) != 0;
    }
    return bee;
}

void onBees(Buffer& in) {
    for (const BeeInfo& bee : readList(in, in.readInt(), readOwnedBee)) {
        // A bee already known is dropped and added again at the end, so a received id is never
        // held twice. Bees that the message does not name stay in the list.
        std::erase_if(player().beeList, [&bee](const BeeInfo& earlier) { return earlier.id == bee.id; });
        player().beeList.push_back(bee);
    }
    // Runs once, after the whole message has been merged into the list.
    GardenDataManager::getInstance()->fixBeeInfo();
}

}  // namespace

Table farm() {
    using Parser = SocketSendReturnController;
    // The table holds plain function pointers, so a lambda here can't capture anything.
    return {
        {MessageId::Barn, [](Buffer& in) { GameDataCrops::getInstance()->updateCrops(readStore(in)); }},
        {MessageId::Warehouse, [](Buffer& in) { GameDataGoods::getInstance()->updateGoods(readStore(in)); }},
        {MessageId::MapObjects, Parser::receiveMapInfo},
        {MessageId::StoreBuilding, Parser::receiveSaveBuilding},
        {MessageId::ExpandLand, onExpandLand},
        {MessageId::Crops, Parser::receiveLandCreateList},
        {MessageId::Production, Parser::receiveProduceBuildingCreateList},
        {MessageId::Animals, Parser::receiveAnimalCreateList},
        {MessageId::FruitTrees, Parser::receiveFruitTreeList},
        {MessageId::StoredBuildings, onStoredBuildings},
        {MessageId::MineItems, Parser::receiveSaveMineItem},
        {MessageId::FlowerStore, Parser::receiveSecretGardenStoreHouseInfo},
        {MessageId::GardenPlots, Parser::receiveSecretGardenLandInfo},
        {MessageId::SowGardenPlot, Parser::receiveSecretGardenCropLand},
        {MessageId::GardenBuildings, Parser::receiveSecretGardenBuilding},
        {MessageId::SpeedUp, Parser::receiveQuickSuccess},
        {MessageId::UpgradeStore, onUpgradeStore},
        {MessageId::SpecialItem, Parser::receiveGetThereSpecialItem},
        {MessageId::BuyUpgradeTool, onBuyUpgradeTool},
        {MessageId::Bees, onBees},
        {MessageId::PickFruit, Parser::receiveFruitTreeHarvestResult},
        {MessageId::BuyBuilding, Parser::receiveBuyMapBuilding},
        {MessageId::AddQueueSlot, Parser::receiveIncreaseBuildingBox},
        {MessageId::SingleProduction, Parser::receiveSingleProduceBuildingCreateList},
        {MessageId::BuyAnimal, Parser::receiveBuyAnimalResult},
        {MessageId::RemoveObstacle, Parser::receiveRemoveObstaclesResult},
        {MessageId::BuyMissingGoods, Parser::receiveBuyResoureceLackResult},
    };
}

}  // namespace messages
