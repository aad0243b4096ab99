/*
 * Declares the calls by which the game reports its play events, as free functions and as static
 * members of two structs, so a caller needs no instance and no set-up call first.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Play events. Each becomes one line of the log; nothing is sent anywhere.

namespace analytics {

using Properties = std::vector<std::pair<std::string, std::string>>;

void setJavaVm(void* vm);
void setAccount(std::string_view name, int accountType, int level);
// The properties are a list, not a map: order and repeated keys are kept.
void onEvent(std::string_view name, const Properties& properties = {});
void onPurchase(std::string_view item, int count, double price);
void onUse(std::string_view item, int count);

}  // namespace analytics

struct TDCCMission {
    static void onBegin(std::string_view mission);
    static void onCompleted(std::string_view mission);
};

struct TDCCVirtualCurrency {
    static void onChargeRequest(std::string_view orderId, std::string_view product, double price,
                                std::string_view currency, double virtualAmount, std::string_view paymentType);
    // Nothing checks that a request with this id came before.
    static void onChargeSuccess(std::string_view orderId);
    static void onReward(double virtualAmount, std::string_view reason);
};
