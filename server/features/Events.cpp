// The weekly events: five days of a counted event for the village (handing in goods, delivering orders or sending
// fire balloons off, in turn from week to week), then a weekend on which guests pay double while the counted event's
// results are shown and its shared reward is claimed. Also the two web pages of the events.

#include "server/features/Events.h"

#include <algorithm>

#include "server/core/Context.h"
#include "server/features/WebRows.h"

namespace server {
namespace {

constexpr int kDay = 24 * 3600;
constexpr int kWeek = 7 * kDay;
constexpr int kHandInDays = 5;
constexpr int kGuestCoins = kGuestCoinsEvent;
constexpr int kWeekendRate = 20;
constexpr int kNoRate = 10;
constexpr int kItems[] = {1001, 1002, ItemId::kEgg};
constexpr Goods kSharedReward[] = {{ItemId::kCoin, 500}, {ItemId::kDiamond, 3}};
constexpr size_t kListedPlayers = 20;

struct Stage {
    int threshold;
    Goods reward;
};

// What the week's counted event counts, and how far the village and each player must come.
struct Kind {
    int type;
    Stage stages[3];
    int target;
    int neighbourSharePerTenLevels;
    const char* description;
};
constexpr Kind kKinds[] = {
    {kHandInEvent,
     {{10, {ItemId::kCoin, 300}}, {30, {2012, 1}}, {60, {ItemId::kDiamond, 5}}},
     600,
     90,
     "The village feast needs supplies! Tap the crate, drag in some goods and hand them in."},
    {kOrdersEvent,
     {{3, {ItemId::kCoin, 300}}, {8, {2012, 1}}, {15, {ItemId::kDiamond, 5}}},
     60,
     5,
     "Order week! Every order you deliver at the order board counts for the village."},
    {kBalloonEvent,
     {{1, {ItemId::kCoin, 300}}, {3, {2012, 1}}, {6, {ItemId::kDiamond, 5}}},
     20,
     2,
     "Balloon week! Every fire balloon you fill and send off counts for the village."},
};

// The calendar of events starts with the world.
struct Calendar {
    static constexpr char kName[] = "eventCalendar";
    int startedAt = 0;
    void fields(Archive& a) { a("startedAt", startedAt); }
};

struct Week {
    int index = 0;
    int startsAt = 0;
    int handInEndsAt() const { return startsAt + kHandInDays * kDay; }
    int endsAt() const { return startsAt + kWeek; }
};

Week weekOf(World& world, int now) {
    Calendar& calendar = world.shared<Calendar>();
    if (calendar.startedAt == 0) calendar.startedAt = now;
    const int index = std::max(0, now - calendar.startedAt) / kWeek;
    return {index, calendar.startedAt + index * kWeek};
}

/// Events are numbered from 1: the counted event of each week, then its weekend.
int handInId(const Week& week) { return 2 * week.index + 1; }

const Kind& kindOf(const Week& week) { return kKinds[week.index % std::ssize(kKinds)]; }

bool handInRuns(World& world, int now) { return now < weekOf(world, now).handInEndsAt(); }
/// Changes twice a week: when the hand-in ends and when the week does.
int phaseOf(World& world, int now) { return 2 * weekOf(world, now).index + !handInRuns(world, now); }

struct Contribution {
    static constexpr char kName[] = "event";
    int week = -1;  // none yet: a neighbour starts each week with its share
    int count = 0;
    std::vector<int> claimedStages;
    bool claimedShare = false;
    int shownPhase = -1;
    void fields(Archive& a) {
        a("week", week)("count", count)("claimedStages", claimedStages)("claimedShare", claimedShare)("shownPhase",
                                                                                                      shownPhase);
    }
};

Contribution& contributionOf(World& world, Farm& farm, int now) {
    Contribution& part = farm.part<Contribution>();
    if (const int week = weekOf(world, now).index; part.week != week) {
        const int share = kindOf(weekOf(world, now)).neighbourSharePerTenLevels * farm.level / 10;
        part = {.week = week, .count = farm.origin == Origin::Neighbour ? share : 0, .shownPhase = part.shownPhase};
    }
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
        if (id > 0) byCount.emplace(contributionOf(world, *world.farm(id), world.now()).count, world.farm(id));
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

void addCounted(Message& message, const Week& week, const Contribution& own, int allCount) {
    const Kind& kind = kindOf(week);
    std::string stages;
    for (const Stage& stage : kind.stages) {
        stages +=
            (stages.empty() ? "" : ".") + joined(std::array{stage.threshold, stage.reward.item, stage.reward.count});
    }
    std::vector<int> reward;
    for (const Goods& goods : kSharedReward) reward.insert(reward.end(), {goods.item, goods.count});
    const std::string items = kind.type == kHandInEvent ? joined(kItems) : "";
    message.add(handInId(week), week.startsAt - 1, week.handInEndsAt(), kind.type, kNoRate, stages, items, kind.target,
                joined(reward), allCount, 0, kind.description, joined(own.claimedStages), int{own.claimedShare},
                own.count);
}

void addWeekend(Message& message, const Week& week) {
    message.add(handInId(week) + 1, week.handInEndsAt() - 1, week.endsAt(), kGuestCoins, kWeekendRate, "", "", 0, "", 0,
                0, "Feast weekend: every guest pays double.", "", 0, 0);
}

// While the counted event runs it is the only record; at the weekend it is the second one, with its results. A
// player who took part is told once, at the first sight of the weekend, that the counted event is over and what
// they gave.
void sendEvent(Context& c) {
    Contribution& own = contributionOf(c.world, c.farm, c.now);
    const int phaseSeen = own.shownPhase;
    own.shownPhase = phaseOf(c.world, c.now);
    const Week week = weekOf(c.world, c.now);
    Message message(MessageId::Events);
    if (!handInRuns(c.world, c.now)) addWeekend(message, week);
    addCounted(message, week, own, standings(c.world).count);
    c.send(message);
    const bool handInJustEnded = phaseSeen == 2 * week.index && own.shownPhase == phaseSeen + 1;
    if (handInJustEnded && own.count > 0) c.send(MessageId::EventOver, handInId(week), own.count);
}

void sendEventOnChange(Context& c) {
    if (c.farm.part<Contribution>().shownPhase != phaseOf(c.world, c.now)) sendEvent(c);
}

void handIn(Context& c, Buffer& in) {
    const int item = in.readInt();
    const int count = in.readInt();
    if (!handInRuns(c.world, c.now) || kindOf(weekOf(c.world, c.now)).type != kHandInEvent)
        return c.refuse("no hand-in runs");
    if (count <= 0 || std::ranges::count(kItems, item) == 0 || !c.take(item, count))
        return c.refuse("nothing to hand in");
    contributionOf(c.world, c.farm, c.now).count += count;
}

void claimStage(Context& c, Buffer& in) {
    const int index = in.readInt();
    Contribution& own = contributionOf(c.world, c.farm, c.now);
    const auto& stages = kindOf(weekOf(c.world, c.now)).stages;
    const bool reached = index >= 0 && index < std::ssize(stages) && own.count >= stages[index].threshold;
    if (!reached || std::ranges::count(own.claimedStages, index) > 0) return c.refuse("the stage cannot be claimed");
    own.claimedStages.push_back(index);
    c.give(stages[index].reward.item, stages[index].reward.count);
}

void claimShare(Context& c, Buffer&) {
    Contribution& own = contributionOf(c.world, c.farm, c.now);
    const Kind& kind = kindOf(weekOf(c.world, c.now));
    if (handInRuns(c.world, c.now)) return c.refuse("the counted event still runs");
    if (standings(c.world).count < kind.target) return c.refuse("the village missed its target");
    if (own.claimedShare || own.count < kind.stages[0].threshold) return c.refuse("no share to claim");
    own.claimedShare = true;
    for (const Goods& goods : kSharedReward) c.give(goods.item, goods.count);
}

}  // namespace

void countEventDeed(Context& c, int type) {
    if (handInRuns(c.world, c.now) && kindOf(weekOf(c.world, c.now)).type == type)
        ++contributionOf(c.world, c.farm, c.now).count;
}

int eventRate(World& world, int kind, int now) {
    return kind == kGuestCoins && !handInRuns(world, now) ? kWeekendRate : kNoRate;
}

void addEvents(Registry& registry) {
    registry.onLogin(sendEvent);
    registry.onTick(sendEventOnChange);
    registry.on(MessageId::EventHandIn, handIn);
    registry.on(MessageId::ClaimEventStage, claimStage);
    registry.on(MessageId::ClaimEventReward, claimShare);
    registry.onWeb("/gm/activities.jsp", playersPage);
    registry.onWeb("/gm/nowTop.jsp", playersPage);
}

}  // namespace server
