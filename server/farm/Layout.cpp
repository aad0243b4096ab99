/*
 * Furnishes a farm in passes, from the first yard to a grown or crowded map, by expanding tables
 * of spots into objects. Places that are taken, unsuitable or of an unknown model are skipped, so
 * whatever is laid out first keeps its ground. Ids follow the order of placing, and code that has
 * just placed a house finds it again through the farm's highestId. The guide's work and the grown
 * farm look for the coop of the homestead, so they come after it. The wilderness keeps its
 * distance from what already stands and belongs after the buildings.
 */
#include "server/farm/Layout.h"

#include <algorithm>

#include "server/farm/Actions.h"

namespace server {
namespace {

constexpr int kWheat = 1001;
constexpr int kBigTree = 60002;
constexpr int kGuideTreeId = 89;  // the obstacle that the guide has the player fell
constexpr GridCell kGuideTreeAt{3, 17};
constexpr int kFence = 50001, kPath = 50002, kFlowerBed = 50004, kLamp = 50007, kHedge = 50008;

/// A model, repeated over `rows` by `columns` places that lie `step` cells apart.
struct Spot {
    int model, row, column;
    // The defaults make an entry of three numbers a single object. The step counts in both
    // directions.
    int rows = 1, columns = 1, step = 1;
};

constexpr Spot kHomestead[] = {
    {ModelId::kAchievementBoard, 10, 25},
    {ModelId::kBarn, 10, 30},
    {ModelId::kWarehouse, 10, 20},
    {ModelId::kMarket, 0, 30},
    {ModelId::kAdvertBoard, 0, 33},
    {ModelId::kMailbox, 0, 27},
    {ModelId::kOrderBoard, 0, 23},
    {ModelId::kEventBuilding, 0, 21},
    {ModelId::kRankingBoard, 0, 19},
    {ModelId::kSpinWheel, 0, 15},
    {ModelId::kCapsuleMachine, 0, 12},
    {ModelId::kFireBalloon, 14, 1},
    {ModelId::kMine, 31, 30},
    {ModelId::kGardenGate, 31, 14},
    {ModelId::kChickenCoop, 4, 20},
};
constexpr Spot kFirstPlots{ModelId::kLand, 4, 29, 2, 3};
// Directly below the first plots, which take rows 4 and 5.
constexpr Spot kGuidePlots{ModelId::kLand, 6, 29, 1, 3};
// A new farm's fields lie further right, so that the guide's figure, on its own cell beside them, speaks on the
// screen while the camera shows the first field.
constexpr Spot kNewFirstPlots{ModelId::kLand, 6, 28, 2, 3};
// Again directly below the first plots, here rows 6 and 7.
constexpr Spot kNewGuidePlots{ModelId::kLand, 8, 28, 1, 3};
// A new farm's coop stands beside its first fields: while the guide's camera rests on it, the figure on its own cell
// by the fields speaks on the screen, clear of the open shop.
constexpr Spot kNewCoop{ModelId::kChickenCoop, 7, 31};
constexpr Spot kBakerySpot{ModelId::kBakery, 16, 28};
constexpr Spot kFeedMillSpot{ModelId::kFeedMill, 4, 13};

// The three large fields take rows 17 to 19, 21 to 23 and 25 to 27, which leaves rows 20 and 24
// free between them. With the guide's row they make 39 plots at most.
constexpr Spot kFields[] = {
    kGuidePlots, {ModelId::kLand, 17, 20, 3, 4}, {ModelId::kLand, 21, 20, 3, 4}, {ModelId::kLand, 25, 20, 3, 4}};
constexpr Spot kWorkplaces[] = {
    kBakerySpot,
    kFeedMillSpot,
    {30003, 20, 28},
    {30004, 25, 28},
    {30005, 16, 32},
    {30006, 21, 32},
    {30007, 25, 32},
    {30008, 10, 15},
    {30009, 10, 11},
    {10003, 17, 14},
    {10004, 23, 14},
    {10005, 17, 8},
    {10008, 23, 8},
    {10006, 4, 9},
    {10007, 7, 17},
    {10009, 29, 9},
    {10010, 4, 5},
    {40001, 20, 2, 2, 2, 2},
    {40002, 24, 2, 2, 2, 2},
    {40003, 28, 2, 2, 2, 2},
    {40004, 32, 2, 1, 3, 2},
};
// Paths may cross or run into other things: a cell that is already taken is skipped, so the
// entries need not be cut to fit. The first entry covers rows 0 to 8 in columns 25 and 26.
constexpr Spot kOrnaments[] = {
    {kPath, 0, 25, 9, 2},
    {kPath, 9, 19, 1, 14},
    {kPath, 10, 24, 4, 1},
    {kPath, 14, 5, 1, 29},
    {kPath, 15, 26, 16, 1},
    {kPath, 15, 13, 15, 1},
    {kFence, 3, 28, 1, 5},
    {kFence, 4, 33, 4, 1},
    {kFence, 3, 33},
    {kFence, 16, 19, 1, 6},
    {kFence, 17, 19, 12, 1},
    {kFence, 28, 20, 1, 5},
    {kFlowerBed, 1, 24, 4, 1, 2},
    {kFlowerBed, 2, 27, 3, 1, 2},
    {kLamp, 8, 27},
    {kLamp, 15, 25, 3, 1, 6},
    {kHedge, 13, 6, 1, 7, 2},
    {50003, 8, 22, 1, 2},
    {50003, 22, 15, 1, 2},
    {50005, 20, 22},
    {50005, 7, 30},
    {50006, 13, 28},
    {50009, 24, 21},
    {50010, 13, 32},
    {50011, 30, 21},
    {50012, 7, 12},
    {50013, 9, 6},
    {50014, 7, 8},
    {50015, 30, 15},
    {50006, 9, 9},
    {kFlowerBed, 30, 27, 1, 3},
};

// What stays clear of obstacles: the yard, and on a grown farm everything but the rim.
constexpr int kYardRows = 15, kYardFirstColumn = 18;
// A model that is listed more often grows more often: 60001 and 60002 hold 3 of the 11 places
// each, 60003 holds 2, the others 1.
constexpr int kWildModels[] = {60001, 60002, 60001, 60006, 60003, 60002, 60001, 60004, 60002, 60003, 60005};

MapObject* placeIfFree(Context& c, int model, int row, int column) {
    const MapObject object{.model = model, .row = row, .column = column};
    // Null when nothing was placed. The model is looked up first, so fitsOnMap sees only models
    // that have a row. The pointer leads to the object in the farm, so callers can finish setting
    // it up.
    return c.tables.model(model) && fitsOnMap(c.tables, c.farm, object) ? &placeObject(c, object) : nullptr;
}

// The callback runs right after each object is placed, while highestId is still that object's id,
// and not at all for skipped places.
template <class Prepare>
void place(Context& c, const Spot& spot, Prepare prepare) {
    for (int i = 0; i < spot.rows * spot.columns; ++i) {
        // The index runs along a row and then down. For {40001, 20, 2, 2, 2, 2} the last index, 3,
        // gives row 20 + 1 * 2 = 22 and column 2 + 1 * 2 = 4.
        const int row = spot.row + i / spot.columns * spot.step;
        const int column = spot.column + i % spot.columns * spot.step;
        if (MapObject* object = placeIfFree(c, spot.model, row, column)) prepare(*object);
    }
}

void place(Context& c, const Spot& spot) {
    place(c, spot, [](MapObject&) {});
}

bool isUnlocked(const Context& c, int model) {
    const Row* row = c.tables.model(model);
    return row && row->num("iLevel") <= c.farm.level;
}

// Fills a house with as many of its animals as it holds and the level allows.
void populate(Context& c, int houseId, bool fed) {
    // The house must exist and its model must have a row; neither is checked here.
    const MapObject& house = *c.farm.object(houseId);
    const Row& row = *c.tables.model(house.model);
    std::vector<int> kinds = row.nums("sAnimalId");
    std::erase_if(kinds, [&c](int model) { return !isUnlocked(c, model); });
    // One place is left free, with a limit of 2 pets or 5 other animals: a capacity of 6 or 8
    // gives 5. A house for one still gets its animal, as 0 + 1. If the level allows none of the
    // kinds, the house stays empty.
    const bool pets = ModelId::isPetHouse(house.model);
    const int count =
        kinds.empty() ? 0 : std::min(row.num("iCapacity") - 1, pets ? 2 : 5) + (row.num("iCapacity") == 1);
    for (int i = 0; i < count; ++i) {
        const int model = kinds[i % kinds.size()];
        const int cycle = c.tables.model(model)->seconds("iTime");
        // Spreads the animals over their cycle. With 1200 seconds and no pets, the first is ready,
        // the next two need 600 and 400, the fourth is hungry and the fifth needs 240. The first
        // pet needs the whole cycle. Unfed animals all get 0.
        const int readyAt = !fed || i == 3 ? 0 : c.now + (i == 0 && !pets ? -1 : cycle / (i + 1));
        const int id = static_cast<int>(c.farm.animals.size()) + 1;
        // The values follow the order of the fields in Animal. The animals stand side by side in
        // the row above the house's first cell, or in row 0 at the map's edge.
        c.farm.animals[id] = {model, houseId, readyAt, false, std::max(house.row - 1, 0), house.column + i};
    }
}

void setToWork(Context& c, MapObject& object) {
    if (ModelId::isTree(object.model)) {
        // Spreads the trees over three stages by their place. Trees two cells apart differ: row 20
        // gives 2 at column 2 and 0 at column 4.
        object.stage = (object.row / 2 + object.column / 2) % 3;
        startFruitCycle(c, object);
        // Must follow startFruitCycle, so that this time, a second in the past, is the one that
        // stays.
        if (object.stage != 0) object.readyAt = c.now - 1;
    } else if (ModelId::isBuilding(object.model)) {
        const std::vector<int> products = c.tables.model(object.model)->nums("sProducts");
        if (products.empty()) return;
        object.queue = {products.front()};
        object.readyAt = c.now + itemSeconds(c.tables, products.front());
        // Every second model also has one product waiting: 30003 does, 30004 does not.
        if (object.model % 2 == 1) object.finished = object.queue;
    } else {
        // What is neither tree nor building is taken for an animal house. It was placed just now,
        // so its id is highestId.
        populate(c, c.farm.highestId, true);
    }
}

// One crop a row, most of them ripe; the last plots of the allowance are left for the player to buy.
void layOutFields(Context& c) {
    const std::vector<int> crops = c.tables.itemsUpTo(c.farm.level, ItemType::kSeed, ItemType::kSeed);
    const Row* level = c.tables.level(c.farm.level);
    if (crops.empty() || !level) return;
    // With iMaxField 20 and 6 plots standing, 13 are left. The guide's row of 3 and two rows of 4
    // bring that to 2, too few for another row, and 3 plots remain to be bought.
    int plotsLeft = level->num("iMaxField") - c.farm.countObjects(ModelId::kLand) - 1;
    for (const Spot& field : kFields) {
        for (int row = field.row; row < field.row + field.rows && plotsLeft >= field.columns; ++row) {
            // The whole row is deducted even if some of its places turn out to be taken, so the
            // allowance is not exceeded.
            plotsLeft -= field.columns;
            place(c, {field.model, row, field.column, 1, field.columns}, [&](MapObject& plot) {
                // The guide's row stays without a crop, for the player to sow.
                plot.crop = row == kGuidePlots.row ? 0 : crops[row % crops.size()];
                // Rows divisible by 3, such as 18 and 21, are half grown; in the others the time
                // ended a second ago.
                plot.readyAt = c.now + (row % 3 == 0 ? itemSeconds(c.tables, plot.crop) / 2 : -1);
            });
        }
    }
}

int firstIdOf(const Farm& farm, int model) {
    const auto found = std::ranges::find(farm.objects, model, [](const auto& entry) { return entry.second.model; });
    // Callers take 0 for none, so no object may have that id.
    return found == farm.objects.end() ? 0 : found->first;
}

bool isNextToSomething(const Farm& farm, int row, int column) {
    return std::ranges::any_of(farm.objects, [=](const auto& entry) {
        const MapObject& other = entry.second;
        const int reach = ModelId::isDecoration(other.model) ? 2 : 4;
        // The zone starts 3 cells before the other object's first cell. For one at row 10 it
        // covers rows 7 to 14, or 7 to 12 for a decoration. Obstacles do not count, so wild growth
        // may stand close together.
        return !ModelId::isObstacle(other.model) && row > other.row - 4 && row <= other.row + reach &&
               column > other.column - 4 && column <= other.column + reach;
    });
}

}  // namespace

void layOutHomestead(Context& c) {
    const bool isNew = c.farm.origin == Origin::New;
    place(c, isNew ? kNewFirstPlots : kFirstPlots, [&c](MapObject& plot) {
        plot.crop = kWheat;
        plot.readyAt = c.now - 1;
    });
    for (const Spot& listed : kHomestead) {
        const Spot& spot = isNew && listed.model == ModelId::kChickenCoop ? kNewCoop : listed;
        place(c, spot, [](MapObject& object) {
            // The mine to the garden gate start at 0, closed until the player has them built;
            // everything else starts at 1.
            object.state = object.model < ModelId::kMine || object.model > ModelId::kGardenGate;
        });
    }
    // The next object placed gets highestId plus one, so the tree receives exactly the id the
    // guide expects. The 21 plots and buildings above stay well below it, and later objects
    // continue from 90.
    c.farm.highestId = kGuideTreeId - 1;
    place(c, {kBigTree, kGuideTreeAt.row, kGuideTreeAt.column});
}

void layOutGuideWork(Context& c) {
    const int coop = firstIdOf(c.farm, ModelId::kChickenCoop);
    // Each level adds to the one before: level 2 brings one chicken, level 3 the bakery, and from
    // level 4 the feed mill, more plots and a filled coop.
    if (c.farm.level > 1 && coop != 0) c.farm.animals[1] = {ModelId::kChicken, coop};
    if (c.farm.level > 2) place(c, kBakerySpot);
    if (c.farm.level <= 3) return;
    place(c, kFeedMillSpot);
    place(c, kNewGuidePlots);
    // The single chicken goes first, since populate would add its animals on top of it. They come
    // hungry, ready to be fed.
    c.farm.animals.clear();
    if (coop != 0) populate(c, coop, false);
}

void layOutGrownFarm(Context& c) {
    for (auto& [id, object] : c.farm.objects) {
        // Opens the mine and the other stations that the level allows, without payment or building
        // time.
        if (isUnlocked(c, object.model)) object.state = 1;
    }
    if (const int coop = firstIdOf(c.farm, ModelId::kChickenCoop)) populate(c, coop, true);
    layOutFields(c);
    for (const Spot& spot : kWorkplaces) {
        if (isUnlocked(c, spot.model)) place(c, spot, [&c](MapObject& object) { setToWork(c, object); });
    }
    // Last, so that ornaments take only the ground that fields and workplaces have left.
    for (const Spot& spot : kOrnaments) {
        if (isUnlocked(c, spot.model)) place(c, spot);
    }
}

void crowd(Context& c, int objects, int animals) {
    constexpr int kFillers[] = {ModelId::kLand, kFlowerBed, ModelId::kLand, kLamp, kHedge};
    const auto full = [&] { return std::ssize(c.farm.objects) >= objects; };
    for (int row = 0; row < grid::kRows && !full(); ++row) {
        for (int column = 0; column < grid::kColumns && !full(); ++column) {
            // Coops come first until there are enough animals. Each brings several at once, so the
            // total can pass the number asked for: at 5 a coop, a wish for 8 ends with 10. Where
            // no coop fits, a filler is tried instead.
            if (std::ssize(c.farm.animals) < animals && placeIfFree(c, ModelId::kChickenCoop, row, column)) {
                populate(c, c.farm.highestId, true);
            } else {
                // The fillers run in diagonals. The loops end when the number of objects is
                // reached or the map has no more cells.
                placeIfFree(c, kFillers[(row + column) % std::size(kFillers)], row, column);
            }
        }
    }
}

void layOutWilderness(Context& c) {
    // The C++ standard fixes the sequence of this generator, so the same seed gives the same land
    // on every platform. A neighbour's land varies with the farm's id.
    std::minstd_rand dice(c.farm.origin == Origin::Neighbour ? c.farm.id : 7);  // every player gets the same land
    for (int row = 0; row < grid::kRows; ++row) {
        for (int column = 0; column < grid::kFirstExpansionColumn; ++column) {
            const bool grows = dice() % 7 == 0;
            // Both draws are made for each cell before any test, so a cell's luck depends on its
            // position alone. If a draw were skipped where something stands, one more building
            // would change all the growth after it.
            const int model = kWildModels[dice() % std::size(kWildModels)];
            const bool inYard = row < kYardRows && column >= kYardFirstColumn;
            if (grows && !inYard && !isNextToSomething(c.farm, row, column)) placeIfFree(c, model, row, column);
        }
    }
}

}  // namespace server
