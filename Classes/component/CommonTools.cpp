/*
 * Offers shared helpers for texts, sound, time strings, the refused-word test and timed events.
 * They keep no state here: settings, texts and event records come from the one
 * `PlayerDataManager`, and the present time of events from `Tools`. The event tests log the record
 * they look at before they answer.
 */
#include "component/CommonTools.h"

#include <algorithm>
#include <ctime>
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "social/achievements/Command.h"
#include "social/events/ActivityData.h"

// Texts, sound and time. The widgets, the shop and the touches have files of their own.
namespace {
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr size_t kCaseBlindLetters = 4;

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }
}  // namespace

std::string CommonTools::getText(std::string_view key) {
    const auto& texts = player().languageDoc;
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    reportMissing(format("text %s", key));
    return {};
}

void CommonTools::playSoundEffect(std::string_view name) {
    logLine("sound ----   %s", name);
    if (player().soundEffectOn) audio::playEffect(format("sound/%s", name));
}

void CommonTools::playMusic(std::string_view name) {
    // Stored before the test, so `currentMusic` names the requested track even while music is off.
    player().currentMusic = std::string(name);
    if (player().backSoundOn && !name.empty()) audio::playMusic(player().currentMusic);
}

// Only the low 32 bits stay, so the value wraps about every 49.7 days and is negative for half of
// that time.
int CommonTools::getTimerS() { return static_cast<int32_t>(static_cast<uint32_t>(nowMs())); }

std::string CommonTools::getTimeString(int seconds, bool withDays) {
    // Without days the hours are not capped: 90061 seconds give 1 day, 1 hour and 1 minute with
    // days, but 25 hours, 1 minute and 1 second without.
    const int days = withDays ? seconds / kDay : 0;
    const int hours = (seconds - days * kDay) / kHour;
    const int minutes = seconds % kHour / kMinute;

    std::string text;
    const auto append = [&text](int count, std::string_view unit) { text += format("%d%s", count, getText(unit)); };
    if (days != 0) append(days, "day");
    if (hours != 0) append(hours, "hour");
    if (minutes != 0) append(minutes, "min");
    // With days, seconds appear only up to one minute: 60 gives 1 minute and 0 seconds, 61 gives 1
    // minute. As 0 gives 0 seconds, the text is not empty.
    if (!withDays || seconds <= kMinute) append(seconds % kMinute, "second");
    return text;
}

std::string CommonTools::getTimeString2(int serverTime) {
    const int left = Tools::secondsUntil(serverTime);
    return left < 0 ? std::string() : getTimeString(left, false);
}

std::string CommonTools::getBrithday(int month, int day) {
    return format("%d%s%d%s", month, getText("yue"), day, getText("ri"));
}

std::vector<std::string> CommonTools::splite(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the search returns `npos`, which `min` turns into the end of
        // the text. Empty pieces are dropped: "a,,b" split at "," gives "a" and "b".
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

bool CommonTools::GetIntBoolean(int bits, int n) {
    // The range is tested first because a shift by a negative count, or by 32 or more, is
    // undefined. For bits = 5, n = 1 and n = 3 give true and n = 2 gives false.
    return n >= 1 && n <= 32 && (static_cast<uint32_t>(bits) >> (n - 1) & 1) != 0;
}

bool CommonTools::haveMin(std::string_view text) {
    std::string typed(text);
    for (size_t i = 0; i < std::min(kCaseBlindLetters, typed.size()); ++i) {
        if (typed[i] >= 'A' && typed[i] <= 'Z') typed[i] = static_cast<char>(typed[i] - 'A' + 'a');
    }
    logLine("gaiming %s", typed);
    logLine("gaiming %d %d", 'a', 'z');
    logLine("gaiming %d %d", 'A', 'Z');
    // Splitting at both line-end characters also drops blank lines, which matters because an empty
    // word would be found in every text. Without the file there are no words and the answer is
    // false.
    const auto words = splite(files::read("mingan.txt").value_or(""), "\r\n");
    return std::ranges::any_of(words, [&typed](const auto& word) { return typed.find(word) != std::string::npos; });
}

void CommonTools::sendChengJiuEvent(int achievementId, int amount) {
    player().command.overChengJiuFun2(achievementId, amount);
}

namespace {
void logActivityWindow(int type) {
    const auto& record = player().activity;
    const int now = Tools::getServerTimer();
    logLine("starTime = %d,-----endTime = %d,---------type = %d, -------type1= %d, ------time = %d,", record.startTime,
            record.endTime, record.type, type, now);
    logLine("lasttime = %d", Tools::secondsUntil(record.startTime));
}
}  // namespace

bool CommonTools::inActivityTime() {
    logActivityWindow(player().activity.type);
    return player().activity.isRunningAt(Tools::getServerTimer());
}

bool CommonTools::inActivity(int type) {
    logActivityWindow(type);
    return player().activity.isRunningAt(Tools::getServerTimer()) && player().activity.type == type;
}

ActivityData* CommonTools::getBigData() {
    // From type `GuestCoins` upwards the present record is passed over for the next one. The
    // result points into the player's own data, so callers see later changes and must not delete
    // it.
    auto& record = player().activity.type >= ActivityType::GuestCoins ? player().nextActivity : player().activity;
    return record.type == ActivityType::None ? nullptr : &record;
}

int CommonTools::getTimerByday(int month, int day) {
    // The zeroed fields make this midnight, which `mktime` reads in the device's time zone. Months
    // count from 0, so September is 8.
    std::tm date{};
    date.tm_year = 2014 - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    return static_cast<int>(std::mktime(&date));
}

bool CommonTools::haveHuoDong() {
    const int now = Tools::getServerTimer();
    // Both ends are excluded, so the last day is 6 October.
    return getTimerByday(9, 30) < now && now < getTimerByday(10, 7);
}
