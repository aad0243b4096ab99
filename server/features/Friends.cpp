// Friend lists, and the player's card.

#include <algorithm>

#include "server/core/Context.h"

namespace server {
namespace {

// Checked when a friend is added; a longer list from elsewhere is not cut.
constexpr size_t kMaxFriends = 20;
constexpr int kHeads = 10;
constexpr size_t kMaxSignatureBytes = 120;
// The client's own numbers for the lists. A request for any other number gets no answer.
enum ListKind { kAllFriends = 0, kNeedHelp = 2, kHelpedMe = 3 };
enum AddResult { kNoSuchPlayer = 0, kRefused = 1, kAdded = 2 };

int friendCount(const Context& c) { return static_cast<int>(c.farm.friends.size()); }

void addFriendEntry(Message& message, const Context& c, const Farm& other) {
    message.add(c.farm.id, other.id, other.name, std::to_string(other.profile.head), other.level);
}

void sendFriends(Context& c) {
    // Ids whose farm is gone are dropped before counting, so the count at the head of the message
    // matches the entries and the lookups below cannot be null.
    std::erase_if(c.farm.friends, [&](int id) { return !c.world.farm(id); });
    Message message(MessageId::FriendList, Byte{kAllFriends}, friendCount(c));
    for (int id : c.farm.friends) addFriendEntry(message, c, *c.world.farm(id));
    c.send(message.add(friendCount(c)));
}

void sendNeedHelp(Context& c) {
    std::string ids;
    for (int id : c.farm.friends) {
        const Farm* other = c.world.farm(id);
        // The ids go out as one text such as "7,12", empty when no friend has a tree in need.
        if (other && other->hasTreeAskingForHelp()) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    }
    c.send(MessageId::FriendList, Byte{kNeedHelp}, ids);
}

void sendHelpers(Context& c) {
    std::string entries;
    for (int id : c.farm.helpedBy) {
        const Farm* other = c.world.farm(id);
        if (!other) continue;
        // A copy, so that the farm keeps its full name. Commas part the fields and dots part the
        // entries, so either one inside a name would break the list, which looks like
        // "7,3,Anna,12.9,1,Tom,4": id, head, name and level.
        std::string name = other->name;
        std::erase_if(name, [](char letter) { return letter == ',' || letter == '.'; });
        entries += (entries.empty() ? "" : ".") + std::to_string(id) + "," + std::to_string(other->profile.head) + "," +
                   name + "," + std::to_string(other->level);
    }
    c.send(MessageId::FriendList, Byte{kHelpedMe}, entries, friendCount(c));
}

void sendList(Context& c, Buffer& in) {
    const int kind = in.readInt();
    if (kind == kAllFriends) sendFriends(c);
    if (kind == kNeedHelp) sendNeedHelp(c);
    if (kind == kHelpedMe) sendHelpers(c);
}

// Changes only the asking player's list; the other farm is not touched. On success it sends the
// new entry and count itself, so callers must not send them again.
AddResult befriend(Context& c, int id) {
    const Farm* other = id > 0 ? c.world.farm(id) : nullptr;
    if (!other) return kNoSuchPlayer;
    std::vector<int>& friends = c.farm.friends;
    // Oneself, a full list and someone already on it are refused here, after the check that the
    // player exists, so the two failures keep separate codes.
    if (id == c.farm.id || friends.size() >= kMaxFriends || std::ranges::count(friends, id) > 0) return kRefused;
    friends.push_back(id);
    Message message(MessageId::ToggleFriend, Byte{1});
    addFriendEntry(message, c, *other);
    c.send(message.add(friendCount(c)));
    return kAdded;
}

void toggleFriend(Context& c, Buffer& in) {
    const int id = in.readInt();
    // Removal is tried first and needs no lookup of the farm, so a friend whose farm is gone can
    // still be taken off. Only an id that was not on the list goes on to be added.
    if (std::erase(c.farm.friends, id) > 0) return c.send(MessageId::ToggleFriend, Byte{0}, id);
    if (befriend(c, id) != kAdded) c.refuse("not a player who can become a friend");
}

void sendProfile(Context& c) {
    const Profile& card = c.farm.profile;
    c.send(MessageId::Profile, card.signature, c.farm.id, std::to_string(card.head), c.farm.name, card.sex, card.month,
           card.day, card.age, card.starSign, card.bloodType, card.coinsEarned, decorationValue(c.tables, c.farm),
           card.ordersDelivered, card.guestsServed, card.goodsSold);
}

void saveProfile(Context& c, Buffer& in) {
    // Numbers outside the range are moved to its nearest end instead of being refused: a month of
    // 14 is stored as 12. Each call reads one int, so the calls below must keep the order of the
    // message.
    const auto readWithin = [&in](int low, int high) { return std::clamp(in.readInt(), low, high); };
    Profile& card = c.farm.profile;
    card.signature = in.readUTF();
    // The size is in bytes, so letters that take several bytes in UTF-8 use up the limit sooner.
    if (card.signature.size() > kMaxSignatureBytes) return c.refuse("the signature is too long");
    // One int of the message is not used; it must still be passed over for the reads below to line
    // up.
    in.skipInts(1);
    card.head = readWithin(1, kHeads);
    in.readUTF();  // the name has a request of its own
    card.sex = readWithin(0, 2);
    card.month = readWithin(1, 12);
    card.day = readWithin(1, 31);
    card.age = readWithin(0, 999);
    card.starSign = readWithin(0, 11);
    card.bloodType = readWithin(0, 4);
}

}  // namespace

void addFriends(Registry& registry) {
    registry.onLogin(sendFriends);
    registry.onLogin(sendProfile);
    registry.on(MessageId::FriendList, sendList);
    registry.on(MessageId::ToggleFriend, toggleFriend);
    // When a friend is added, the client gets two messages: first the entry that befriend sends,
    // then this one with the result code.
    registry.on(MessageId::AddFriend,
                [](Context& c, Buffer& in) { c.send(MessageId::AddFriend, Byte{befriend(c, in.readInt())}); });
    // The lists are made from the friends' own farms, so there is no copy to refresh.
    registry.on(MessageId::RefreshFriend, [](Context&, Buffer&) {});
    registry.on(MessageId::SaveProfile, saveProfile);
}

}  // namespace server
