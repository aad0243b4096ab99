#pragma once

#include <iterator>

// What the player did, as the farm reports it to NewerTaskController::addProgressByType.
namespace TaskAction {
inline constexpr int BuyBuilding = 1;
inline constexpr int BuyAnimal = 2;
inline constexpr int HarvestCrop = 3;
inline constexpr int DeliverOrder = 4;
inline constexpr int GainLevel = 5;
inline constexpr int SowCrop = 6;
inline constexpr int CollectAnimalProduct = 7;
inline constexpr int ProduceItem = 8;
inline constexpr int ClearObstacle = 9;
}  // namespace TaskAction

// What the game and the server both know of the task chain.
namespace taskRules {
using namespace TaskAction;

inline constexpr int kAnyId = 0;
inline constexpr int kOpenAdverts = 0;  // no farm action: the advert board reports by the task's index

struct Goal {
    int action = -1;
    int id = kAnyId;
};

// What each task counts, in the order of "sys_newertask.txt".
// clang-format off
inline constexpr Goal kGoals[] = {
    /*  0 */ {BuyBuilding, 10001}, {BuyAnimal, 20001}, {HarvestCrop, 1001}, {DeliverOrder}, {GainLevel},
    /*  5 */ {SowCrop, 1003}, {BuyBuilding, 10003}, {BuyAnimal, 20002}, {DeliverOrder}, {BuyBuilding, 30003},
    /* 10 */ {GainLevel}, {BuyBuilding, 10001}, {SowCrop, 1005}, {kOpenAdverts}, {DeliverOrder},
    /* 15 */ {CollectAnimalProduct, 1099}, {BuyBuilding, 30004}, {GainLevel}, {BuyAnimal, 20002}, {ClearObstacle},
    /* 20 */ {CollectAnimalProduct, 1100}, {DeliverOrder}, {BuyBuilding, 30005}, {GainLevel}, {BuyBuilding, 10001},
    /* 25 */ {BuyBuilding, 50003}, {HarvestCrop, 1004}, {DeliverOrder}, {CollectAnimalProduct, 1099}, {ProduceItem, 1034},
    /* 30 */ {GainLevel}, {BuyBuilding, 10004}, {BuyAnimal, 20003}, {ProduceItem, 1038}, {ProduceItem, 1023},
    /* 35 */ {BuyBuilding, 30006}, {DeliverOrder}, {ProduceItem, 1041}, {GainLevel}, {BuyBuilding, 10001},
    /* 40 */ {ClearObstacle}, {CollectAnimalProduct, 1101},
};
// clang-format on

constexpr Goal goalOf(int index) { return index >= 0 && index < std::ssize(kGoals) ? kGoals[index] : Goal{}; }

}  // namespace taskRules
