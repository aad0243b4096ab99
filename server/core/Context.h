#pragma once

#include "server/core/World.h"

namespace server {

/// One player inside a transaction, and the game's rules for what that player owns. To act for somebody else, make
/// another: `Context seller(c.world, *c.world.farm(id))`.
class Context {
public:
    Context(World& world, Farm& farm);

    template <class... Fields>
    void send(MessageId id, const Fields&... fields) {
        send(Message(id, fields...));
    }
    void send(const Message& message) { world.send(farm.id, message); }
    /// Logs the reason and takes back the whole transaction; what was sent still goes out.
    void refuse(std::string_view reason);

    /// The farm on the player's screen.
    int shownFarmId() const;
    bool isAtHome() const { return shownFarmId() == farm.id; }
    /// Whether a time has come, allowing for the client's clock.
    bool isDue(int time) const;
    /// Whether the level table has opened a system such as 900002 for this player.
    bool isSystemOpen(int systemId) const;

    /// Money by `MoneyType`. `pay` changes nothing when it is short or the amount is negative.
    bool pay(int moneyType, int amount);
    void earn(int moneyType, int amount);
    /// Also books the goods that each new level brings.
    void addExp(int amount);

    // Goods by item id, which may also stand for money, experience, love points or a decoration.
    int count(int item) const;
    bool hasRoom(int item, int amount) const;
    /// Stores whatever the capacity.
    void give(int item, int amount);
    void give(const std::vector<Goods>& goods);
    /// Takes all or nothing.
    bool take(int item, int amount);
    bool take(const std::vector<Goods>& goods);
    /// Takes what there is and charges diamonds for the rest; all or nothing.
    bool takeOrBuy(const std::vector<Goods>& goods);

    /// Counts a deed by its `AchievementId`, as the client does.
    void achieve(int achievement, int amount = 1);

    /// Pushes the diamonds and the recharge gifts (1017).
    void sendDiamonds();
    /// Appends the monthly card and the gift flags, as 1017 and 103005 carry them.
    void addRechargeGifts(Message& message) const;
    /// Appends the count and the pairs of the store that holds an `ItemType`, as 2001, 2002, 6002 and 8889 carry them.
    void addStore(Message& message, int itemType) const;

    World& world;
    Farm& farm;
    const Tables& tables;
    const int now;

private:
    std::vector<Goods> storeContents(int itemType) const;
};

/// The sum of the scores of a farm's decorations.
int decorationValue(const Tables& tables, const Farm& farm);
/// The local calendar day of a time, counted from 1970.
int dayNumber(int time);

}  // namespace server
