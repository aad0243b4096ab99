#pragma once

namespace server {

class Context;
class World;

/// The kinds of counted event, which take turns from week to week.
inline constexpr int kHandInEvent = 0;
inline constexpr int kOrdersEvent = 1;
inline constexpr int kBalloonEvent = 2;

/// The kind of event under which guests pay more.
inline constexpr int kGuestCoinsEvent = 100;

/// Counts one delivered order or one balloon sent off for the player, while a counted event of that type runs.
void countEventDeed(Context& c, int type);

/// The multiplier in tenths that the event running at `now` gives to this kind of earning: 10 while none does.
int eventRate(World& world, int kind, int now);

}  // namespace server
