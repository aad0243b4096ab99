#pragma once

// Ids that the code, the data tables and the server agree on.

namespace ModelId {
inline constexpr int kLand = 10001;
inline constexpr int kChickenCoop = 10002;
inline constexpr int kFirstPet = 20006;
inline constexpr int kLastPet = 20016;
inline constexpr int kChicken = 20001;
inline constexpr int kBakery = 30001;
inline constexpr int kFeedMill = 30002;
inline constexpr int kMine = 31001;
inline constexpr int kFireBalloon = 31002;
inline constexpr int kGardenGate = 31003;
inline constexpr int kAchievementBoard = 31004;
inline constexpr int kBarn = 31005;
inline constexpr int kWarehouse = 31006;
inline constexpr int kMarket = 31007;
inline constexpr int kAdvertBoard = 31008;
inline constexpr int kMailbox = 31009;
inline constexpr int kOrderBoard = 31011;
inline constexpr int kEventBuilding = 31012;
inline constexpr int kSpinWheel = 31013;
inline constexpr int kGardenTree = 31014;
inline constexpr int kFlowerStore = 31015;
inline constexpr int kRankingBoard = 31019;
inline constexpr int kCapsuleMachine = 31020;
// A decoration of the events: the shop shows it while one runs, and the sign-in calendar gives two at a time.
inline constexpr int kFestivalTree = 52001;

constexpr bool isPetHouse(int id) { return id == 10006 || id == 10007 || id == 10009 || id == 10010; }
constexpr bool isAnimalHouse(int id) { return id > kLand && id <= 19999 && !isPetHouse(id); }
constexpr bool isPet(int id) { return id >= kFirstPet && id <= kLastPet; }
constexpr bool isBuilding(int id) { return id >= 30001 && id <= 39999; }
constexpr bool isTree(int id) { return id >= 40001 && id <= 49999; }
constexpr bool isDecoration(int id) { return id >= 50001 && id <= 59999; }
constexpr bool isObstacle(int id) { return id >= 60001 && id <= 69999; }
}  // namespace ModelId

// The systems that the level table opens: system 900000 + N is the player's `openSysN`.
namespace SystemId {
inline constexpr int kFirst = 900001;
inline constexpr int kVisitors = 900001;
inline constexpr int kOrders = 900002;
inline constexpr int kAdverts = 900004;
inline constexpr int kRankings = 900013;
}  // namespace SystemId

namespace ItemId {
inline constexpr int kBread = 1021;
inline constexpr int kEgg = 1099;
inline constexpr int kExpansionTools[] = {2012, 2013, 2014};
inline constexpr int kGreenGem = 2015;
inline constexpr int kBlueGem = 2016;
inline constexpr int kPurpleGem = 2017;
inline constexpr int kOrangeGem = 2018;
inline constexpr int kDiamond = 2019;
inline constexpr int kCoin = 2020;
inline constexpr int kLovePoints = 2022;
inline constexpr int kExperience = 90034;
inline constexpr int kBrandCoin = 90086;
// The building and expansion tools: kept in the warehouse even beyond its capacity.
inline constexpr int kFirstTool = 2001;
inline constexpr int kLastTool = 2014;
constexpr bool isTool(int itemId) { return itemId >= kFirstTool && itemId <= kLastTool; }
// The first five tools clear obstacles: the axe, the dynamite, the saw, the powder keg and the shovel.
inline constexpr int kLastClearingTool = 2005;
constexpr bool isClearingTool(int itemId) { return itemId >= kFirstTool && itemId <= kLastClearingTool; }
// The tools that blast the mine, in the order of the mine's lists.
inline constexpr int kMineTools[] = {2002, 2004, 2005};
}  // namespace ItemId

// The "iType" of an item, which decides its store.
namespace ItemType {
inline constexpr int kNone = 0;
inline constexpr int kSeed = 1;
inline constexpr int kFruit = 2;
inline constexpr int kAnimalProduct = 3;
inline constexpr int kProduct = 4;
inline constexpr int kTool = 5;
inline constexpr int kFlower = 9;
inline constexpr int kMoney = 10;

constexpr bool inBarn(int type) { return type <= kFruit; }
}  // namespace ItemType

// The "iType" of a shop row.
namespace ShopType {
inline constexpr int kFarm = 1;
inline constexpr int kAnimal = 2;
inline constexpr int kCrafting = 3;
inline constexpr int kTree = 4;
inline constexpr int kDecoration = 5;
inline constexpr int kService = 6;
}  // namespace ShopType

namespace MoneyType {
inline constexpr int kNone = 0;
inline constexpr int kCoins = 1;
inline constexpr int kDiamonds = 2;
inline constexpr int kBlueGems = 3;
inline constexpr int kGreenGems = 4;
inline constexpr int kPurpleGems = 5;
inline constexpr int kOrangeGems = 6;
inline constexpr int kBrandCoins = 7;
}  // namespace MoneyType

namespace TableName {
inline constexpr char kItems[] = "sys_item.txt";
inline constexpr char kBuildings[] = "sys_buildingshopitem.txt";
inline constexpr char kFarmShop[] = "sys_farmshopitem.txt";
inline constexpr char kAnimals[] = "sys_animalshopitem.txt";
inline constexpr char kObstacles[] = "sys_mapexpend.txt";
inline constexpr char kDecorations[] = "sys_decomarationshopitem.txt";
inline constexpr char kTrees[] = "sys_treeshopitem.txt";
inline constexpr char kLevels[] = "sys_levelinfo.txt";
}  // namespace TableName

namespace grid {
inline constexpr int kRows = 35;
inline constexpr int kColumns = 50;
inline constexpr int kFirstExpansionColumn = 34;
inline constexpr int kExpansionAreas = 19;

constexpr bool contains(int row, int column) { return row >= 0 && row < kRows && column >= 0 && column < kColumns; }
}  // namespace grid

struct GridCell {
    int row = 0;
    int column = 0;

    bool operator==(const GridCell&) const = default;
};

inline constexpr int kMaxLevel = 100;
