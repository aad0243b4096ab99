/*
 * Creates farms and fills them: the neighbours once per world, and one farm for each player
 * seeded. Each farm is added first and given its level, because the steps that follow derive
 * goods, capacities and buildings from that level. The remaining land is filled after the
 * buildings stand, and the registered seed hooks run last, on a finished farm.
 */
#include "server/farm/Seeds.h"

#include <algorithm>

#include "server/farm/Actions.h"
#include "server/farm/Layout.h"

namespace server {
namespace {

constexpr int kFirstPlayerId = 1001;
constexpr int kShowcaseLevel = 30;
constexpr int kCrowdAnimals = 60;
constexpr int kNamingLevel = 5;
constexpr char kLastGuideStep[] = "secret_garden2";
constexpr int kGuideStepFinished = 99;

struct Neighbour {
    const char* name;
    int level;
    int head;
    const char* signature;
};

// Ids follow the order of this table, from Pemra as 1 to Finn as 6. The friend and helper lists
// below refer to those ids, so reordering the rows changes who they mean.
constexpr Neighbour kNeighbours[] = {
    {"Pemra", 34, 2, "My stall is always open to new neighbours."},
    {"Old Angus", 28, 5, "Forty years on the same hill."},
    {"Marigold", 22, 4, "Flowers first, then breakfast."},
    {"Tobias", 18, 7, "Ask me about my pigs."},
    {"Hazel", 13, 8, "Just planted my first orchard!"},
    {"Finn", 9, 3, "Wheat today, the world tomorrow."},
};

// Enough for the guide's sowing, feeding, felling, purchases and speed-ups.
const std::vector<Goods> kStartingGoods{
    {ItemId::kCoin, 350}, {ItemId::kDiamond, 30}, {1001, 3}, {1002, 6}, {1029, 7}, {2003, 1}};

void runSeedHooks(Context& c) {
    for (const auto& hook : c.world.registry.seeds) hook(c);
}

void startOut(Context& c) {
    c.give(kStartingGoods);
    layOutHomestead(c);
    layOutGuideWork(c);
    c.farm.friends = {1};
    // Farms up to level 5 stay unnamed and keep just the starting goods. A level 6 start takes its
    // account as its name and gets 3600 coins and 30 diamonds on top.
    if (c.farm.level <= kNamingLevel) return;
    c.farm.name = c.farm.account;
    c.give({{ItemId::kCoin, 100 * c.farm.level * c.farm.level}, {ItemId::kDiamond, 5 * c.farm.level}});
}

void growUp(Context& c) {
    Farm& farm = c.farm;
    layOutHomestead(c);
    layOutGrownFarm(c);
    // Integer division rounds the capacity down to a step of 25 before 50 is added. Level 34 gives
    // 340 / 25 = 13, then 13 * 25 + 50 = 375, and the warehouse gets 525.
    farm.barnCapacity = 10 * farm.level / 25 * 25 + 50;
    farm.warehouseCapacity = farm.barnCapacity + 150;
    for (const int item : c.tables.itemsUpTo(farm.level, ItemType::kSeed, ItemType::kTool)) {
        // The remainder varies the stock by item id yet gives the same amounts on every run: 12 to
        // 18 of a barn item, 3 to 7 of the others.
        c.give(item, ItemType::inBarn(c.tables.itemType(item)) ? 12 + item % 7 : 3 + item % 5);
    }
    c.give({{ItemId::kCoin, 60 * farm.level * farm.level}, {ItemId::kDiamond, 15 * farm.level}});
    for (int gem = ItemId::kGreenGem; gem <= ItemId::kOrangeGem; ++gem) c.give(gem, farm.level / 2);
    farm.lovePoints = 2 * farm.level;
    farm.profile.ordersDelivered = 7 * farm.level;
    farm.profile.guestsServed = 4 * farm.level;
    farm.profile.goodsSold = 11 * farm.level;
    if (const Row* level = c.tables.level(farm.level)) farm.exp = level->num("iLevelExp") * 2 / 5;
}

void makeShowcase(Context& c) {
    Farm& farm = c.farm;
    farm.origin = Origin::Showcase;
    farm.level = kShowcaseLevel;
    farm.name = "Sunny Glen";
    farm.profile.signature = "Come in, the kettle is on.";
    farm.guideStep = kLastGuideStep;
    farm.guideValue = kGuideStepFinished;
    // Takes the highest level in the guide table, so that no guide movie is left to show.
    for (const Row& row : c.tables.rows("sys_newPlayerGuide.txt")) {
        farm.guideMovies = std::max(farm.guideMovies, row.num("iLevel"));
    }
    farm.friends = {1, 2, 3, 4, 5};
    farm.helpedBy = {3, 1};
    farm.storedBuildings = {{50004, 2}, {50006, 1}};
    growUp(c);
}

// Withers the first tree found and leaves the rest; a farm without trees is unchanged. Stage and
// helper are set before startFruitCycle, which reads both to decide whether the tree bears.
void witherOneTree(Context& c) {
    for (auto& [id, object] : c.farm.objects) {
        if (!ModelId::isTree(object.model)) continue;
        object.stage = 3;
        object.helper = TreeHelp::kAsked;
        return startFruitCycle(c, object);
    }
}

}  // namespace

void seedNeighbours(World& world) {
    if (!world.neighbourIds().empty()) return;
    int id = 0;
    for (const Neighbour& neighbour : kNeighbours) {
        Context c(world, world.addFarm(++id));
        c.farm.origin = Origin::Neighbour;
        c.farm.name = neighbour.name;
        c.farm.level = neighbour.level;
        c.farm.profile = {.signature = neighbour.signature, .head = neighbour.head, .age = 2 * neighbour.level};
        growUp(c);
        witherOneTree(c);
        layOutWilderness(c);
    }
    // The hooks wait for a second pass, so that one which looks at other farms finds all the
    // neighbours in place.
    for (const int neighbourId : world.neighbourIds()) {
        Context c(world, *world.farm(neighbourId));
        runSeedHooks(c);
    }
}

Farm& seedPlayer(World& world, const std::string& account, const Options& options) {
    // The list of farms must not be empty here, so the neighbours have to be seeded first. With
    // only ids 1 to 6 present the first player gets 1001, and the next one 1002.
    Context c(world, world.addFarm(std::max(world.farmIds().back() + 1, kFirstPlayerId)));
    c.farm.account = account;
    c.farm.level = std::clamp(options.level, 1, kMaxLevel);
    options.farm == FarmKind::Showcase ? makeShowcase(c) : startOut(c);
    options.crowd > 0 ? crowd(c, options.crowd, kCrowdAnimals) : layOutWilderness(c);
    runSeedHooks(c);
    return c.farm;
}

}  // namespace server
