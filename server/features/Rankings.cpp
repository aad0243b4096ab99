// The rankings by coins, fire balloon and decoration: pushed at login, and as two web pages.

#include <algorithm>

#include "data/TextFields.h"
#include "server/features/WebRows.h"

#include "server/core/Context.h"

namespace server {
namespace {

// The numbers start at 1 and serve as identifiers outside this code: the login message sends them
// as a byte, the web pages take them as "sqlk" and build the names "point1" to "point3" from them.
enum Kind { kCoins = 1, kBalloon, kDecoration };
constexpr size_t kPlaces = 30;

// A kind other than coins or balloon, even an unknown number from a query, is scored by
// decoration.
int pointsOf(const World& world, const Farm& farm, int kind) {
    if (kind == kCoins) return farm.money[MoneyType::kCoins];
    return kind == kBalloon ? farm.money[MoneyType::kBrandCoins] : decorationValue(world.tables, farm);
}

// The farm is borrowed from the world, and place 0 stands for a farm that was not ranked.
struct Line {
    const Farm* farm = nullptr;
    int points = 0;
    int place = 0;
};

// The player's own line, then the best.
std::vector<Line> ranking(World& world, const Farm& own, int kind) {
    std::vector<Line> lines;
    for (int id : world.farmIds()) {
        if (const Farm* farm = id > 0 ? world.farm(id) : nullptr) lines.push_back({farm, pointsOf(world, *farm, kind)});
    }
    // Farms with equal points keep the order of farmIds(), yet get different places.
    std::ranges::stable_sort(lines, std::greater{}, &Line::points);
    Line ownLine{&own};
    for (int i = 0; i < std::ssize(lines); ++i) {
        lines[i].place = i + 1;
        // Places are given before the list is cut, so a player in place 45 still learns it. The
        // match is by address, not by id.
        if (lines[i].farm == &own) ownLine = lines[i];
    }
    // The cut leaves at most 30 lines and the own line makes 31, so a player among the best
    // appears twice.
    lines.resize(std::min(lines.size(), kPlaces));
    lines.insert(lines.begin(), ownLine);
    return lines;
}

void sendRankings(Context& c) {
    for (int kind : {kCoins, kBalloon, kDecoration}) {
        const std::vector<Line> lines = ranking(c.world, c.farm, kind);
        // The front line is the player's own and is present even in an empty ranking. The size
        // sent counts it too.
        Message message(MessageId::Ranking, lines.front().place, Byte{kind}, static_cast<int>(lines.size()));
        for (const Line& line : lines) message.add(line.farm->name, line.farm->level, line.points, line.farm->id);
        c.send(message);
    }
}

struct Page {
    std::string kind;
    WebRow self;
    std::vector<WebRow> top;
    void fields(Archive& a) { a("pkey", kind)("self", self)("top", top); }
};

WebRow rowOf(const Farm& farm) {
    return {{{"id", std::to_string(farm.id)}, {"level", std::to_string(farm.level)}, {"playerName", farm.name}}};
}

WebReply worldPage(World& world, const Query& query) {
    const Farm* own = world.farm(queryInt(query, "pid"));
    if (!own) return {.body = "{}", .status = 404};
    const int kind = queryInt(query, "sqlk");
    Page page{std::to_string(kind)};
    for (const Line& line : ranking(world, *own, kind)) {
        // The first line finds self empty and fills it; later ones go to top. This relies on
        // ranking() putting the own line first.
        WebRow& row = page.self.members.empty() ? page.self : page.top.emplace_back();
        row = rowOf(*line.farm);
        row.members["index"] = std::to_string(line.place);
        row.members["point"] = std::to_string(line.points);
    }
    return {Archive::encode(page)};
}

// The rows follow the order of the ids asked for, unsorted, and ids without a farm are left out.
WebReply friendsPage(World& world, const Query& query) {
    Page page;
    const auto ids = query.find("pids");
    for (int id : splitInts(ids == query.end() ? "" : ids->second)) {
        const Farm* farm = id > 0 ? world.farm(id) : nullptr;
        if (!farm) continue;
        WebRow& row = page.top.emplace_back(rowOf(*farm));
        for (int kind : {kCoins, kBalloon, kDecoration})
            row.members["point" + std::to_string(kind)] = std::to_string(pointsOf(world, *farm, kind));
    }
    return {Archive::encode(page)};
}

}  // namespace

void addRankings(Registry& registry) {
    registry.onLogin(sendRankings);
    registry.onWeb("/gm/gameRank.jsp", worldPage);
    registry.onWeb("/gm/gameRankf.jsp", friendsPage);
}

}  // namespace server
