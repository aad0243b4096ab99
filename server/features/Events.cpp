// The weekly hand-in event, and its two web pages.

#include <algorithm>

#include "server/features/WebRows.h"

#include "server/core/Context.h"

namespace server {
namespace {

constexpr int kWeek = 7 * 24 * 3600;
constexpr int kHandIn = 0;
constexpr int kTarget = 2000;
constexpr int kItems[] = {1001, 1002, ItemId::kEgg};
constexpr size_t kListedPlayers = 20;

struct Stage {
    int threshold;
    Goods reward;
};
constexpr Stage kStages[] = {{10, {ItemId::kCoin, 300}}, {30, {2012, 1}}, {60, {ItemId::kDiamond, 5}}};

struct Contribution {
    static constexpr char kName[] = "event";
    int week = 0;
    int count = 0;
    std::vector<int> claimedStages;
    void fields(Archive& a) { a("week", week)("count", count)("claimedStages", claimedStages); }
};

Contribution& contributionOf(Farm& farm, int now) {
    Contribution& part = farm.part<Contribution>();
    if (part.week != now / kWeek) part = {now / kWeek, farm.origin == Origin::Neighbour ? 9 * farm.level : 0};
    return part;
}

template <class Numbers>
std::string joined(const Numbers& numbers) {
    std::string text;
    for (int number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

struct Page {
    int count = 0;
    std::vector<WebRow> rows;
    void fields(Archive& a) { a("count", count)("rs", rows); }
};

Page standings(World& world) {
    Page page;
    std::multimap<int, const Farm*, std::greater<>> byCount;
    for (int id : world.farmIds()) {
        if (id > 0) byCount.emplace(contributionOf(*world.farm(id), world.now()).count, world.farm(id));
    }
    for (const auto& [count, farm] : byCount) {
        page.count += count;
        if (count == 0 || page.rows.size() == kListedPlayers) continue;
        page.rows.push_back({{{"playerId", std::to_string(farm->id)},
                              {"playerName", farm->name},
                              {"playerNum", std::to_string(count)},
                              {"playerIcon", std::to_string(farm->profile.head)}}});
    }
    return page;
}

WebReply playersPage(World& world, const Query&) {
    Page page = standings(world);
    return {Archive::encode(page)};
}

void sendEvent(Context& c) {
    const Contribution& own = contributionOf(c.farm, c.now);
    std::string stages;
    for (const Stage& stage : kStages) {
        stages +=
            (stages.empty() ? "" : ".") + joined(std::array{stage.threshold, stage.reward.item, stage.reward.count});
    }
    c.send(MessageId::Events, own.week, own.week * kWeek - 1, (own.week + 1) * kWeek, kHandIn, 10, stages,
           joined(kItems), kTarget, "", standings(c.world).count, 0,
           "The village feast needs supplies! Tap the crate, drag in some goods and hand them in.",
           joined(own.claimedStages), 0, own.count);
}

void handIn(Context& c, Buffer& in) {
    const int item = in.readInt();
    const int count = in.readInt();
    if (count <= 0 || std::ranges::count(kItems, item) == 0 || !c.take(item, count))
        return c.refuse("nothing to hand in");
    contributionOf(c.farm, c.now).count += count;
}

void claimStage(Context& c, Buffer& in) {
    const int index = in.readInt();
    Contribution& own = contributionOf(c.farm, c.now);
    const bool reached = index >= 0 && index < std::ssize(kStages) && own.count >= kStages[index].threshold;
    if (!reached || std::ranges::count(own.claimedStages, index) > 0) return c.refuse("the stage cannot be claimed");
    own.claimedStages.push_back(index);
    c.give(kStages[index].reward.item, kStages[index].reward.count);
}

}  // namespace

void addEvents(Registry& registry) {
    registry.onLogin(sendEvent);
    registry.on(MessageId::EventHandIn, handIn);
    registry.on(MessageId::ClaimEventStage, claimStage);
    registry.onWeb("/gm/activities.jsp", playersPage);
    registry.onWeb("/gm/nowTop.jsp", playersPage);
}

}  // namespace server
