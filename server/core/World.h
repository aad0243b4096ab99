#pragma once

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "server/core/Database.h"
#include "server/core/Registry.h"
#include "server/core/Tables.h"

namespace server {

using Message = BufferIO;

/// All farms, who is online, and the transaction in progress.
class World {
public:
    World(Tables tables, Registry registry, Database database, std::string host);
    /// Reads the farms from the database; false when it is damaged.
    bool load();

    /// The time of the transaction, in seconds since 1970.
    int now() const { return now_; }
    /// From `low` to `high`, both included.
    int random(int low, int high);
    void reseed(unsigned seed) { random_.seed(seed); }
    template <class T>
    const T& pick(const std::vector<T>& choices) {
        return choices[random(0, static_cast<int>(choices.size()) - 1)];
    }
    std::string webAddress(std::string_view path) const;

    /// A farm, or null. Whatever is changed in it is saved with the transaction.
    Farm* farm(int id);
    Farm* farmOfAccount(std::string_view account);
    Farm& addFarm(int id);
    std::vector<int> farmIds() const;
    std::vector<int> neighbourIds() const;
    /// A record that belongs to no player, like `Farm::part`.
    template <class Record>
    Record& shared() {
        return addFarm(kSharedId).part<Record>();
    }

    /// Goes out when the transaction ends; nothing reaches a player who is offline.
    void send(int playerId, const Message& message);
    /// To everyone who is looking at a farm.
    void sendToViewers(int farmId, const Message& message);
    bool isOnline(int playerId) const { return seats.contains(playerId); }

    /// Runs `action` and saves all that it changed, unless it refused. False when the farms could not be saved.
    bool transaction(int now, const std::function<void()>& action);
    /// Takes back what the transaction changes. Its messages still go out.
    void refuse() { refused_ = true; }

    /// A player who is online.
    struct Seat {
        std::function<void(const Message&)> deliver;
        int shownFarm = 0;
    };
    std::map<int, Seat> seats;

    const Tables tables;
    const Registry registry;
    const std::string host;

private:
    static constexpr int kSharedId = 0;

    bool commit();
    void rollBack();

    Database database_;
    std::map<int, Farm> farms_;
    std::map<int, Farm::Records> saved_;
    std::set<int> touched_;
    std::vector<std::pair<int, Message>> outbox_;
    std::mt19937 random_{std::random_device()()};
    int now_ = 0;
    bool refused_ = false;
};

}  // namespace server
