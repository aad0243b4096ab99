/*
 * Starts a real-money purchase and records how it ended. start either asks the server directly or
 * makes an order and passes it to the activity. The order id waits in the player's rechargeText,
 * which is the link between start and finish.
 */
#include "trade/recharge/Payment.h"

#include <ctime>

#include "analytics/Analytics.h"
#include "app/GameOperate.h"
#include "data/GameConfig.h"
#include "data/PlayerDataManager.h"
#include "data/SettingKeys.h"
#include "data/Tools.h"
#include "net/SocketSendController.h"
#include "trade/common/TradeSupport.h"
#include "trade/recharge/RechargeRules.h"

namespace {
constexpr std::string_view kVersion = "1.3.3";

std::string newOrderId() {
    const std::tm now = Tools::localTime(Tools::gettimer());
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%G%m%d%H%M%S", &now);
    return settings().getString(settingKeys::kPlayerName) + stamp;
}
}  // namespace

void payment::start(const ChongZhiData& product) {
    const int diamonds = rechargeRules::diamondsOfProduct(product.id);
    // This setting skips the order id, the statistics and the activity altogether.
    if (GameConfig::getInstance()->getConfigInfo("Game_recharge") == 1)
        return trade::server().sendDirectRecharge(diamonds);

    std::string storeId = product.sname;
    std::string display = product.sname;
    // A product that stands for no diamonds keeps its own name for both texts. One of 60 diamonds
    // gets the store id "glenfold.android60gem".
    if (diamonds > 0) {
        storeId = format("glenfold.android%dgem", diamonds);
        display = product.id == rechargeRules::kMonthlyCard ? ui::text("yueka") : ui::text("chongzi1", diamonds);
    }
    // The reference is bound to the stored text, not to a temporary, so finish later reports the
    // same id.
    const std::string& orderId = trade::player().rechargeText = newOrderId();
    TDCCVirtualCurrency::onChargeRequest(orderId, storeId, product.rmb, "CNY", diamonds, "Publisher");
    sdkGameRecharge(product.rmb, display, "s0", format("%s%d|%s", storeId, randomInt(10000, 99999), kVersion));
}

void payment::finish(int result) {
    // A cancelled or failed payment leaves the stored id alone; the next order overwrites it.
    if (result != 0) return logLine(result == 1 ? "Recharge cancelled!" : "Recharge failed!");
    std::string& orderId = trade::player().rechargeText;
    logLine("Recharge successed! %s", orderId);
    TDCCVirtualCurrency::onChargeSuccess(orderId);
    // Cleared only after the report, because orderId refers to the stored text itself.
    orderId.clear();
}
