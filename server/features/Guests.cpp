// The two visitor slots.

#include "server/features/Events.h"
#include "server/features/Wishes.h"
#include "social/achievements/AchievementId.h"
#include "trade/shortage/ShortageRules.h"

namespace server {
namespace {

constexpr int kLooks = 10;
constexpr int kExperience = 5;
constexpr int kSlots = 2;

struct Guest {
    int look = 0;
    // Compared with the clock on each request, so a guest comes in without any tick or timer.
    int arrivesAt = -1;
    Goods wish;
    int reward = 0;

    void fields(Archive& a) { a("look", look)("arrivesAt", arrivesAt)("wish", wish)("reward", reward); }
};

struct Guests {
    static constexpr char kName[] = "guests";
    std::array<Guest, kSlots> slots;

    void fields(Archive& a) { a("slots", slots); }
};

// The reward is fixed when the guest is made and stored with him, so later changes in value do not
// touch it. A wish for 3 of an item worth 4 gives 1 + 2 * 3 * 4 = 25 coins.
Guest guestFor(Context& c, Goods wish, int arrivesAt) {
    return {c.world.random(1, kLooks), arrivesAt, wish, 1 + 2 * wish.count * coinValue(c, wish.item)};
}

Guest nextGuest(Context& c) { return guestFor(c, randomWishes(c, 1).at(0), c.now + c.world.random(300, 600)); }

void sendGuests(Context& c) {
    auto& slots = c.farm.part<Guests>().slots;
    // Item 0 in the first slot means the slots were never filled. They are filled here once, when
    // the system is open; until then the empty slots are sent as they are.
    if (slots[0].wish.item == 0 && c.isSystemOpen(SystemId::kVisitors)) {
        // The guide's guest walks in at once; on any other farm the first is already waiting.
        const int arrivesAt = c.now - (c.farm.origin == Origin::New ? 1 : 60);
        slots = {guestFor(c, wishFromStock(c), arrivesAt), nextGuest(c)};
    }
    Message message(MessageId::Visitors);
    for (const Guest& guest : slots)
        message.add(Byte{guest.look}, guest.arrivesAt, guest.wish.item, Short{guest.wish.count});
    // The rewards follow in a second pass, after the other fields of both guests, so the two loops
    // cannot be merged without changing the message.
    for (const Guest& guest : slots) message.add(guest.reward);
    c.send(message);
}

// Slots count from 1 here and from 0 in the array. On null the refusal has already been sent, so
// callers just return.
Guest* waitingGuest(Context& c, int slot) {
    Guest* guest = slot >= 1 && slot <= kSlots ? &c.farm.part<Guests>().slots[slot - 1] : nullptr;
    if (guest && guest->wish.item != 0 && c.isDue(guest->arrivesAt)) return guest;
    c.refuse("no guest waits in that slot");
    return nullptr;
}

// The guest must be a reference into the farm's own slots: the newcomer overwrites him in place,
// and the client gets both slots anew.
void sendAway(Context& c, Guest& guest) {
    guest = nextGuest(c);
    sendGuests(c);
}

// With diamonds the whole wish is bought, and the stock stays.
void serve(Context& c, int slot, bool withDiamonds) {
    Guest* guest = waitingGuest(c, slot);
    if (!guest) return;
    const auto [item, count] = guest->wish;
    const Row* row = c.tables.item(item);
    // Paying is the last check, so nothing is taken for an item without a row, and nothing can
    // refuse once goods or diamonds are gone.
    if (!row || !(withDiamonds ? c.pay(MoneyType::kDiamonds, count * row->num("iDiamond")) : c.take(item, count))) {
        return c.refuse("the guest's goods are short");
    }
    // The rate counts in tenths and the division drops the remainder: a reward of 25 at rate 15
    // pays 375 / 10 = 37 coins. It must be paid before sendAway, which overwrites the guest and
    // his reward.
    c.earn(MoneyType::kCoins, guest->reward * eventRate(c.world, kGuestCoinsEvent, c.now) / 10);
    c.addExp(kExperience);
    ++c.farm.profile.guestsServed;
    c.achieve(AchievementId::GuestsServed);
    sendAway(c, *guest);
}

// 0 asks for the slots, 1 and 2 serve one, 3 and 4 refuse one.
void answer(Context& c, Buffer& in) {
    const int code = in.readByte();
    if (code == 0) return sendGuests(c);
    if (code <= kSlots) return serve(c, code, false);
    // A code above 4 gives a slot beyond the second, which waitingGuest refuses.
    if (Guest* guest = waitingGuest(c, code - kSlots)) sendAway(c, *guest);
}

}  // namespace

void addGuests(Registry& registry) {
    registry.onEnterFarm([](Context& c, Farm& shown) {
        // The slots sent are those of the player's own farm, so nothing goes out when he enters
        // another one.
        if (shown.id == c.farm.id) sendGuests(c);
    });
    registry.on(MessageId::Visitors, answer);
    registry.onShortage(ShortageKind::Guest, [](Context& c, int slot, int) { serve(c, slot, true); });
}

}  // namespace server
