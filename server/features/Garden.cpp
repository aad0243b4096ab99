// The secret garden: flower beds that draw bees, the flower tree, the flower store and the bee album.
#include <algorithm>

#include "data/GameRules.h"
#include "map/actions/FarmCodes.h"
#include "server/core/Context.h"
#include "server/core/Registry.h"
#include "server/farm/Actions.h"
#include "trade/shortage/ShortageRules.h"

namespace server {
namespace {

constexpr char kBeds[] = "sys_garden_field_money.txt";
constexpr char kBees[] = "sys_garden_bee.txt";
constexpr char kAlbum[] = "sys_beeinfo.txt";
constexpr int kHoney = 1104;
constexpr int kRestSeconds = 1800;
// The order matters: a state above kOpen is read as a flower, so flower ids must be greater than
// 1.
constexpr int kLocked = -1, kResting = 0, kOpen = 1;  // a bed's state above 1 is the flower that grows on it
constexpr int kFirstSlots = 2;
// Bounds the flowers left uncollected on the tree; once it is reached nothing more can be queued.
constexpr size_t kMostWaitingItems = 100;
enum Cup { kBronze, kSilver, kGold };
// Indexed by Cup, so bronze pays 1, silver 2 and gold 3 diamonds.
constexpr int kCupDiamonds[] = {1, 2, 3};
const std::vector<Goods> kFirstFlowers{{3001, 2}};

// Outside a rest the time is 0, and the bee, weight and cup have a meaning only while a flower
// stands on the bed. Each change of state assigns a whole new bed, which clears what the last one
// left.
struct Bed {
    int state = kLocked;
    int time = 0;  // while resting, when it opens again
    int bee = 0;   // the bee that the flower has drawn, with its weight in milligrams and its cup
    int weight = 0;
    int cup = 0;
    void fields(Archive& a) { a("state", state)("time", time)("bee", bee)("weight", weight)("cup", cup); }
};

struct Tree {
    int slots = kFirstSlots;
    // Has a meaning only while the queue holds something; the flowers behind the first have no end
    // time of their own until they move up.
    int readyAt = 0;  // of the first in the queue
    std::vector<int> queue;
    // Oldest first, the order in which they are collected.
    std::vector<int> finished;
    void fields(Archive& a) { a("slots", slots)("readyAt", readyAt)("queue", queue)("finished", finished); }
};

/// The heaviest catch of a bee, its cups and the cups whose diamonds were taken.
struct OwnedBee {
    int weight = 0;
    // Both arrays are indexed by Cup, so a cup can be won and not yet claimed.
    std::array<bool, 3> won{};
    std::array<bool, 3> claimed{};
    void fields(Archive& a) { a("weight", weight)("won", won)("claimed", claimed); }
};

struct Garden {
    static constexpr char kName[] = "garden";
    // Kept in order of id, which openBed uses to find the next bed to sell.
    std::map<int, Bed> beds;  // by bed id
    Tree tree;
    std::map<int, OwnedBee> bees;  // by bee id
    void fields(Archive& a) { a("beds", beds)("tree", tree)("bees", bees); }
};

/// The garden, its beds laid out from the table the first time.
Garden& gardenOf(Context& c) {
    Garden& garden = c.farm.part<Garden>();
    if (garden.beds.empty()) {
        for (const Row& row : c.tables.rows(kBeds)) {
            // Beds that cost nothing are open from the start; the others must be bought in turn.
            garden.beds[row.num("fieldid")].state = row.num("cost") == 0 ? kOpen : kLocked;
        }
        c.give(kFirstFlowers);  // for the guide's first sowing
    }
    // No timer wakes a bed: rests that are over end here, whenever the garden is used. Code that
    // reads a bed's state should therefore come through this function or bedOf.
    for (auto& [id, bed] : garden.beds) {
        if (bed.state == kResting && c.isDue(bed.time)) bed = {.state = kOpen};
    }
    return garden;
}

Bed* bedOf(Context& c, int id) {
    Garden& garden = gardenOf(c);
    const auto found = garden.beds.find(id);
    return found != garden.beds.end() ? &found->second : nullptr;
}

/// The garden is the player's once its gate on the farm is built and opened.
bool gateIsOpen(Context& c) {
    const MapObject* gate = c.farm.objectOfModel(ModelId::kGardenGate);
    if (gate && gate->state != 0 && !gate->wrapped) return true;
    c.refuse("the garden gate is not open");
    return false;
}

// --- the tree, as a workshop's queue

void catchUp(const Context& c, Tree& tree) {
    while (!tree.queue.empty() && tree.readyAt <= c.now) {
        tree.finished.push_back(tree.queue.front());
        tree.queue.erase(tree.queue.begin());
        // The next flower starts when the last one ended, not now, so time spent away counts. With
        // 600 seconds each, readyAt 1000 and now 1700, the first ends at 1000 and the second at
        // 1600, and the third is due at 2200.
        if (!tree.queue.empty()) tree.readyAt += itemSeconds(c.tables, tree.queue.front());
    }
}

// Also makes sure that the item is in the tables, so queueFlower can use its row without a check.
bool growsOnTree(const Context& c, int item) {
    const Row* tree = c.tables.model(ModelId::kGardenTree);
    const Row* product = c.tables.item(item);
    return tree && product && product->num("iLevel") <= c.farm.level &&
           std::ranges::count(tree->nums("sProducts"), item) > 0;
}

void queueFlower(Context& c, int model, int item, Supply supply) {
    if (!gateIsOpen(c)) return;
    Tree& tree = gardenOf(c).tree;
    if (model != ModelId::kGardenTree || !growsOnTree(c, item)) return c.refuse("that does not grow on the tree");
    // Must come before the slots are counted, because finished flowers leave the queue and free
    // their places.
    catchUp(c, tree);
    if (std::ssize(tree.queue) >= tree.slots || tree.finished.size() >= kMostWaitingItems) {
        return c.refuse("the tree's queue is full");
    }
    // Payment is the last thing that can fail, so a refusal for any other reason costs the player
    // nothing.
    if (!useGoods(c, c.tables.item(item)->goods("ingredients"), supply)) return c.refuse("no money for the flower");
    // Only a flower that starts at once sets the end time. One that has to wait gets its time from
    // catchUp or hurryTree when it reaches the front.
    if (tree.queue.empty()) tree.readyAt = c.now + itemSeconds(c.tables, item);
    tree.queue.push_back(item);
}

void collectFlower(Context& c, Buffer& in) {
    Tree& tree = gardenOf(c).tree;
    if (in.readInt() != ModelId::kGardenTree) return c.refuse("no such tree");
    catchUp(c, tree);
    // For the case that isDue accepts an end time which catchUp still finds ahead. Moving the end
    // to now lets catchUp finish the flower, and the next one then counts its time from now.
    if (tree.finished.empty() && !tree.queue.empty() && c.isDue(tree.readyAt)) {
        tree.readyAt = c.now;
        catchUp(c, tree);
    }
    if (tree.finished.empty()) return c.refuse("nothing has grown on the tree");
    const int item = tree.finished.front();
    // Checked before the flower leaves the tree, so with a full store it stays there for a later
    // try.
    if (!c.hasRoom(item, 1)) return c.refuse("the flower store is full");
    tree.finished.erase(tree.finished.begin());
    c.give(item, 1);
}

void addTreeSlot(Context& c, Buffer& in) {
    Tree& tree = gardenOf(c).tree;
    if (in.readInt() != ModelId::kGardenTree || tree.slots >= kMostQueueSlots) return c.refuse("no slot can be added");
    if (!c.pay(MoneyType::kDiamonds, kDiamondsPerQueueSlot * tree.slots++)) c.refuse("no diamonds for a slot");
}

void hurryTree(Context& c, int model) {
    if (!gateIsOpen(c)) return;
    Tree& tree = gardenOf(c).tree;
    if (model != ModelId::kGardenTree) return c.refuse("no such tree");
    // Moves finished flowers off first, so the player is not charged for one that is already done.
    catchUp(c, tree);
    if (tree.queue.empty()) return;
    if (!payToFinish(c, tree.readyAt, tree.queue.front())) return c.refuse("no diamonds to hurry the tree");
    // Only the first finishes now: the next one starts its whole time.
    tree.finished.push_back(tree.queue.front());
    tree.queue.erase(tree.queue.begin());
    // Counts from now and not from the old end, which lay in the future because the first flower
    // was cut short.
    if (!tree.queue.empty()) tree.readyAt = c.now + itemSeconds(c.tables, tree.queue.front());
    // The game collects the oldest flower at once, with its experience, when the store has room; 6008 follows.
    if (const Row* oldest = c.tables.item(tree.finished.front()); oldest && c.hasRoom(oldest->id(), 1)) {
        c.addExp(oldest->num("iExp"));
    }
}

// --- the beds

/// A bee that the flower draws, how heavy it is and the cup that its weight wins.
void drawBee(Context& c, Bed& bed, int flower) {
    std::vector<int> drawn;
    for (const Row& row : c.tables.rows(kAlbum)) {
        if (std::ranges::count(row.nums("flower"), flower) > 0) drawn.push_back(row.id());
    }
    // Clears the old bee as well. If the album has no bee for this flower, the bee stays 0 and
    // catchBee has nothing to give.
    bed = {.state = flower};
    if (drawn.empty()) return;
    bed.bee = c.world.pick(drawn);
    const auto model =
        std::ranges::find_if(c.tables.rows(kBees), [&](const Row& row) { return row.num("beeId") == bed.bee; });
    // A bee without a row in the table weighs from 100 to 200. The maximum below keeps the range
    // in order even when a row's max lies under its min.
    const int lightest = model != c.tables.rows(kBees).end() ? model->num("min") : 100;
    const int heaviest = std::max(lightest, model != c.tables.rows(kBees).end() ? model->num("max") : 200);
    bed.weight = c.world.random(lightest, heaviest);
    // Where the weight lies in the bee's range, in whole percent rounded down. From 100 to 200, a
    // weight of 185 gives 85 and gold, 150 gives silver, and 149 gives 49 and bronze. A range of a
    // single weight gives 0, so bronze, and avoids dividing by zero.
    const int share = heaviest > lightest ? 100 * (bed.weight - lightest) / (heaviest - lightest) : 0;
    bed.cup = share >= 85 ? kGold : share >= 50 ? kSilver : kBronze;
}

void sow(Context& c, int flower, int bedId, Supply supply) {
    if (!gateIsOpen(c)) return;
    Bed* bed = bedOf(c, bedId);
    if (!bed || bed->state != kOpen) return c.refuse("that bed cannot be sown");
    // The flower is used up last, after the bed and the item's type are checked. The supply says
    // whether it comes from stock or through diamonds.
    if (c.tables.itemType(flower) != ItemType::kFlower || !useGoods(c, {{flower, 1}}, supply)) {
        return c.refuse("no such flower in the store");
    }
    drawBee(c, *bed, flower);
    c.send(MessageId::SowGardenPlot, bedId, bed->bee, bed->weight, bed->cup);
}

/// Keeps the heaviest catch; a heavier one also adds its cup.
void recordBee(Garden& garden, const Bed& bed) {
    // Must be asked before the next line, which creates an entry of weight 0 for a new bee.
    const bool known = garden.bees.contains(bed.bee);
    OwnedBee& bee = garden.bees[bed.bee];
    // A catch of equal weight changes nothing, its cup included. Catches of 150 with silver and
    // then 185 with gold leave both cups won.
    if (known && bed.weight <= bee.weight) return;
    bee.weight = bed.weight;
    // Keeps the index inside the array whatever cup a loaded bed holds.
    bee.won[std::clamp(bed.cup, 0, 2)] = true;
}

void catchBee(Context& c, Buffer& in) {
    const int bedId = in.readInt();
    Bed* bed = bedOf(c, bedId);
    if (!bed || bed->state <= kOpen || bed->bee == 0) return c.refuse("no bee on that bed");
    const Row* honey = c.tables.item(kHoney);
    // With no room the request stops before anything changes, and the bee stays on its bed.
    if (!honey || !c.hasRoom(kHoney, 1)) return c.refuse("no room for the honey");
    // Has to happen before the bed is set to rest below, which wipes the bee and its weight.
    recordBee(gardenOf(c), *bed);
    c.give(kHoney, 1);
    c.addExp(honey->num("iExp"));
    *bed = {.state = kResting, .time = c.now + kRestSeconds};
}

void openBed(Context& c, Buffer& in) {
    const int bedId = in.readInt();
    Garden& garden = gardenOf(c);
    const auto next =
        std::ranges::find_if(garden.beds, [](const auto& entry) { return entry.second.state == kLocked; });
    // Beds are sold in order of id, so the client's bed must be the lowest one still locked.
    if (next == garden.beds.end() || next->first != bedId) return c.refuse("that bed is not the next to open");
    const auto row =
        std::ranges::find_if(c.tables.rows(kBeds), [&](const Row& r) { return r.num("fieldid") == bedId; });
    const int price = row != c.tables.rows(kBeds).end() ? row->num("cost") : 0;
    if (!c.pay(MoneyType::kCoins, price)) return c.refuse("no coins for the bed");
    next->second = {.state = kOpen};
}

void hurryBed(Context& c, int bedId) {
    if (!gateIsOpen(c)) return;
    Bed* bed = bedOf(c, bedId);
    // A rest that has just ended was already turned into an open bed by bedOf, so it is refused
    // here and not charged.
    if (!bed || bed->state != kResting) return c.refuse("that bed does not rest");
    if (!c.pay(MoneyType::kDiamonds, rules::waitSpeedUpPrice(std::max(bed->time - c.now, 0)))) {
        return c.refuse("no diamonds to wake the bed");
    }
    *bed = {.state = kOpen};
}

void claimCup(Context& c, Buffer& in) {
    const int beeId = in.readInt();
    const int cup = in.readInt();
    Garden& garden = gardenOf(c);
    const auto bee = garden.bees.find(beeId);
    // The range is checked before the cup is used as an index. The claimed flag lets each cup of a
    // bee pay only once.
    if (bee == garden.bees.end() || cup < kBronze || cup > kGold || !bee->second.won[cup] || bee->second.claimed[cup]) {
        return c.refuse("no such cup to claim");
    }
    bee->second.claimed[cup] = true;
    c.earn(MoneyType::kDiamonds, kCupDiamonds[cup]);
    c.sendDiamonds();
}

// --- entering

// The game works out what has finished from one list and the end of its first item, as on the farm.
void pushTree(Context& c, const Tree& tree) {
    std::vector<int> items = tree.finished;
    items.insert(items.end(), tree.queue.begin(), tree.queue.end());
    // With nothing growing, the last finished flower is dated two seconds back, so that the client
    // counts the whole list as done.
    int firstEnd = tree.queue.empty() ? c.now - 2 : tree.readyAt;
    // Steps back from the known end to that of the first item. With one flower finished, a second
    // of 600 seconds growing and readyAt 5000, the first gets 4400; adding 600 brings the client
    // back to 5000.
    for (size_t i = 1; i <= tree.finished.size() && i < items.size(); ++i) firstEnd -= itemSeconds(c.tables, items[i]);
    Message message(MessageId::GardenBuildings, 1, ModelId::kGardenTree, tree.slots, firstEnd,
                    static_cast<int>(items.size()));
    for (const int item : items) message.add(item);
    c.send(message);
}

void enter(Context& c, Buffer&) {
    Garden& garden = gardenOf(c);
    // Brings the tree up to date before pushTree describes it at the end.
    catchUp(c, garden.tree);

    Message store(MessageId::FlowerStore, c.farm.flowerCapacity);
    c.addStore(store, ItemType::kFlower);
    c.send(store);

    Message beds(MessageId::GardenPlots, static_cast<int>(garden.beds.size()));
    for (const auto& [id, bed] : garden.beds) beds.add(id, bed.state, bed.time, bed.bee, bed.weight, bed.cup);
    c.send(beds);

    Message bees(MessageId::Bees, static_cast<int>(garden.bees.size()));
    for (const auto& [id, bee] : garden.bees) {
        std::string cups;
        // Six flags in one text: bronze, silver and gold won, then the same three claimed.
        // "1,1,0,1,0,0" is bronze and silver won with only bronze claimed.
        for (const auto* flags : {&bee.won, &bee.claimed}) {
            for (const bool flag : *flags) cups += std::string(cups.empty() ? "" : ",") + (flag ? "1" : "0");
        }
        bees.add(id, bee.weight, cups);
    }
    c.send(bees);

    pushTree(c, garden.tree);
}

// A showcase garden has flowers in store, beds in bloom and at rest, a tree at work and bees in its album.
void seedShowcase(Context& c) {
    if (c.farm.origin != Origin::Showcase) return;
    c.give({{3001, 8}, {3002, 6}, {3003, 5}, {3004, 3}, {3005, 2}, {3006, 1}});
    Garden& garden = gardenOf(c);
    for (auto& [id, bed] : garden.beds) {
        if (id <= 5) bed.state = kOpen;
    }
    drawBee(c, garden.beds[2], 3002);
    // Halfway through its rest, so 900 seconds remain.
    garden.beds[3] = {.state = kResting, .time = c.now + kRestSeconds / 2};
    for (const auto& [bee, weight, cup, claimed] :
         {std::tuple(4001, 150, kSilver, true), std::tuple(4002, 185, kGold, false),
          std::tuple(4006, 120, kBronze, false), std::tuple(4011, 300, kSilver, false),
          std::tuple(4016, 200, kBronze, true)}) {
        OwnedBee& owned = garden.bees[bee];
        owned.weight = weight;
        // Each of these bees has bronze besides the cup named for it, and the last value says
        // whether that bronze was claimed. The cups above bronze are left for claiming.
        owned.won[kBronze] = true;
        owned.won[cup] = true;
        owned.claimed[kBronze] = claimed;
    }
    garden.tree.finished = {3001};
    garden.tree.queue = {3002, 3003};
    // The first flower in the queue is half grown; the second has not started.
    garden.tree.readyAt = c.now + itemSeconds(c.tables, 3002) / 2;
}

// For requests that come in as plain messages. Sowing, queueing and hurrying check the gate
// themselves, since they are also reached through the shortage and speed-up calls, which do not
// pass through here.
Registry::Handler throughTheGate(Registry::Handler handler) {
    return [handler = std::move(handler)](Context& c, Buffer& in) {
        if (gateIsOpen(c)) handler(c, in);
    };
}

}  // namespace

void addGarden(Registry& registry) {
    registry.onSeed(seedShowcase);
    registry.on(MessageId::EnterGarden, throughTheGate(enter));
    registry.on(MessageId::SowGardenPlot, [](Context& c, Buffer& in) {
        // Read into a variable first, because C++ does not fix the order in which arguments are
        // evaluated and the flower comes before the bed in the message.
        const int flower = in.readInt();
        sow(c, flower, in.readInt(), Supply::Stock);
    });
    registry.onShortage(ShortageKind::SowFlower,
                        [](Context& c, int bed, int flower) { sow(c, flower, bed, Supply::Diamonds); });
    registry.on(MessageId::HarvestGardenPlot, throughTheGate(catchBee));
    registry.on(MessageId::ExpandGarden, throughTheGate(openBed));
    registry.onSpeedUp(::SpeedUpKind::kGardenLand, hurryBed);
    registry.on(MessageId::QueueGardenProduct, [](Context& c, Buffer& in) {
        // Read ahead of the call for the same reason as the flower above: the model must be taken
        // from the message before the item.
        const int model = in.readInt();
        queueFlower(c, model, in.readInt(), Supply::Stock);
    });
    registry.onShortage(ShortageKind::GardenCraft,
                        [](Context& c, int model, int item) { queueFlower(c, model, item, Supply::Diamonds); });
    registry.on(MessageId::CollectGardenProduct, throughTheGate(collectFlower));
    registry.on(MessageId::AddGardenSlot, throughTheGate(addTreeSlot));
    registry.onSpeedUp(::SpeedUpKind::kGardenTree, hurryTree);
    registry.on(MessageId::ClaimBeeCup, throughTheGate(claimCup));
}

}  // namespace server
