#include "trade/recharge/RechargeGiftsPanel.h"

#include "trade/common/TradeSupport.h"
#include "trade/recharge/ChongZhiPanel.h"
#include "trade/recharge/Gifts.h"

namespace {
constexpr Size kPanelSize{867, 576};
constexpr float kPackStep = 252;
}  // namespace

bool RechargeGiftsPanel::init() {
    closeOnOutsideTouch = false;
    initFramed(kPanelSize, "chongzhisonghaoli");
    for (int i = 0; i < Gifts::kCount; ++i) add(Gifts::create(i), {kPackStep * static_cast<float>(i - 1), 177});
    ui::addText(this, "lijichongzhitip", {-20, -213}, {.size = 20, .color = ui::kBrown});
    ui::addGreyButton(
        this, "ui_hd_2026_2.png", {0, -272}, [this] { rechargeNow(); }, "lijichongzhi", 24);
    ui::addPicture(this, "ui_hd_1055.png", {-326, 268});
    ui::addPicture(this, "ui_gift_vonna.png", {402, -199});
    return true;
}

void RechargeGiftsPanel::rechargeNow() {
    CommonTools::playSoundEffect("tap_open.mp3");
    ChongZhiPanel::open(page_);
}
