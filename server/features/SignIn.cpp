// The month's sign-in calendar, and the daily login reward.

#include <algorithm>
#include <chrono>

#include "server/core/Context.h"

namespace server {
namespace {

constexpr int kRewardDays = 7;
constexpr int kFirstRewardedLevel = 7;
constexpr int kToolBeforeDayOne = ItemId::kLastClearingTool;  // day d of the streak: the d-th tool after them

struct Calendar {
    static constexpr char kName[] = "calendar";
    int month = 0;  // the day number of its 1st
    std::vector<int> signedDays;
    int badges = 0;
    int rewardedOn = 0;
    int streak = 0;
    void fields(Archive& a) {
        a("month", month)("signedDays", signedDays)("badges", badges)("rewardedOn", rewardedOn)("streak", streak);
    }
};

std::chrono::year_month_day dateOf(int time) { return std::chrono::sys_days{std::chrono::days{dayNumber(time)}}; }

int dayIndexOf(int time) { return static_cast<int>(unsigned{dateOf(time).day()}) - 1; }

Calendar& thisMonth(Context& c) {
    Calendar& calendar = c.farm.part<Calendar>();
    const int month = dayNumber(c.now) - dayIndexOf(c.now);
    if (calendar.month != month) {
        calendar.month = month;
        calendar.badges = 0;
        calendar.signedDays.clear();
    }
    const auto date = dateOf(c.now);
    calendar.signedDays.resize(unsigned{(date.year() / date.month() / std::chrono::last).day()});
    return calendar;
}

void sendCalendar(Context& c) {
    const Calendar& calendar = thisMonth(c);
    std::string states;
    for (int state : calendar.signedDays) states += (states.empty() ? "" : ",") + std::to_string(state);
    c.send(MessageId::SignCalendar, calendar.signedDays[dayIndexOf(c.now)], calendar.badges, states);
}

void signIn(Context& c, Buffer&) {
    Calendar& calendar = thisMonth(c);
    int& today = calendar.signedDays[dayIndexOf(c.now)];
    if (today != 0) return c.refuse("signed in already");
    today = 1;
    ++calendar.badges;
}

// A missed day of this month, counted from 1, is signed late and earns its badge as a sign-in would. The client
// keeps no make-up state of its own; the mode it sends is not read.
void makeUp(Context& c, Buffer& in) {
    in.readInt();
    const int day = in.readInt();
    Calendar& calendar = thisMonth(c);
    if (day < 1 || day > dayIndexOf(c.now)) return c.refuse("no missed day to make up");
    int& state = calendar.signedDays[static_cast<size_t>(day - 1)];
    if (state == 1) return c.refuse("the day is signed already");
    state = 1;
    ++calendar.badges;
    c.send(MessageId::SignMakeUp, calendar.badges);
}

void exchangeBadges(Context& c, Buffer& in) {
    const int item = in.readInt();
    const std::vector<Row>& offers = c.tables.rows("sys_signiteminfo.txt");
    const auto offer = std::ranges::find(offers, item, &Row::id);
    Calendar& calendar = thisMonth(c);
    if (offer == offers.end() || calendar.badges < offer->num("num")) return c.refuse("too few badges");
    calendar.badges -= offer->num("num");
    const int count = item == ModelId::kFestivalTree ? 2 : 1;
    if (ModelId::isDecoration(item) || c.hasRoom(item, count)) c.give(item, count);
    c.send(MessageId::SignExchange, calendar.badges);
}

std::vector<Goods> rewardsOf(int day) {
    return {{ItemId::kCoin, 100 * day}, {ItemId::kDiamond, (day + 1) / 2}, {kToolBeforeDayOne + day, 1}};
}

// The client never reports its claim, so the reward is booked as it is offered.
void offerDailyReward(Context& c) {
    Calendar& calendar = c.farm.part<Calendar>();
    const int today = dayNumber(c.now);
    if (c.farm.level < kFirstRewardedLevel || calendar.rewardedOn == today) return;
    calendar.streak = calendar.rewardedOn == today - 1 ? calendar.streak % kRewardDays + 1 : 1;
    calendar.rewardedOn = today;

    Message message(MessageId::DailyReward, calendar.streak);
    for (int day : {calendar.streak, calendar.streak % kRewardDays + 1}) {
        const std::vector<Goods> rewards = rewardsOf(day);
        message.add(static_cast<int>(rewards.size()));
        for (const Goods& goods : rewards) message.add(goods.item, goods.count);
    }
    c.send(message);
    for (const Goods& goods : rewardsOf(calendar.streak)) {
        if (c.tables.itemType(goods.item) == ItemType::kMoney || c.hasRoom(goods.item, goods.count))
            c.give(goods.item, goods.count);
    }
}

void seed(Context& c) {
    if (c.farm.origin != Origin::Showcase) return;
    Calendar& calendar = thisMonth(c);
    calendar.badges = dayIndexOf(c.now);
    std::fill_n(calendar.signedDays.begin(), calendar.badges, 1);
    calendar.rewardedOn = dayNumber(c.now);  // the first sight of the farm is the farm itself
    calendar.streak = 1;
}

}  // namespace

void addSignIn(Registry& registry) {
    registry.onSeed(seed);
    registry.onLogin(sendCalendar);
    registry.onLogin(offerDailyReward);
    registry.on(MessageId::SignIn, signIn);
    registry.on(MessageId::SignExchange, exchangeBadges);
    registry.on(MessageId::SignMakeUp, makeUp);
}

}  // namespace server
