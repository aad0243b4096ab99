// The roadside market, the mystic market and the advert board.

#include "analytics/Analytics.h"
#include "component/CommonTools.h"
#include "component/PanelManager.h"
#include "data/LayerManager.h"
#include "data/OperationValidate.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "map/layers/BuildingLayer.h"
#include "net/messages/Handlers.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"
#include "trade/storage/StorageRules.h"

namespace messages {
namespace {

// Stand in place of an entry count in the Market message: -1 opens a fresh list, -2 closes it, and
// zero or more is the number of sales that follow.
constexpr int kListBegins = -1;
constexpr int kListEnds = -2;
constexpr int kMostCounters = 256;  // a counter's number travels as a byte
// The two entries beginMarket puts behind the real counters at home: one to add a stall, one for
// friends.
constexpr int kPlaceholders = 2;
constexpr int kCounterPrice = 5;
constexpr int kRemovalPrice = 1;

constexpr int kBought = 0;
// Indexed by result - 1, so result 2 gives "itemIsSold".
constexpr const char* kRefusalTips[] = {"itemNull", "itemIsSold", "moneyIsNotEnough", "lvNot"};  // results 1 to 4
constexpr int kBarnFull = 5;
constexpr int kWarehouseFull = 6;

// Gives the slot itself, which may be empty, or null when the index lies outside the list. The
// pointer points into the vector, so it must not be kept across a resize or an insertion.
std::optional<MarketInfo>* counterAt(int index) {
    auto& counters = player().marketList;
    return index >= 0 && index < std::ssize(counters) ? &counters[index] : nullptr;
}

// Null covers both an index outside the list and an empty counter; callers that must tell the two
// apart use counterAt.
MarketInfo* saleAt(int index) {
    std::optional<MarketInfo>* counter = counterAt(index);
    return counter && *counter ? &**counter : nullptr;
}

// The cast keeps numbers above 127 positive: a byte that reads as -56 becomes counter 200.
int readCounterByte(Buffer& in) { return static_cast<uint8_t>(in.readByte()); }

// Braces evaluate from left to right, so the fields are filled in the order the values arrive.
// Reordering the members of MarketInfo would silently change what each value means.
MarketInfo readSale(Buffer& in) {
    return {in.readInt(), in.readInt(), in.readInt(), in.readInt(), in.readInt(),
            in.readInt(), in.readInt(), in.readUTF(), in.readInt()};
}

void beginMarket(Buffer& in) {
    PlayerDataManager& me = player();
    me.clearMarketData();
    // The clamp comes before the resize below, so a negative or huge count can't ask for an
    // impossible list.
    me.marketStallCount = std::clamp(in.readInt(), 0, kMostCounters);
    me.marketOwnerId = in.readInt();
    // Leaves every counter empty; readSales fills them by index from the messages that follow.
    // With 6 counters at home, the placeholders then take indexes 6 and 7.
    me.marketList.resize(me.marketStallCount);
    if (me.marketOwnerId != me.playerId) return;
    me.marketList.push_back(MarketInfo{MarketInfo::kAddStall});
    me.marketList.push_back(MarketInfo{MarketInfo::kFriendStall});
}

void readSales(Buffer& in, int count) {
    // At home the stall is marked when something was sold, on a visit when something is to be had.
    const bool atHome = OperationValidate::validataNowSceneMe();
    bool marked = false;
    in.readEntries(count, [&] {
        MarketInfo sale = readSale(in);
        // Only this message sends a head after each sale, which is why readSale leaves it out. It
        // must be read here, or the next sale would start at the wrong place.
        sale.buyerHead = leadingInt(in.readUTF());
        // At home a buyer id of 7 gives true == true and marks the stall; on a visit a buyer id of
        // 0 gives false == false and marks it too.
        marked |= (sale.buyerId != 0) == atHome;
        // The sale has been read in full by now, so one with an index outside the list is dropped
        // without disturbing those after it.
        if (auto* counter = counterAt(sale.index)) *counter = sale;
    });
    if (BuildingLayer* buildings = LayerManager::buildings(); buildings && marked)
        buildings->marketResourceIsSold(true);
}

// A list comes as several messages: one that begins it, those with sales, and one that ends it.
// Each of them refreshes the view and rebuilds the borders.
void onMarket(Buffer& in) {
    const int count = in.readInt();
    if (count == kListBegins) beginMarket(in);
    if (count == kListEnds) post(events::kOpenTanWei);
    if (count >= 0) readSales(in, count);
    emit(events::kMarketRefresh);

    player().rebuildBorder();
    if (BuildingLayer* buildings = LayerManager::buildings()) buildings->addBorder(player().borderList);
}

void onPutOnSale(Buffer& in) {
    const MarketInfo sale = readSale(in);
    // Bounds the index before it sets the size of the list: at most 256 entries can come of it.
    if (sale.index < 0 || sale.index >= kMostCounters) return;
    // A sale beyond the end of the list makes it grow just far enough: index 9 gives 10 entries.
    // After this counterAt can't return null for the index, which the next line relies on.
    if (!counterAt(sale.index)) player().marketList.resize(player().marketStallCount = sale.index + 1);
    *counterAt(sale.index) = sale;

    // The goods on the counter leave the player's own store: barn types come out of the crops, the
    // rest out of the goods. An item id without a configuration still shows on its counter, but
    // nothing is taken.
    if (const ConfigFileModel* item = Tools::getItem(sale.itemId)) {
        ItemStore* store = GameDataGoods::getInstance();
        if (ItemType::inBarn(item->type)) store = GameDataCrops::getInstance();
        store->useItem({sale.itemId, sale.count});
    }
    emit(events::kIsShowTanHao);
    emit(events::kMarketRefresh);
    emit(events::kIsShowTanHao);
}

void markSold(Buffer& in) {
    MarketInfo sold = readSale(in);
    // The three fields below keep what the counter already holds; they must be copied before the
    // assignment, which replaces the whole sale. If the counter is empty or unknown, nothing is
    // stored, but the events still go out.
    if (MarketInfo* sale = saleAt(sold.index)) {
        sold.value6 = sale->value6;
        sold.advertEnd = sale->advertEnd;
        sold.buyerHead = sale->buyerHead;
        *sale = sold;
    }
    // Only the buyer gets the success event; when somebody else bought the goods, the market is
    // just redrawn.
    if (sold.buyerId == player().playerId) emit(events::kBuyGoodSuccess, sold.index);
    emit(events::kMarketRefresh);
    emit(events::kIsShowTanHao);
}

// Covers results 1 to 6, two more than kRefusalTips, because a full barn or warehouse opens a
// panel in place of a tip.
constexpr const char* kRefusalLogs[] = {
    "good not exist ",   "good have been sold ",        "money not enough ",
    "level not enough ", "LiangCang place not enough ", "HuoCang place not enough "};

// The body goes on after the result only for a purchase that succeeded, so markSold is called for
// result 0 alone. Results 1 to 4 need the HUD for their tip, 5 and 6 do not, and any other value
// has no effect.
void onBuyGoods(Buffer& in) {
    const int result = in.readByte();
    if (result > 0 && result <= std::ssize(kRefusalLogs)) logLine("%s", kRefusalLogs[result - 1]);
    GameUILayer* hud = LayerManager::hud();
    if (result == kBought) {
        markSold(in);
    } else if (result == kBarnFull || result == kWarehouseFull) {
        const int store = result == kBarnFull ? StoreKind::Barn : StoreKind::Warehouse;
        PanelManager::getInstance()->openPanelbyEnum(PanelEnum::ContainerOverflow, store);
    } else if (hud && result > 0 && result <= std::ssize(kRefusalTips)) {
        hud->playLabelTips(CommonTools::getText(kRefusalTips[result - 1]), visibleSize().center());
    }
}

void onAdvertise(Buffer& in) {
    MarketInfo* sale = saleAt(readCounterByte(in));
    // An advert is noted only for a filled counter in the player's own market. Otherwise both
    // times stay unread and the old cool-down stands.
    if (!sale || !OperationValidate::validataNowSceneMe()) return;
    sale->advertEnd = in.readInt();
    player().adCoolDown = in.readInt();
    emit(events::kMarketRefresh);
}

void onCollectSale(Buffer& in) {
    std::optional<MarketInfo>* counter = counterAt(readCounterByte(in));
    if (!counter) return;
    // Empties the counter and looks at what it held in one step, so a counter that was already
    // empty causes a redraw but no kIsShowTanHao.
    if (std::exchange(*counter, std::nullopt)) emit(events::kIsShowTanHao);
    emit(events::kMarketRefresh);
}

void onRemoveSale(Buffer& in) {
    // The index is a full int here, not a byte as in the two handlers above.
    std::optional<MarketInfo>* counter = counterAt(in.readInt());
    // An index outside the list ends here, before the diamond is charged.
    if (!counter) return;
    counter->reset();
    player().moneyChangeType(MoneyType::kDiamonds, -kRemovalPrice, true);
    emit(events::kMarketRefresh);
    emit(events::kIsShowTanHao);
}

void onAddCounter(Buffer& in) {
    auto& counters = player().marketList;
    // The new empty counter goes in front of the placeholders, which have to stay last: with 6
    // counters and 2 placeholders it gets index 6. The minimum keeps the position inside a list
    // shorter than two entries.
    counters.emplace(counters.end() - std::min<ptrdiff_t>(kPlaceholders, std::ssize(counters)));
    player().marketStallCount = readCounterByte(in) + kPlaceholders;
    emit(events::kAddMarketCell);
    // The diamonds are deducted only when the byte is 1; with any other value the balance is left
    // alone.
    if (const bool paid = in.readByte() == 1; paid)
        player().moneyChangeType(MoneyType::kDiamonds, -kCounterPrice, true);
    analytics::onPurchase("Shop position unlock", 1, kCounterPrice);
}

void onClearAdvertCoolDown(Buffer& in) {
    // Any answer but 1 leaves the cool-down running and sends no event.
    if (in.readByte() != 1) return;
    player().adCoolDown = 0;
    emit(events::kClearCd);
    emit(events::kMoneyUpdate);
}

void onMysticMarket(Buffer& in) {
    player().shenMiCountdown.state = in.readInt();
    logLine("daojishi shenmi markte %d", player().shenMiCountdown.state);
    // The count is read first, then four values per offer; the new list replaces the old one as a
    // whole.
    player().shenMiList = readList(in, in.readInt(), [](Buffer& body) {
        const ShenMiData offer{body.readInt(), body.readInt(), body.readInt(), body.readInt()};
        logLine("shenmi market %d", offer.itemId);
        return offer;
    });
    emit(events::kShenMiInited);
}

// Here the price comes before the count, in readAdvert after it, so the two readers can't share
// their code.
AdvertInfo readSpecialOffer(Buffer& in) {
    AdvertInfo offer{.kind = 0};
    offer.itemId = in.readInt();
    offer.price = in.readInt();
    offer.offerPrice = in.readInt();
    offer.count = in.readInt();
    offer.discount = in.readUTF();
    return offer;
}

AdvertInfo readAdvert(Buffer& in) {
    // The initializers run in the order written, which C++ also requires to be the order of
    // declaration, so the message has to match both.
    return {.itemId = in.readInt(),
            .count = in.readInt(),
            .price = in.readInt(),
            .ownerId = in.readInt(),
            .ownerName = in.readUTF(),
            .ownerHead = in.readUTF()};
}

// The board: a special offer in front, then the banner, then the players' adverts. A message without adverts keeps
// the list it finds, with the new offer and banner put in; the marks that follow the adverts go to the list's
// entries from its start.
void onAdverts(Buffer& in) {
    std::vector<AdvertInfo>& board = player().advertList;
    const bool hasBanner = in.readInt() == 1;
    // The two flags have opposite senses: 1 announces a banner, but 0 announces an offer.
    const bool hasOffer = in.readInt() == 0;
    if (hasOffer) {
        player().advertHasOffer = true;
        board.insert(board.begin(), readSpecialOffer(in));
    }
    // The old banner goes first, so that a new one doesn't stand beside it, and a message without
    // a banner takes it off the board.
    if (const auto banner = std::ranges::find(board, 1, &AdvertInfo::banner); banner != board.end())
        board.erase(banner);
    // Behind a new offer the banner gets position 1, otherwise position 0.
    if (hasBanner) board.insert(board.begin() + (hasOffer ? 1 : 0), AdvertInfo{.banner = 1});

    const int count = in.readByte();
    if (count > 0) {
        board.resize(hasOffer || hasBanner ? std::min<size_t>(board.size(), 1) : 0);
        in.readEntries(count, [&] { board.push_back(readAdvert(in)); });
        for (int entry = 0; entry < count; ++entry) {
            // Read before the check, so a mark without an entry is still consumed and the later
            // ones stay in step.
            const bool marked = in.readByte() == 1;
            if (entry < std::ssize(board)) board[entry].mark = marked;
        }
    }
    post(events::kAdvertUpdate);
}

}  // namespace

// Pairs each message id with the handler that reads its body. A handler has to be listed here to
// be reached, since those above are local to this file.
Table market() {
    return {
        {MessageId::Market, onMarket},
        {MessageId::PutOnSale, onPutOnSale},
        {MessageId::BuyGoods, onBuyGoods},
        {MessageId::Advertise, onAdvertise},
        {MessageId::CollectSale, onCollectSale},
        {MessageId::RemoveSale, onRemoveSale},
        {MessageId::AddCounter, onAddCounter},
        {MessageId::ClearAdvertCoolDown, onClearAdvertCoolDown},
        {MessageId::MysticMarket, onMysticMarket},
        {MessageId::Adverts, onAdverts},
        {MessageId::BuyAdvertOffer, [](Buffer& in) { emit(events::kAdvertBuyTehui, in.readInt()); }},
    };
}

}  // namespace messages
