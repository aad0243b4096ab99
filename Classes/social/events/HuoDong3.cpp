/*
 * Shows how the large event ended, lists its players and pays out the shared reward. init does
 * nothing further without such an event; otherwise addResult builds the result and claim button,
 * and the strip is filled once its request has come in. showClaim keeps button and hint in step
 * with the event, both at the start and after giveReward has marked it claimed.
 */
#include "social/events/HuoDong3.h"

#include "component/Button1.h"
#include "data/GameEvents.h"
#include "data/GameIds.h"
#include "hud/GameUILayer.h"
#include "map/actions/OperateDataController.h"
#include "net/SocketSendController.h"
#include "social/SocialUi.h"
#include "social/events/BaseTableViewAdd1.h"
#include "social/events/GetDataHttp.h"

namespace {
constexpr Point kMoneyFrom{187, 370};
constexpr Point kGoodsFrom{195, 380};
constexpr ui::TextStyle plain(float size, Color color, std::string_view font = kTextFont) {
    return ui::style(font, size, color);
}
constexpr ui::TextStyle kOutlined = plain(18, colors::kWhite).outlined(colors::kBlack, 1);
}  // namespace

bool HuoDong3::init() {
    const ActivityData* event = CommonTools::getBigData();
    // The tab stays blank, with its pointers null; no button or listener exists then that could
    // use them.
    if (!event) return true;
    addResult(*event);

    ui::addPicture(this, "ui_hd_35.png", {-70, -47});
    ui::addText(this, "zuiduogongxian", {20, -47}, plain(24, ui::palette(4)));
    ui::addPicture(this, "ui_hd_35.png", {110, -47});
    ui::addSlice(this, "ui_hd_39.png", {790, 150}, {30, -150});
    strip_ = add(BaseTableViewAdd1::create(), {-362, -228});
    strip_->addTableView({790, 146});
    // The strip has its own event constant here, apart from the one HuoDong2 listens to, so that
    // each tab answers its own request.
    fetcher_ = strip_->load(event->aid, BaseTableViewAdd1::List::Final, events::kGetActivityDataHttp3);
    listen(events::kGetActivityDataHttp3, [this] { reloadTable(); });
    return true;
}

void HuoDong3::reloadTable() { strip_->setRows(fetcher_->activityPlayerData); }

void HuoDong3::addResult(const ActivityData& event) {
    ui::addSlice(this, "ui_hd_1.png", {358, 164}, {-162, 89});
    // Reaching the target exactly counts as success: 100 of 100 is not less than the target.
    ui::addText(this, event.count < event.target ? "activitynosuccess" : "activitysuccess", {-145, 149},
                plain(30, {255, 243, 213}));
    hint_ = ui::addText(this, "clickgetreward", {-113, 64}, plain(20, {212, 172, 76}));
    claimButton_ = ui::addGreyButton(this, "ui_hd_46.png", {-275, 67}, [this] { giveReward(); });
    claimButton_->setZOrder(5);
    // Must come after the button and the hint are made, since it uses both.
    showClaim(event);

    ui::addPicture(this, "ui_hd_38.png", {250, 89});
    ui::addText(this, "lastcontribute", {170, 144}, kOutlined);
    ui::addLabel(this, std::to_string(event.count), {320, 144},
                 plain(18, colors::kWhite, kBoldFont).outlined(colors::kBlack, 1));
    ui::addText(this, "thanksforeveryone", {270, 22}, plain(18, {84, 81, 77}));
}

void HuoDong3::showClaim(const ActivityData& event) {
    claimButton_->setEnabled(event.canClaimSharedReward());
    hint_->setVisible(event.canClaimSharedReward());
}

void HuoDong3::giveReward() {
    ActivityData* event = CommonTools::getBigData();
    GameUILayer* hud = GameUILayer::current();
    // The event is looked up anew at the tap, and the HUD is needed for the effects below. Both
    // are checked before claimed is set, so a tap that cannot be carried out does not use up the
    // claim.
    if (!event || !hud || !event->canClaimSharedReward()) return;
    event->claimed = 1;
    showClaim(*event);
    float delay = 0;
    for (const auto& [itemId, count] : event->rewards) {
        if (CommonTools::getMoneyNum(itemId)) {
            OperateDataController::getInstance()->playerIncreaseResource(itemId, count, kMoneyFrom, 1, true, true);
        } else if (itemId == ItemId::kLovePoints) {
            hud->getFriendshipValueEffect(kGoodsFrom, count);
        } else {
            hud->getItemEffect(itemId, count, kGoodsFrom, true, delay);
        }
        // Goes up for every reward, though only the item effect uses it: for money followed by two
        // items, the items get delays of 1 and 2.
        ++delay;
    }
    SocketSendController::getInstance()->sendClaimEventReward();
}
