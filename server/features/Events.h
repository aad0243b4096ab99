#pragma once

namespace server {

class World;

/// The kind of event under which guests pay more.
inline constexpr int kGuestCoinsEvent = 100;

/// The multiplier in tenths that the event running at `now` gives to this kind of earning: 10 while none does.
int eventRate(World& world, int kind, int now);

}  // namespace server
