#pragma once

#include <array>
#include <optional>

#include "Prelude.h"

class Panel;
struct PlayerProfile;

/// What the player's own card and another player's have in common.
namespace profile {

inline constexpr Color kSignatureColor{104, 99, 95};
inline constexpr Size kHeadFrameSize{145, 145};
inline constexpr Size kValueSize{150, 38};
/// From the top: name, sex, birthday, age, star sign, blood type.
inline constexpr std::array<float, 6> kRowY{25, -33, -87, -139, -191, -243};

/// From 0, Aquarius, to 11; nothing for a month that does not exist.
std::optional<int> starSignOf(int month, int day);

/// The background, the title and the close button.
void addCard(Panel* panel);
/// The box of the five figures that the server keeps.
void addStatistics(Node* panel, const PlayerProfile& shown);

}  // namespace profile
