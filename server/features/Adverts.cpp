// The newspaper: the goods that other farms advertise at their counters, a daily special offer and the web page.
#include <algorithm>

#include "server/core/Context.h"
#include "server/core/Registry.h"
#include "server/features/Market.h"

namespace server {
namespace {
constexpr int kMostAdverts = 24;  // with their names they fit one frame
constexpr int kWebEntry = 1;
// Zero means yes here but no in the purchase reply below, so the two pairs must not be mixed up.
constexpr int kOfferFollows = 0, kNoOffer = 1;
constexpr int kOfferBought = 1, kOfferSoldOut = 0;

// The discount is text kept apart from the prices, so the three have to agree: 18 instead of 30 is
// 40 percent off.
struct Offer {
    Goods goods;
    int price;  // diamonds before the discount
    int offerPrice;
    const char* discount;
};
constexpr Offer kOffers[] = {{{2012, 3}, 30, 18, "40"}, {{2003, 5}, 25, 15, "40"}, {{2009, 4}, 40, 20, "50"}};

struct OfferTaken {
    static constexpr char kName[] = "adverts";
    int day = 0;  // the day whose offer was bought

    void fields(Archive& a) { a("day", day); }
};

// Depends on the day alone, so all farms see the same offer, and the three take turns from day to
// day.
const Offer& offerOf(int now) { return kOffers[dayNumber(now) % std::size(kOffers)]; }

// Holds a copy of the counter but only a pointer to the seller, so it is meant to last no longer
// than one reply.
struct Advert {
    Counter counter;
    const Farm* seller;
};

std::vector<Advert> advertsFor(Context& c) {
    std::vector<Advert> adverts;
    for (const int id : c.world.farmIds()) {
        Farm* seller = c.world.farm(id);
        if (!seller || id == c.farm.id) continue;
        for (const Counter& counter : marketOf(c.world, *seller).counters) {
            if (counter.isOnSale() && counter.advertEnd > c.now) adverts.push_back({counter, seller});
        }
    }
    // Adverts are gathered in the order of the farm ids, so on a full board the farms listed last
    // drop out.
    if (adverts.size() > kMostAdverts) adverts.resize(kMostAdverts);
    return adverts;
}

void showBoard(Context& c, Buffer&) {
    const bool offerLeft = c.farm.part<OfferTaken>().day != dayNumber(c.now);
    Message board(MessageId::Adverts, kWebEntry, offerLeft ? kOfferFollows : kNoOffer);
    if (offerLeft) {
        const Offer& offer = offerOf(c.now);
        board.add(offer.goods.item, offer.price, offer.offerPrice, offer.goods.count, std::string(offer.discount));
    }
    const std::vector<Advert> adverts = advertsFor(c);
    board.add(Byte{static_cast<int>(adverts.size())});
    // The friend marks follow in a block of their own after all the adverts, one byte each. Both
    // loops must walk the same list in the same order.
    for (const auto& [counter, seller] : adverts) {
        board.add(counter.goods.item, counter.goods.count, counter.price, seller->id, seller->name,
                  std::to_string(seller->profile.head));
    }
    // A friend's advert is marked.
    for (const Advert& advert : adverts) board.add(Byte{std::ranges::count(c.farm.friends, advert.seller->id) > 0});
    c.send(board);
}

void buyOffer(Context& c, Buffer&) {
    int& day = c.farm.part<OfferTaken>().day;
    // Looked up from the time of purchase and not from the board last shown, so after a change of
    // day the new offer is the one bought.
    const Offer& offer = offerOf(c.now);
    // The order matters: payment comes last, so neither an offer already taken nor a lack of room
    // costs diamonds.
    const bool sold = day != dayNumber(c.now) && c.hasRoom(offer.goods.item, offer.goods.count) &&
                      c.pay(MoneyType::kDiamonds, offer.offerPrice);
    if (sold) {
        day = dayNumber(c.now);
        c.give(offer.goods.item, offer.goods.count);
    }
    // Every failure, including too little room or too few diamonds, is reported as sold out.
    c.send(MessageId::BuyAdvertOffer, sold ? kOfferBought : kOfferSoldOut);
}
}  // namespace

void addAdverts(Registry& registry) {
    registry.on(MessageId::Adverts, showBoard);
    registry.on(MessageId::BuyAdvertOffer, buyOffer);
}

}  // namespace server
