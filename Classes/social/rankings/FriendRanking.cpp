/*
 * Asks the web server for the points of the player and the friends, and turns the page into sorted
 * lists in the player's state. rankedFriendCount guards the request, and kPaiHang tells listeners
 * when the lists are in place.
 */
#include "social/rankings/FriendRanking.h"

#include "data/EventManager.h"
#include "data/GameRules.h"
#include "data/PlayerDataManager.h"
#include "social/WebPage.h"

namespace friend_ranking {
namespace {
constexpr int kFirstRankedLevel = 8;
constexpr int kGuideFarmId = 1;

// Sorts by points, then level, both falling; equal lines keep the page's order but get different
// places. Places are numbered before a copy of the own line goes to the front, so entry 1 has
// place 1. If the player is not among the lines, the front line is blank with place 0.
std::vector<PaiHangData> rank(std::vector<PaiHangData> lines, int ownId) {
    if (lines.empty()) return lines;
    std::ranges::stable_sort(lines, std::greater{},
                             [](const auto& line) { return std::pair(line.points, line.level); });
    for (int i = 0; i < std::ssize(lines); ++i) lines[i].place = i + 1;
    const auto own = std::ranges::find(lines, ownId, &PaiHangData::playerId);
    lines.insert(lines.begin(), own == lines.end() ? PaiHangData{} : PaiHangData{*own});
    return lines;
}
}  // namespace

void requestIfStale() {
    auto* player = PlayerDataManager::getInstance();
    const int friends = static_cast<int>(player->friendList.size());
    if (player->rankedFriendCount != 0 && player->rankedFriendCount == friends) return;
    // Noted before the reply comes, so a second call in the meantime does not ask again.
    player->rankedFriendCount = friends;

    std::string ids = std::to_string(player->playerId);
    for (const FriendData& one : player->friendList) {
        if (one.level >= kFirstRankedLevel && one.friendId != kGuideFarmId) ids += format(",%d", one.friendId);
    }
    // Owned by the player's state, since the lists outlive the panel that asked.
    http::get(*player, {social::WebPage::address("gameRankf.jsp") + "&pids=" + ids}, [](const HttpResponse& response) {
        if (!response.succeeded) logLine("response failed, error buffer: %s", response.error);
        setFriendRankData(response.body);
    });
}

void setFriendRankData(const std::string& body) {
    auto* player = PlayerDataManager::getInstance();
    social::WebPage page = social::WebPage::parse(body, "top");
    for (size_t kind = 0; kind < player->friendRankings.size(); ++kind) {
        std::vector<PaiHangData> lines;
        // Every list takes the same rows but its own points member: kind 0 reads point1.
        for (auto& row : page.rows) {
            lines.push_back({.name = row["playerName"],
                             .level = leadingInt(row["level"]),
                             .points = leadingInt(row[format("point%d", kind + 1)]),
                             .playerId = leadingInt(row["id"])});
        }
        player->friendRankings[kind] = rank(std::move(lines), player->playerId);
    }
    // A page without rows sets the count to 0, which makes the next requestIfStale ask again.
    if (page.rows.empty()) player->rankedFriendCount = 0;
    EventManager::dispatchEvent(events::kPaiHang);
}

}  // namespace friend_ranking
