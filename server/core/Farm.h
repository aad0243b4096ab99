#pragma once

#include <any>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/GameIds.h"
#include "server/core/Archive.h"

namespace server {

/// How a farm began. A neighbour has no player: the server acts for it.
enum class Origin { New, Showcase, Neighbour };

/// A fruit tree's `helper` while no friend has helped; afterwards it is that friend's id, until thanked.
namespace TreeHelp {
inline constexpr int kMayAsk = -2;
inline constexpr int kAsked = -1;
inline constexpr int kThanked = 0;
}  // namespace TreeHelp

/// Anything that stands on the map.
struct MapObject {
    int model = 0;
    int row = 0;
    int column = 0;
    int direction = 1;
    int state = 1;  // 0 for a station that is not built yet

    int readyAt = 0;  // when the crop or fruit is ripe, the construction over, or the first of the queue done
    int crop = 0;

    bool wrapped = false;  // under construction, or still in its gift box
    int slots = 0;
    std::vector<int> queue;
    std::vector<int> finished;

    int stage = 0;
    int fruits = 0;
    int helper = TreeHelp::kMayAsk;

    void fields(Archive& a);
};

/// An animal in its house, or a pet.
struct Animal {
    int model = 0;
    int house = 0;
    int readyAt = 0;  // an animal: ripe then, 0 while hungry. A pet: hungry then, 0 while it waits to be collected
    bool lunchBoxFull = false;
    int row = 0;
    int column = 0;

    void fields(Archive& a);
};

/// The card that other players see.
struct Profile {
    std::string signature;
    int head = 1;  // picture 1 to 10
    int sex = 0, month = 1, day = 1, age = 20, bloodType = 0;
    int starSign = 11;  // of 1 January, from 22 December to 19 January
    int coinsEarned = 0, ordersDelivered = 0, guestsServed = 0, goodsSold = 0;

    void fields(Archive& a);
};

/// What waits on the ship to be collected.
struct ShipReward {
    int exp = 0, coins = 0, gemKind = 0;

    void fields(Archive& a) { a("exp", exp)("coins", coins)("gemKind", gemKind); }
};

/// Everything the server knows of one player. Times are seconds since 1970.
struct Farm {
    int id = 0;
    Origin origin = Origin::New;
    std::string account;
    std::string name;
    Profile profile;

    int level = 1;
    int exp = 0;                 // within the level
    std::array<int, 8> money{};  // by `MoneyType`
    int lovePoints = 0;

    std::map<int, int> stock;  // barn, warehouse and flower store, by item id
    int barnCapacity = 50, warehouseCapacity = 50, flowerCapacity = 50;
    std::map<int, int> storedBuildings;

    std::map<int, MapObject> objects;  // by unique id
    std::map<int, Animal> animals;     // by unique id
    int highestId = 1;
    int closedAreas = (1 << grid::kExpansionAreas) - 1;  // bit 0 is area 1
    int figureRow = 6, figureColumn = 26;

    bool guided = true;
    std::string guideStep;
    int guideValue = 0;
    int guideMovies = 0;

    std::vector<int> friends;
    std::vector<int> helpedBy;  // newest first
    ShipReward ship;
    int advertCoolDownEnd = 0;
    int monthlyCardEnd = 0;
    std::string rechargeGiftFlags = "0,0,0";

    void fields(Archive& a);

    /// A feature's own record, made on first use and stored with the farm. It has a `kName` and `fields`.
    template <class Record>
    Record& part() {
        Part& part = parts_[Record::kName];
        if (!part.value.has_value()) {
            Archive::decode(part.json, part.value.emplace<Record>());
            part.encode = [](std::any& value) { return Archive::encode(*std::any_cast<Record>(&value)); };
        }
        return *std::any_cast<Record>(&part.value);
    }

    MapObject* object(int uniqueId);
    /// The first object of a model, or null.
    MapObject* objectOfModel(int model);
    int countObjects(int model) const;
    int countAnimals(int model) const;
    bool isAreaOpen(int area) const { return (closedAreas >> (area - 1) & 1) == 0; }
    void openArea(int area) { closedAreas &= ~(1 << (area - 1)); }
    bool hasTreeAskingForHelp() const;
    void noteHelper(int playerId);

    /// The farm as JSON texts by record name, and back.
    using Records = std::map<std::string, std::string>;
    Records encode();
    static std::optional<Farm> decode(const Records& records);

private:
    struct Part {
        std::string json;
        std::any value;
        std::string (*encode)(std::any&) = nullptr;
    };
    std::map<std::string, Part> parts_;
};

}  // namespace server
