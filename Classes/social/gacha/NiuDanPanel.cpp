/*
 * Runs a draw from the tap to the reward. clickMain pays with love points or, through
 * offerDiamonds, with diamonds; sendDraw then books the cost locally, sends the request and plays
 * the clip. The server's answer and the end of the clip may come in either order, and displayItem
 * goes on only when both are there. The draw button and the closing of the panel stay locked until
 * the reward is collected. The bar and the prize row follow the chosen tier and the data in
 * PlayerDataManager.
 */
#include "social/gacha/NiuDanPanel.h"

#include <algorithm>
#include "analytics/Analytics.h"
#include "component/BackLabel.h"
#include "component/Button1.h"
#include "component/Button1Group.h"
#include "component/ItemBase.h"
#include "component/ItemDisplayObject.h"
#include "component/JiangLiNode.h"
#include "component/JinDuTiao.h"
#include "component/MovieClip.h"
#include "component/Ui.h"
#include "data/ConfigFileManager.h"
#include "data/GameEvents.h"
#include "data/GameIds.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "net/SocketSendController.h"
#include "social/SocialUi.h"
#include "social/gacha/GachaRules.h"
#include "social/gacha/ZuanHuanPanel.h"

namespace {
constexpr Size kPanelSize{867, 555};
constexpr Point kDrawButtonAt{-163, -140};
constexpr Point kTiersAt{70, 135};
constexpr Point kBarAt{225, 83};
constexpr Size kBarSize{245, 27};
constexpr float kMinPreviewWidth = 25;
constexpr float kPrizeStep = 107;
constexpr int kPrizesShown = 2;
constexpr int kCostLabelTag = 110;
constexpr int kBonusLabelTag = 111;
constexpr Color kChosenOutline{166, 90, 30};
constexpr Color kPlainOutline{45, 121, 90};
constexpr int kTicksBetweenFlashes = 5;
constexpr float kFlashFrameSeconds = 0.1f;
constexpr int kFlashFrames = 7;
constexpr char kHeart[] = "ui_niudan_friend.png";

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }
NewbieGuideController& guide() { return *NewbieGuideController::getInstance(); }
}  // namespace

bool NiuDanPanel::init() {
    setSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    addNineSlice("ui_niudan_panel.png", kPanelSize);
    social::addCloseButton(this, {430, 235});
    addMachine();
    addTierBox();
    addLevelBox();
    listen(events::kNiuDanReturn, [this](const Event& event) { serverBack(event); });
    listen(events::kNiuDanPrize, [this] { setJinDuTiao(); });
    // A negative progress means that it is not known yet. It is then requested, and setJinDuTiao
    // waits for the kNiuDanPrize event; until that comes clickMain ignores taps.
    player().niuDanProgress < 0 ? SocketSendController::getInstance()->sendRequestGachaPrizes() : setJinDuTiao();

    if (guide().isStep(GuideStep::Gacha)) {
        guide().playUseNiuDan();
        Tools::nodeTwinkleEffect(drawButton_);
    }
    schedule("anniu", 1, [this] { updateAnniu(); });
    return true;
}

void NiuDanPanel::closePanel() {
    if (guide().mayClosePanel(GuideOperationCode::CloseGacha)) Panel::closePanel();
}

void NiuDanPanel::addMachine() {
    CommonTools::zheDang(ui::addPicture(this, "ui_hd_1057.png", {-160, 0}));
    machine_ = add(MovieClip::create("NiuDanRoll"), {-421, 369});
    // The clip has to outlive its end, because displayItem rewinds it and playMc plays it again
    // for the next draw.
    machine_->removeAtEnd = false;
    machine_->playCallback = [this] { mcOver(); };
    drawButton_ = add(Button1::create(), kDrawButtonAt);
    drawButton_->setName("draw");
    drawButton_->setFileName("ui_hd_2076.png", "ui_hd_2075.png");
    drawButton_->clickCallback = [this] { clickMain(); };
}

void NiuDanPanel::addTierBox() {
    auto* box = ui::addSlice(this, "ui_hd_21.png", {360, 250}, {255, 110});
    choiceMarker_ = ui::addPicture(box, "ui_hd_2134.png", kTiersAt + Point(9, 3));
    tiers_ = box->add(Button1Group::create(), kTiersAt);
    tiers_->xStep = 110;
    for (int tier = 0; tier < gacha::kTiers; ++tier) {
        auto* button = Button1::create();
        button->setName(format("tier%d", tier));
        button->setFileName("ui_hd_2026_9.png", {}, "ui_hd_2026_8.png");
        button->clickCallback = [this](Button1* tapped) { clickFun(tapped); };
        // The cost, and the progress that a draw adds: the same number.
        const std::string cost = format("%d", gacha::costOf(tier));
        ui::addLabel(button, cost, {-15, -17}, ui::style(kBoldFont, 17, colors::kWhite))->setTag(kCostLabelTag);
        ui::addLabel(button, format("+%s", cost.c_str()), {20, 6},
                     ui::style(kTextFont, 16, colors::kWhite).outlined(kPlainOutline, 2))
            ->setTag(kBonusLabelTag);
        tiers_->addButton1(button);
    }
    ui::addPicture(box, kHeart, {40, 215});
    loveLabel_ = ui::addLabel(box, {}, {90, 215}, ui::style(kTextFont, 28, ui::kDark).anchored(anchor::kLeft));
    resetXinNum();
    ui::addSlice(box, "ui_hd_2072.png", {340, 85}, {180, 50});
    prizeRow_ = ui::addNode(box, {75, 45});
}

void NiuDanPanel::addLevelBox() {
    auto* box = ui::addSlice(this, "ui_hd_21.png", {360, 180}, {255, -175});
    ui::addPicture(box, "ui_hd_2128.png", {180, 182});
    ui::addPicture(box, "ui_hd_2129_3.png", {225, 125});
    ui::addPicture(box, "ui_hd_2129_4.png", {165, 125});
    levelLabel_ = ui::addLabel(box, {}, {290, 124}, ui::style(kTextFont, 21, colors::kWhite));
    star_ = ui::addPicture(box, "ui_hd_2136.png", {320, 125});
    star_->setVisible(false);
    Tools::nodeTwinkleEffect(star_);

    ui::addPicture(box, "ui_hd_2129_0.png", kBarAt);
    prizeLabel_ = ui::addLabel(box, {}, {129, 33}, ui::style(kTextFont, 18, {116, 111, 96}));
    // The preview fades in and out; its bar is made anew for every change.
    preview_ = ui::addNode(box, {102, kBarAt.y});
    preview_->setAnchorPoint(anchor::kLeft);
    // Colour and opacity pass on to the children, so updateTime can fade this node while
    // setJinDuTiao replaces the bar inside it.
    preview_->setCascadeColor(true);
    preview_->setCascadeOpacity(true);
    bar_ = box->add(JinDuTiao::create(), kBarAt);
    bar_->setProgressSprite("ui_hd_2129_1.png");
    progressLabel_ = ui::addLabel(box, {}, {245, kBarAt.y}, ui::style(kTextFont, 18, colors::kWhite));
    ui::addPicture(box, "ui_hd_2135.png", {190, kBarAt.y});
}

// Runs once, from the first setJinDuTiao, because the level prize and the blinking make sense only
// with a known progress. It ends by choosing the first tier, which also fills the prize row for
// the first time.
void NiuDanPanel::addLevelPrize() {
    const int prize = player().niuDanLevelPrize;
    if (const auto* row = ConfigFileManager::getInstance()->getFileMode(prize)) {
        prizeLabel_->setString(ui::text("prizelevelstate", row->name, row->name));
    }
    auto* icon = add(ItemDisplayObject::create(), {130, -155});
    icon->setId(prize, 70, 70);
    previewFaded_ = false;
    schedule("blink", 1, [this] { updateTime(); });
    clickFun(tiers_->buttons.front());
}

int NiuDanPanel::tierCost() const { return gacha::costOf(tiers_->currentIndex); }

void NiuDanPanel::clickFun(Button1* tier) {
    const bool allowed = guide().newbieGUideLegalOperation(GuideOperationCode::GachaDraw);
    // On the guide's gacha step a tap on a dearer tier is turned into the first one, with a tip,
    // so that the guided draw costs 10 points.
    if (allowed && guide().isStep(GuideStep::Gacha) && tier != tiers_->buttons.front()) {
        GameUILayer::showTip("newbieguidelegaloperate");
        tier = tiers_->buttons.front();
    }
    chooseTier(tier);
}

void NiuDanPanel::chooseTier(Button1* tier) {
    // The current tier is set first, since resetItemSp and setJinDuTiao below read the cost
    // through tierCost.
    tiers_->setCurrent(tier);
    for (Button1* button : tiers_->buttons) {
        button->getChildByTag<Label>(kBonusLabelTag)->enableOutline(button == tier ? kChosenOutline : kPlainOutline, 2);
    }
    resetItemSp();
    // The button's position is relative to the tier group and the marker's to the box, so the
    // group's own position is added. The last offset is the one the marker got in addTierBox.
    choiceMarker_->setPosition(tier->getPosition() + kTiersAt + Point(9, 3));
    // Without this test a tier change would mark an unknown progress as known and draw a bar from
    // it.
    if (barKnown_) setJinDuTiao();
}

void NiuDanPanel::resetItemSp() {
    prizeRow_->removeAllChildren();
    // The prizes are keyed by cost, so 10, 20 or 30, and not by tier index.
    const auto& prizes = player().niuDanPrizes[tierCost()];
    const int shown = std::min(kPrizesShown, static_cast<int>(prizes.size()));
    // Shows the last entries of the list in their own order: of five prizes those at 3 and 4, of a
    // single one that at 0, and of an empty list none.
    for (int i = 0; i < shown; ++i) addItemOne(prizes[prizes.size() - shown + i], {i * kPrizeStep, 0});
    ui::addPicture(prizeRow_, "ui_hd_2133.png", {kPrizesShown * kPrizeStep, 0}, 0.85f);  // the third slot
}

void NiuDanPanel::addItemOne(const NiuDanData& prize, Point at) {
    auto* icon = prizeRow_->add(ItemBase::create(prize.itemId), at);
    icon->setBaseScale(0.6f);
    icon->setTipsStyle(TipsStyle::Plain);
    icon->showsTips = true;
    icon->registerTouchEvent(true);
    auto* count = prizeRow_->add(BackLabel::create(), at + Point(50, -20));
    count->setAll(50, "90014_30.png", 28);
    count->label->setString(std::to_string(prize.num));
}

void NiuDanPanel::resetXinNum() { loveLabel_->setString(format("X %d", player().loveNum)); }

void NiuDanPanel::setJinDuTiao() {
    // exchange sets the flag before addLevelPrize runs. That call chooses a tier, which leads back
    // into this method; with the flag set late the two would call each other without end.
    if (!std::exchange(barKnown_, true)) addLevelPrize();
    // Progress 100 with the 20-point tier: level 2 runs from 80 to 180, so the label reads 20/100,
    // the bar stands at 20 percent, and the preview is 40 percent of 245, or 98 wide. A draw would
    // not reach the next level, as 40 is below 100.
    const gacha::Level level = gacha::levelAt(player().niuDanProgress);
    const auto share = [&level](int progress) { return std::min(1.0f, static_cast<float>(progress) / level.step); };
    reachesNextLevel_ = level.progress + tierCost() >= level.step;
    levelLabel_->setString(std::to_string(level.number));
    progressLabel_->setString(format("%d/%d", level.progress, level.step));
    bar_->setProgressTimer(share(level.progress) * 100);
    preview_->removeAllChildren();
    NineSlice* preview = ui::addSlice(
        preview_, "ui_hd_2129_7.png",
        {std::max(kMinPreviewWidth, share(level.progress + tierCost()) * kBarSize.width), kBarSize.height});
    preview->setAnchorPoint(anchor::kLeft);
}

void NiuDanPanel::clickMain() {
    if (!barKnown_) return;  // a draw could not be added to a progress that is still unknown
    if (guide().isStep(GuideStep::Gacha)) guide().newbieGuideDetectionStep();
    // Ends the twinkle that init starts for the guide. A stopped action can leave its tint behind,
    // so the colour is set back as well.
    drawButton_->stopAllActions();
    drawButton_->setColor(colors::kWhite);
    drawButton_->setSelect(true);
    const int missing = tierCost() - player().loveNum;
    missing > 0 ? offerDiamonds(missing) : sendDraw(false);
}

void NiuDanPanel::offerDiamonds(int missingPoints) {
    // Only the missing points are charged: with 12 points and a cost of 30, 18 are missing and
    // cost 54 diamonds.
    const int diamonds = missingPoints * gacha::kDiamondsPerPoint;
    auto* offer = ZuanHuanPanel::create();
    offer->setNum(kHeart, missingPoints, diamonds);
    // The offer is answered later, when this panel may be closed or gone and the diamonds spent.
    // So the panel is held weakly, and all three conditions are tested at the tap.
    offer->callback = [self = Weak(this), diamonds] {
        if (!self || !self->isOpen || !Tools::detecionDiamonds(diamonds)) return;
        self->sendDraw(true);
        analytics::onPurchase("Niu Dan:Friend Point", 1, diamonds);
        player().moneyChangeType(MoneyType::kDiamonds, -diamonds);
    };
    offer->openPanel();
}

void NiuDanPanel::sendDraw(bool paidWithDiamonds) {
    // Both halves of the previous draw are cleared before the request, or displayItem could pair
    // an old result with the new clip.
    prize_.reset();
    clipEnded_ = false;
    // The progress is moved on here without waiting for the answer: 970 plus 20 gives 990, while
    // 990 plus 10 fills the cycle and gives 0.
    player().niuDanProgress = gacha::progressAfter(player().niuDanProgress, tierCost());
    // A draw topped up with diamonds uses up the points that are left: 12 minus 30 stops at 0.
    player().loveNum = std::max(0, player().loveNum - tierCost());
    setJinDuTiao();
    resetXinNum();
    SocketSendController::getInstance()->sendGachaDraw(tiers_->currentIndex, paidWithDiamonds);
    playMc();
    drawButton_->stopAllActions();
    drawButton_->setEnabled(false);
}

void NiuDanPanel::playMc() {
    machine_->play(1);
    // Keeps the panel open during the draw; the reward's collectCallback lifts this together with
    // the lock on the button.
    closable = false;
}

void NiuDanPanel::serverBack(const Event& event) {
    const auto* values = event.data<std::vector<int>>();
    if (!values || values->size() < 2) return;
    prize_ = Prize{(*values)[0], (*values)[1]};
    displayItem();
}

void NiuDanPanel::mcOver() {
    clipEnded_ = true;
    displayItem();
}

void NiuDanPanel::displayItem() {
    // Called by both serverBack and mcOver. The first of the two calls finds the other half
    // missing and returns, and the second goes on.
    if (!prize_ || !clipEnded_) return;
    // Emptying prize_ keeps a further call from showing the same reward again.
    const Prize prize = *std::exchange(prize_, std::nullopt);
    machine_->setCurrentFrame(0);
    auto* reward = JiangLiNode::create();
    reward->collectCallback = [self = Weak(this)] {
        if (!self) return;
        self->drawButton_->setEnabled(true);
        self->closable = true;
    };
    reward->setId(prize.itemId, prize.count);
    // Winning the level prize itself starts the bar again from 0, whatever sendDraw had added.
    if (prize.itemId == player().niuDanLevelPrize) {
        player().niuDanProgress = 0;
        setJinDuTiao();
    }
    CommonTools::playSoundEffect("magic_03.mp3");
}

void NiuDanPanel::updateTime() {
    // Each fade lasts as long as the one-second schedule, so the preview goes out and comes back
    // in two seconds. The star is refreshed here too, up to a second after the tier changes.
    previewFaded_ = !previewFaded_;
    preview_->runAction(previewFaded_ ? act::fadeOut(1) : act::fadeIn(1));
    star_->setVisible(reachesNextLevel_);
}

// Anniu: the button, which flashes for a moment every five seconds.
void NiuDanPanel::updateAnniu() {
    // Each tick first clears what the last flash left on the button. The seven frames take 0.7
    // seconds, so a flash is over before the next tick.
    if (flash_) std::exchange(flash_, nullptr)->removeFromParent();
    unschedule("anniu1");
    if (++flashTicks_ < kTicksBetweenFlashes) return;
    flashTicks_ = 0;
    flashRuns_ = 0;
    schedule(
        "anniu1", kFlashFrameSeconds, [this] { updateAnniu1(); }, kFlashFrames - 1);
}

void NiuDanPanel::updateAnniu1() {
    if (flash_) flash_->removeFromParent();
    // Counts 0, 2, 4 and 6 show one look and 1, 3 and 5 the other, so a flash begins and ends with
    // the same picture.
    flash_ = ui::addPicture(this, flashRuns_++ % 2 == 0 ? "ui_hd_2075.png" : "ui_hd_2076.png", kDrawButtonAt);
}
