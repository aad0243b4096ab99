/*
 * Shows how many of one gem the player has and sells one more for diamonds at a tap. setAll picks
 * the row of kGemTiles, builds the tile and has to run first, since it creates the label that
 * showCount writes to. A purchase changes the local balances, tells the server by index and then
 * redraws the count from the player's data.
 */
#include "trade/recharge/JuanOne.h"

#include "analytics/Analytics.h"
#include "component/Button1.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "net/SocketSendController.h"
#include "trade/common/TradeSupport.h"
#include "trade/recharge/RechargeRules.h"

using rechargeRules::kGemTiles;

namespace {
constexpr Size kBackSize{144, 202};
constexpr Point kGemAt{70, 135};  // on the back, from its lower left corner
constexpr Point kCountAt{0, -35};
constexpr ui::TextStyle kCountStyle = ui::style(kBoldFont, 28, ui::palette(1)).outlined(colors::kBlack, 1);
constexpr Point kPlateAt{10, -76};
constexpr Size kPlateSize{115, 30};
// On the plate, from its lower left corner.
constexpr Point kBuyAt{0, 10};
constexpr Point kDiamondAt{95, 15};
constexpr Point kPriceAt{50, 15};
constexpr ui::TextStyle kPriceStyle = ui::style(kTextFont, 28, colors::kWhite);
}  // namespace

// The index must be a valid row of kGemTiles. Call this once per tile, because each call adds
// another set of pictures and labels.
void JuanOne::setAll(int index) {
    index_ = index;
    const auto& tile = kGemTiles[index];
    NineSlice* back = ui::addSlice(this, "ui_hd_2052.png", kBackSize);
    ui::addPicture(back, format("%d.png", tile.itemId), kGemAt);
    count_ = ui::addLabel(this, "", kCountAt, kCountStyle);
    NineSlice* plate = ui::addSlice(this, "ui_hd_2053.png", kPlateSize, kPlateAt);
    ui::addGreyButton(plate, "ui_hd_2054_0.png", kBuyAt, [this] { onClick(); })->setName(format("buyGem%d", index));
    ui::addPicture(plate, "2019_1.png", kDiamondAt);
    ui::addLabel(plate, std::to_string(tile.price), kPriceAt, kPriceStyle);
    showCount();
}

void JuanOne::showCount() { count_->setString(std::to_string(trade::player().getMoney(kGemTiles[index_].moneyType))); }

void JuanOne::onClick() {
    const auto& tile = kGemTiles[index_];
    // A refusal ends the purchase here, before the balances, the server or the statistics are
    // touched.
    if (!Tools::detecionDiamonds(tile.price)) return;
    trade::player().moneyChangeType(tile.moneyType, 1, false);
    // Changes are signed: a tile priced at 10 adds 1 to the gem and -10 to the diamonds.
    trade::player().moneyChangeType(MoneyType::kDiamonds, -tile.price);
    trade::server().sendBuyGem(index_);
    showCount();
    CommonTools::playSoundEffect("coin_xp_explo_temp_02.mp3");
    // Each purchase is recorded twice, once under its own gem and once under a total for all gems.
    analytics::onPurchase(format("Gem:%d", index_), 1, tile.price);
    analytics::onPurchase("Gem:total", 1, tile.price);
}
