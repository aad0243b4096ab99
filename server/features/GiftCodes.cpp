// The gift codes of the settings panel. Each works once a farm, and a farm gets each pack once.
#include <algorithm>

#include "server/core/Context.h"
#include "server/core/Registry.h"

namespace server {
namespace {
enum Result { Granted = 0, NoSuchCode = 1, CodeUsed = 2, PackTaken = 3 };

struct Redeemed {
    static constexpr char kName[] = "giftCodes";
    std::map<int, std::string> codeByPack;

    void fields(Archive& a) { a("codeByPack", codeByPack); }
};

void redeem(Context& c, Buffer& in) {
    const std::string code = in.readUTF();
    const auto& rows = c.tables.rows("gift_codes.txt");
    const auto row = std::ranges::find_if(rows, [&code](const Row& each) { return each.text("code") == code; });
    if (row == rows.end()) return c.send(MessageId::GiftCode, Byte{NoSuchCode});

    // emplace looks up and records in one step, and an existing entry stays as it was. Its stored
    // code then tells the two refusals apart: with codes A and B both for pack 7, A is granted, A
    // again gives CodeUsed, and B gives PackTaken.
    const auto [taken, isNew] = c.farm.part<Redeemed>().codeByPack.emplace(row->num("pack"), code);
    if (!isNew) return c.send(MessageId::GiftCode, Byte{taken->second == code ? CodeUsed : PackTaken});

    const auto pack = row->goods("goods");
    c.give(pack);
    // The pack's size goes ahead of its goods, since the reader needs it to know how many pairs of
    // item and count follow.
    Message reply(MessageId::GiftCode, Byte{Granted}, Byte{static_cast<int>(pack.size())});
    for (const Goods& goods : pack) reply.add(goods.item, goods.count);
    c.send(reply);
}
}  // namespace

void addGiftCodes(Registry& registry) { registry.on(MessageId::GiftCode, redeem); }

}  // namespace server
