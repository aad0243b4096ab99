// Tom, the hired helper: he looks for an item, offers three baskets of it, and rests after a sale.
#include <algorithm>

#include "server/core/Context.h"
#include "server/core/Registry.h"
#include "social/helper/HelperRules.h"

namespace server {
namespace {
constexpr int kDay = 24 * 3600;
constexpr int kRestSeconds = 2 * 3600;
constexpr int kFirstLevel = 14;
constexpr int kCoinsPerValue = 4;
// The array's length is tied to helper::kOffers: too many sizes fail to compile, while too few
// would leave baskets of 0.
constexpr std::array<int, helper::kOffers> kBasketSizes{3, 6, 9};

struct HelperService {
    static constexpr char kName[] = "helper";
    // 0 means the trial has not been given yet; otherwise the end of the latest hire, which may be
    // past.
    int hiredUntil = 0;
    int restsUntil = 0;
    int discountUntil = 0;  // for a day after his trial day
    int foundItem = 0;      // 0 while there is no find
    // With foundItem this gives his state: both 0, he holds nothing; only an item, the baskets are
    // on offer; both set, the goods are paid and wait for deliver.
    int boughtCount = 0;

    // The window opens when the trial ends. A hire of a day or more moves hiredUntil to
    // discountUntil or beyond, which closes it, so the discount is used once at most.
    bool discountRuns(int now) const { return now >= hiredUntil && now < discountUntil; }
    void fields(Archive& a) {
        a("hiredUntil", hiredUntil)("restsUntil", restsUntil)("discountUntil", discountUntil);
        a("foundItem", foundItem)("boughtCount", boughtCount);
    }
};

// An item without a row or with a price of 0 counts as worth 1, so no basket is free. Six of an
// item with iCoin 5 cost 6 * 4 * 5 = 120.
int priceOf(const Tables& tables, int item, int count) {
    const Row* row = tables.item(item);
    return count * kCoinsPerValue * std::max(1, row ? row->num("iCoin") : 0);
}

// Sizes and prices travel as two comma lists in the same order, and buyFind takes the position in
// them. For iCoin 5 they are "3,6,9" and "60,120,180".
void addOffers(Message& message, const Tables& tables, int item) {
    std::string counts, prices;
    for (int count : kBasketSizes) {
        const char* comma = counts.empty() ? "" : ",";
        counts += comma + std::to_string(count);
        prices += comma + std::to_string(priceOf(tables, item, count));
    }
    message.add(item, counts, prices);
}

void pushState(Context& c) {
    if (c.farm.level < kFirstLevel) return;
    HelperService& tom = c.farm.part<HelperService>();
    // The first call at the required level starts the free trial day and sets the discount for the
    // day after it.
    if (tom.hiredUntil == 0) {
        tom.hiredUntil = c.now + kDay;
        tom.discountUntil = tom.hiredUntil + kDay;
    }
    Message state(MessageId::HelperState);
    if (c.now < tom.hiredUntil) {
        state.add(1, tom.hiredUntil - c.now);
    } else {
        tom.discountRuns(c.now) ? state.add(0, 1, tom.discountUntil - c.now) : state.add(0, 0);
    }

    // An open offer ends the message here; the part about his rest is sent only in the other two
    // states.
    if (tom.foundItem != 0 && tom.boughtCount == 0) {
        addOffers(state.add(1, 0), c.tables, tom.foundItem);
        return c.send(state);
    }
    tom.foundItem != 0 ? state.add(1, 1, tom.foundItem, tom.boughtCount) : state.add(0);
    c.send(c.now < tom.restsUntil ? state.add(0, tom.restsUntil - c.now) : state.add(1));
}

void hire(Context& c, Buffer& in) {
    const bool claimsDiscount = in.readInt() == 1;
    const int option = in.readInt();
    HelperService& tom = c.farm.part<HelperService>();
    if (option < 0 || option >= std::ssize(helper::kServices) || c.farm.level < kFirstLevel) {
        return c.refuse("no such helper service");
    }
    // The client's claim alone is not enough: the discount also has to be running by the stored
    // times.
    if (!c.pay(MoneyType::kDiamonds, helper::priceOf(option, claimsDiscount && tom.discountRuns(c.now)))) {
        return c.refuse("too few diamonds for the helper");
    }
    // A running hire is extended, a lapsed one starts from now. With 5 hours left, a one-day
    // service gives 29 hours. A new hire also ends his rest.
    tom.hiredUntil = std::max(tom.hiredUntil, c.now) + helper::kServices[option].days * kDay;
    tom.restsUntil = 0;
    c.send(MessageId::HireHelper, tom.hiredUntil - c.now);
}

void search(Context& c, Buffer& in) {
    const int item = in.readInt();
    HelperService& tom = c.farm.part<HelperService>();
    const auto findable = c.tables.itemsUpTo(c.farm.level, ItemType::kNone, ItemType::kProduct);
    // A find that is not yet delivered blocks the next search, since there is room for only one.
    if (c.now > tom.hiredUntil || !c.isDue(tom.restsUntil) || tom.foundItem != 0)
        return c.refuse("the helper is not free");
    if (std::ranges::count(findable, item) == 0) return c.refuse("the helper cannot find that");
    tom.foundItem = item;
    Message found(MessageId::HelperSearch);
    addOffers(found, c.tables, item);
    c.send(found);
}

void buyFind(Context& c, Buffer& in) {
    const int offer = in.readInt();
    HelperService& tom = c.farm.part<HelperService>();
    // Both fields are checked, so a find can be paid for once and only while it is on offer.
    if (tom.foundItem == 0 || tom.boughtCount != 0 || offer < 0 || offer >= helper::kOffers)
        return c.refuse("no such basket");
    if (!c.pay(MoneyType::kCoins, priceOf(c.tables, tom.foundItem, kBasketSizes[offer]))) {
        return c.refuse("too few coins for the basket");
    }
    tom.boughtCount = kBasketSizes[offer];
    // The rest runs from the sale, not from the delivery.
    tom.restsUntil = c.now + kRestSeconds;
    c.send(MessageId::BuyHelperFind, kRestSeconds);
}

void deliver(Context& c, Buffer&) {
    HelperService& tom = c.farm.part<HelperService>();
    if (tom.boughtCount == 0) return c.refuse("the helper holds nothing");
    // std::exchange clears both fields before give runs, so a repeated request finds nothing to
    // deliver.
    c.give(std::exchange(tom.foundItem, 0), std::exchange(tom.boughtCount, 0));
}
}  // namespace

void addHelper(Registry& registry) {
    registry.onLogin(pushState);
    registry.on(MessageId::HelperState, [](Context& c, Buffer&) { pushState(c); });
    registry.on(MessageId::HireHelper, hire);
    registry.on(MessageId::HelperSearch, search);
    registry.on(MessageId::BuyHelperFind, buyFind);
    registry.on(MessageId::HelperDelivers, deliver);
}

}  // namespace server
