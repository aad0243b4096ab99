/*
 * Plays a spin of the wheel by moving an unseen counter node along x and lighting the cell that
 * its whole number falls on, modulo twelve. A click sends the request and starts the counter, and
 * update() moves the light while the answer is awaited. The slowdown starts once both the reply
 * and the minimum time are in, whichever comes last. over() then lights the won cell and shows the
 * reward, and the panel can be closed again when that is collected.
 */
#include "social/wheel/ZhuanZhuanLePanel.h"

#include "analytics/Analytics.h"
#include "component/Button1.h"
#include "component/JiangLiNode.h"
#include "component/Ui.h"
#include "data/GameEvents.h"
#include "data/GameIds.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "net/SocketSendController.h"
#include "social/wheel/WheelRules.h"
#include "social/wheel/ZhuanCell.h"

namespace {
constexpr Size kPanelSize{867, 555};
constexpr Point kRingAt{-345, 147};
constexpr float kCellStep = 108;
constexpr Point kFeaturedAt{120, 50};
constexpr Color kHintColor{10, 38, 37};
// The elapsed time has to exceed this: a difference of 3 still waits, 4 is enough.
constexpr int kMinSpinSeconds = 3;
constexpr int kStopTurns = 10;
constexpr float kRampSeconds = 6;

struct RingPlace {
    int column;
    int row;
    int color;
};
// Same order as wheel::kEntryOfCell: clockwise from the top left, with rows counted downwards.
// Cell 4 is {3, 1, 5}, so it lies 324 right of and 108 below the ring's origin.
constexpr RingPlace kRing[wheel::kCells] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 3}, {3, 0, 0}, {3, 1, 5}, {3, 2, 4},
                                            {3, 3, 3}, {2, 3, 2}, {1, 3, 5}, {0, 3, 4}, {0, 2, 3}, {0, 1, 2}};
// Entry number in the prize list, counted from 1, and its place in the group.
constexpr std::pair<int, Point> kFeatured[] = {{2, {0, 0}}, {1, {110, 18}}, {3, {220, 0}}};

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }
NewbieGuideController& guide() { return *NewbieGuideController::getInstance(); }
}  // namespace

bool ZhuanZhuanLePanel::init() {
    addBoard();
    addButtons();
    prizes_ = player().zhuanList;
    // Without prizes there are no cells and no counter; onclick() has the same check and returns
    // before it would touch them.
    if (prizes_.empty()) return true;

    addRing();
    counter_ = ui::addNode(this);
    counter_->setVisible(false);
    addFeatured();
    resetBtnStat(player().maySpin);
    listen(events::kZhuanZhuanLe, [this] { serverBackFun(); });
    if (guide().isStep(GuideStep::SpinWheel)) {
        guide().playUseTurnTurn();
        Tools::nodeTwinkleEffect(spinButton_);
    }
    return true;
}

void ZhuanZhuanLePanel::closePanel() {
    if (guide().mayClosePanel(GuideOperationCode::CloseSpinWheel)) Panel::closePanel();
}

void ZhuanZhuanLePanel::addBoard() {
    addNineSlice("ui_hd_21.png", kPanelSize);
    setSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    offsetY = -20;
    setCloseBtn();
    closeButton->setPosition(closeButton->getPosition() + Point(10, 30));
    ui::addPicture(this, "ui_hd_1058.png", {-195, 274});
    ui::addSlice(this, "ui_zhuan_lv.png", {800, 467}, {10, 0});
    ui::addSlice(this, "ui_zhuan_yellow.png", {473, 463}, {-184, -11});
    ui::addPicture(this, "ui_hd_1059.png", {-189, 224});
    ui::addPicture(this, "ui_hd_1060.png", {231, 165});
    ui::addPicture(this, "ui_zhuan_award2.png", {235, -63});
}

void ZhuanZhuanLePanel::addButtons() {
    spinButton_ = add(Button1::create(), {-182, -17});
    spinButton_->setName("spin");
    spinButton_->setFileName("ui_hd_1061.png", "ui_hd_1062.png");
    spinButton_->clickCallback = [this] { onclick(); };

    payButton_ = add(Button1::create(), {237, -204});
    payButton_->setName("zailaiyici");
    payButton_->setSpriteGreyName("ui_hd_2026_0.png");
    ui::addText(payButton_, "zailaiyici", {0, 3},
                ui::style(kTextFont, 26, colors::kWhite).shadowed(colors::kBlack, {2, -2}));
    payButton_->clickCallback = [this] { zailaiFun(); };

    constexpr ui::TextStyle kHint = ui::style(kTextFont, 25, kHintColor);
    ui::addText(this, "zailaiyiciTips", {140, -144}, kHint);
    // This figure is written out here, while zailaiFun() charges wheel::kSpinPrice, so a new price
    // has to be set in both places.
    ui::addLabel(this, "5", {230, -144}, ui::style(kTextFont, 34, colors::kWhite));
    ui::addPicture(this, "2019_2.png", {270, -144});
    ui::addText(this, "zailaiyici", {350, -144}, kHint);
}

void ZhuanZhuanLePanel::addRing() {
    Node* ring = ui::addNode(this, kRingAt);
    for (int i = 0; i < wheel::kCells; ++i) {
        auto* cell = ring->add(ZhuanCell::create(), Point(kRing[i].column, -kRing[i].row) * kCellStep);
        cell->setColor(kRing[i].color);
        cell->setData(wheel::entry(prizes_, wheel::kEntryOfCell[i]));
        cells_.push_back(cell);
    }
}

// These cells repeat three prizes of the ring. They stay out of cells_ and have no light, so the
// running light passes them by.
void ZhuanZhuanLePanel::addFeatured() {
    Node* featured = ui::addNode(this, kFeaturedAt);
    for (const auto& [number, at] : kFeatured) {
        ui::addPicture(featured, "ui_zhuan_open.png", at);
        auto* cell = featured->add(ZhuanCell::create(), at + Point(0, -15));
        cell->featured = true;
        cell->setData(wheel::entry(prizes_, number));
    }
}

// One of the two buttons is open and the other shut. The state is also stored with the player,
// from where init() restores it when the panel is opened again.
void ZhuanZhuanLePanel::resetBtnStat(bool maySpin) {
    player().maySpin = maySpin;
    spinButton_->setEnabled(maySpin);
    payButton_->setEnabled(!maySpin);
}

void ZhuanZhuanLePanel::onclick() {
    if (guide().isStep(GuideStep::SpinWheel)) guide().newbieGuideDetectionStep();
    if (prizes_.empty()) return;
    CommonTools::playSoundEffect("menu_ingame_pause_open.mp3");
    spinButton_->stopAllActions();
    spinButton_->setColor(colors::kWhite);
    spinButton_->setSelect(true);
    spinButton_->setEnabled(false);
    // Both flags must be cleared before the request goes out, or the last spin's reply would stop
    // this one at once. closable stays false until the reward is collected.
    closable = replyArrived_ = ranLongEnough_ = false;
    SocketSendController::getInstance()->sendSpinWheel();

    // Counter and current_ both restart at cell 0, so the light and the counter agree from the
    // first frame.
    counter_->setPositionX(0);
    current_ = 0;
    // The ramp passes 300 cells, 25 turns, in 6 seconds. The long move after it just keeps the
    // light running until stop2() replaces it, however late the reply is.
    counter_->runAction(act::sequence(act::easeExponentialIn(act::moveTo(kRampSeconds, {300, 0})),
                                      act::easeOut(act::moveTo(1000, {100000, 0}), 1.1f)));
    spinStart_ = Tools::getServerTimer();
    scheduleUpdate();
}

// Zailai: once more.
void ZhuanZhuanLePanel::zailaiFun() {
    if (!Tools::detecionDiamonds(wheel::kSpinPrice)) return;
    SocketSendController::getInstance()->sendBuySpin();
    CommonTools::playSoundEffect("menu_ingame_pause_open.mp3");
    // The charge is booked and the spin button opened right after sending, without waiting for an
    // answer.
    player().moneyChangeType(MoneyType::kDiamonds, -wheel::kSpinPrice);
    resetBtnStat(true);
    analytics::onPurchase("buy_roulette_chance", 1, wheel::kSpinPrice);
}

void ZhuanZhuanLePanel::update(float) {
    setCurrent(getNextIndex());
    // Once the flag is set this returns early, so displayItem() is called from here a single time
    // in a spin.
    if (ranLongEnough_ || Tools::getServerTimer() - spinStart_ <= kMinSpinSeconds) return;
    ranLongEnough_ = true;
    displayItem();
}

// The fraction is dropped and a negative x counts as 0. At x = 305.7 the result is 305 % 12 = 5.
int ZhuanZhuanLePanel::getNextIndex() const {
    return std::max(0, static_cast<int>(counter_->getPositionX())) % wheel::kCells;
}

// The old light goes out before the new one comes on, so an unchanged index stays lit. The sound
// marks a change of cell; cells skipped between two frames make none.
void ZhuanZhuanLePanel::setCurrent(int index) {
    cells_[current_]->setFlash(false);
    if (index != current_) CommonTools::playSoundEffect("sezi_luodi.mp3");
    current_ = index;
    cells_[current_]->setFlash(true);
}

void ZhuanZhuanLePanel::serverBackFun() {
    const SpinResult& result = player().spinResult;
    // Copied so that over() pays what this reply named, even if the player's record changes during
    // the slowdown.
    won_ = {result.itemId, result.count};
    target_ = wheel::targetCell(prizes_, result);
    logLine("stop in index : %d , id = %d , num = %d", target_, won_.itemId, won_.count);
    replyArrived_ = true;
    displayItem();
}

// Called by both update() and serverBackFun(); the one that completes the pair starts the
// slowdown.
void ZhuanZhuanLePanel::displayItem() {
    if (replyArrived_ && ranLongEnough_) stop2();
}

// Works out the end from where the light is now. With x = 305.7, current_ 5 and target_ 2 it is
// 305 + (2 - 5 + 120 + 1) = 423; just short of that, 422 % 12 = 2 is the target.
void ZhuanZhuanLePanel::stop2() {
    logLine("end %d now %d", target_, current_);
    // The easing never quite arrives, so it aims at the far edge of the target cell.
    const float end = std::trunc(counter_->getPositionX()) + (target_ - current_ + wheel::kCells * kStopTurns + 1);
    // The old run has to end first, or two moves would pull at the counter together.
    counter_->stopAllActions();
    counter_->runAction(
        act::sequence(act::easeExponentialOut(act::moveTo(kRampSeconds, {end, 0})), act::call([this] { over(); })));
}

void ZhuanZhuanLePanel::over() {
    CommonTools::playSoundEffect("magic_03.mp3");
    setCurrent(target_);
    // If the counter rests exactly on the edge, 423 in the example of stop2(), another update
    // would light cell 3 instead of 2.
    unscheduleUpdate();
    const bool extraSpin = won_.itemId == wheel::kExtraSpin;
    auto* reward = JiangLiNode::create();
    // The panel may be gone by the time the reward is collected, hence the weak pointer. An extra
    // spin leaves maySpin true and the pay button shut, so opening the spin button is enough.
    reward->collectCallback = [self = Weak(this), extraSpin] {
        if (!self) return;
        self->closable = true;
        if (extraSpin) self->spinButton_->setEnabled(true);
        self->cells_[self->current_]->setFlash(false);
    };
    reward->setId(won_.itemId, won_.count);
    // Any other prize uses the spin up: the next one has to be bought.
    if (!extraSpin) resetBtnStat(false);
}
