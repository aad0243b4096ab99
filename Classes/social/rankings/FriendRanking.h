#pragma once

#include <string>

/// The rankings among the player's friends, which come from the web server.
namespace friend_ranking {

/// Asks again when the number of friends has changed; "PAIHANG" is raised when the lists are in.
void requestIfStale();
/// Fills the player's three friend rankings from a page. Each begins with the player's own line.
void setFriendRankData(const std::string& body);

}  // namespace friend_ranking
