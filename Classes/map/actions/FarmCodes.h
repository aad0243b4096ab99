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

// The menu's own pictures, for tools that are no item. The menu draws ids 9000 to 9004 as plain pictures.
namespace MenuIcon {
inline constexpr int kFirst = 9000;
inline constexpr int kPickingHand = 9000;
inline constexpr int kSickle = 9001;
inline constexpr int kLast = 9004;
}  // namespace MenuIcon

// What a speed-up finishes; travels in its request.
namespace SpeedUpKind {
inline constexpr int kLand = 0;
inline constexpr int kBuilding = 1;
inline constexpr int kAnimal = 2;
inline constexpr int kFruitTree = 3;
inline constexpr int kGardenLand = 6;
inline constexpr int kGardenTree = 7;
}  // namespace SpeedUpKind

// A production queue: the most slots it grows to, and the price of one more.
inline constexpr int kMostQueueSlots = 9;
inline constexpr int kDiamondsPerQueueSlot = 3;  // times the slots that the building has
