/*
 * Lays out one JuanOne tile for each row of kGemTiles under an explanatory text, and leaves the
 * buying to the tiles.
 */
#include "trade/recharge/JuanPanel.h"

#include "component/Ui.h"
#include "trade/recharge/JuanOne.h"
#include "trade/recharge/RechargeRules.h"

namespace {
constexpr Size kPanelSize{863, 570};
constexpr Point kInfoAt{0, 145};
// Dark letters: white would not read on the light paper of the panel.
constexpr ui::TextStyle kInfoStyle = ui::style(kTextFont, 32, ui::kDark).wrapped(640);
constexpr Point kFirstTileAt{-273, -20};
// With four tiles the x positions are -273, -93, 87 and 267, a row nearly centred on the panel.
constexpr int kTileStep = 180;
}  // namespace

bool JuanPanel::init() {
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    setTitle2("youBaoShi");
    ui::addText(this, "youBaoShiInfo", kInfoAt, kInfoStyle);
    for (int i = 0; i < static_cast<int>(rechargeRules::kGemTiles.size()); ++i) {
        add(JuanOne::create(), kFirstTileAt + Point{i * kTileStep, 0})->setAll(i);
    }
    return true;
}
