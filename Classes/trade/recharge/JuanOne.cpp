#include "trade/recharge/JuanOne.h"

#include "analytics/Analytics.h"
#include "component/Button1.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "net/SocketSendController.h"
#include "trade/common/TradeSupport.h"
#include "trade/recharge/RechargeRules.h"

using rechargeRules::kGemTiles;

void JuanOne::setAll(int index) {
    index_ = index;
    const auto& tile = kGemTiles[index];
    ui::addSlice(this, "ui_hd_2052.png", {144, 202});
    ui::addItem(this, tile.itemId, {0, 38});
    count_ = ui::addLabel(this, "", {0, -30}, {.size = 28, .color = trade::kFigure, .font = kBoldFont});
    NineSlice* plate = ui::addSlice(this, "ui_hd_2053.png", {115, 32}, {10, -74});
    ui::addLabel(plate, std::to_string(tile.price), {54, 16}, ui::bold(26));
    ui::addPicture(plate, "2019_1.png", {95, 16});
    ui::addGreyButton(plate, "ui_hd_2054_0.png", {0, 16}, [this] { onClick(); })->setName(format("buyGem%d", index));
    showCount();
}

void JuanOne::showCount() { count_->setString(std::to_string(trade::player().getMoney(kGemTiles[index_].moneyType))); }

void JuanOne::onClick() {
    const auto& tile = kGemTiles[index_];
    if (!Tools::detecionDiamonds(tile.price)) return;
    trade::player().moneyChangeType(tile.moneyType, 1, false);
    trade::player().moneyChangeType(MoneyType::kDiamonds, -tile.price);
    trade::server().sendBuyGem(index_);
    showCount();
    CommonTools::playSoundEffect("coin_xp_explo_temp_02.mp3");
    analytics::onPurchase(format("Gem:%d", index_), 1, tile.price);
    analytics::onPurchase("Gem:total", 1, tile.price);
}
