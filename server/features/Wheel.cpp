// The spin wheel: one free spin a day, and more for diamonds.
#include "server/core/Context.h"
#include "server/core/Registry.h"
#include "social/wheel/WheelRules.h"

namespace server {
namespace {
// The order of the prizes is the order of the cells. Both pushWheel and the entry number in spin's
// answer depend on it.
struct Prize {
    Goods goods;
    // The twelve chances add up to 100, matching the draw from 0 to 99; a change to one must be
    // balanced in another.
    int chance = 0;  // in a hundred
};

// The first three are the featured ones.
constexpr Prize kPrizes[wheel::kCells] = {{{ItemId::kDiamond, 20}, 1},
                                          {{ItemId::kCoin, 2000}, 3},
                                          {{2012, 2}, 4},
                                          {{wheel::kExtraSpin, 1}, 8},
                                          {{ItemId::kCoin, 100}, 18},
                                          {{2003, 2}, 10},
                                          {{2006, 1}, 10},
                                          {{ItemId::kDiamond, 2}, 8},
                                          {{ItemId::kCoin, 300}, 12},
                                          {{2009, 1}, 10},
                                          {{2001, 2}, 10},
                                          {{ItemId::kGreenGem, 1}, 6}};

struct Spins {
    static constexpr char kName[] = "wheel";
    int freeSpinDay = 0;  // when the free spin was last used
    bool bought = false;

    // The free spin returns when the day number changes, so unused ones do not add up.
    bool maySpin(int now) const { return bought || freeSpinDay != dayNumber(now); }
    void fields(Archive& a) { a("freeSpinDay", freeSpinDay)("bought", bought); }
};

void pushWheel(Context& c) {
    Message wheelMessage(MessageId::WheelPrizes, wheel::kCells);
    for (const Prize& prize : kPrizes) wheelMessage.add(prize.goods.item, prize.goods.count);
    // The flag is inverted: 0 says that a spin is available, 1 that it is not.
    c.send(wheelMessage.add(Byte{c.farm.part<Spins>().maySpin(c.now) ? 0 : 1}));
}

int drawEntry(World& world) {
    int entry = 0;
    // Each cell passed takes its chance off the luck. A luck of 5 becomes 4, then 1, which is
    // below the third chance of 4, so entry 2 wins. The bound on entry makes the last cell take
    // whatever remains.
    for (int luck = world.random(0, 99); entry + 1 < wheel::kCells && luck >= kPrizes[entry].chance; ++entry) {
        luck -= kPrizes[entry].chance;
    }
    return entry;
}

void spin(Context& c, Buffer&) {
    Spins& spins = c.farm.part<Spins>();
    if (!spins.maySpin(c.now)) return c.refuse("a spin that was not paid for");
    const int entry = drawEntry(c.world);
    const Goods& prize = kPrizes[entry].goods;
    // Winning the extra spin uses up nothing: the bought or free spin stays valid for another
    // turn.
    if (prize.item != wheel::kExtraSpin) {
        // A bought spin is spent before the free one, whose day is then left untouched.
        if (!std::exchange(spins.bought, false)) spins.freeSpinDay = dayNumber(c.now);
        c.give(prize.item, prize.count);
    }
    // The client counts the cells from 1.
    c.send(MessageId::SpinWheel, entry + 1, prize.item, prize.count);
}

void buySpin(Context& c, Buffer&) {
    if (!c.pay(MoneyType::kDiamonds, wheel::kSpinPrice)) return c.refuse("too few diamonds for a spin");
    c.farm.part<Spins>().bought = true;
}
}  // namespace

void addWheel(Registry& registry) {
    registry.onLogin(pushWheel);
    registry.on(MessageId::SpinWheel, spin);
    registry.on(MessageId::BuySpin, buySpin);
}

}  // namespace server
