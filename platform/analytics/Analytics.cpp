/*
 * Turns play events into log lines that start with "analytics:". Each call formats its arguments
 * and hands them to the log at once; no state is kept, so the calls may come in any order and
 * related events are not matched with each other.
 */
#include "analytics/Analytics.h"

#include "engine/core/Log.h"

using engine::logLine;

namespace analytics {

// The pointer is only tested for null, never used or stored.
void setJavaVm(void* vm) { logLine("analytics: started %s a Java VM", vm ? "with" : "without"); }

void setAccount(std::string_view name, int accountType, int level) {
    logLine("analytics: account %s type=%d level=%d", name, accountType, level);
}

void onEvent(std::string_view name, const Properties& properties) {
    std::string pairs;
    // Each pair brings its own leading space: {"level", "3"} adds " level=3", and an event without
    // properties ends right after its name. Pairs keep the caller's order, and a repeated key is
    // printed again.
    for (const auto& [key, value] : properties) pairs += engine::format(" %s=%s", key, value);
    logLine("analytics: event %s%s", name, pairs);
}

void onPurchase(std::string_view item, int count, double price) {
    logLine("analytics: purchase %s count=%d price=%g", item, count, price);
}

void onUse(std::string_view item, int count) { logLine("analytics: use %s count=%d", item, count); }

}  // namespace analytics

void TDCCMission::onBegin(std::string_view mission) { logLine("analytics: mission begun %s", mission); }

void TDCCMission::onCompleted(std::string_view mission) { logLine("analytics: mission completed %s", mission); }

void TDCCVirtualCurrency::onChargeRequest(std::string_view orderId, std::string_view product, double price,
                                          std::string_view currency, double virtualAmount,
                                          std::string_view paymentType) {
    logLine("analytics: charge request %s product=%s price=%g %s amount=%g by=%s", orderId, product, price, currency,
            virtualAmount, paymentType);
}

// Only the order's id is logged, so the price and product must be looked up in the request line
// with the same id.
void TDCCVirtualCurrency::onChargeSuccess(std::string_view orderId) {
    logLine("analytics: charge success %s", orderId);
}

void TDCCVirtualCurrency::onReward(double virtualAmount, std::string_view reason) {
    logLine("analytics: reward %g for %s", virtualAmount, reason);
}
