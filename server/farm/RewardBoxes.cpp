// The boxes that turn up on the own farm and on those that the player visits.

#include "server/core/Context.h"

namespace server {
namespace {

constexpr int kOwnKey = 0;  // any other key is the id of the farm visited
constexpr int kFirstLevel = 6;
constexpr int kUnlockPrice = 3;
constexpr int kOwnInterval = 4 * 3600, kVisitedInterval = 24 * 3600;
const std::vector<Goods> kFreePrizes{
    {ItemId::kCoin, 50}, {ItemId::kCoin, 120}, {ItemId::kDiamond, 1}, {2001, 1}, {2002, 1}};
const std::vector<Goods> kLockedPrizes{{ItemId::kCoin, 600}, {ItemId::kDiamond, 5}, {2006, 2}, {2009, 2}, {2012, 2}};

struct Box {
    Goods prize;
    int appearsAt = 0;
    bool locked = false;
    void fields(Archive& a) { a("prize", prize)("appearsAt", appearsAt)("locked", locked); }
};

struct RewardBoxes {
    static constexpr char kName[] = "rewardBoxes";
    std::map<int, Box> byKey;
    void fields(Archive& a) { a("byKey", byKey); }
};

Box drawBox(Context& c, int appearsAt) {
    const bool locked = c.world.random(1, 3) == 1;
    return {c.world.pick(locked ? kLockedPrizes : kFreePrizes), appearsAt, locked};
}

void push(Context& c, int key, const Box& box) {
    c.send(MessageId::RewardBox, key, box.prize.item, box.prize.count, box.appearsAt, Byte{box.locked});
}

void pushBox(Context& c, Farm& shown) {
    if (c.farm.level < kFirstLevel) return;
    const int key = c.isAtHome() ? kOwnKey : shown.id;
    push(c, key, c.farm.part<RewardBoxes>().byKey.try_emplace(key, drawBox(c, c.now)).first->second);
}

void openBox(Context& c, Buffer& in) {
    auto& boxes = c.farm.part<RewardBoxes>().byKey;
    const int key = in.readInt();
    const bool declined = in.readInt() != 0;
    // The game may report one box twice; by then the next one stands here, and is not due.
    if (!boxes.contains(key) || !c.isDue(boxes[key].appearsAt)) return;
    Box& box = boxes[key];
    if (!declined) {
        if (box.locked && !c.pay(MoneyType::kDiamonds, kUnlockPrice)) return c.refuse("no diamonds for the box");
        c.give(box.prize.item, box.prize.count);
    }
    box = drawBox(c, c.now + (key == kOwnKey ? kOwnInterval : kVisitedInterval));
    push(c, key, box);
}

}  // namespace

void addRewardBoxes(Registry& registry) {
    registry.onEnterFarm(pushBox);
    registry.on(MessageId::OpenRewardBox, openBox);
}

}  // namespace server
