#pragma once

#include <map>
#include <utility>
#include <vector>

#include "data/EventManager.h"
#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "net/Buffer.h"
#include "net/MessageId.h"

/// What the game does with each message from the server, a file for each family. An id in no table is ignored,
/// and so are the bare acknowledgements of actions that the game has already applied.
namespace messages {

using Table = std::map<MessageId, void (*)(Buffer&)>;

Table login();
Table farm();
Table trade();
Table market();
Table social();
Table rewards();
/// Every family's table in one.
Table all();

// What the families share.

inline PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }

inline void emit(std::string_view event, EventData data = {}) {
    EventManager::dispatchEventData(event, std::move(data));
}

inline void post(std::string_view notification, EventData data = {}) {
    notifications().dispatch(notification, std::move(data));
}

/// The placed object with this unique id, or null when it is of another class.
template <class T>
T* mapObject(int onlyId) {
    return dynamic_cast<T*>(MapDataManager::getInstance()->getMapMaterial(onlyId));
}

/// Reads `count` records, as far as the body reaches.
template <class ReadOne>
auto readList(Buffer& in, int count, ReadOne readOne) {
    std::vector<decltype(readOne(in))> list;
    in.readEntries(count, [&] { list.push_back(readOne(in)); });
    return list;
}

std::vector<int> readInts(Buffer& in, int count);
/// Pairs of item id and count.
std::vector<std::pair<int, int>> readItems(Buffer& in, int count);
/// The ints of a profile from sex to the five statistics.
void readProfileNumbers(Buffer& in, PlayerProfile& profile);
/// A head picture's number travels as text, in which 0 stands for the first.
int readHeadNumber(Buffer& in);
/// A piece of a text such as "3,40,5"; 0 when it is missing.
int numberAt(std::string_view text, size_t index);

/// Shows the ship with the reward "exp,coins,gem" on a farm that has orders.
void showShip(int farmLevel, std::string_view reward);
void refreshOrderBoard();
/// The fire balloon's box at an index from the server, or null.
BoxInfo* balloonBox(int index);

}  // namespace messages
