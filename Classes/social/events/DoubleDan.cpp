/*
 * Runs the events window. init hides the event sign on the map, draws the frame and asks the web
 * server for the players; title and tabs appear when the answer raises its event and reloadData
 * has stored the list. Choosing a tab then replaces the page. Tabs and countdown read the event
 * record shared through the player data, which reloadData and the countdown also change. The
 * static helpers for a countdown label and an emblem need no open window.
 */
#include "social/events/DoubleDan.h"

#include "component/CountdownLabel.h"
#include "component/MyTabNav.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "map/layers/BuildingLayer.h"
#include "social/SocialUi.h"
#include "social/WebPage.h"
#include "social/events/GetDataHttp.h"
#include "social/events/HuoDong1.h"
#include "social/events/HuoDong2.h"
#include "social/events/HuoDong3.h"
#include "social/events/HuoDong4.h"

namespace {
// The order is that of the icon and title tables; kTabs is the number of tabs and stays last.
enum Tab { kOwnPart, kTogether, kResult, kPlayers, kTabs };

constexpr Size kBackSize{867, 576};
constexpr const char* kTabIcons[kTabs] = {"ui_hd_bt_1.png", "ui_hd_bt_2.png", "ui_hd_bt_3.png", "ui_hd_bt_4.png"};
constexpr const char* kTabTitles[kTabs] = {"doubledan1", "doubledan2", "doubledan3", "doubledan4"};
constexpr int kFirstTypeWithEarlyResult = 50;

ActivityData& current() { return PlayerDataManager::getInstance()->activity; }

// The current event's time left, or 0 before it starts and once it is over.
std::string eventTimeLeft() {
    const int now = Tools::getServerTimer();
    const bool counts = current().startTime <= now && now <= current().endTime;
    return counts ? CommonTools::getTimeString(current().endTime - now, true) : "0";
}

std::array<bool, kTabs> enabledTabs() {
    // A running event of type 1 enables the first two tabs, while one of type 100 enables the
    // first and, if getBigData says so, the third. When no event runs the first two are off. The
    // last tab depends on the stored players, so the list must be in place before this is asked.
    const bool runs = CommonTools::inActivityTime();
    return {runs, runs && current().type < ActivityType::GuestCoins,
            CommonTools::getBigData() && !(runs && current().type < kFirstTypeWithEarlyResult),
            !current().players.empty()};
}

Node* createPage(int tab) {
    switch (tab) {
        case kOwnPart: return HuoDong1::create();
        case kTogether: return HuoDong2::create();
        case kResult: return HuoDong3::create();
        default: return HuoDong4::create();
    }
}
}  // namespace

bool DoubleDan::init() {
    if (BuildingLayer* buildings = LayerManager::buildings()) {
        buildings->viewActivitiesMark(false);
        buildings->showsEventSign = false;
    }
    backNode = social::addBack(this, "ui_hd_21.png", kBackSize, {30, 0});
    ui::addPicture(this, "ui_hd_23.png", {0, 250});
    ui::addPicture(this, "ui_hd_4.png", {0, 210});
    social::addCloseButton(this, {445, 276});
    // Scheduled just for an event that runs at opening, so a window opened afterwards to see the
    // result is not closed by the end time.
    if (CommonTools::inActivityTime()) schedule("end", 1, [this] { updataTime(); });

    fetcher_ = add(GetDataHttp::create());
    fetcher_->eventName = events::kGetActivityDataHttp4;
    listen(fetcher_->eventName, [this] { reloadData(); });
    fetcher_->setUrlData(
        social::WebPage::address(format("/gm/activities.jsp?server=%s", social::WebPage::serverName())));
    return true;
}

void DoubleDan::reloadData() {
    // A later event of this name must not add a second title and set of tabs.
    stopListening(fetcher_->eventName);
    current().players = fetcher_->activityPlayerData;
    initUi();
}

void DoubleDan::initUi() {
    title_ = ui::addLabel(this, "", {0, 250}, ui::style(kTextFont, 36, ui::palette(6)));
    tabs_ = add(MyTabNav::create(), {-433, 154});
    tabs_->tabStep = 76;
    const std::array<bool, kTabs> enabled = enabledTabs();
    for (int tab = 0; tab < kTabs; ++tab) tabs_->addMyTab1(kTabIcons[tab], enabled[tab]);
    // The player's own part comes first while the event runs, otherwise the result, then the
    // players; with no tab enabled the first is still chosen.
    tabs_->initialTab = enabled[kOwnPart]    ? kOwnPart
                        : enabled[kResult]   ? (enabled[kTogether] ? kTogether : kResult)
                        : enabled[kTogether] ? kTogether
                        : enabled[kPlayers]  ? kPlayers
                                             : kOwnPart;
    tabs_->tabChanged = [this] { tabChangeFun(); };
}

void DoubleDan::tabChangeFun() {
    tabs_->resetAll();
    if (page_) page_->removeFromParent();
    page_ = add(createPage(tabs_->currentIndex));
    title_->setString(ui::text(kTabTitles[tabs_->currentIndex]));
}

void DoubleDan::updataTime() {
    if (Tools::getServerTimer() >= current().endTime) closePanel();
}

CountdownLabel* DoubleDan::addCountdown(Node* parent, Point at, float size, Color color, float interval, int z) {
    auto* label = parent->add(CountdownLabel::create(ui::style(kTextFont, size, color)), at, z);
    label->interval = interval;
    setNumTime(label);
    return label;
}

// The record is read again at every tick, so an event that the server sends anew is followed. The count runs through
// the event's last second and ends once it is past, marking it over.
void DoubleDan::setNumTime(CountdownLabel* label) {
    label->formatter = [](int) { return eventTimeLeft(); };
    label->onTick = [](int left) {
        if (left == 0) current().type = ActivityType::Ended;
    };
    // With an end time of 1000 it counts to 1001: at 1000 one second is left and the text is that
    // of 0 seconds, at 1001 the tick gets 0 and marks the event.
    label->countTo([] { return int64_t{current().endTime} + 1; });
}

// A hand-in event shows its first item; orders and balloon boxes have pictures of their own. Other
// types below 100, and a hand-in without items, show the crop if anyGoods is set. In the remaining
// cases back and frame stand without a picture.
void DoubleDan::addEmblem(Node* parent, const ActivityData& event, const Emblem& look) {
    constexpr float kItemScale = 0.8f;
    ui::addPicture(parent, "ui_hd_7.png", look.backAt)->setZOrder(look.backZ);
    Sprite* picture = nullptr;
    if (event.type == ActivityType::HandIn && !event.itemIds.empty()) {
        picture = ui::addPicture(parent, format("%d.png", event.itemIds.front()), look.pictureAt, kItemScale);
    } else if (event.type == ActivityType::Orders || event.type == ActivityType::BalloonBoxes) {
        picture = ui::addPicture(parent, event.type == ActivityType::Orders ? "ui_hd_2130_1.png" : "ui_hd_2130_0.png",
                                 look.pictureAt);
    } else if (look.anyGoods && event.type < ActivityType::GuestCoins) {
        picture = ui::addPicture(parent, "1001.png", look.pictureAt);
    }
    if (picture) picture->setZOrder(look.pictureZ);
    ui::addPicture(parent, "ui_hd_12.png", look.backAt)->setZOrder(look.frameZ);
}
