/*
 * Shows what a visitor wants and pays, and carries out one of three answers. The slot number is
 * the link to the guest's data, which is looked up again when the answer is given. A sale either
 * takes the goods, tells the server and pays out, or hands over to the shortage dialog when the
 * stock is too small. All three answers end in closePanel, where the newbie guide may refuse to
 * let go of a guest that has not been served.
 */
#include "trade/guests/Guest.h"

#include "component/Button1.h"
#include "component/ItemBase.h"
#include "component/MovieClip.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/actions/OperateDataController.h"
#include "map/layers/EffectLayer.h"
#include "net/SocketSendController.h"
#include "social/achievements/AchievementId.h"
#include "social/events/ActivityData.h"
#include "trade/common/TradeSupport.h"
#include "trade/shortage/LackResources.h"

namespace {
constexpr Point kBubbleAt{143, 152};
constexpr Point kFigureAt{-270, -200};
constexpr float kAnswersX = 183;
constexpr Point kBubbleTextAt{0, 110};  // from the bubble's middle
constexpr Point kBubbleIconAt{-100, 25};
constexpr Point kCountAt{-50, 175};
constexpr Point kArrowAt{150, 175};
constexpr Point kCoinAt{230, 175};
constexpr Point kRewardAt{280, 175};
constexpr ui::TextStyle kFigureStyle = ui::style(kBoldFont, 38, {83, 79, 68}).outlined(colors::kBlack, 1);
constexpr ui::TextStyle kBubbleStyle = ui::style(kTextFont, 32, ui::palette(0));
// No colour is given for these words: dark, as the other words on the paper.
constexpr ui::TextStyle kWordsStyle = ui::style(kTextFont, 26, ui::kDark);
constexpr Point kYouHaveAt{100, 100};
constexpr Point kStockAt{166, 100};
constexpr Point kBracketAt{190, 100};
constexpr ui::TextStyle kAnswerStyle = ui::style(kTextFont, 26, colors::kWhite);
constexpr int kExperience = 5;
// Voices are heard from level 5 on.
constexpr int kLastSilentLevel = 4;
constexpr int kVoiceTries = 10;

// Both the bubble and the sale take the reward from here, so they apply the event in the same way.
// The result is worked out at each call and changes if the event starts or ends in between.
int rewardOf(const GuestData& guest) { return trade::withEvent(ActivityType::GuestCoins, guest.rewardMoney); }
}  // namespace

bool Guest::init(int slotId) {
    const GuestData* guest = trade::player().getGuestDataById(slotId);
    // An unknown slot makes init fail before anything is added. addWish relies on this check and
    // uses the guest's data without one of its own.
    if (!guest) return false;
    slotId_ = slotId;
    maskShown = true;
    popIn = false;
    addAnswers();
    addWish();
    ui::addClip(this, format("guest%d_3_0", guest->guestStyle), kFigureAt)->setScale(2);
    if (trade::player().level > kLastSilentLevel) playVoice(guest->guestStyle);
    return true;
}

void Guest::addAnswers() {
    const auto addAnswer = [this](float y, const char* key, ui::Callback onTap) {
        Button1* button = ui::addGreyButton(this, "ui_hd_1064.png", {kAnswersX, y}, std::move(onTap));
        button->setName(key);
        button->label = ui::addText(button, key, {}, kAnswerStyle);
        button->label->setZOrder(1);
        return button;
    };
    // Kept so that the guide's visitor step can make this one button twinkle.
    Node* sell = addAnswer(-45, "noproblem", [this] { okFun(); });
    addAnswer(-139, "pleasewaitamoment", [this] { waitFun(); });
    addAnswer(-233, "sorrythisdidnotsell", [this] { noSellFun(); });
    if (NewbieGuideController::getInstance()->isStep(GuideStep::Visitor)) Tools::nodeTwinkleEffect(sell);
}

void Guest::addWish() {
    const GuestData& guest = *trade::player().getGuestDataById(slotId_);
    CommonTools::zheDang(ui::addPicture(this, "90050.png", kBubbleAt));
    ui::addText(this, "ineedthefollowingitems", kBubbleAt + kBubbleTextAt, kBubbleStyle);
    trade::addIcon(this, guest.needItemId, kBubbleAt + kBubbleIconAt, TipsStyle::Plain);

    ui::addLabel(this, std::to_string(guest.needItemNum), kCountAt, kFigureStyle);
    ui::addPicture(this, "ui_hd_2077.png", kArrowAt);
    ui::addPicture(this, "2020.png", kCoinAt);
    ui::TextStyle reward = kFigureStyle.anchored(anchor::kLeft);
    // The same activity type raises the figure in rewardOf, so the purple and the raised amount go
    // together.
    if (CommonTools::inActivity(ActivityType::GuestCoins)) reward.color = trade::kEventPurple;
    ui::addLabel(this, std::to_string(rewardOf(guest)), kRewardAt, reward);

    const int stock = Tools::getItemNumById(guest.needItemId);
    ui::addText(this, "youhave", kYouHaveAt, kWordsStyle);
    ui::TextStyle stockStyle = kWordsStyle;
    // Red tells in advance that the sale will lead to the shortage dialog: with 3 in stock and 5
    // wanted the 3 is red, with 5 in stock it stays dark.
    if (stock < guest.needItemNum) stockStyle.color = colors::kRed;
    ui::addLabel(this, std::to_string(stock), kStockAt, stockStyle);
    ui::addText(this, "kuohao", kBracketAt, kWordsStyle);
}

void Guest::playVoice(int look) {
    // Not every numbered recording has to exist for a look, so a missing file leads to another
    // draw. After ten misses the guest stays silent, which also keeps the loop from running on for
    // a look without recordings.
    for (int tries = 0; tries < kVoiceTries; ++tries) {
        const std::string voice = format("guest_%d_%d.mp3", look, Tools::pxRandom(4));
        if (files::exists("sound/" + voice)) return CommonTools::playSoundEffect(voice);
    }
}

void Guest::okFun() {
    // Set before any way out of this method, because closePanel asks the guide for leave unless it
    // is set. It is therefore also true when the guest is gone or the goods are short.
    sold_ = true;
    const GuestData* guest = trade::player().getGuestDataById(slotId_);
    if (!guest || guest->needItemId == 0) return closePanel();
    // The wish and the reward are copied here, so nothing below reads the guest's entry after the
    // visitor has been dealt with.
    const Item wish{guest->needItemId, guest->needItemNum};
    const int reward = rewardOf(*guest);
    if (Tools::getItemNumById(wish.id) < wish.count) {
        // On this path no goods are taken and the server is not told of a sale. The dialog gets
        // the slot, the missing wish and the reward, and takes the place of this panel.
        auto* purchase = LackResources::createLackResources(ShortageKind::Guest, slotId_, 0, {wish.id, wish.count});
        purchase->coinAmount = reward;
        purchase->openPanel();
        return closePanel();
    }
    Tools::useItemNumById(wish.id, wish.count);
    trade::server().sendServeVisitor(slotId_);
    CommonTools::sendChengJiuEvent(AchievementId::GuestsServed, 1);
    trade::reportMissions("Guest", "normal");
    // Has to come before the effects, since it yields the point from which the goods and the
    // reward are shown.
    const Point at = MapDataManager::getInstance()->visitorGetNeedItem(slotId_);
    LayerManager::getInstance()->effectLayer->playUseItemEffect(wish.id, wish.count, 0, at + Point{0, 100});
    // The list is read in pairs of resource and amount: 5 experience, then the coins.
    OperateDataController::getInstance()->playerIncreaseMultiResource(
        {ItemId::kExperience, kExperience, ItemId::kCoin, reward}, at);
    closePanel();
}

// Sends nothing and changes no data, so the visitor's order stays open for another talk.
void Guest::waitFun() { closePanel(); }

void Guest::noSellFun() {
    // The guide's guest has to be served: sending it away would leave the step without a visitor.
    if (!NewbieGuideController::getInstance()->mayClosePanel(GuideOperationCode::CloseGuestPanel)) return;
    trade::server().sendRefuseVisitor(slotId_);
    MapDataManager::getInstance()->visitorNotNeedItem(slotId_);
    closePanel();
}

void Guest::closePanel() {
    auto* guide = NewbieGuideController::getInstance();
    // Guards every way of closing, not just the answer buttons. A refusal leaves the panel open
    // and the guide is not told of a close.
    if (!sold_ && !guide->mayClosePanel(GuideOperationCode::CloseGuestPanel)) return;
    guide->visitorPanelClose();
    Panel::closePanel();
}
