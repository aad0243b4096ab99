// The capsule machine: love points buy a draw, and a full cycle of draws wins the level prize.
#include <algorithm>

#include "server/core/Context.h"
#include "server/core/Registry.h"
#include "social/gacha/GachaRules.h"

namespace server {
namespace {
constexpr Goods kLevelPrize{50012, 1};
constexpr int kPrizesShown = 2;

struct GachaProgress {
    static constexpr char kName[] = "gacha";
    // How far the current cycle has come; 0 at the start and again after a level prize.
    int points = 0;

    void fields(Archive& a) { a("points", points); }
};

// Rows belong to a tier by its cost, not its number, and keep the table's order, on which
// showPrizes relies.
std::vector<Goods> prizesOf(const Tables& tables, int tier) {
    std::vector<Goods> prizes;
    for (const Row& row : tables.rows("sys_capsule.txt")) {
        if (row.num("iType") == gacha::costOf(tier)) prizes.push_back({row.num("itemId"), row.num("num")});
    }
    return prizes;
}

void showPrizes(Context& c, Buffer&) {
    Message reply(MessageId::GachaPrizes, kLevelPrize.item, c.farm.part<GachaProgress>().points);
    for (int tier = 0; tier < gacha::kTiers; ++tier) {
        const auto prizes = prizesOf(c.tables, tier);
        for (int back = kPrizesShown; back > 0; --back) {
            // Shows the last two prizes of the tier. With just one in the table, the first place
            // is filled by the coin, so the reply keeps its fixed length.
            reply.add(back <= std::ssize(prizes) ? prizes[prizes.size() - back].item : ItemId::kCoin);
        }
    }
    c.send(reply);
}

void draw(Context& c, Buffer& in) {
    const int tier = in.readByte();
    const bool withDiamonds = in.readByte() != 0;
    const auto prizes = prizesOf(c.tables, tier);
    if (prizes.empty()) return c.refuse("a draw of no tier");

    const int cost = gacha::costOf(tier);
    // With a cost of 100 and 70 love points, 30 are missing. They are paid in diamonds if the
    // player agreed to it, and only the 70 are taken below, which leaves 0 and never less.
    const int missing = std::max(0, cost - c.farm.lovePoints);
    if (missing > 0 && !(withDiamonds && c.pay(MoneyType::kDiamonds, missing * gacha::kDiamondsPerPoint))) {
        return c.refuse("too few love points for a draw");
    }
    c.farm.lovePoints -= cost - missing;

    int& progress = c.farm.part<GachaProgress>().points;
    progress = gacha::progressAfter(progress, cost);
    // A progress back at 0 means the cycle is full; the level prize then takes the place of the
    // drawn one.
    const Goods prize = progress == 0 ? kLevelPrize : c.world.pick(prizes);
    c.give(prize.item, prize.count);
    c.send(MessageId::GachaDraw, prize.item, prize.count);
}
}  // namespace

void addGacha(Registry& registry) {
    registry.on(MessageId::GachaPrizes, showPrizes);
    registry.on(MessageId::GachaDraw, draw);
}

}  // namespace server
