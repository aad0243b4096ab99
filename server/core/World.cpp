/*
 * Holds all farms in memory and makes every change to them a transaction. Handing out a farm marks
 * it as touched; at the end `commit` writes those records of touched farms that differ from the
 * saved texts, or `rollBack` rebuilds the farms from these texts. Messages wait in the outbox
 * until the outcome is known.
 */
#include "server/core/World.h"

#include <fmt/core.h>

#include "data/TextFields.h"

namespace server {

int queryInt(const Query& query, const std::string& key) {
    const auto value = query.find(key);
    return value == query.end() ? 0 : leadingInt(value->second);
}

World::World(Tables gameTables, Registry features, Database database, std::string address)
    : tables(std::move(gameTables)),
      registry(std::move(features)),
      host(std::move(address)),
      database_(std::move(database)) {}

bool World::load() {
    auto stored = database_.readAll();
    if (!stored) return false;
    // These texts mirror the database from here on: `commit` compares with them and `rollBack`
    // restores from them.
    saved_ = std::move(*stored);
    for (const auto& [id, records] : saved_) {
        std::optional<Farm> farm = Farm::decode(records);
        if (!farm) return false;
        farms_[id] = std::move(*farm);
    }
    return true;
}

// A `high` below `low` would break the distribution's precondition, so it is raised: 3 to 1 gives
// 3.
int World::random(int low, int high) { return std::uniform_int_distribution(low, std::max(low, high))(random_); }

std::string World::webAddress(std::string_view path) const {
    return fmt::format("http://{}:{}{}", host, kWebPort, path);
}

// `addFarm` marks the farm as touched, because the caller may change it through the pointer. A
// farm that is only read is marked too, which costs an encoding but no write. The shared record is
// not given out as a farm.
Farm* World::farm(int id) { return id != kSharedId && farms_.contains(id) ? &addFarm(id) : nullptr; }

Farm* World::farmOfAccount(std::string_view account) {
    for (const auto& [id, candidate] : farms_) {
        // An empty name must match nothing, or it would find the first farm that has no account.
        if (!account.empty() && candidate.account == account) return farm(id);
    }
    return nullptr;
}

Farm& World::addFarm(int id) {
    touched_.insert(id);
    // The index operator makes a default farm for an unknown id; for a known one this changes
    // nothing.
    farms_[id].id = id;
    return farms_[id];
}

std::vector<int> World::farmIds() const {
    std::vector<int> ids;
    for (const auto& [id, farm] : farms_) {
        if (id != kSharedId) ids.push_back(id);
    }
    return ids;
}

std::vector<int> World::neighbourIds() const {
    std::vector<int> ids = farmIds();
    std::erase_if(ids, [this](int id) { return farms_.at(id).origin != Origin::Neighbour; });
    return ids;
}

void World::send(int playerId, const Message& message) {
    if (message.wasAppendRefused()) fmt::print(stderr, "server: message {} is too long\n", int(message.id()));
    if (isOnline(playerId)) outbox_.emplace_back(playerId, message);
}

void World::sendToViewers(int farmId, const Message& message) {
    for (const auto& [playerId, seat] : seats) {
        if (seat.shownFarm == farmId) send(playerId, message);
    }
}

bool World::transaction(int now, const std::function<void()>& action) {
    now_ = now;
    refused_ = false;
    action();
    // A refusal counts as sound: there is nothing to save, and its messages still go out. Only a
    // failed save drops them.
    const bool sound = refused_ || commit();
    if (refused_ || !sound) rollBack();
    touched_.clear();
    // The outbox is emptied before delivery, so a message sent by a `deliver` call does not alter
    // the list being walked. Being online is checked again, since a seat may be gone since the
    // message was queued.
    for (const auto& [playerId, message] : std::exchange(outbox_, {})) {
        if (sound && isOnline(playerId)) seats.at(playerId).deliver(message);
    }
    return sound;
}

bool World::commit() {
    std::vector<Database::Change> changes;
    for (const int id : touched_) {
        for (auto& [name, json] : farms_.at(id).encode()) {
            const auto saved = saved_.find(id);
            // Unchanged texts are skipped per record: if only the money changed, the "farm" record
            // is written and the parts are not.
            const bool same = saved != saved_.end() && saved->second.contains(name) && saved->second.at(name) == json;
            if (!same) changes.push_back({id, name, std::move(json)});
        }
    }
    if (!database_.write(changes)) {
        fmt::print(stderr, "server: cannot save: {}\n", database_.lastError());
        return false;
    }
    // The mirror follows only after the database has accepted the batch; otherwise `rollBack`
    // would restore what was never saved.
    for (Database::Change& change : changes) saved_[change.farmId][change.record] = std::move(change.json);
    return true;
}

void World::rollBack() {
    for (const int id : touched_) {
        if (saved_.contains(id)) {
            // The farm is replaced as a whole, so pointers to its objects and references to its
            // parts must not be used after a rollback.
            farms_[id] = Farm::decode(saved_.at(id)).value();
        } else {
            // Without a saved text, the farm was first made in this transaction.
            farms_.erase(id);
        }
    }
}

}  // namespace server
