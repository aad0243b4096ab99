// Achievements: progress is counted as the client counts it, and a claim pays. A timed stage pays only when its
// deeds fell within its window.

#include <algorithm>

#include "social/achievements/AchievementId.h"

#include "server/core/Context.h"
#include "server/features/DeedWindow.h"

namespace server {
namespace {

constexpr std::string_view kTable = "sys_achievement.txt";
constexpr int kFirstTrackedLevel = 6;
constexpr int kInThousandths = -2;
// The largest product is 2,000,000,000, just below the 2,147,483,647 that a signed 32-bit number
// holds.
constexpr int kMostCounted = 2'000'000;  // times 1000, it still fits the wire

struct Progress {
    int stage = 1;
    int count = 0;      // of a timed stage: the deeds since it began
    DeedWindow window;  // of a timed stage
    void fields(Archive& a) { a("stage", stage)("count", count)("window", window); }
};

struct Achievements {
    static constexpr char kName[] = "achievements";
    std::map<int, Progress> byId;
    void fields(Archive& a) { a("byId", byId); }
};

// Null for an unknown achievement and also past its last stage, which is how claim comes to refuse
// once every stage has been paid.
const Row* stageRow(const Tables& tables, int id, int stage) {
    for (const Row& row : tables.rows(kTable)) {
        if (row.id() == id && row.num("level") == stage) return &row;
    }
    return nullptr;
}

void sendAchievements(Context& c) {
    auto& all = c.farm.part<Achievements>().byId;
    // Adds an entry at stage 1 for each achievement not yet begun, and leaves existing progress
    // alone.
    for (const Row& row : c.tables.rows(kTable)) all.try_emplace(row.id());
    Message message(MessageId::Achievements, Byte{static_cast<int>(all.size())});
    for (const auto& [id, progress] : all) {
        const Row* row = stageRow(c.tables, id, progress.stage);
        // Past the last stage there is no row, and the count goes out unscaled.
        message.add(id, progress.stage, progress.count * (row && row->num("time") == kInThousandths ? 1000 : 1));
    }
    c.send(message);
}

// A positive `time` is a window in minutes. Values such as kInThousandths are negative and so
// never count as timed.
bool isTimed(const Row& row) { return row.num("time") > 0; }

void countDeed(Context& c, int id, int amount) {
    // Ids without a first stage are dropped here, before the lookup below would create an entry
    // for them.
    if (c.farm.level < kFirstTrackedLevel || !stageRow(c.tables, id, 1)) return;
    Progress& progress = c.farm.part<Achievements>().byId[id];
    int& count = progress.count;
    // The amount is clamped before it is added, so the sum stays at or below 4,000,000 and cannot
    // overflow. Negative amounts count as 0.
    count =
        amount == AchievementId::kResetAmount ? 0 : std::min(count + std::clamp(amount, 0, kMostCounted), kMostCounted);
    if (const Row* row = stageRow(c.tables, id, progress.stage); row && isTimed(*row)) {
        if (amount == AchievementId::kResetAmount) progress.window.times.clear();
        // With `num` 5 and `time` 10, the latest five deeds must lie within 603 seconds, tolerance
        // included. Once met, the window stays met until the claim, however slowly later deeds
        // follow.
        progress.window.add(amount, c.now, row->num("num"), row->num("time"));
    }
}

void claim(Context& c, Buffer& in) {
    const int id = in.readInt();
    Progress& progress = c.farm.part<Achievements>().byId[id];
    const Row* row = stageRow(c.tables, id, progress.stage);
    const bool reached = row && (isTimed(*row) ? progress.window.met : progress.count >= row->num("num"));
    if (!reached) return c.refuse("the achievement is not reached");
    // `row` still points at the claimed stage, so the rewards below are that stage's and not the
    // next one's.
    ++progress.stage;
    // A timed stage starts afresh with no count or window. Other stages keep their count, which
    // runs on towards the next goal.
    if (isTimed(*row)) progress = {.stage = progress.stage};
    c.earn(MoneyType::kDiamonds, row->num("diamond"));
    c.addExp(row->num("exp"));
}

void seed(Context& c) {
    if (c.farm.origin != Origin::Showcase) return;
    auto& all = c.farm.part<Achievements>().byId;
    // The pairs are stage and count: this one stands at stage 2 with 120 deeds.
    all[AchievementId::OrdersDelivered] = {2, 120};
    all[AchievementId::GuestsServed] = {2, 64};
    all[AchievementId::Product1099] = {3, 410};
    all[AchievementId::AnimalHousesUsed] = {4, 6};
}

}  // namespace

void addAchievements(Registry& registry) {
    registry.onSeed(seed);
    registry.onLogin(sendAchievements);
    registry.onAchieve(countDeed);
    registry.on(MessageId::ClaimAchievement, claim);
}

}  // namespace server
