/*
 * Tracks progress in the player's achievements and tells the HUD when one is reached or can be
 * claimed. Counted stages keep a number in their record, while timed stages keep the moments of
 * their latest actions in times_, which is also saved as text in the settings. startChengJiuFun
 * has to run before timed progress can be recorded, as it creates the entries that the rest of the
 * code looks up.
 */
#include "social/achievements/Command.h"

#include "data/EventManager.h"
#include "data/PlayerDataManager.h"
#include "data/SettingKeys.h"
#include "data/TextFields.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"

namespace {
constexpr int kFirstTrackedLevel = 6;
constexpr float kFlushDelay = 3;
}  // namespace

Command::Command() {
    for (size_t i = 0; i < notificationSwitches.size(); ++i)
        notificationSwitches[i] = settings().getInt(format("tz%d", i), 1);
}

void Command::startChengJiuFun() {
    // The old listener goes first, so a restart does not leave two of them.
    stopListening(events::kCheckChengJiuOver);
    listen(events::kCheckChengJiuOver, [this] { checkOverFun(); });
    logLine("init chengjiu command 1 times");
    times_.clear();
    for (const ChengJiuData& record : PlayerDataManager::getInstance()->chengJiuList) {
        // Only unfinished stages with a positive window get an entry; recordTime turns down ids
        // without one.
        if (record.count > ChengJiuData::kLastStage || !record.base || record.base->time <= 0) continue;
        logLine("init command cjtimemap %d", record.chengJiuId);
        times_[record.chengJiuId] = {};
    }
    // The entries must exist by now, because stored times are taken only for ids already in the
    // map. The check that follows needs the times loaded.
    initTimeStr();
    checkHaveOver();
}

// Sends the flag in both cases, so the HUD can also clear its mark. Only the first claimable
// record in the list is considered for a banner.
void Command::checkHaveOver() {
    const auto& records = PlayerDataManager::getInstance()->chengJiuList;
    const auto claimable = std::ranges::find_if(records, &ChengJiuData::isOver);
    EventManager::dispatchEventData(events::kChengJiuOver, claimable != records.end());
    if (claimable != records.end()) announce(*claimable->base);
}

ChengJiuData* Command::getChengJiuData(int achievementId) {
    auto& records = PlayerDataManager::getInstance()->chengJiuList;
    const auto found = std::ranges::find(records, achievementId, &ChengJiuData::chengJiuId);
    return found == records.end() ? nullptr : &*found;
}

// A counted stage adds the amount, a timed one records a single action whatever the amount is.
// Reports below level 6, for unknown ids and for finished achievements change nothing.
void Command::overChengJiuFun2(int achievementId, int amount) {
    ChengJiuData* record = getChengJiuData(achievementId);
    if (PlayerDataManager::getInstance()->level < kFirstTrackedLevel) return;
    if (!record || !record->base || record->isAllOver()) return;

    const ChengJiuDataBase& row = *record->base;
    if (row.time <= 0) {
        // With a count of 7, an amount of 3 gives 10, while -1 gives 0 rather than 6.
        record->num = amount == AchievementId::kResetAmount ? 0 : record->num + amount;
    } else if (record->isOver()) {
        EventManager::dispatchEventData(events::kChengJiuOver, true);
        return;
    } else if (!recordTime(row)) {
        return;
    }

    if (!record->isOver()) return;
    EventManager::dispatchEventData(events::kChengJiuOver, true);
    // When this stage has had its banner but is still unclaimed, the growing count may have
    // reached a later one. Only a window of exactly 0 goes on to that check; a negative window is
    // counted but stops here.
    if (!announce(row) && row.time == 0) announceLaterStage(*record);
}

bool Command::recordTime(const ChengJiuDataBase& row) {
    const auto found = times_.find(row.id);
    if (found == times_.end()) return false;
    std::deque<int>& times = found->second;
    times.push_back(getTime());
    // Keeps just as many times as the target asks for: with a target of 3, adding 400 to 100, 200,
    // 300 leaves 200, 300, 400. isOver relies on this when it compares the first and last time.
    if (std::ssize(times) > row.num) times.pop_front();
    resetTimeStr();
    return true;
}

// Each stage has its banner once; false when it has had it.
bool Command::announce(const ChengJiuDataBase& row) {
    // The key joins id and stage, as in "5_2"; a key not seen before is created as false.
    bool& reached = PlayerDataManager::getInstance()->chengJiuReached[format("%d_%d", row.id, row.level)];
    if (reached) return false;
    reached = true;
    EventManager::dispatchEventData(events::kChengJiuReach, row.name);
    return true;
}

// Shows at most one banner per call. With targets 10, 50 and 100, stage 1 unclaimed and a count of
// 60, stage 2 is announced; on the next call it is passed over and stage 3 stops the loop, as 60
// is below 100.
void Command::announceLaterStage(const ChengJiuData& record) {
    for (int stage = record.count + 1; stage <= ChengJiuData::kLastStage; ++stage) {
        const ChengJiuDataBase* row = PlayerDataManager::getInstance()->getChengJiuDataBase(record.chengJiuId, stage);
        if (!row || record.num < row->num || announce(*row)) return;
    }
}

// Measures the span between the stored actions, not their age, so a reached stage stays reached
// until its times are cleared. With a target of 3 and a window of 600, the times 1000, 1300, 1600
// just pass.
bool Command::isOver(const ChengJiuDataBase& row) const {
    const auto found = times_.find(row.id);
    if (found == times_.end() || found->second.empty()) return false;
    const std::deque<int>& times = found->second;
    // A negative target, compared unsigned, is never reached.
    return times.size() >= static_cast<size_t>(row.num) && times.back() - times.front() <= row.time;
}

int Command::getChengJiuHaveTime(const ChengJiuDataBase& row) const {
    if (isOver(row)) return row.num;
    const auto found = times_.find(row.id);
    if (found == times_.end()) return 0;
    // Unlike isOver, this measures back from now: at 5000 with a window of 600, the times 4200,
    // 4400, 4900 count as 2.
    const int oldest = Tools::getServerTimer() - row.time;
    return static_cast<int>(std::ranges::count_if(found->second, [oldest](int time) { return time >= oldest; }));
}

void Command::clearCjTime(int achievementId) {
    logLine("clear command %d", achievementId);
    // Only the times go; the entry stays, so new actions can still be recorded.
    if (const auto found = times_.find(achievementId); found != times_.end()) found->second.clear();
    resetTimeStr();
}

// The player's name is part of the key, which keeps apart players who share a device.
std::string Command::getXmlName() { return settings().getString(settingKeys::kPlayerName) + "cjTime"; }

// The times are stored as "5.700,760,@9.@": for each achievement its id, a dot, and its times. Empty pieces
// and parts are skipped.
void Command::initTimeStr() {
    const auto filled = [](std::string_view text, char separator) {
        std::vector<std::string> parts = splitText(text, separator);
        std::erase_if(parts, [](const std::string& part) { return part.empty(); });
        return parts;
    };
    for (const std::string& piece : filled(settings().getString(getXmlName()), '@')) {
        const std::vector<std::string> parts = filled(piece, '.');
        // An achievement saved without times, such as "9.", has one part only and keeps its empty
        // entry.
        if (parts.size() < 2) continue;
        const auto found = times_.find(leadingInt(parts[0]));
        if (found == times_.end()) continue;
        for (int time : splitInts(parts[1])) found->second.push_back(time);
    }
}

// Writes all entries anew, so stored ids that are no longer in the map drop out.
void Command::resetTimeStr() {
    std::string stored;
    for (const auto& [id, times] : times_) {
        stored += format("%d.", id);
        for (int time : times) stored += format("%d,", time);
        stored += '@';
    }
    settings().setString(getXmlName(), stored);
    flush();
}

int Command::getTime() { return Tools::getServerTimer(); }

void Command::flush() {
    // The new text is already in the settings; only their flush waits for the delay.
    scheduleOnce("flush", kFlushDelay, [] { timeFun(); });
}

void Command::timeFun() { settings().flush(); }

bool Command::canAddFriend() {
    // With 19 friends another fits; at 20 the tip appears.
    if (PlayerDataManager::getInstance()->friendList.size() < kMaxFriends) return true;
    GameUILayer::showTip("friendisfull");
    return false;
}
