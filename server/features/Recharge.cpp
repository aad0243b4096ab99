// Diamonds for play money, coins and gems for diamonds, and the limited offer.

#include <fmt/format.h>

#include "server/core/Context.h"
#include "trade/recharge/RechargeRules.h"

namespace server {
namespace {

constexpr int kOfferLevel = 8;
constexpr int kOfferSeconds = 6 * 3600;
constexpr int kOfferPrice = 30;

// Tools and decorations, which fit however full the stores are.
struct OfferedGoods {
    // The count is per purchase of the whole offer.
    Goods goods;
    // The price of this entry by itself, which is sent for display; buyOffer charges kOfferPrice
    // instead.
    int diamonds;
};
constexpr OfferedGoods kOffer[] = {{{2001, 5}, 20}, {{2003, 5}, 25}, {{50005, 1}, 10}};

// An endsAt of 0 means that nothing is on sale, while day still remembers that the day's offer was
// opened.
struct LimitedOffer {
    static constexpr char kName[] = "limitedOffer";
    int day = 0;  // one offer a day
    int endsAt = 0;

    void fields(Archive& a) { a("day", day)("endsAt", endsAt); }
};

// The rows of one page of the shop, in the order of its cells.
std::vector<const Row*> products(const Context& c, bool coinPacks) {
    std::vector<const Row*> rows;
    for (const Row& row : c.tables.rows("sys_paymoney.txt")) {
        // Coin packs are the rows without a price in play money. The platform test applies to the
        // diamond products alone. Callers count positions in the filtered list, so a changed
        // filter shifts gifts and packs.
        if (coinPacks ? row.num("rmb") == 0 : row.num("rmb") > 0 && row.text("platform") == "android")
            rows.push_back(&row);
    }
    return rows;
}

// The flags keep a gift's mark at twice its index, so gift 3 is read at character 6, and the
// characters between are left alone.
void grantGift(Context& c, int gift) {
    const auto& gifts = c.tables.rows("sys_recharge_award.txt");
    std::string& flags = c.farm.rechargeGiftFlags;
    // A gift that is out of range or already marked ends here without a refusal, because the
    // diamonds of the purchase were credited before this call.
    if (gift < 0 || gift >= std::ssize(gifts) || 2 * gift >= std::ssize(flags) || flags[2 * gift] == '1') return;
    flags[2 * gift] = '1';
    c.give(gifts[gift].goods("umthingn"));
    Message warehouse(MessageId::Warehouse);
    c.addStore(warehouse, ItemType::kTool);
    c.send(warehouse);
}

// Credits the diamond product that has this value in a column.
void credit(Context& c, std::string_view column, int value) {
    // The position counts diamond products, not table rows, and selects the gift. The first match
    // wins: if the third product matches, position is 2 when the gift is looked up.
    for (int position = 0; const Row* row : products(c, false)) {
        if (row->num(column) == value) {
            c.earn(MoneyType::kDiamonds, row->num("number"));
            return grantGift(c, rechargeRules::giftAtPosition(position));
        }
        ++position;
    }
    c.refuse("no such product");
}

void rechargeDirectly(Context& c, Buffer& in) {
    credit(c, "number", in.readInt());
    // The balance is sent after a refusal as well.
    c.sendDiamonds();
}

void buyCoins(Context& c, Buffer& in) {
    const int pack = in.readInt();
    for (int position = 0; const Row* row : products(c, true)) {
        // The position advances for skipped packs too, since the increment is part of the
        // comparison.
        if (rechargeRules::packAtPosition(position++) != pack) continue;
        // A failed payment leaves the loop for the same refusal that an unknown pack gets.
        if (!c.pay(MoneyType::kDiamonds, row->num("number"))) break;
        return c.earn(MoneyType::kCoins, rechargeRules::coinsOfPack(pack, row->num("number"), c.farm.level));
    }
    c.refuse("the coin pack cannot be bought");
}

void buyGem(Context& c, Buffer& in) {
    // A negative number turns into a huge unsigned one, so the single upper bound below rejects it
    // as well.
    const auto tile = static_cast<size_t>(in.readInt());
    const auto& tiles = rechargeRules::kGemTiles;
    // The bound is tested first, so that no price is read outside the tiles and nothing is paid
    // for a tile that does not exist.
    if (tile >= tiles.size() || !c.pay(MoneyType::kDiamonds, tiles[tile].price))
        return c.refuse("the gem cannot be bought");
    c.earn(tiles[tile].moneyType, 1);
}

void sendOffer(Context& c) {
    LimitedOffer& offer = c.farm.part<LimitedOffer>();
    // The six hours run from the first login of a day at level 8 or above. Later logins that day
    // keep the same end, and a purchase does not reopen the offer because day still matches.
    if (c.farm.level >= kOfferLevel && offer.day != dayNumber(c.now)) offer = {dayNumber(c.now), c.now + kOfferSeconds};
    if (offer.endsAt <= c.now) return c.send(MessageId::LimitedOffer, 0);
    const auto& [a, b, last] = kOffer;
    // The client gets the seconds left, not the end time. The last text carries the separate
    // prices and their sum, 20,25,10,55, beside the offer's price of 30.
    c.send(MessageId::LimitedOffer, 1, offer.endsAt - c.now, 0, 0, 0, 0,
           fmt::format("{},{},{}", a.goods.count, b.goods.count, last.goods.count),
           fmt::format("{},{},{}", a.goods.item, b.goods.item, last.goods.item),
           fmt::format("{},{},{},{}", a.diamonds, b.diamonds, last.diamonds, a.diamonds + b.diamonds + last.diamonds),
           kOfferPrice);
}

void buyOffer(Context& c, Buffer&) {
    constexpr int kGraceSeconds = 10;
    LimitedOffer& offer = c.farm.part<LimitedOffer>();
    // A request may arrive up to ten seconds after the end. Time is checked before payment, and
    // the 0 left by a purchase fails this check.
    if (offer.endsAt + kGraceSeconds < c.now || !c.pay(MoneyType::kDiamonds, kOfferPrice)) {
        return c.refuse("the offer cannot be bought");
    }
    offer.endsAt = 0;
    for (const OfferedGoods& entry : kOffer) c.give(entry.goods.item, entry.goods.count);
    c.send(MessageId::BuyLimitedOffer, 1);
}

void sendGiftsAndOffer(Context& c) {
    Message gifts(MessageId::RechargeGifts);
    c.addRechargeGifts(gifts);
    c.send(gifts);
    sendOffer(c);
}

}  // namespace

void addRecharge(Registry& registry) {
    registry.onLogin(sendGiftsAndOffer);
    // A payment finds its product by price, a direct recharge by the number of diamonds; both end
    // in credit().
    registry.onPayment([](Context& c, const Payment& payment) { credit(c, "rmb", payment.price); });
    registry.on(MessageId::DirectRecharge, rechargeDirectly);
    registry.on(MessageId::BuyCoinPack, buyCoins);
    registry.on(MessageId::BuyGem, buyGem);
    registry.on(MessageId::BuyLimitedOffer, buyOffer);
}

}  // namespace server
