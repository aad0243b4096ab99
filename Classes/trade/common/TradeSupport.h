#pragma once

#include "component/Ui.h"

class ItemBase;
class LeftCellOne;
class PlayerDataManager;
class SocketSendController;
enum class TipsStyle;

// The small habits that the trade panels share.
namespace trade {

inline constexpr Color kEventPurple{176, 64, 224};  // a reward that a running event has raised
inline constexpr Color kFigure{83, 79, 68};         // numbers on paper

PlayerDataManager& player();
SocketSendController& server();
bool onOwnFarm();
Point screenCenter();

// Runs `book` when the server's answer raises the event, whatever has become of the panel that asked. It takes the
// place of an earlier wait for the same event, runs once, and ends with the login.
void bookOnAnswer(std::string_view eventName, std::function<void()> book);
// Changes money or experience, with the HUD's effect from a point of the screen.
void pay(int resourceId, int amount, Point onScreen);

// The amount as it is paid now: multiplied while an event of this type runs.
int withEvent(int activityType, int amount);
// Adds one to the player's count in the running event, if it is of this type.
void countForEvent(int activityType);
// Tells the analytics of a mission that was begun and completed at once.
void reportMission(std::string_view mission);
// The same for "FEATURE:total" and "FEATURE:way".
void reportMissions(std::string_view feature, std::string_view way);

Sprite* addMirrored(Node* parent, std::string_view pictureName, Point at);
// An item's icon that shows its tooltip while it is pressed.
ItemBase* addIcon(Node* parent, int itemId, Point at, TipsStyle style, bool swallows = true);
// A reward chip: the icon over the right end of a "ui_hd_2074.png" plate, the amount in its middle, in dark figures
// (white letters do not read on that plate).
LeftCellOne* addRewardChip(Node* parent, std::string_view icon, int width, Point at);
// Sets the chip's amount; while an event of this type runs, the amount is multiplied and shows in purple.
void setChipAmount(LeftCellOne* chip, int amount, int activityType = 0);
/// Letters of a price that stands on paper rather than on a plate: dark, without an outline.
void inkOnPaper(Node* price);
// A white number on a stretched plate.
Label* addBadge(Node* parent, std::string_view words, Point at, float width, std::string_view backName, float size);

}  // namespace trade
