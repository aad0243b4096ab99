#pragma once

// The z orders within the building layer: larger is drawn in front.
namespace depth {
inline constexpr int kGround = 0;
inline constexpr int kLifted = 90000;
inline constexpr int kInHand = 99999;
inline constexpr int kPlaced = 100000;  // less the object's row, column and shorter side
inline constexpr int kVisitor = 788888;
inline constexpr int kDock = 800000;
inline constexpr int kOrderBoard = 999999;
inline constexpr int kAreaOpening = 999999;
inline constexpr int kRoadside = 9999999;
inline constexpr int kTransport = 9999999;
inline constexpr int kGuideArrow = 10000320;
inline constexpr int kDockPal = 91100111;
inline constexpr int kAchievementLight = 99999998;
inline constexpr int kCloud = 99999999;
inline constexpr int kIce = 199999999;
inline constexpr int kMark = 999999999;
}  // namespace depth
