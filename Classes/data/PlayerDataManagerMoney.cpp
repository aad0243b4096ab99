// PlayerDataManager: the seven money counters.

#include <limits>

#include "analytics/Analytics.h"
#include "component/CommonTools.h"
#include "data/EventManager.h"
#include "data/GameRules.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "trade/recharge/JuanPanel.h"

namespace {

// Ties a money type to the member that holds its amount, so that moneyChangeType can serve all the
// types. An empty analyticsName keeps changes of that counter out of the analytics.
struct Counter {
    int PlayerDataManager::*amount;
    std::string_view analyticsName;
};

// By money type, from 1.
constexpr std::array<Counter, 7> kCounters{{
    {&PlayerDataManager::coins, ""},
    {&PlayerDataManager::diamonds, ""},
    {&PlayerDataManager::blueGems, "Gem:blue"},
    {&PlayerDataManager::greenGems, "Gem:green"},
    {&PlayerDataManager::purpleGems, "Gem:purple"},
    {&PlayerDataManager::orangeGems, "Gem:orange"},
    {&PlayerDataManager::brandCoins, "Brandcoin"},
}};

// Brand coins can be changed, but no price asks for them.
bool isSpendable(int type) { return type >= MoneyType::kCoins && type <= MoneyType::kOrangeGems; }

const char* shortfallKey(int type) {
    if (type == MoneyType::kCoins) return "youMoneyLackOf";
    return type == MoneyType::kDiamonds ? "youDiamondsLackOf" : "youGemLackOf";
}

}  // namespace

// The -1 for a type that no price may use makes detectionMoneyTypeAdequate refuse it even at a
// price of 0.
int PlayerDataManager::getMoney(int type) const { return isSpendable(type) ? this->*kCounters[type - 1].amount : -1; }

int PlayerDataManager::convertmoenyIdMoenyType(int itemId) { return rules::moneyTypeOfItem(itemId); }

// Flattens the prices into type, amount, type, amount, which is the layout that
// detectionBuyBuildingAndItemMoney and buyBuildingandItemConsumeMoney step through in twos.
std::vector<int> PlayerDataManager::getMoneyVec(const ConfigFileModel* row) {
    std::vector<int> prices;
    if (!row) return prices;
    for (const auto& [type, amount] : row->prices) {
        if (type != MoneyType::kNone) prices.insert(prices.end(), {type, amount});
    }
    return prices;
}

bool PlayerDataManager::detectionMoneyTypeAdequate(int type, int amount) const {
    return type == MoneyType::kNone || getMoney(type) >= amount;
}

// A null row cannot be bought, while a row without prices can. This check is silent;
// detectionBuyBuildingAndItemMoney is the one that tells the player.
bool PlayerDataManager::moneyDetectionBuyAdequate(const ConfigFileModel* row) const {
    return row && std::ranges::all_of(row->prices, [this](const ConfigFileModel::Price& price) {
               return detectionMoneyTypeAdequate(price.type, price.amount);
           });
}

bool PlayerDataManager::detectionBuyBuildingAndItemMoney(const std::vector<int>& prices) const {
    // The test on i + 1 skips a last type that has no amount. The first shortfall ends the loop,
    // so the player gets one tip at most.
    for (size_t i = 0; i + 1 < prices.size(); i += 2) {
        if (detectionMoneyTypeAdequate(prices[i], prices[i + 1])) continue;
        if (JuanPanel* panel = JuanPanel::create()) panel->openPanel();
        GameUILayer::showTip(shortfallKey(prices[i]));
        return false;
    }
    return true;
}

bool PlayerDataManager::moneyIsOk(int type, int delta) const {
    return !isSpendable(type) || int64_t{getMoney(type)} + delta > 0;
}

// Returns 0 when the change is made, and -1 for an unknown type or a result below zero, with the
// counter untouched. With 30 coins, a delta of -50 gives -20, so the 30 stay.
int PlayerDataManager::moneyChangeType(int type, int delta, bool notify) {
    if (delta >= 1) CommonTools::playSoundEffect("coin_xp_explo_temp_02.mp3");
    if (type < MoneyType::kCoins || type > MoneyType::kBrandCoins) return -1;
    const Counter& counter = kCounters[type - 1];
    const int64_t result = int64_t{this->*counter.amount} + delta;
    if (result < 0) return -1;
    // A gain beyond the range of int leaves the counter at its maximum.
    this->*counter.amount = static_cast<int>(std::min<int64_t>(result, std::numeric_limits<int>::max()));

    if (!counter.analyticsName.empty()) analytics::onUse(counter.analyticsName, std::abs(delta));
    // Gems are reported a second time under a shared total; the prefix keeps brand coins out of
    // it.
    if (counter.analyticsName.starts_with("Gem:")) analytics::onUse("Gem:total", std::abs(delta));
    if (notify) EventManager::dispatchEvent(events::kMoneyUpdate);
    return 0;
}

// The results of moneyChangeType are not looked at, so the prices must have been checked
// beforehand. Each change is made without notice, and one event follows them all.
void PlayerDataManager::buyBuildingandItemConsumeMoney(const std::vector<int>& prices) {
    for (size_t i = 0; i + 1 < prices.size(); i += 2) moneyChangeType(prices[i], -prices[i + 1], false);
    EventManager::dispatchEvent(events::kMoneyUpdate);
}
