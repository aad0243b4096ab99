// Construction, production queues and the mine.

#include <algorithm>

#include "data/GameRules.h"
#include "map/actions/FarmCodes.h"
#include "server/farm/Actions.h"
#include "social/achievements/AchievementId.h"
#include "trade/shortage/ShortageRules.h"

namespace server {
namespace {

constexpr size_t kMostWaitingItems = 100;  // with the queue, their count travels as a byte
constexpr int kFirstFeed = 1029, kLastFeed = 1033, kFeedPerBatch = 3;
constexpr int kCountedCake = 1070;
constexpr size_t kOresPrepared = 12;

/// The game shows a blast's ores at once, so they are drawn in advance.
struct Mine {
    static constexpr char kName[] = "mine";
    // The front of each list is blasted first, so the order must stay as pushOres last sent it.
    std::map<int, std::vector<int>> oresByTool;
    void fields(Archive& a) { a("oresByTool", oresByTool); }
};

// Relies on the stations' model numbers lying together, from the mine to the garden gate.
bool isStation(int model) { return model >= ModelId::kMine && model <= ModelId::kGardenGate; }

// Callers may use the model's row unchecked once this returns an object.
MapObject* buildingOf(Context& c, int id) {
    MapObject* object = c.farm.object(id);
    return object && ModelId::isBuilding(object->model) && c.tables.model(object->model) ? object : nullptr;
}

// Accepts null, so the result of buildingOf can be passed straight in. A building that is still
// wrapped does not count.
bool isWorkshop(const Context& c, const MapObject* building) {
    return building && !building->wrapped && c.tables.model(building->model)->num("iType") == ShopType::kCrafting;
}

void finishFirst(const Context& c, MapObject& building) {
    // Needs a queue that is not empty. readyAt belongs to the front item, and the next one starts
    // where that ended, not now: if the first ended at 1000 and the next takes 300, readyAt
    // becomes 1300 even when it is already 1200.
    building.finished.push_back(building.queue.front());
    building.queue.erase(building.queue.begin());
    if (!building.queue.empty()) building.readyAt += itemSeconds(c.tables, building.queue.front());
}

// Several items may have ended since the last request. With three items of 300 seconds and the
// first due at 1000, a call at 1400 finishes two and leaves the third due at 1600.
void catchUp(const Context& c, MapObject& building) {
    while (!building.queue.empty() && building.readyAt <= c.now) finishFirst(c, building);
}

// For a request that makes sense only if the game's clock is a moment ahead.
void finishIfNearlyDone(const Context& c, MapObject& building) {
    // Finishes one item at most, by the test of isDue instead of the plain comparison in catchUp.
    if (!building.queue.empty() && c.isDue(building.readyAt)) finishFirst(c, building);
}

void queueProduct(Context& c, int buildingId, int item, Supply supply) {
    MapObject* building = buildingOf(c, buildingId);
    const Row* product = c.tables.item(item);
    // The building must be open, the level high enough, and the item on the list of this model's
    // products.
    if (!isWorkshop(c, building) || !product || product->num("iLevel") > c.farm.level ||
        std::ranges::count(c.tables.model(building->model)->nums("sProducts"), item) == 0) {
        return c.refuse("that is not made here");
    }
    // Comes first, because it frees slots and may empty the queue, which decides below whether a
    // new item starts now.
    catchUp(c, *building);
    if (std::ssize(building->queue) >= building->slots) finishIfNearlyDone(c, *building);
    // Finished items that nobody collects are limited too, so a workshop with free slots can still
    // refuse.
    if (std::ssize(building->queue) >= building->slots || building->finished.size() >= kMostWaitingItems) {
        return c.refuse("the queue is full");
    }
    if (!useGoods(c, product->goods("ingredients"), supply)) return c.refuse("ingredients are missing");
    // Only an item that enters an empty queue sets the timer, so this must come before the push.
    // Later items wait, and finishFirst adds their time when their turn comes.
    if (building->queue.empty()) building->readyAt = c.now + product->seconds("iDuration");
    building->queue.push_back(item);
    if (item == kCountedCake && supply == Supply::Stock) c.achieve(AchievementId::CraftsStarted);
}

void unwrap(Context& c, MapObject& building) {
    // Refuses both a building that is already open and one whose construction is still running.
    if (!building.wrapped || !c.isDue(building.readyAt)) return c.refuse("no finished building to open");
    building.wrapped = false;
    // State 1 marks a station as open: blast needs it for the mine, and buildStation refuses to
    // build the station again.
    building.state = 1;
    if (building.model != ModelId::kGardenGate) c.addExp(c.tables.model(building.model)->num("iExp"));
}

void collect(Context& c, Buffer& in) {
    const int id = in.readInt();
    MapObject* building = buildingOf(c, id);
    if (!building) return c.refuse("no such building");
    // The same message opens a new building or takes a product, depending on whether the building
    // is wrapped.
    if (building->wrapped) return unwrap(c, *building);
    catchUp(c, *building);
    if (building->finished.empty()) finishIfNearlyDone(c, *building);
    if (building->finished.empty()) return c.refuse("nothing is finished");

    // The oldest item leaves first, the same order in which describe lists them.
    const int item = building->finished.front();
    building->finished.erase(building->finished.begin());
    // Items 1029 to 1033 come three to a batch, anything else singly.
    const int count = item >= kFirstFeed && item <= kLastFeed ? kFeedPerBatch : 1;
    if (!harvest(c, {item, count}, Source::Building, id)) c.refuse("the warehouse is full");
}

void addSlot(Context& c, Buffer& in) {
    MapObject* building = buildingOf(c, in.readInt());
    if (!isWorkshop(c, building) || building->slots >= kMostQueueSlots) return c.refuse("no slot can be added");
    // The price grows with the slots already there: the step from 3 to 4 slots costs 3 times
    // kDiamondsPerQueueSlot.
    if (!c.pay(MoneyType::kDiamonds, kDiamondsPerQueueSlot * building->slots++)) c.refuse("no diamonds for a slot");
}

void hurry(Context& c, int buildingId) {
    MapObject* building = buildingOf(c, buildingId);
    if (!building) return c.refuse("no such building");
    // Without this the player could pay for an item that is already done. If it empties the queue,
    // the request ends below without a charge or a refusal.
    catchUp(c, *building);
    if (!building->wrapped && building->queue.empty()) return;
    // During construction the building's own model stands for the awaited item and sets the price.
    const int awaited = building->wrapped ? building->model : building->queue.front();
    if (!payToFinish(c, building->readyAt, awaited)) c.refuse("no diamonds to hurry");
}

void buildStation(Context& c, Buffer& in) {
    MapObject* station = buildingOf(c, in.readInt());
    // A state above 0 is a station already open, and wrapped is one under construction.
    if (!station || !isStation(station->model) || station->state > 0 || station->wrapped) {
        return c.refuse("no station to build");
    }
    const Row& row = *c.tables.model(station->model);
    // The level is tested first, so a player below it is not charged.
    if (row.num("iLevel") > c.farm.level || !c.pay(MoneyType::kCoins, row.num("iPrice1"))) {
        return c.refuse("cannot afford the station");
    }
    // From here the station is like a bought workshop under construction: hurry can shorten the
    // wait, and unwrap opens it.
    station->wrapped = true;
    station->readyAt = c.now + row.seconds("iDuration");
}

void openStation(Context& c, Buffer& in) {
    MapObject* station = buildingOf(c, in.readInt());
    // Unlike collect, this never hands out a product.
    station ? unwrap(c, *station) : c.refuse("no such station");
}

void pushOres(Context& c) {
    std::vector<int> kinds;
    for (const Row& item : c.tables.rows(TableName::kItems)) {
        if (item.num("iSource") == ModelId::kMine) kinds.push_back(item.id());
    }
    Message message(MessageId::MineItems);
    for (const int tool : ItemId::kMineTools) {
        // Ores left from earlier draws keep their places and only the gap is filled, so a blast
        // yields what the game was told.
        std::vector<int>& ores = c.farm.part<Mine>().oresByTool[tool];
        // The lower of two draws: the later an ore stands in the table, the rarer it is.
        while (!kinds.empty() && ores.size() < kOresPrepared) {
            // The lower item id wins. With three kinds and even draws, the lowest comes up 5 times
            // in 9, the middle one 3 times and the highest once.
            ores.push_back(std::min(c.world.pick(kinds), c.world.pick(kinds)));
        }
        message.add(tool, static_cast<int>(ores.size()));
        for (const int ore : ores) message.add(ore);
    }
    c.send(message);
}

void blast(Context& c, int tool, Supply supply) {
    MapObject* mine = c.farm.objectOfModel(ModelId::kMine);
    // Tools that yield no ores are turned away before the lookup below, which would otherwise
    // create a list for their number.
    if (!mine || mine->state == 0 || rules::oresPerBlast(tool) == 0) return c.refuse("nothing to blast");
    std::vector<int>& ores = c.farm.part<Mine>().oresByTool[tool];
    const int count = rules::oresPerBlast(tool);
    // Tested before the tool is used up. It also keeps the range of count ores below within the
    // list.
    if (std::ssize(ores) < count || mine->finished.size() >= kMostWaitingItems) return c.refuse("the mine is spent");
    if (!useGoods(c, {{tool, 1}}, supply)) return c.refuse("no tool for the mine");
    // The ores wait in the mine like finished products, and collect hands them out one by one.
    // They must be copied before they are erased.
    mine->finished.insert(mine->finished.end(), ores.begin(), ores.begin() + count);
    ores.erase(ores.begin(), ores.begin() + count);
    c.achieve(AchievementId::ItemsMined, count);
    // Refills the list to twelve and tells the game the new order for the next blast.
    pushOres(c);
}

// The game knows one list and the end of its first item, and works out by itself what is finished.
BufferIO describe(const Context& c, int id, const MapObject& building) {
    // A building under construction appears as a list with its own model as the one item.
    // Otherwise the finished items come first and the queue follows.
    std::vector<int> items = building.wrapped ? std::vector{building.model} : building.finished;
    items.insert(items.end(), building.queue.begin(), building.queue.end());
    const bool idle = building.queue.empty() && !building.wrapped;
    // With nothing in progress, any end in the past will do for the last finished item.
    int firstEnd = idle ? c.now - 2 : building.readyAt;
    // Walks back from the item in progress to the first in the list. With A finished, B of 300
    // seconds in progress until 1300 and C waiting, only B's time is taken off, and A's end comes
    // out as 1000. In an idle building the size limit stops the walk at the last item.
    for (size_t i = 1; i <= building.finished.size() && i < items.size(); ++i) {
        firstEnd -= itemSeconds(c.tables, items[i]);
    }
    BufferIO entry;
    entry.add(id, Byte{building.slots}, Byte{static_cast<int>(items.size())});
    for (const int item : items) entry.add(item);
    return entry.add(firstEnd, Byte{0}, 0);
}

void pushProduction(Context& c, Farm& shown) {
    ListPush list(c, MessageId::Production);
    for (const auto& [id, object] : shown.objects) {
        const Row* row = ModelId::isBuilding(object.model) ? c.tables.model(object.model) : nullptr;
        // Workshops are listed even when idle. Other buildings appear only under construction or
        // with something to collect, like the mine after a blast. There is no catchUp here: an
        // overdue queue goes out with its past end.
        if (row && (row->num("iType") == ShopType::kCrafting || object.wrapped || !object.finished.empty())) {
            list.add(describe(c, id, object));
        }
    }
}

}  // namespace

void addCrafting(Registry& registry) {
    registry.onEnterFarm(pushProduction);
    registry.onLogin(pushOres);
    registry.on(MessageId::QueueProduct, [](Context& c, Buffer& in) {
        // Read in a statement of its own, because C++ does not fix the order in which the
        // arguments of one call are evaluated.
        const int buildingId = in.readInt();
        queueProduct(c, buildingId, in.readInt(), Supply::Stock);
    });
    registry.onShortage(ShortageKind::Craft,
                        [](Context& c, int id, int item) { queueProduct(c, id, item, Supply::Diamonds); });
    registry.on(MessageId::CollectProduct, collect);
    registry.on(MessageId::AddQueueSlot, addSlot);
    registry.onSpeedUp(SpeedUpKind::kBuilding, hurry);
    registry.on(MessageId::BuildStation, buildStation);
    registry.on(MessageId::OpenStation, openStation);
    registry.on(MessageId::BlastMine, [](Context& c, Buffer& in) { blast(c, in.readInt(), Supply::Stock); });
    // The tool arrives in the place of the item; the building's id is not needed, as blast finds
    // the mine by its model.
    registry.onShortage(ShortageKind::Mine, [](Context& c, int, int tool) { blast(c, tool, Supply::Diamonds); });
}

}  // namespace server
