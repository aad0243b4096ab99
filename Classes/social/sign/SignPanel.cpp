/*
 * Runs the sign-in panel on state kept in PlayerDataManager, so the signed days and badges outlast
 * the panel. init takes the date, compares it with the stored day and month, resets what has
 * expired and then builds the view. Signing in and choosing a reward both check the date first; if
 * it has changed, the tap refreshes the panel instead of acting. A chosen reward arrives as an
 * event from its cell and leads either to a notice of too few badges or to a question, whose
 * confirmation performs the exchange.
 */
#include "social/sign/SignPanel.h"

#include "component/Button1.h"
#include "component/GridList.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "map/actions/OperateDataController.h"
#include "net/SocketSendController.h"
#include "social/SocialUi.h"
#include "social/sign/SignCell.h"

namespace {
// These values are stored as ints in the player's signDays, so their order must stay 0, 1, 2.
enum DayState : int { kNotSigned, kSigned, kMissed };

constexpr int kPopupZOrder = 2000;

int daysOfMonth(const std::tm& date) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // tm_mon counts from 0, so 1 is February, and tm_year counts from 1900. The leap test adds 1
    // when true: February 2024 has 28 + 1 = 29 days.
    return kDays[date.tm_mon] + (date.tm_mon == 1 && SignPanel::isLeepYear(date.tm_year + 1900));
}

// Every item above this id is a decoration, which the HUD's item effect places in the store of buildings.
constexpr int kLastGoodsId = 49999;

constexpr ui::TextStyle outlined(float size, Color color, std::string_view font = kTextFont) {
    return ui::style(font, size, color).outlined(colors::kBlack, 1);
}
constexpr ui::TextStyle kPeriod = outlined(24, colors::kWhite);
constexpr ui::TextStyle kBadges = outlined(25, ui::palette(5), kBoldFont);
constexpr ui::TextStyle kHint = outlined(21, {110, 107, 99});
constexpr ui::TextStyle kSignedCaption = outlined(28, ui::palette(5));
constexpr ui::TextStyle kSignedDays = outlined(24, ui::palette(5));
constexpr ui::TextStyle kShortage = outlined(28, {0, 0, 0, 200});
constexpr ui::TextStyle kQuestion = outlined(32, {83, 80, 73});
// The cost takes the question's colour: white letters would vanish on the light box.
constexpr ui::TextStyle kCost = ui::style(kBoldFont, 32, {83, 80, 73});
constexpr float kCostWidth = 58;
}  // namespace

// Centuries are leap years only when divisible by 400: 2000 is one, 1900 is not, 2024 is one by
// the rule of four.
bool SignPanel::isLeepYear(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

bool SignPanel::isRefresh() const {
    const std::tm today = social::today();
    // Compares the clock with the date that takeDate last stored, so it turns true once midnight
    // passes under an open panel.
    return today.tm_mday != today_ || today.tm_mon + 1 != month_;
}

void SignPanel::takeDate() {
    // Must run before countDays and signIn, which index signDays by today_. After it the list
    // covers the whole month.
    const std::tm today = social::today();
    today_ = today.tm_mday;
    month_ = today.tm_mon + 1;
    monthDays_ = daysOfMonth(today);
    // The server sends a state for each day of the month; a shorter list is filled with days not signed.
    auto& days = PlayerDataManager::getInstance()->signDays;
    if (std::ssize(days) < monthDays_) days.resize(monthDays_, kNotSigned);
}

// Days before today that were not signed are missed.
void SignPanel::countDays() {
    auto& days = PlayerDataManager::getInstance()->signDays;
    signedDays_ = missedDays_ = 0;
    // With today_ at 4 and states 1, 0, 2, 0, this counts one signed and two missed days and
    // rewrites the second as missed. The fourth is today, can still be signed and counts as
    // neither.
    for (int i = 0; i < today_; ++i) {
        if (days[i] == kSigned) ++signedDays_;
        if (days[i] == kMissed) ++missedDays_;
        // Stands after the test for kMissed, so a day rewritten here is not counted twice.
        if (days[i] == kNotSigned && i < today_ - 1) {
            ++missedDays_;
            days[i] = kMissed;
        }
    }
}

void SignPanel::startMonth() {
    auto* player = PlayerDataManager::getInstance();
    player->signMonth = month_;
    // Badges do not carry over: unspent ones end with the month.
    player->signBadges = 0;
    signedDays_ = missedDays_ = 0;
    std::ranges::fill(player->signDays, kNotSigned);
}

bool SignPanel::init() {
    auto* player = PlayerDataManager::getInstance();
    takeDate();
    countDays();
    // Compared before signDay is overwritten, because the choice between button and signed picture
    // below depends on the old value.
    sameDay_ = today_ == player->signDay;
    if (!sameDay_) player->signDay = today_;
    sameMonth_ = month_ == player->signMonth;
    if (!sameMonth_) startMonth();

    social::addBack(this, "ui_hd_2094.png", {886, 83}, {0, 104});
    monthPicture_ = social::addBack(this, "ui_hd_2092.png", {863, 183}, {0, 197})->add(Sprite::create(), {431, 108});
    social::addBack(this, "ui_hd_2093.png", {863, 404}, {0, -100});
    period_ = ui::addLabel(this, "", {-172, 176}, kPeriod);
    showMonth();
    social::addCloseButton(this, {426, 272});
    ui::addPicture(this, "ui_hd_1079.png", {-207, 104});
    ui::addPicture(this, "ui_hd_1079.png", {207, 104})->setFlippedX(true);

    Sprite* frame = ui::addPicture(this, "ui_hd_1082.png", {-133, 34});
    bar_ = frame->add(ProgressTimer::create("ui_hd_1083.png"), {});
    bar_->setAnchorPoint(anchor::kBottomLeft);
    ui::addPicture(bar_, "ui_hd_2090.png", {235, 10});
    badges_ = ui::addLabel(bar_, "", {294, 15}, kBadges);
    showBadges();
    ui::addText(this, "signtip", {-133, -17}, kHint);

    buttonHolder_ = ui::addNode(this, {282, 9});
    // A stored signature counts only if it was made today; one from an earlier day is cleared and
    // the button returns.
    if (player->signedToday && sameDay_) {
        showSigned();
    } else {
        if (!sameDay_) player->signedToday = false;
        showSignButton();
    }
    addRewards();
    // The cells know nothing of this panel; their taps arrive through this event.
    listen(events::kSignGetItem, [this](const Event& event) { getItem(event.valueOr(SignGiftData{})); });
    return true;
}

void SignPanel::addRewards() {
    const auto fill = [](BaseTableViewCell* cell, int index) {
        // A negative index marks a cell without a reward, which is hidden and not filled. The cast
        // holds because createCell makes SignCells.
        cell->setVisible(index >= 0);
        if (index >= 0) static_cast<SignCell*>(cell)->setData(index);
    };
    add(GridList::create(
            {.viewSize = {848, 196},
             .cellSize = {171, 196},
             .direction = ScrollView::Direction::Horizontal,
             .createCell = SignCell::create,
             .fillCell = fill,
             .itemCount = [] { return static_cast<int>(PlayerDataManager::getInstance()->signGifts.size()); }}),
        {-423, -252});
}

void SignPanel::showMonth() {
    monthPicture_->setPicture(format("qiandao_%d.png", month_));
    // For February of a leap year the two dates read 2.1 and 2.29.
    period_->setString(
        format("%s%d.%d%s%d.%d", ui::text("signtime"), month_, 1, ui::text("signbolang"), month_, monthDays_));
}

void SignPanel::showBadges() {
    const int badges = PlayerDataManager::getInstance()->signBadges;
    // The bar is full when there is a badge for each day of the month: 7 badges in a month of 28
    // days fill 25 percent.
    bar_->setPercentage(100.0f * badges / monthDays_);
    badges_->setString(format("%d/%d", badges, monthDays_));
}

void SignPanel::refreshPanel() {
    auto* player = PlayerDataManager::getInstance();
    signedDays_ = missedDays_ = 0;
    takeDate();
    player->signDay = today_;
    // A new month is cleared before countDays runs, so last month's states are not counted, and
    // the days already past in the new month become missed.
    if (month_ != player->signMonth) {
        startMonth();
        showMonth();
    }
    countDays();
    showBadges();
    // A panel left open over midnight still shows yesterday's sign-in, which the day's change has undone: without
    // the button the new day could only be signed in a new panel.
    if (!player->signedToday && signedLook_) showSignButton();
}

void SignPanel::showSignButton() {
    // The button and the signed picture share this holder, so each is cleared before the other is
    // shown. signedLook_ records which one stands there.
    buttonHolder_->removeAllChildren();
    signedLook_ = false;
    Button1* button = buttonHolder_->add(Button1::create(), {});
    button->setName("sign");
    button->setS9Button("ui_hd_2026_6.png", 116, 94);
    button->addLabel3(ui::text("sign"), 30, kTextFont, colors::kWhite, true, {130, 17, 8});
    button->clickCallback = [this] { signIn(); };
}

void SignPanel::showSigned() {
    buttonHolder_->removeAllChildren();
    signedLook_ = true;
    ui::addPicture(buttonHolder_, "ui_hd_1084.png");
    ui::addText(buttonHolder_, "havesign", {0, 10}, kSignedCaption);
    // signedDays_ must be current by now, which is why signIn raises it before calling this.
    ui::addLabel(buttonHolder_, format("%d%s", signedDays_, ui::text("day")), {0, -20}, kSignedDays);
}

void SignPanel::signIn() {
    // If the day has changed, this tap only brings the panel up to date, and another tap signs the
    // new day.
    if (isRefresh()) return refreshPanel();
    auto* player = PlayerDataManager::getInstance();
    player->signedToday = true;
    // The 1st is at index 0. The local state changes at once, without waiting for an answer from
    // the server.
    player->signDays[today_ - 1] = kSigned;
    ++signedDays_;
    ++player->signBadges;
    if (GameUILayer* hud = GameUILayer::current()) hud->initSignBtn();
    SocketSendController::getInstance()->sign();
    showSigned();
    showBadges();
}

void SignPanel::getItem(const SignGiftData& gift) {
    if (isRefresh()) return refreshPanel();
    // Having exactly the cost is enough: 5 badges buy a gift of 5.
    if (PlayerDataManager::getInstance()->signBadges < gift.num) return lessHuizhang();
    initTips(gift);
}

// A node at the panel's centre, over a shade that takes every touch.
Node* SignPanel::addShade() {
    // The high z order puts the popup above the panel's other children. The shade is added first,
    // and lessHuizhang relies on finding it at the front.
    Node* popup = add(Node::create(), {}, kPopupZOrder);
    CommonTools::zheDang(ui::addSlice(popup, "blackrect.png", visibleSize()));
    return popup;
}

// Huizhang: the badges.
void SignPanel::lessHuizhang() {
    constexpr float kSeconds = 1.8f;
    Node* popup = addShade();
    // The notice shows no darkening, yet the shade stays in place until the popup goes.
    popup->getChildren().front()->setOpacity(0);
    Label* tip = ui::addText(popup, "signlesshuizhang", {0, -260}, kShortage);
    tip->runAction(act::spawn(act::moveTo(kSeconds, {0, -210}), act::fadeOut(kSeconds)));
    // Waits as long as the tip rises and fades, then removes the shade along with it.
    popup->runAction(act::sequence(act::delay(kSeconds), act::call([popup] { lessHuizhangOver(popup); })));
}

void SignPanel::lessHuizhangOver(Node* tip) { tip->removeFromParent(); }

// The question leaves a gap for the cost and the badge, which move left as the name grows.
void SignPanel::initTips(const SignGiftData& gift) {
    constexpr Point kExchangeAt{115, -72};
    Node* popup = addShade();
    ui::addSlice(popup, "ui_hd_21.png", {530, 255});
    ui::addPicture(popup, "ui_hd_1055.png", {-209, 187});
    ui::addLabel(popup, ui::text("signexchange") + gift.name, {0, 20}, kQuestion);
    // Counts bytes, not letters. A name of 9 bytes, such as three Chinese characters in UTF-8,
    // puts the cost at x = -30.15 and the badge at 4.9.
    const float nameBytes = static_cast<float>(gift.name.size());
    Label* cost = ui::addLabel(popup, std::to_string(gift.num), {-(1.35f * nameBytes) - 18, 20}, kCost);
    CommonTools::setLabelWid(cost, kCostWidth);
    ui::addPicture(popup, "ui_hd_2090.png", {22 - 1.9f * nameBytes, 20});
    const auto close = [popup] { popup->removeFromParent(); };
    // Copies the gift, since the parameter is a reference and the player may answer long after
    // this method returns.
    const auto confirm = [=, this] {
        // The popup sits at the panel's origin, so the button's place in the popup is also its
        // place in the panel, and the item flies from there.
        exchange(gift, convertToWorldSpace(kExchangeAt));
        close();
    };
    addPopupButton(popup, "ui_hd_2026_2.png", {-115, -72}, "return1", {9, 95, 154}, close);
    addPopupButton(popup, "ui_hd_2026_3.png", kExchangeAt, "signduihuan", {170, 75, 31}, confirm);
}

void SignPanel::addPopupButton(Node* popup, std::string_view picture, Point at, std::string_view key, Color outline,
                               std::function<void()> onTap) {
    ControlButton* button = ui::addButton(popup, picture, at, std::move(onTap));
    ui::addCaption(button, key, button->getContentSize().center() + Point{0, 2},
                   ui::style(kTextFont, 22, colors::kWhite).outlined(outline, 1));
}

void SignPanel::exchange(const SignGiftData& gift, Point from) {
    // A festival tree comes as two for one price; the cost below is not multiplied by the count.
    const int count = gift.id == ModelId::kFestivalTree ? 2 : 1;
    SocketSendController::getInstance()->signExchange(gift.id, count, gift.num);
    // getItem has already checked that the badges suffice, and the shade keeps other rewards from
    // being tapped while the question is open.
    PlayerDataManager::getInstance()->signBadges -= gift.num;
    if (gift.id <= kLastGoodsId) {
        OperateDataController::getInstance()->playerIncreaseItem(gift.id, count, from);
    } else if (GameUILayer* hud = GameUILayer::current()) {
        // The last argument lets the effect book the item itself, as it does for a gift pack.
        hud->getItemEffect(gift.id, count, from + Point{0, 30}, true);
    }
    // Spending also shortens the bar, as it shows the badges held and not the days signed.
    showBadges();
}
