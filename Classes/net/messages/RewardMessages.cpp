// Achievements, gifts, tasks, timed events, games of chance, offers and the hired helper.

#include "component/PanelManager.h"
#include "data/FeatureLevels.h"
#include "data/LayerManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/tasks/NewerTaskController.h"
#include "map/cloud/SmallCloud.h"
#include "map/layers/BuildingLayer.h"
#include "net/GameExecuter.h"
#include "net/messages/Handlers.h"
#include "net/messages/SocketSendReturnController.h"
#include "social/achievements/Command.h"
#include "social/events/ActivityData.h"
#include "social/rewards/EveryDayPanel.h"

namespace messages {
namespace {

constexpr int kThousandths = 1000;
constexpr int kCountedInThousandths = -120;                                // in place of an achievement's time window
constexpr const char* kGiftCodeTips[] = {"dhbucunzai", "dhbsy", "dhlgl"};  // results 1 to 3
// Each tier is also the key under which its prizes are kept in niuDanPrizes.
constexpr int kGachaTiers[] = {10, 20, 30};
constexpr int kPrizesShownPerTier = 2;

void onDailyReward(Buffer& in) {
    // The day, today's items and tomorrow's items are read in separate statements because their
    // order in the message matters; each item list is preceded by its own count.
    const int day = in.readInt();
    const auto today = readItems(in, in.readInt());
    const auto tomorrow = readItems(in, in.readInt());
    auto* panel = EveryDayPanel::create();
    panel->setData(day, today, tomorrow);
    PanelManager::getInstance()->OpenPanel(panel);
}

void onGiftCode(Buffer& in) {
    const int result = in.readByte();
    // Items follow only when the code was accepted, and their count is a byte here, not an int.
    if (result == 0) EveryDayPanel::openGiftPack(readItems(in, in.readByte()));
    // The result is checked against the length of the table before it is used as result - 1: 1
    // picks the first text, 3 the last.
    if (result > 0 && result <= std::ssize(kGiftCodeTips)) {
        GameUILayer::showTip(kGiftCodeTips[result - 1]);
    } else if (GameUILayer* hud = LayerManager::hud(); hud && result != 0) {
        hud->playLabelTips("", {});
    }
}

ChengJiuData readAchievement(Buffer& in) {
    ChengJiuData progress{in.readInt(), in.readInt(), in.readInt()};
    progress.reset();
    // Looked at after reset(), and base may be null. For an achievement with the special time, a
    // received 5000 is stored as 5.
    if (progress.base && progress.base->time == kCountedInThousandths) progress.num /= kThousandths;
    return progress;
}

void onAchievements(Buffer& in) {
    // The whole list is replaced before startChengJiuFun runs, so that call finds the new
    // achievements.
    player().chengJiuList = readList(in, in.readByte(), readAchievement);
    player().command.startChengJiuFun();
}

void onAchievementProgress(Buffer& in) {
    // An id that isn't in the list leaves the two values unread; the check for finished
    // achievements is requested either way.
    if (ChengJiuData* progress = player().command.getChengJiuData(in.readInt())) {
        progress->count = in.readInt();
        progress->num = in.readInt() / kThousandths;
    }
    emit(events::kCheckChengJiuOver);
}

void onSignCalendar(Buffer& in) {
    PlayerDataManager& me = player();
    // Only 1 touches the flag; any other value leaves it as it was.
    if (in.readInt() == 1) me.signedToday = true;
    me.signBadges = in.readInt();
    me.signDays = splitInts(in.readUTF());
    // Day and month come from the server's time, not the device's clock. tm_mon counts from 0, so
    // March arrives as 2 and is stored as 3.
    const std::tm today = Tools::localTime(Tools::getServerTimer());
    me.signDay = today.tm_mday;
    me.signMonth = today.tm_mon + 1;
    if (GameUILayer* hud = LayerManager::hud()) hud->initSignBtn();
}

void onTaskState(Buffer& in) {
    auto* tasks = NewerTaskController::getInstance();
    // Anything below zero counts as 0, so the controller gets -1 at the lowest; number 4 becomes
    // 3.
    const int number = std::max(in.readInt(), 0);
    tasks->setValue(number - 1, in.readInt(), 0);
    NewbieGuideController::getInstance()->getUserData("newer_task");
    GameUILayer* hud = LayerManager::hud();
    // The task is recorded above even without a HUD; only the button and the panel at the right
    // depend on one, and on a task being left.
    if (!hud || !tasks->isHaveNewerTask()) return;
    if (hud->newerTaskButton) hud->newerTaskButton->setVisible(true);
    hud->initNewerTaskRight();
}

// The message holds one event or two. The first goes to the current event, the second, if there is
// one, to the next.
void onEvents(Buffer& in) {
    ActivityData& current = player().activity;
    ActivityData& next = player().nextActivity;
    GameExecuter::getActivityData(in, current, true);
    // Must come after getActivityData, which replaces the whole record and with it any flag set
    // earlier.
    current.reached = current.count >= current.target;
    // An event that is already over is also copied to the next one and flagged as not started. If
    // a second record follows, it overwrites this copy.
    if (Tools::getServerTimer() >= current.endTime) {
        next = current;
        next.notStarted = true;
    }
    // Without a second record the next event stays as it is: the copy made above, or what it held
    // before.
    if (!in.bytesAvailable()) return;
    GameExecuter::getActivityData(in, next, true);
    next.notStarted = Tools::getServerTimer() < next.startTime;
}

void onEventOver(Buffer& in) {
    const int eventId = in.readInt();
    // The second value is read only when there is a HUD to show it; no later read depends on it.
    if (GameUILayer* hud = LayerManager::hud()) hud->setHDoverPanel(eventId, in.readInt());
}

void onEventRecords(Buffer& in) {
    player().eventValue = in.readInt();
    in.readEntries(in.readByte(), [&in] {
        player().huoDongList.push_back({in.readInt(), in.readInt(), in.readInt()});
    });
}

void onGachaPrizes(Buffer& in) {
    player().niuDanLevelPrize = in.readInt();
    player().niuDanProgress = in.readInt();
    // The message doesn't name the tiers: six item ids follow in tier order, two for each, so the
    // third and fourth belong to tier 20. Changing kGachaTiers or kPrizesShownPerTier changes how
    // the body is read.
    for (const int tier : kGachaTiers) {
        for (const int item : readInts(in, kPrizesShownPerTier)) player().niuDanPrizes[tier].push_back({item, tier, 1});
    }
    emit(events::kNiuDanPrize);
}

void onWheelPrizes(Buffer& in) {
    player().zhuanList = readList(in, in.readInt(), [](Buffer& body) {
        return ZhuanData{body.readInt(), body.readInt()};
    });
    // The sense is inverted: 0 means that the wheel may be spun.
    player().maySpin = in.readByte() == 0;
}

void onSpinWheel(Buffer& in) {
    player().spinResult = {in.readInt(), in.readInt(), in.readInt()};
    emit(events::kZhuanZhuanLe);
}

void onLimitedOffer(Buffer& in) {
    LimitOffer& offer = player().limitOffer;
    offer.state = in.readInt();
    // Only state 1 brings the details; for any other state the old ones remain and just the button
    // is set up again.
    if (offer.state == 1) {
        offer.seconds = in.readInt();
        // These four values aren't used, but they have to be passed over to reach the texts behind
        // them.
        in.skipInts(4);
        offer.counts = in.readUTF();
        offer.itemIds = in.readUTF();
        offer.prices = in.readUTF();
        offer.price = in.readInt();
        // Started last, when the remaining seconds and the rest of the offer are in place.
        player().command.limitCountDown();
    }
    if (GameUILayer* hud = LayerManager::hud()) hud->initLimitBtn();
}

// Shared by the full state and the search answer, which carry these three values in the same
// order.
void readHelperOffers(Buffer& in) {
    player().tomFindItemId = in.readInt();
    player().tomFindText1 = in.readUTF();
    player().tomFindText2 = in.readUTF();
}

// The layout depends on the values read. With find state 1 and over 0, the offers end the message.
// With find state 1 and another over value, an item and a value come before the work state. With
// any other find state, the work state follows at once.
void readHelperWork(Buffer& in) {
    PlayerDataManager& me = player();
    me.tomFindState = in.readInt();
    if (me.tomFindState == 1) {
        me.tomFindOver = in.readInt();
        // Returns before the work state, so tomWorkState and tomRestTime keep their earlier
        // values.
        if (me.tomFindOver == 0) return readHelperOffers(in);
        me.tomFindItemId = in.readInt();
        me.tomFindValue = in.readInt();
    }
    me.tomWorkState = in.readInt();
    // A rest time is sent only for work state 0; reading it in another state would run past the
    // message's layout.
    if (me.tomWorkState == 0) me.tomRestTime = in.readInt();
}

void onHelperState(Buffer& in) {
    PlayerDataManager& me = player();
    me.tomHireState = in.readInt();
    // A hired helper comes with the time of the hire, one not hired with a discount, and the
    // discount has a time only when its state is 1. Each branch must use up exactly its own
    // values, because readHelperWork goes on from there.
    if (me.tomHireState == 1) {
        me.tomHireTime = in.readInt();
    } else {
        me.tomDiscountState = in.readInt();
        if (me.tomDiscountState == 1) me.tomDiscountTime = in.readInt();
    }
    readHelperWork(in);
    // Comes after all the reading, so the countdown works with the new times.
    me.command.tomTimeCountDown();
    BuildingLayer* buildings = LayerManager::buildings();
    if (me.level >= FeatureLevel::kHelper && buildings && buildings->smallCloud) buildings->smallCloud->refresh();
}

// The message carries nothing but the hire time. The other states are set here by hand: working,
// and with no search under way.
void onHireHelper(Buffer& in) {
    PlayerDataManager& me = player();
    me.tomHireState = 1;
    me.tomHireTime = in.readInt();
    me.command.tomTimeCountDown();
    me.tomFindState = 0;
    me.tomWorkState = 1;
    emit(events::kBuyTomOk);
}

void onHelperSearch(Buffer& in) {
    readHelperOffers(in);
    // Together with the next line this is the same state that readHelperWork recognises as a
    // search with offers.
    player().tomFindState = 1;
    player().tomFindOver = 0;
}

void onBuyHelperFind(Buffer& in) {
    PlayerDataManager& me = player();
    me.tomWorkState = 0;
    // Goes with work state 0, as in readHelperWork, and must be set before the countdown starts.
    me.tomRestTime = in.readInt();
    me.command.tomTimeCountDown();
    me.tomFindOver = 1;
}

}  // namespace

Table rewards() {
    return {
        {MessageId::DailyReward, onDailyReward},
        {MessageId::GiftCode, onGiftCode},
        {MessageId::RewardBox, SocketSendReturnController::receivePlayerRewardBox},
        {MessageId::Achievements, onAchievements},
        {MessageId::AchievementProgress, onAchievementProgress},
        {MessageId::SignCalendar, onSignCalendar},
        {MessageId::TaskState, onTaskState},
        {MessageId::ClaimTask, [](Buffer& in) { logLine("task reward %d", in.readInt()); }},
        {MessageId::Events, onEvents},
        {MessageId::EventOver, onEventOver},
        {MessageId::EventCounter, [](Buffer& in) { player().eventCounter = in.readInt(); }},
        {MessageId::EventRecords, onEventRecords},
        {MessageId::GachaDraw,
         [](Buffer& in) {
             // Braces fix the order of the two reads; as ordinary function arguments they could be
             // evaluated in either order.
             emit(events::kNiuDanReturn, std::vector{in.readInt(), in.readInt()});
         }},
        {MessageId::GachaPrizes, onGachaPrizes},
        {MessageId::WheelPrizes, onWheelPrizes},
        {MessageId::SpinWheel, onSpinWheel},
        {MessageId::LimitedOffer, onLimitedOffer},
        {MessageId::HelperState, onHelperState},
        {MessageId::HireHelper, onHireHelper},
        {MessageId::HelperSearch, onHelperSearch},
        {MessageId::BuyHelperFind, onBuyHelperFind},
    };
}

}  // namespace messages

// Reads into a local event and moves it over the record at the end, so nothing of the old record
// survives. Callers have to set derived flags such as reached and notStarted afterwards.
void GameExecuter::getActivityData(Buffer& in, ActivityData& record, bool full) {
    ActivityData event{in.readInt(), in.readInt(), in.readInt(), in.readInt(), in.readInt()};
    const std::string stages = in.readUTF();
    const std::string itemIds = in.readUTF();
    event.target = in.readInt();
    const std::string rewards = in.readUTF();
    event.count = in.readInt();
    // The number is a character code: 65 becomes the text "A".
    event.mark = std::string(1, static_cast<char>(in.readInt()));
    event.description = in.readUTF();
    // The three texts were read earlier because other values lie between them in the message; a
    // fourth is taken here, and only for a full record.
    event.setLists(stages, itemIds, rewards, full ? in.readUTF() : std::string{});
    if (full) {
        event.claimed = in.readInt();
        event.ownCount = in.readInt();
        logLine("activity value %d", event.ownCount);
    }
    record = std::move(event);
}
