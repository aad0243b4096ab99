#pragma once

#include <string>
#include <vector>

// A counter of the roadside market.
struct MarketInfo {
    static constexpr int kAddStall = -1;
    static constexpr int kFriendStall = -2;

    int index = -1;
    int value2 = -1;
    int count = 0;
    int price = 0;  // coins for the whole count
    int itemId = 0;
    int value6 = 0;
    int buyerId = 0;  // 0 while unsold
    std::string buyerName;
    int advertEnd = 0;
    int buyerHead = 1;
};

// An entry of the advert board.
struct AdvertInfo {
    int itemId = 0;
    int count = 0;
    int price = 0;
    int ownerId = 0;
    bool visited = false;
    std::string ownerName;
    std::string ownerHead;
    int kind = 1;  // 0 for the special offer
    int offerPrice = 0;
    std::string discount;
    int banner = 0;  // 1 for the entry that opens the web page
    bool mark = false;
};

// Shenmi: an offer of the mystic market.
struct ShenMiData {
    int index = 0;
    int itemId = 0;
    int count = 0;
    int price = 0;
};

// The countdown to the mystic market's refresh.
struct ShenMiDaoJiShi {
    static constexpr int kUnknown = -1;
    static constexpr int kRefreshAsked = -2;
    static constexpr int kPaidRefresh = 1;

    int state = kUnknown;  // else the seconds left

    void sendRefreshShop(int kind);
};

struct LimitOffer {
    int state = 0;  // 1 while it runs
    int seconds = 0;
    std::string itemIds;  // three lists of integers joined by ","
    std::string counts;
    std::string prices;  // ends with the undiscounted total
    int price = 0;
};

// The recharge gifts: the monthly card (yueka) with its days left, and the flag of each first-recharge gift.
struct RechargeGift {
    int isYueka = 0;
    int remain = 0;
    std::vector<std::string> gifts;
};
