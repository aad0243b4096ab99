// The order board and the ship.

#include <algorithm>

#include "server/features/Events.h"
#include "server/features/Wishes.h"
#include "social/achievements/AchievementId.h"
#include "trade/orders/OrderRules.h"
#include "trade/shortage/ShortageRules.h"

namespace server {
namespace {

constexpr int kSpeedUpKind = 4;
constexpr int kGemLevel = 10;

struct Order {
    std::vector<Goods> goods;
    int coins = 0, exp = 0, gemKind = 0;
    // 0 while the order is open. It stays set after the time has passed, until a new order takes
    // the place.
    int waitsUntil = 0;  // after a cancellation

    void fields(Archive& a) {
        a("goods", goods)("coins", coins)("exp", exp)("gemKind", gemKind)("waitsUntil", waitsUntil);
    }
};

struct OrderBoard {
    static constexpr char kName[] = "orders";
    std::vector<Order> orders;  // an order's id is its place

    void fields(Archive& a) { a("orders", orders); }
};

// The pointer leads into the vector; adding orders in sendBoard can move them, so it must not be
// kept.
Order* orderOf(Context& c, int id) {
    auto& orders = c.farm.part<OrderBoard>().orders;
    return id >= 0 && id < std::ssize(orders) ? &orders[id] : nullptr;
}

Order orderFor(Context& c, std::vector<Goods> goods) {
    int value = 0;
    for (const Goods& entry : goods) value += entry.count * coinValue(c, entry.item);
    const bool gem = c.farm.level >= kGemLevel && c.world.random(1, 5) == 1;
    // The factors count in tenths: goods worth 10 bring 20 to 28 coins and 10 to 16 experience.
    // From level 10, one order in five also carries a gem of kind 1 to 4.
    return {std::move(goods), 2 + value * c.world.random(18, 26) / 10, 2 + value * c.world.random(8, 14) / 10,
            gem ? c.world.random(1, 4) : 0};
}

Order randomOrder(Context& c) {
    // The level sets how many wishes may be drawn: one at most up to level 7, two from level 8,
    // three from 12 and four from 16.
    return orderFor(c, randomWishes(c, c.world.random(1, std::clamp(c.farm.level / 4, 1, 4))));
}

void addGoods(Message& message, const Order& order) {
    message.add(Byte{static_cast<int>(order.goods.size())});
    for (const Goods& entry : order.goods) message.add(entry.item, entry.count);
}

// The board holds one more order with each level from the fourth.
void sendBoard(Context& c) {
    if (!c.isSystemOpen(SystemId::kOrders)) return;
    auto& orders = c.farm.part<OrderBoard>().orders;
    // The first order does not depend on the level, so an open board is never sent empty.
    if (orders.empty()) orders.push_back(orderFor(c, {wishFromStock(c)}));
    while (std::ssize(orders) < std::min(c.farm.level - 3, orderRules::kMaxOrders)) orders.push_back(randomOrder(c));
    Message message(MessageId::Orders, Byte{static_cast<int>(orders.size())});
    for (int id = 0; const Order& order : orders) {
        message.add(Byte{id}, order.coins, order.exp, order.waitsUntil, order.gemKind, id + 1);
        addGoods(message, order);
        ++id;
    }
    c.send(message);
}

// The id must be valid, as it is not checked here. The new order overwrites the old one in place,
// which keeps the other ids; pointers to the old order now show the new one.
void replaceOrder(Context& c, int id) {
    const Order& order = *orderOf(c, id) = randomOrder(c);
    Message message(MessageId::RefreshOrder, Byte{id}, order.coins, order.exp, 0, order.gemKind);
    addGoods(message, order);
    c.send(message);
}

void unloadShip(Context& c) {
    // The ship is emptied before the payout, so unloading it again brings nothing.
    const ShipReward reward = std::exchange(c.farm.ship, {});
    c.earn(MoneyType::kCoins, reward.coins);
    // Gem kinds count from 1 and the items from kGreenGem, so kind 3 is kGreenGem + 2.
    if (reward.gemKind != 0) c.give(ItemId::kGreenGem + reward.gemKind - 1, 1);
    c.addExp(reward.exp);
}

// Trades the goods for a reward that waits on the ship. It is paid out by the OrderReward message
// or by the next delivery.
void deliver(Context& c, int id, bool buysMissing) {
    const Order* order = orderOf(c, id);
    if (!order || order->waitsUntil != 0) return c.refuse("no such order");
    if (!(buysMissing ? c.takeOrBuy(order->goods) : c.take(order->goods)))
        return c.refuse("the order's goods are short");
    // The ship holds one reward, so the earlier one is paid before it is overwritten.
    unloadShip(c);
    // Copied here because replaceOrder below overwrites the order behind the pointer.
    c.farm.ship = {order->exp, order->coins, order->gemKind};
    ++c.farm.profile.ordersDelivered;
    c.achieve(AchievementId::OrdersDelivered);
    c.achieve(AchievementId::OrdersInTime);
    countEventDeed(c, kOrdersEvent);
    replaceOrder(c, id);
}

void cancel(Context& c, Buffer& in) {
    const int id = in.readInt();
    Order* order = orderOf(c, id);
    if (!order) return c.refuse("no such order");
    // Only the first cancellation starts the wait; a repeated one gets the same end time back. The
    // rule gives minutes, so 5 become 300 seconds.
    if (order->waitsUntil == 0) order->waitsUntil = c.now + 60 * orderRules::waitMinutes(c.farm.level);
    c.send(MessageId::CancelOrder, id, order->waitsUntil);
}

void refresh(Context& c, Buffer& in) {
    const int id = in.readInt();
    const Order* order = orderOf(c, id);
    if (!order || order->waitsUntil == 0) return;
    if (c.isDue(order->waitsUntil)) return replaceOrder(c, id);
    // Too early: -1 stands where replaceOrder puts the id, followed by the id and the seconds
    // left.
    c.send(MessageId::RefreshOrder, Byte{-1}, Byte{id}, order->waitsUntil - c.now);
}

void speedUp(Context& c, int id) {
    const Order* order = orderOf(c, id);
    if (!order || order->waitsUntil == 0) return;
    // The price follows from the seconds still to wait, so it falls as time passes.
    if (!c.pay(MoneyType::kDiamonds, orderRules::speedUpPrice(order->waitsUntil - c.now, c.farm.level))) {
        return c.refuse("no diamonds for a new order");
    }
    replaceOrder(c, id);
}

}  // namespace

void addOrders(Registry& registry) {
    registry.onEnterFarm([](Context& c, Farm& shown) {
        if (shown.id == c.farm.id) sendBoard(c);
    });
    // Sending the board again also adds the orders that a new level has brought.
    registry.on(MessageId::MoreOrders, [](Context& c, Buffer&) { sendBoard(c); });
    registry.on(MessageId::DeliverOrder, [](Context& c, Buffer& in) { deliver(c, in.readInt(), false); });
    registry.onShortage(ShortageKind::Order, [](Context& c, int id, int) { deliver(c, id, true); });
    registry.on(MessageId::OrderReward, [](Context& c, Buffer&) { unloadShip(c); });
    registry.on(MessageId::CancelOrder, cancel);
    registry.on(MessageId::RefreshOrder, refresh);
    registry.onSpeedUp(kSpeedUpKind, speedUp);
}

}  // namespace server
