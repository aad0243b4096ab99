// The roadside markets. The neighbours keep theirs stocked, and buy what the players offer.

#include "server/features/Market.h"

#include <algorithm>

#include "server/features/Wishes.h"
#include "social/achievements/AchievementId.h"
#include "trade/market/MarketRules.h"

namespace server {
namespace {

constexpr int kFirstCounters = 4;
constexpr int kMostCounters = 20;  // their list fits one frame
constexpr int kAdvertSeconds = 3 * 3600;
constexpr int kCoolDownSeconds = 300;
// Counted from the sale. A neighbour's unsold offer is replaced when its advert ends.
constexpr int kRestockAfter = 600;
constexpr int kSellsAfter = 180;
constexpr int kAdvertisedSellsAfter = 60;
// Negative, so that they cannot be mistaken for the number of counters that opens a list.
constexpr int kListBegins = -1, kListEnds = -2;
constexpr int kGuideNeighbour = 1;
constexpr int kMysticRefreshPrice = 50;

enum BuyResult { kBought, kNoGoods, kSoldAlready, kNoCoins, kLevelTooLow, kBarnFull, kWarehouseFull };

// Each further shelf needs a larger step in friends: the first comes with 2 friends, the second
// with 4, the third with 7 and the fourth with 11. With 0 or 1 there is none.
int shelvesForFriends(int friends) {
    int shelves = 0;
    while ((shelves + 1) * (shelves + 2) / 2 < friends) ++shelves;
    return shelves;
}

// The guide's friend sells the first crops, which every new player can afford.
Counter neighboursOffer(Context& owner, int index) {
    const Goods goods = owner.farm.id == kGuideNeighbour ? Goods{1001 + index % 2, 2} : randomWishes(owner, 1).at(0);
    // Priced at twice the value. For a neighbour the advert's end is also the time when unsold
    // goods are replaced, so it must be set.
    return {goods, 2 * goods.count * coinValue(owner, goods.item), owner.now, owner.now + kAdvertSeconds};
}

// Goes through marketOf, so counters earned since the last call already exist. The pointer leads
// into the vector and is lost when that grows; null means the index is out of range.
Counter* counterOf(Context& owner, int index) {
    auto& counters = marketOf(owner.world, owner.farm).counters;
    return index >= 0 && index < std::ssize(counters) ? &counters[index] : nullptr;
}

void addCounter(Message& message, World& world, int index, const Counter& counter) {
    // Without a buyer, the name is empty and the head is 1.
    const Farm* buyer = counter.buyer != 0 ? world.farm(counter.buyer) : nullptr;
    message.add(index, 0, counter.goods.count, counter.price, counter.goods.item, 0, counter.buyer,
                buyer ? buyer->name : std::string(), counter.advertEnd);
    // The reply to PutOnSale is one field shorter than an entry in the other messages.
    if (message.id() != MessageId::PutOnSale) message.add(std::to_string(buyer ? buyer->profile.head : 1));
}

// Empty counters are left out, so the leading number counts the filled ones and each entry names
// its own index. Six counters with two empty give 4 entries.
Message counterList(World& world, Farm& farm) {
    const auto& counters = marketOf(world, farm).counters;
    Message message(MessageId::Market,
                    static_cast<int>(counters.size() - std::ranges::count_if(counters, &Counter::isEmpty)));
    for (int index = 0; index < std::ssize(counters); ++index) {
        if (!counters[index].isEmpty()) addCounter(message, world, index, counters[index]);
    }
    return message;
}

// The list is framed by a begin and an end message. The first tells the number of counters, empty
// ones included, which the list itself does not show.
void showMarket(Context& c, Farm& shown) {
    c.send(MessageId::Market, kListBegins, static_cast<int>(marketOf(c.world, shown).counters.size()), shown.id);
    c.send(counterList(c.world, shown));
    c.send(MessageId::Market, kListEnds);
}

void putOnSale(Context& c, Buffer& in) {
    const int index = in.readByte();
    // Braces evaluate from left to right, so the item is read before the count; as arguments of a
    // plain call the order would be open.
    const Goods goods{in.readInt(), in.readInt()};
    const int price = in.readInt();
    Counter* counter = counterOf(c, index);
    const int type = c.tables.itemType(goods.item);
    const bool fair = type != ItemType::kMoney && type != ItemType::kFlower && goods.count >= 1 &&
                      goods.count <= marketRules::kMaxSaleCount && price >= 1 &&
                      price <= marketRules::priceCeiling(goods.count, coinValue(c, goods.item));
    // Taking the goods comes last, so a refused sale leaves the stock alone.
    if (!counter || !counter->isEmpty() || !fair || !c.take(goods.item, goods.count))
        return c.refuse("not a valid sale");
    *counter = {goods, price, c.now};
    Message reply(MessageId::PutOnSale);
    addCounter(reply, c.world, index, *counter);
    c.send(reply);
    c.world.sendToViewers(c.farm.id, counterList(c.world, c.farm));
}

// Only checks and changes nothing; buy does the trade on kBought. The first failing check decides
// the answer: a player who lacks both coins and level is told about the coins.
BuyResult checkPurchase(const Context& c, const Counter* counter) {
    const Row* item = counter ? c.tables.item(counter->goods.item) : nullptr;
    if (!item) return kNoGoods;
    if (!counter->isOnSale()) return kSoldAlready;
    if (c.farm.money[MoneyType::kCoins] < counter->price) return kNoCoins;
    if (c.farm.level < item->num("iLevel")) return kLevelTooLow;
    if (c.hasRoom(item->id(), counter->goods.count)) return kBought;
    return ItemType::inBarn(c.tables.itemType(item->id())) ? kBarnFull : kWarehouseFull;
}

void buy(Context& c, Buffer& in) {
    const int ownerId = in.readInt();
    const int index = in.readInt();
    // Purchases work only in the market of the farm the player is visiting, never in his own.
    if (c.isAtHome() || ownerId != c.shownFarmId()) return c.send(MessageId::BuyGoods, Byte{kNoGoods});
    Farm& seller = *c.world.farm(ownerId);
    // Read directly and not through marketOf, which could restock a neighbour's counter at this
    // moment and sell something other than what the buyer saw.
    auto& counters = seller.part<Market>().counters;
    Counter* counter = index >= 0 && index < std::ssize(counters) ? &counters[index] : nullptr;
    const BuyResult result = checkPurchase(c, counter);
    Message reply(MessageId::BuyGoods, Byte{result});
    if (result != kBought) return c.send(reply);
    // The coins were compared in checkPurchase. The seller gets nothing yet; the price stays on
    // the counter until collect.
    c.pay(MoneyType::kCoins, counter->price);
    c.give(counter->goods.item, counter->goods.count);
    counter->buyer = c.farm.id;
    // The time of sale starts the restock clock of a neighbour's counter. Without it, old goods
    // could be replaced at once by the counterList below.
    counter->since = c.now;
    addCounter(reply, c.world, index, *counter);
    c.send(reply);
    c.world.sendToViewers(ownerId, counterList(c.world, seller));
}

// The advert belongs to one counter, the cool-down to the whole farm. It shortens the wait counted
// from the time of filling: goods put out 100 seconds ago would need 180, but with an advert they
// are already past the 60.
void advertise(Context& c, Buffer& in) {
    const int index = in.readByte();
    Counter* counter = counterOf(c, index);
    if (!counter || !counter->isOnSale() || !c.isDue(c.farm.advertCoolDownEnd))
        return c.refuse("no advert is possible");
    counter->advertEnd = c.now + kAdvertSeconds;
    c.farm.advertCoolDownEnd = c.now + kCoolDownSeconds;
    c.achieve(AchievementId::AdvertsPlaced);
    c.send(MessageId::Advertise, Byte{index}, counter->advertEnd, c.farm.advertCoolDownEnd);
}

// Pays the seller for a sold counter and empties it. The price is used for both coins and
// achievement, so the reset has to come after them.
void collect(Context& c, Buffer& in) {
    const int index = in.readByte();
    Counter* counter = counterOf(c, index);
    if (!counter || counter->buyer == 0) return c.refuse("nothing was sold there");
    c.earn(MoneyType::kCoins, counter->price);
    c.achieve(AchievementId::MarketCoins, counter->price);
    ++c.farm.profile.goodsSold;
    *counter = {};
    c.send(MessageId::CollectSale, Byte{index});
}

void removeSale(Context& c, Buffer& in) {
    const int index = in.readByte();
    Counter* counter = counterOf(c, index);
    // A sold counter does not pass isOnSale, so its coins cannot be wiped out here, and no
    // diamonds are charged for it.
    if (!counter || !counter->isOnSale() || !c.pay(MoneyType::kDiamonds, marketRules::kRemovePrice)) {
        return c.refuse("the goods cannot be removed");
    }
    *counter = {};
    c.send(MessageId::RemoveSale, index);
}

void buyCounter(Context& c, Buffer&) {
    Market& market = marketOf(c.world, c.farm);
    if (market.counters.size() >= kMostCounters || !c.pay(MoneyType::kDiamonds, marketRules::kCounterPrice)) {
        return c.refuse("no further counter");
    }
    // Counted apart from the vector, because marketOf works out the earned size anew. Without the
    // count, the next shelf earned through friends would be swallowed by the bought one.
    ++market.countersBought;
    market.counters.emplace_back();
    c.send(MessageId::AddCounter, Byte{static_cast<int>(market.counters.size()) - 2}, Byte{1});
}

void clearCoolDown(Context& c, Buffer&) {
    const bool paid = c.pay(MoneyType::kDiamonds, marketRules::kCoolDownPrice);
    if (paid) c.farm.advertCoolDownEnd = 0;
    // The answer goes out either way, and its byte tells whether the diamonds were paid.
    c.send(MessageId::ClearAdvertCoolDown, Byte{paid});
}

// No screen shows the mystic market, so it has no offers.
void refreshMysticMarket(Context& c, Buffer& in) {
    if (in.readByte() == 1 && !c.pay(MoneyType::kDiamonds, kMysticRefreshPrice)) return c.refuse("no diamonds");
    c.send(MessageId::MysticMarket, kAdvertSeconds, 0);
}

void letNeighboursBuy(Context& c) {
    bool sold = false;
    for (Counter& counter : c.farm.part<Market>().counters) {
        const int wait = counter.advertEnd > c.now ? kAdvertisedSellsAfter : kSellsAfter;
        // Sold and empty counters are skipped, so a buyer is never replaced before the owner
        // collects.
        if (!counter.isOnSale() || counter.since + wait > c.now) continue;
        counter.buyer = c.world.pick(c.world.neighbourIds());
        sold = true;
    }
    // One list after the loop covers all sales of this tick.
    if (sold) c.world.sendToViewers(c.farm.id, counterList(c.world, c.farm));
}

void seed(Context& c) {
    // Called before the check of the origin, so that every seeded farm gets its counters and a
    // neighbour's are stocked. At least four exist afterwards, which the two indexes below rely
    // on.
    auto& counters = marketOf(c.world, c.farm).counters;
    if (c.farm.origin != Origin::Showcase) return;
    // Already sold to the guide's neighbour, so there are coins to collect; the second counter is
    // still on sale.
    counters[0] = {{ItemId::kBread, 3}, 3 * coinValue(c, ItemId::kBread), c.now, 0, kGuideNeighbour};
    counters[1] = {{ItemId::kEgg, 5}, 10 * coinValue(c, ItemId::kEgg), c.now};
}

}  // namespace

// The returned reference is to the stored market, but growth can move its counters, so pointers
// from an earlier call must not be kept across this one.
Market& marketOf(World& world, Farm& farm) {
    Market& market = farm.part<Market>();
    const int earned =
        kFirstCounters + market.countersBought + shelvesForFriends(static_cast<int>(farm.friends.size()));
    // Never shrinks, so a lost friend takes no shelf away. One counter bought and 4 friends give 4
    // + 1 + 2 = 7; the sum is capped at 20.
    market.counters.resize(std::max<size_t>(market.counters.size(), std::min(earned, kMostCounters)));
    if (farm.origin != Origin::Neighbour) return market;
    Context owner(world, farm);
    for (int index = 0; Counter & counter : market.counters) {
        // A newly added counter has no buyer and an advertEnd of 0, so it counts as stale and is
        // filled in the same call.
        const bool stale =
            counter.buyer != 0 ? counter.since + kRestockAfter <= owner.now : counter.advertEnd <= owner.now;
        if (stale) counter = neighboursOffer(owner, index);
        ++index;
    }
    return market;
}

void addMarket(Registry& registry) {
    registry.onSeed(seed);
    registry.onEnterFarm(showMarket);
    registry.onTick(letNeighboursBuy);
    registry.on(MessageId::PutOnSale, putOnSale);
    registry.on(MessageId::BuyGoods, buy);
    registry.on(MessageId::Advertise, advertise);
    registry.on(MessageId::CollectSale, collect);
    registry.on(MessageId::RemoveSale, removeSale);
    registry.on(MessageId::AddCounter, buyCounter);
    registry.on(MessageId::ClearAdvertCoolDown, clearCoolDown);
    registry.on(MessageId::RefreshMysticMarket, refreshMysticMarket);
}

}  // namespace server
