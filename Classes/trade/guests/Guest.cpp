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
constexpr float kWishY = 175;
constexpr int kExperience = 5;
constexpr int kLastSilentLevel = 4;
constexpr int kVoiceTries = 10;

int rewardOf(const GuestData& guest) { return trade::withEvent(ActivityType::GuestCoins, guest.rewardMoney); }
}  // namespace

bool Guest::init(int slotId) {
    const GuestData* guest = trade::player().getGuestDataById(slotId);
    if (!guest) return false;
    slotId_ = slotId;
    maskShown = true;
    popIn = false;
    ui::addClip(this, format("guest%d_3_0", guest->guestStyle), kFigureAt)->setScale(2);
    addWish();
    addAnswers();
    if (trade::player().level > kLastSilentLevel) playVoice(guest->guestStyle);
    return true;
}

void Guest::addAnswers() {
    Node* sell = ui::addGreyButton(
        this, "ui_hd_1064.png", {kAnswersX, -45}, [this] { okFun(); }, "noproblem");
    ui::addGreyButton(
        this, "ui_hd_1064.png", {kAnswersX, -139}, [this] { waitFun(); }, "pleasewaitamoment");
    ui::addGreyButton(
        this, "ui_hd_1064.png", {kAnswersX, -233}, [this] { noSellFun(); }, "sorrythisdidnotsell");
    if (NewbieGuideController::getInstance()->isStep(GuideStep::Visitor)) Tools::nodeTwinkleEffect(sell);
}

void Guest::addWish() {
    const GuestData& guest = *trade::player().getGuestDataById(slotId_);
    CommonTools::zheDang(ui::addPicture(this, "90050.png", kBubbleAt));
    ui::addText(this, "ineedthefollowingitems", kBubbleAt + Point{0, 100}, {.size = 32, .color = ui::kBrown});

    ui::TextStyle figure{.size = 38, .color = trade::kFigure, .font = kBoldFont};
    ui::addLabel(this, std::to_string(guest.needItemNum), {-50, kWishY}, figure);
    trade::addIcon(this, guest.needItemId, {43, kWishY}, TipsStyle::Plain);
    ui::addPicture(this, "ui_hd_2077.png", {150, kWishY});
    ui::addPicture(this, "2020.png", {230, kWishY}, 0.8f);
    figure.anchor = anchor::kLeft;
    figure.maxWidth = 110;
    if (CommonTools::inActivity(ActivityType::GuestCoins)) figure.color = trade::kEventPurple;
    ui::addLabel(this, std::to_string(rewardOf(guest)), {275, kWishY}, figure);

    const int stock = Tools::getItemNumById(guest.needItemId);
    ui::addText(this, "youhave", {160, 100}, {.size = 26, .anchor = anchor::kRight});
    const Label* count = ui::addLabel(
        this, std::to_string(stock), {168, 100},
        {.size = 26, .color = stock < guest.needItemNum ? colors::kRed : ui::kDark, .anchor = anchor::kLeft});
    ui::addText(this, "kuohao", {count->getBoundingBox().maxX(), 100}, {.size = 26, .anchor = anchor::kLeft});
}

void Guest::playVoice(int look) {
    for (int tries = 0; tries < kVoiceTries; ++tries) {
        const std::string voice = format("guest_%d_%d.mp3", look, Tools::pxRandom(4));
        if (files::exists("sound/" + voice)) return CommonTools::playSoundEffect(voice);
    }
}

void Guest::okFun() {
    sold_ = true;
    const GuestData* guest = trade::player().getGuestDataById(slotId_);
    if (!guest || guest->needItemId == 0) return closePanel();
    const Item wish{guest->needItemId, guest->needItemNum};
    const int reward = rewardOf(*guest);
    if (Tools::getItemNumById(wish.id) < wish.count) {
        auto* purchase = LackResources::createLackResources(ShortageKind::Guest, slotId_, 0, {wish.id, wish.count});
        purchase->coinAmount = reward;
        purchase->openPanel();
        return closePanel();
    }
    Tools::useItemNumById(wish.id, wish.count);
    trade::server().sendServeVisitor(slotId_);
    CommonTools::sendChengJiuEvent(AchievementId::GuestsServed, 1);
    trade::reportMissions("Guest", "normal");
    const Point at = MapDataManager::getInstance()->visitorGetNeedItem(slotId_);
    LayerManager::getInstance()->effectLayer->playUseItemEffect(wish.id, wish.count, 0, at + Point{0, 100});
    OperateDataController::getInstance()->playerIncreaseMultiResource(
        {ItemId::kExperience, kExperience, ItemId::kCoin, reward}, at);
    closePanel();
}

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
    if (!sold_ && !guide->mayClosePanel(GuideOperationCode::CloseGuestPanel)) return;
    guide->visitorPanelClose();
    Panel::closePanel();
}
