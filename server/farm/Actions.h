#pragma once

#include "server/core/Context.h"

// What the farm's actions share.
namespace server {

namespace SpeedUpKind {
inline constexpr int kPlot = 0;
inline constexpr int kBuilding = 1;
inline constexpr int kAnimal = 2;
inline constexpr int kTree = 3;
}  // namespace SpeedUpKind

/// An action uses goods from the stores; after a shortage, diamonds make up for what is missing.
enum class Supply { Stock, Diamonds };
bool useGoods(Context& c, const std::vector<Goods>& goods, Supply supply);

/// Where something was harvested, as message 7003 numbers it.
enum class Source { Plot = 1, Animal = 2, Building = 3, Tree = 4 };
/// Stores a harvest with its experience, and now and then a tool found on the way. False when there is no room.
bool harvest(Context& c, Goods goods, Source source, int uniqueId);

int itemSeconds(const Tables& tables, int item);
/// Charges for the rest of an item's time, and ends it now.
bool payToFinish(Context& c, int& readyAt, int item);
/// Pays for the next animal or building of a model. The row of its price tier, or null when it may not be bought.
const Row* buyFromShop(Context& c, int model);

/// Whether the object would stand inside the map, on open land and on nothing else.
bool fitsOnMap(const Tables& tables, const Farm& farm, const MapObject& object);
/// Adds an object under the next unique id, ready for use.
MapObject& placeObject(Context& c, MapObject object);
void startFruitCycle(Context& c, MapObject& tree);

/// Sends a list that adds to what the game has, in as many frames as it takes.
class ListPush {
public:
    ListPush(Context& c, MessageId id) : c_(c), id_(id) {}
    ~ListPush() { flush(); }
    ListPush(const ListPush&) = delete;

    /// An entry is built like a frame without an id.
    void add(const BufferIO& entry);

private:
    void flush();

    Context& c_;
    MessageId id_;
    std::string entries_;
    int count_ = 0;
};

}  // namespace server
