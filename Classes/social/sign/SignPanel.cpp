#include "social/sign/SignPanel.h"

#include "component/GridList.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "map/actions/OperateDataController.h"
#include "net/SocketSendController.h"
#include "social/SocialUi.h"
#include "social/sign/SignCell.h"

namespace {
enum DayState : int { kNotSigned, kSigned, kMissed };

constexpr int kPopupZOrder = 2000;
constexpr Point kBadgeBarAt{-133, 34};
constexpr float kRibbonY = 104;  // the band with the title of the rewards, over their list
constexpr Size kSignButtonSize{116, 94};
constexpr Size kPopupButtonSize{170, 56};

int daysOfMonth(const std::tm& date) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[date.tm_mon] + (date.tm_mon == 1 && SignPanel::isLeepYear(date.tm_year + 1900));
}
}  // namespace

bool SignPanel::isLeepYear(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

bool SignPanel::isRefresh() {
    const auto* player = PlayerDataManager::getInstance();
    const std::tm today = social::today();
    return player->signDay != today.tm_mday || player->signMonth != today.tm_mon + 1;
}

void SignPanel::advanceCalendar() {
    auto* player = PlayerDataManager::getInstance();
    const std::tm today = social::today();
    if (isRefresh()) player->signedToday = false;
    if (player->signMonth != today.tm_mon + 1) {
        player->signBadges = 0;
        player->signDays.clear();
    }
    player->signDay = today.tm_mday;
    player->signMonth = today.tm_mon + 1;
    player->signDays.resize(daysOfMonth(today), kNotSigned);
    std::replace(player->signDays.begin(), player->signDays.begin() + today.tm_mday - 1, kNotSigned, kMissed);
}

bool SignPanel::init() {
    addHeader();
    ui::addPicture(this, "ui_hd_1082.png", kBadgeBarAt);
    bar_ = add(ProgressTimer::create("ui_hd_1083.png"), kBadgeBarAt);
    ui::addPicture(this, "ui_hd_2090.png", {-175, 34});
    badges_ = ui::addLabel(this, "", {-148, 34}, ui::bold(25, anchor::kLeft));
    ui::addText(this, "signtip", {-133, -17}, {.size = 21, .color = {110, 107, 99}, .maxWidth = 540});
    buttonHolder_ = ui::addNode(this, {282, 9});
    addRewards();
    social::addCloseButton(this, {426, 272});
    refreshPanel();
    listen(events::kSignGetItem, [this](const Event& event) { getItem(event.valueOr(SignGiftData{})); });
    return true;
}

void SignPanel::addHeader() {
    monthPicture_ = social::addBack(this, "ui_hd_2092.png", {863, 183}, {0, 197})->add(Sprite::create(), {431, 108});
    social::addBack(this, "ui_hd_2093.png", {863, 404}, {0, -100});
    social::addBack(this, "ui_hd_2094.png", {886, 83}, {0, kRibbonY});
    period_ = ui::addLabel(this, "", {-172, 176}, {.size = 24, .color = colors::kWhite, .outline = 2});
    ui::addText(this, "signrewards", {0, kRibbonY}, ui::bold(28));
    ui::addPicture(this, "ui_hd_1079.png", {-207, kRibbonY});
    ui::addPicture(this, "ui_hd_1079.png", {207, kRibbonY})->setFlippedX(true);
}

void SignPanel::addRewards() {
    const auto fill = [](BaseTableViewCell* cell, int index) {
        cell->setVisible(index >= 0);
        if (index >= 0) static_cast<SignCell*>(cell)->setData(index);
    };
    add(GridList::create(
            {.viewSize = {836, 196},
             .cellSize = {171, 196},
             .direction = ScrollView::Direction::Horizontal,
             .createCell = SignCell::create,
             .fillCell = fill,
             .itemCount = [] { return static_cast<int>(PlayerDataManager::getInstance()->signGifts.size()); }}),
        {-418, -262});
}

void SignPanel::refreshPanel() {
    advanceCalendar();
    showState();
}

void SignPanel::showState() {
    const auto* player = PlayerDataManager::getInstance();
    const int month = player->signMonth;
    const int days = daysOfMonth(social::today());
    monthPicture_->setPicture(format("qiandao_%d.png", month));
    period_->setString(format("%s%d.%d%s%d.%d", ui::text("signtime"), month, 1, ui::text("signbolang"), month, days));
    bar_->setPercentage(100.0f * player->signBadges / days);
    badges_->setString(format("%d/%d", player->signBadges, days));
    showSignButton();
    if (GameUILayer* hud = GameUILayer::current()) hud->initSignBtn();
}

void SignPanel::showSignButton() {
    const auto* player = PlayerDataManager::getInstance();
    buttonHolder_->removeAllChildren();
    if (!player->signedToday) {
        ui::addTextButton(
            buttonHolder_, "sign", {}, [this] { signIn(); }, kSignButtonSize, "ui_hd_2026_6.png");
        return;
    }
    ui::addPicture(buttonHolder_, "ui_hd_1084.png");
    ui::addText(buttonHolder_, "havesign", {0, 14}, {.size = 28, .color = colors::kWhite, .outline = 1});
    ui::addLabel(buttonHolder_, format("%d%s", std::ranges::count(player->signDays, kSigned), ui::text("day")),
                 {0, -20}, {.size = 24, .color = colors::kWhite, .outline = 1});
}

void SignPanel::signIn() {
    if (isRefresh()) return refreshPanel();
    advanceCalendar();  // the server's list may be short
    auto* player = PlayerDataManager::getInstance();
    player->signedToday = true;
    player->signDays[player->signDay - 1] = kSigned;
    ++player->signBadges;
    SocketSendController::getInstance()->sign();
    showState();
}

void SignPanel::getItem(const SignGiftData& gift) {
    if (isRefresh()) return refreshPanel();
    if (PlayerDataManager::getInstance()->signBadges < gift.num) return lessHuizhang();
    initTips(gift);
}

// A node at the panel's centre, over a shade that takes every touch.
Node* SignPanel::addShade() {
    Node* popup = add(Node::create(), {}, kPopupZOrder);
    CommonTools::zheDang(ui::addSlice(popup, "blackrect.png", visibleSize()));
    return popup;
}

// Huizhang: the badges.
void SignPanel::lessHuizhang() {
    constexpr float kSeconds = 1.8f;
    Node* popup = addShade();
    popup->getChildren().front()->setOpacity(0);
    Label* tip = ui::addText(popup, "signlesshuizhang", {0, -260}, {.size = 28, .color = {0, 0, 0, 200}, .outline = 1});
    tip->runAction(act::spawn(act::moveTo(kSeconds, {0, -210}), act::fadeOut(kSeconds)));
    popup->runAction(act::sequence(act::delay(kSeconds), act::call([popup] { lessHuizhangOver(popup); })));
}

void SignPanel::lessHuizhangOver(Node* tip) { tip->removeFromParent(); }

void SignPanel::initTips(const SignGiftData& gift) {
    constexpr Point kExchangeAt{115, -72};
    Node* popup = addShade();
    ui::addSlice(popup, "ui_hd_21.png", {530, 255});
    ui::addPicture(popup, "ui_hd_1055.png", {-209, 187});
    ui::addLabel(popup, ui::text("signexchange") + gift.name, {0, 58},
                 {.size = 32, .color = {83, 80, 73}, .maxWidth = 470});
    ui::addLabel(popup, std::to_string(gift.num), {-4, 4}, ui::bold(32, anchor::kRight));
    ui::addPicture(popup, "ui_hd_2090.png", {24, 4});
    const auto close = [popup] { popup->removeFromParent(); };
    const auto confirm = [=, this] {
        exchange(gift, convertToWorldSpace(kExchangeAt));
        close();
    };
    ui::addTextButton(popup, "return1", {-115, -72}, close, kPopupButtonSize, "ui_hd_2026_2.png");
    ui::addTextButton(popup, "signduihuan", kExchangeAt, confirm, kPopupButtonSize, "ui_hd_2026_3.png");
}

void SignPanel::exchange(const SignGiftData& gift, Point from) {
    const int count = gift.id == ModelId::kFestivalTree ? 2 : 1;
    SocketSendController::getInstance()->signExchange(gift.id, count, gift.num);
    PlayerDataManager::getInstance()->signBadges -= gift.num;
    if (!ModelId::isDecoration(gift.id)) {
        OperateDataController::getInstance()->playerIncreaseItem(gift.id, count, from);
    } else if (GameUILayer* hud = GameUILayer::current()) {
        hud->getItemEffect(gift.id, count, from + Point{0, 30}, true);
    }
    showState();
}
