/*
 * Builds the strip's nodes once and afterwards only rewrites their texts, pictures and visibility
 * from PlayerDataManager, mostly when a game event arrives. Head, experience and decoration value
 * hang under one group that setIsMyHome shows or hides, while the coin and diamond boxes hang on
 * the strip itself and stay visible. The coupon box follows both the home flag and the player's
 * level. Apart from the decoration label, the refresh methods write to their nodes without a null
 * check, so the nodes have to be built first.
 */
#include "hud/topbar/MainInfo.h"

#include "component/Button1.h"
#include "component/Ui.h"
#include "data/GameEvents.h"
#include "data/GameIds.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/topbar/RightOne.h"
#include "social/profile/HeadPortrait.h"
#include "trade/recharge/ChongZhiPanel.h"
#include "trade/recharge/JuanPanel.h"

namespace {
constexpr Point kHomeGroupAt{265, -20};
constexpr Point kHeadAt{-200, 0};
constexpr Point kLevelBadgeAt{31, 38};
constexpr ui::TextStyle kLevel = ui::style(kBoldFont, 20, colors::kWhite);
constexpr int kLevelBadgeZ = 10;
constexpr int kLevelZ = 11;
constexpr Point kHeadPictureAt{-5, -5};
constexpr float kHeadPictureScale = 0.6f;
constexpr Point kExpTroughAt{-15, 22};
constexpr Point kExpBarAt{-90, 23};
constexpr float kExpBarWidth = 260;
constexpr Point kExpIconAt{-118, 22};
constexpr Point kExpLabelAt{12, 23};
constexpr ui::TextStyle kExperience = ui::style(kBoldFont, 24, {93, 72, 50});
constexpr Point kDecorationBackAt{-50, -38};
constexpr Point kDecorationIconAt{-115, -38};
constexpr Point kDecorationAt{-30, -35};
constexpr ui::TextStyle kDecoration = ui::style(kBoldFont, 24, {93, 72, 50}).narrowed(180);
constexpr float kExperienceWidth = 185;
constexpr float kMaxLevelWidth = 231;

constexpr int kHeadCount = 10;
constexpr int kProfileLevel = 6;
constexpr int kCouponLevel = 17;

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }
}  // namespace

bool MainInfo::init() {
    homeGroup_ = ui::addNode(this, kHomeGroupAt);
    addExperience();
    // In the secret garden decorationLabel_ stays null. decorationChange checks for that, because
    // its event is listened to there as well.
    if (!player().inSecretGarden) addDecorationValue();
    addHead();
    addMoneyBoxes();
    // These two give the strip its values before the first event. They come after all the add
    // methods because they write to the labels and the coupon box.
    updaefun();
    lvup();

    listen(events::kMoneyUpdate, [this] { updaefun(); });
    listen(events::kPlayerLevelUp, [this] { lvup(); });
    listen(events::kPlayerInfoInitOk, [this] { lvup(); });
    listen(events::kDecorationChange, [this] { decorationChange(); });
    listen(events::kResetHeadPortrait, [this] { resetHeadpPortrait(); });
    return true;
}

void MainInfo::addHead() {
    headButton = homeGroup_->add(Button1::create(), kHeadAt);
    headButton->setAll("ui_hd_2110.png");
    headButton->setName("head");
    headButton->clickCallback = [this] { setHeadPortrait1(); };
    headButton->add(Sprite::create("ui_hd_2115.png"), kLevelBadgeAt, kLevelBadgeZ);
    levelLabel_ = ui::addLabel(headButton, "0", kLevelBadgeAt, kLevel, kLevelZ);
    resetHeadpPortrait();
}

void MainInfo::addExperience() {
    ui::addPicture(homeGroup_, "ui_hd_2112.png", kExpTroughAt);
    expBar_ = homeGroup_->add(ProgressTimer::create("ui_hd_2111.png"), kExpBarAt);
    expBar_->setAnchorPoint(anchor::kLeft);
    // Stretches the bar to a width of 260 whatever the picture's size: a picture 130 wide gets
    // scale 2. The lower bound of 1 avoids dividing by a zero width.
    expBar_->setScaleX(kExpBarWidth / std::max(expBar_->getContentSize().width, 1.f));
    expIcon_ = ui::addPicture(homeGroup_, "ui_hd_2116_0.png", kExpIconAt);
    expLabel_ = ui::addLabel(homeGroup_, "0", kExpLabelAt, kExperience);
}

void MainInfo::addDecorationValue() {
    ui::addPicture(homeGroup_, "ui_hd_2106.png", kDecorationBackAt);
    ui::addPicture(homeGroup_, "ui_hd_2116_1.png", kDecorationIconAt);
    decorationLabel_ = ui::addLabel(homeGroup_, "0", kDecorationAt, kDecoration);
    decorationChange();
}

void MainInfo::addMoneyBoxes() {
    const auto addBox = [this](const char* back, const char* icon, Point fromRight, std::function<void()> onTap) {
        // Offsets count from the right edge: with a visible width of 1000, the coin box stands at
        // x 870.
        RightOne* box = add(RightOne::create(), Point{visibleSize().width, 0} + fromRight);
        box->setAll(back, icon);
        box->button->clickCallback = std::move(onTap);
        return box;
    };
    coinBox_ =
        addBox("ui_hd_2104.png", "ui_hd_2116_2.png", {-130, 0}, [] { ChongZhiPanel::open(ChongZhiPanel::kCoinPage); });
    diamondBox_ = addBox("ui_hd_2105.png", "ui_hd_2116_3.png", {-130, -55},
                         [] { ChongZhiPanel::open(ChongZhiPanel::kDiamondPage); });
    couponBox_ = addBox("ui_hd_2114.png", "ui_hd_2116_4.png", {-59, -118}, [] { JuanPanel::create()->openPanel(); });
    coinBox_->icon->setPositionX(coinBox_->icon->getPositionX() - 1);
    diamondBox_->icon->setPositionY(-1);
    diamondBox_->icon->setScale(1);
    couponBox_->icon->setPosition(-17, 0);
    couponBox_->icon->setScale(1);
    // The coupon box shows no number. It starts disabled, and the lvup call at the end of init
    // decides whether it appears.
    couponBox_->label->setVisible(false);
    couponBox_->button->setEnabled(false);
}

Node* MainInfo::iconOf(int itemId) const {
    if (itemId == ItemId::kCoin) return coinBox_->icon;
    if (itemId == ItemId::kDiamond) return diamondBox_->icon;
    if (itemId >= ItemId::kGreenGem && itemId <= ItemId::kOrangeGem) return couponBox_->icon;
    return expIcon_;  // experience, brand coins and anything else
}

void MainInfo::setIsMyHome(bool isMyHome) {
    isMyHome_ = isMyHome;
    homeGroup_->setVisible(isMyHome);
    lvup();
}

// At home, level 17 shows the box and level 16 hides it; with the home flag off it is hidden at
// any level. The answer is worked out afresh each time, so it replaces whatever an earlier direct
// setJuan call set.
void MainInfo::lvup() { setJuan(isMyHome_ && player().level >= kCouponLevel); }

void MainInfo::setJuan(bool shown) {
    couponBox_->setVisible(shown);
    couponBox_->button->setEnabled(shown);
}

void MainInfo::updaefun() {
    coinBox_->label->setString(std::to_string(player().coins));
    diamondBox_->label->setString(std::to_string(player().diamonds));
    upDateExpProgress();
}

void MainInfo::upDateExpProgress() {
    const int have = player().nowExp;
    const int top = player().nowLevelTopExp;
    const bool atMax = player().level >= kMaxLevel;
    // Percent of the current level: 150 of 600 gives 25. A top of 0 shows an empty bar instead of
    // dividing by zero, and the maximum level shows a full one whatever the numbers.
    expBar_->setPercentage(atMax ? 100 : top == 0 ? 0 : 100.f * static_cast<float>(have) / static_cast<float>(top));
    expLabel_->setString(atMax ? "LvMax" : format("%d/%d", have, top));
    expLabel_->setMaxWidth(atMax ? kMaxLevelWidth : kExperienceWidth);
    levelLabel_->setString(std::to_string(player().level));
}

void MainInfo::decorationChange() {
    if (!decorationLabel_) return;
    logLine("decoration value: %d", player().decorationValue);
    decorationLabel_->setString(std::to_string(player().decorationValue));
}

void MainInfo::resetHeadpPortrait() {
    // The old picture goes first, or each change would leave another one on the button. The first
    // call, from addHead, finds none.
    if (headPicture_) headPicture_->removeFromParent();
    const int number = player().headInfo.headNumber;
    // Numbers outside 1 to 10, such as 0 or 11, fall back to picture 1.
    const int shown = number >= 1 && number <= kHeadCount ? number : 1;
    headPicture_ = headButton->add(Sprite::create(format("ui_hd_1043_%d.png", shown)), kHeadPictureAt);
    headPicture_->setScale(kHeadPictureScale);
}

void MainInfo::setHeadPortrait1() {
    // The guide is asked before the level, so a tap that it blocks gives neither tip nor sound.
    if (!NewbieGuideController::getInstance()->newbieGUideLegalOperationUI(GuideHudCode::HeadPortrait)) return;
    if (player().level < kProfileLevel) return GameUILayer::showTip("playInfoPanelLvDetection");
    CommonTools::playSoundEffect("tap_open.mp3");
    HeadPortrait::create()->openPanel();
}
