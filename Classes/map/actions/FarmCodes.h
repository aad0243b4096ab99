#pragma once

// The tool of a drag from the building menu.
namespace ToolCode {
inline constexpr int kNone = -1;
inline constexpr int kSickle = 9999;
inline constexpr int kSeed = 9998;
inline constexpr int kBasket = 9997;
inline constexpr int kFeed = 9996;
inline constexpr int kPickFruit = 9995;
inline constexpr int kAxe = 9994;
inline constexpr int kWhistle = 9900;
inline constexpr int kAskHelp = 9131;
}  // namespace ToolCode

// What a speed-up finishes; travels in its request.
namespace SpeedUpKind {
inline constexpr int kLand = 0;
inline constexpr int kBuilding = 1;
inline constexpr int kAnimal = 2;
inline constexpr int kFruitTree = 3;
inline constexpr int kGardenLand = 6;
inline constexpr int kGardenTree = 7;
}  // namespace SpeedUpKind

// The action that waits for missing goods; travels in the request that buys them.
namespace ShortageKind {
inline constexpr int kSeed = 0;
inline constexpr int kFeed = 1;
inline constexpr int kIngredients = 2;
inline constexpr int kOrder = 3;
inline constexpr int kObstacleTool = 6;
inline constexpr int kBalloonBox = 7;
inline constexpr int kTreeTool = 8;
inline constexpr int kVisitor = 9;
inline constexpr int kFlowerSeed = 10;
inline constexpr int kExplosive = 11;
inline constexpr int kGardenRecipe = 12;
inline constexpr int kPetFood = 13;
}  // namespace ShortageKind

inline constexpr int kDiamondsPerQueueSlot = 3;  // times the slots that the building has
