// The fire balloon's cargo, and help with it between friends.

#include <algorithm>

#include "server/features/Events.h"
#include "server/features/Wishes.h"
#include "social/achievements/AchievementId.h"
#include "trade/balloon/BalloonRules.h"
#include "trade/shortage/ShortageRules.h"

namespace server {
namespace {

constexpr int kGroups = 3;
constexpr int kBoxesPerGroup = 3;
constexpr int kSecondsAway = 4 * 3600;
constexpr int kSecondsWaiting = 16 * 3600;
constexpr int kJustArrived = 10;  // seconds ago, so that the client's clock agrees
// Counted in seconds from askedAt: a box asked for at 1000 is filled on the first tick at 1060 or
// later.
constexpr int kNeighbourHelpsAfter = 60;
constexpr int kPointsBase = 10;

// The numeric values go to the client as a byte in cargoMessage and are archived, so their order
// is part of both formats.
enum class BoxState { Open, HelpAsked, Thanked };

struct Box {
    Goods goods;
    BoxState state = BoxState::Open;
    int askedAt = 0;
    // Zero means the box is still empty; otherwise the id of the farm that filled it. The state
    // alone does not tell, since a box that was filled by a helper stays HelpAsked until the owner
    // gives thanks.
    int filler = 0;
    int fillerHead = 1;

    bool waitsForHelp() const { return state == BoxState::HelpAsked && filler == 0; }
    void fields(Archive& a) {
        a("goods", goods)("state", state)("askedAt", askedAt)("filler", filler)("head", fillerHead);
    }
};

// A default cargo has no boxes and a leavesAt of 0, which showCargo takes as run out, so a farm's
// first balloon is planned when it is first shown.
struct Cargo {
    static constexpr char kName[] = "balloon";
    std::vector<Box> boxes;  // in three groups
    int arrivesAt = 0, leavesAt = 0;
    int exp = 0, bonusMoneyType = 0;

    void fields(Archive& a) {
        a("boxes", boxes)("arrivesAt", arrivesAt)("leavesAt", leavesAt)("exp", exp)("bonus", bonusMoneyType);
    }
};

bool hasStation(Farm& farm) {
    const MapObject* station = farm.objectOfModel(ModelId::kFireBalloon);
    return station && station->state != 0 && !station->wrapped;
}

// Overwrites the farm's cargo in place, so a reference to it taken before the call shows the new
// balloon afterwards. Whatever is still needed from the old one, such as its leaving time or
// bonus, must be used first. At level 12 the flight is worth 120 experience.
void planCargo(Context& owner, int arrivesAt) {
    Cargo& cargo = owner.farm.part<Cargo>() = {{},
                                               arrivesAt,
                                               arrivesAt + kSecondsWaiting,
                                               10 * owner.farm.level,
                                               owner.world.random(MoneyType::kBlueGems, MoneyType::kOrangeGems)};
    const std::vector<Goods> wishes = randomWishes(owner, kGroups);
    for (int group = 0; group < kGroups; ++group) {
        // The three boxes of a group ask for the same goods. The remainder repeats wishes when
        // fewer than three come back: with two, the third group gets the first wish again.
        cargo.boxes.insert(cargo.boxes.end(), kBoxesPerGroup, Box{wishes.at(group % wishes.size())});
        // On a neighbour's farm the last box of each group asks for help from the start, so
        // visitors find three boxes to fill.
        if (owner.farm.origin == Origin::Neighbour) cargo.boxes.back().state = BoxState::HelpAsked;
    }
}

// Needs a planned cargo, because it reads the first box of each group: with nine boxes these are
// 0, 3 and 6, and their goods stand for the whole group.
Message cargoMessage(const Cargo& cargo) {
    const int boxCount = static_cast<int>(cargo.boxes.size());
    const int perGroup = boxCount / kGroups;
    Message message(MessageId::BalloonTask);
    for (int group = 0; group < kGroups; ++group) message.add(cargo.boxes[group * perGroup].goods.item);
    for (int group = 0; group < kGroups; ++group) message.add(cargo.boxes[group * perGroup].goods.count);
    // The last number is how many values the box list below holds: four for each box, so 36 for
    // nine boxes. Adding a value to a box means changing the factor too.
    message.add(perGroup, cargo.arrivesAt, 4 * boxCount);
    for (const Box& box : cargo.boxes) {
        message.add(Byte{static_cast<int>(box.state)}, box.filler, "", std::to_string(box.fillerHead));
    }
    message.add(cargo.leavesAt, cargo.exp, kPointsBase, cargo.bonusMoneyType);
    return message;
}

// Serves the player's own farm and a visited one alike. A balloon whose time ran out is replaced
// here, when someone looks, and the new one is dated ten seconds back so that it has already
// landed.
void showCargo(Context& c, Farm& shown) {
    if (!hasStation(shown)) return;
    Context owner(c.world, shown);
    if (shown.part<Cargo>().leavesAt <= c.now) planCargo(owner, c.now - kJustArrived);
    c.send(cargoMessage(shown.part<Cargo>()));
}

// Gives null while the balloon is still on its way as well as for an index out of range, so
// callers need no arrival check of their own.
Box* boxOf(Context& owner, int index) {
    Cargo& cargo = owner.farm.part<Cargo>();
    return owner.isDue(cargo.arrivesAt) && index >= 0 && index < std::ssize(cargo.boxes) ? &cargo.boxes[index]
                                                                                         : nullptr;
}

// Marks a box as filled by the player, and answers the coins that it paid.
int payFor(Context& c, Box& box) {
    box.filler = c.farm.id;
    box.fillerHead = c.farm.profile.head;
    // Goods are valued for the player who fills the box, who also gets the coins and experience,
    // even on a friend's farm. The goods must have been taken before this is called.
    const int value = coinValue(c, box.goods.item);
    const int coins = balloonRules::boxCoins(value, box.goods.count);
    c.earn(MoneyType::kCoins, coins);
    c.addExp(balloonRules::boxExperience(value, box.goods.count));
    return coins;
}

void fillOwn(Context& c, int index, bool buysMissing) {
    Box* box = boxOf(c, index);
    // The goods are taken last, only once the box is known to exist and to be empty, so a repeated
    // request costs nothing. The client gets an answer in both cases.
    const bool filled = box && box->filler == 0 &&
                        (buysMissing ? c.takeOrBuy({box->goods}) : c.take(box->goods.item, box->goods.count));
    if (filled) c.achieve(AchievementId::BalloonCoins, payFor(c, *box));
    c.send(MessageId::FillBalloonBox, filled, index, c.farm.id);
}

void askForHelp(Context& c, Buffer& in) {
    const int index = in.readInt();
    Box* box = boxOf(c, index);
    // Counts thanked boxes as well as waiting ones, so a request that was answered still uses up
    // one of the allowed number until the next cargo is planned.
    const auto asked =
        std::ranges::count_if(c.farm.part<Cargo>().boxes, [](const Box& b) { return b.state != BoxState::Open; });
    const bool granted =
        box && box->filler == 0 && box->state == BoxState::Open && asked < balloonRules::kMaxHelpRequests;
    if (granted) {
        box->state = BoxState::HelpAsked;
        box->askedAt = c.now;
    }
    c.send(MessageId::SeekHelp, Byte{HelpKind::BalloonBox}, index, Byte{granted});
}

// The box must already carry its filler and head, since both the farm's note and the message are
// made from them.
void announceHelp(Context& owner, int index, const Box& box) {
    owner.farm.noteHelper(box.filler);
    owner.world.sendToViewers(owner.farm.id, Message(MessageId::GiveHelp, 1, 1, Byte{HelpKind::BalloonBox}, index,
                                                     box.filler, box.filler, std::to_string(box.fillerHead)));
}

void fillFriends(Context& c, Buffer& in) {
    const int index = in.readInt();
    Context owner(c.world, *c.world.farm(c.shownFarmId()));
    // The reads depend on each other: the farm id, item and count are read in that order, and only
    // while the earlier checks hold. Comparing them with the box refuses a request made for a
    // cargo that has been replaced meanwhile.
    Box* box = !c.isAtHome() && in.readInt() == owner.farm.id ? boxOf(owner, index) : nullptr;
    const bool asExpected = box && in.readInt() == box->goods.item && in.readInt() == box->goods.count;
    // Taking the goods comes last, so a refusal leaves the player's store as it was.
    if (!asExpected || !box->waitsForHelp() || !c.take(box->goods.item, box->goods.count)) {
        return c.send(MessageId::GiveHelp, 0, 0, Byte{HelpKind::BalloonBox}, index, 0, 0, "");
    }
    const int coins = payFor(c, *box);
    c.achieve(AchievementId::FriendBalloonHelp);
    c.achieve(AchievementId::BalloonPoints, balloonRules::friendFillTier(box->goods.count, coins));
    announceHelp(owner, index, *box);
}

void thank(Context& c, Buffer& in) {
    Box* box = boxOf(c, in.readInt());
    if (box && box->state == BoxState::HelpAsked && box->filler != 0) box->state = BoxState::Thanked;
}

void leave(Context& c, Buffer& in) {
    Cargo& cargo = c.farm.part<Cargo>();
    if (cargo.boxes.empty()) return c.refuse("no balloon");
    if (in.readByte() == 1) {
        // A filler of 0 marks an empty box, so a single one is enough to keep the balloon from
        // being sent off for its reward.
        if (std::ranges::count(cargo.boxes, 0, &Box::filler) > 0) return c.refuse("the balloon is not full");
        // The points depend on the time left before the balloon would go by itself, so they are
        // worked out before planCargo sets a new leaving time.
        const int points = balloonRules::departurePoints(cargo.leavesAt - c.now, kPointsBase);
        c.earn(cargo.bonusMoneyType, 1);
        c.earn(MoneyType::kBrandCoins, points);
        c.addExp(cargo.exp);
        c.achieve(AchievementId::BalloonBoxesInOneFlight);
        c.achieve(AchievementId::BalloonPoints, points);
        countEventDeed(c, kBalloonEvent);
        c.send(MessageId::BalloonLeaves, 1);
    } else if (c.isDue(cargo.leavesAt)) {
        c.achieve(AchievementId::BalloonBoxesInOneFlight, AchievementId::kResetAmount);
    } else {
        return c.refuse("the balloon's time is not up");
    }
    // The next balloon lands in 4 hours and stays for 16, so it leaves 20 hours from now. The
    // reference held here already shows it when the message is made.
    planCargo(c, c.now + kSecondsAway);
    c.send(cargoMessage(cargo));
}

void callAtOnce(Context& c, Buffer&) {
    Cargo& cargo = c.farm.part<Cargo>();
    // Diamonds are asked for only while the balloon is still on its way, so a second request after
    // it has landed is not charged.
    const bool called = cargo.arrivesAt > c.now && c.pay(MoneyType::kDiamonds, balloonRules::kArriveAtOncePrice);
    c.send(MessageId::CallBalloon, called);
    if (!called) return;
    cargo.arrivesAt = c.now - kJustArrived;
    // The waiting time starts afresh from now, so the called balloon stays its full 16 hours. Its
    // boxes and rewards remain as planned.
    cargo.leavesAt = c.now + kSecondsWaiting;
    c.send(cargoMessage(cargo));
}

// Brings the first balloon to a station that has just been opened, and lets the neighbours answer calls for help.
void tick(Context& c) {
    if (!hasStation(c.farm)) return;
    auto& boxes = c.farm.part<Cargo>().boxes;
    // Planning changes the same cargo that the reference above points into, so the loop below
    // already sees the new boxes.
    if (boxes.empty() && c.isAtHome()) showCargo(c, c.farm);
    for (int index = 0; index < std::ssize(boxes); ++index) {
        Box& box = boxes[index];
        if (!box.waitsForHelp() || box.askedAt + kNeighbourHelpsAfter > c.now) continue;
        // The neighbour's help only marks the box: no goods are taken, and no coins or experience
        // are paid to anyone. The state stays HelpAsked so that the owner can still give thanks.
        const Farm& neighbour = *c.world.farm(c.world.pick(c.world.neighbourIds()));
        box.filler = neighbour.id;
        box.fillerHead = neighbour.profile.head;
        announceHelp(c, index, box);
    }
}

}  // namespace

void addFireBalloon(Registry& registry) {
    registry.onEnterFarm(showCargo);
    registry.onTick(tick);
    registry.on(MessageId::FillBalloonBox, [](Context& c, Buffer& in) { fillOwn(c, in.readInt(), false); });
    // The same filling as above, reached when the player agrees to buy what is missing.
    registry.onShortage(ShortageKind::BalloonBox, [](Context& c, int index, int) { fillOwn(c, index, true); });
    registry.onKind(MessageId::SeekHelp, HelpKind::BalloonBox, askForHelp);
    registry.onKind(MessageId::GiveHelp, HelpKind::BalloonBox, fillFriends);
    registry.onKind(MessageId::ThankHelper, HelpKind::BalloonBox, thank);
    registry.on(MessageId::BalloonLeaves, leave);
    registry.on(MessageId::CallBalloon, callAtOnce);
}

}  // namespace server
