/*
 * Converts a farm to JSON texts by record name and back, and answers questions about its objects,
 * animals and helpers. The `fields` methods decide what is stored. The farm itself is the main
 * record, and each feature's part is a record of its own: `decode` keeps a part only as text,
 * `part()` parses it on first use, and `encode` writes the parsed value back.
 */
#include "server/core/Farm.h"

#include <algorithm>

namespace server {
namespace {
constexpr char kMainRecord[] = "farm";
constexpr size_t kHelpersRemembered = 20;
}  // namespace

void MapObject::fields(Archive& a) {
    a("model", model)("row", row)("column", column)("direction", direction)("state", state);
    // Decorations and obstacles end here, so their remaining members are not stored and have the
    // defaults again after loading.
    if (ModelId::isDecoration(model) || ModelId::isObstacle(model)) return;
    a("readyAt", readyAt)("crop", crop);
    // An object that is neither a building nor a tree stops after `crop`. A new member must join
    // the right group, or it is lost on the next load.
    if (ModelId::isBuilding(model)) a("wrapped", wrapped)("slots", slots)("queue", queue)("finished", finished);
    if (ModelId::isTree(model)) a("stage", stage)("fruits", fruits)("helper", helper);
}

void Animal::fields(Archive& a) {
    a("model", model)("house", house)("readyAt", readyAt)("lunchBoxFull", lunchBoxFull)("row", row)("column", column);
}

void Profile::fields(Archive& a) {
    a("signature", signature)("head", head)("sex", sex)("month", month)("day", day)("age", age);
    a("starSign", starSign)("bloodType", bloodType)("coinsEarned", coinsEarned)("ordersDelivered", ordersDelivered);
    a("guestsServed", guestsServed)("goodsSold", goodsSold);
}

void Farm::fields(Archive& a) {
    a("id", id)("origin", origin)("account", account)("name", name)("profile", profile);
    a("level", level)("exp", exp)("money", money)("lovePoints", lovePoints);
    a("stock", stock)("barnCapacity", barnCapacity)("warehouseCapacity", warehouseCapacity);
    a("flowerCapacity", flowerCapacity)("storedBuildings", storedBuildings);
    a("objects", objects)("animals", animals)("highestId", highestId)("closedAreas", closedAreas);
    a("figureRow", figureRow)("figureColumn", figureColumn);
    a("guided", guided)("guideStep", guideStep)("guideValue", guideValue)("guideMovies", guideMovies);
    a("friends", friends)("helpedBy", helpedBy)("ship", ship)("advertCoolDownEnd", advertCoolDownEnd);
    a("monthlyCardEnd", monthlyCardEnd)("rechargeGiftFlags", rechargeGiftFlags);
}

MapObject* Farm::object(int uniqueId) {
    const auto found = objects.find(uniqueId);
    return found == objects.end() ? nullptr : &found->second;
}

MapObject* Farm::objectOfModel(int model) {
    // The map is ordered by unique id, so among several objects of the model the one with the
    // lowest id is found.
    const auto found = std::ranges::find(objects, model, [](const auto& entry) { return entry.second.model; });
    return found == objects.end() ? nullptr : &found->second;
}

int Farm::countObjects(int model) const {
    return static_cast<int>(std::ranges::count(objects, model, [](const auto& entry) { return entry.second.model; }));
}

int Farm::countAnimals(int model) const {
    return static_cast<int>(std::ranges::count(animals, model, [](const auto& entry) { return entry.second.model; }));
}

bool Farm::hasTreeAskingForHelp() const {
    return std::ranges::any_of(objects, [](const auto& entry) { return entry.second.helper == TreeHelp::kAsked; });
}

void Farm::noteHelper(int playerId) {
    // Removing the id first moves a repeated helper to the front instead of listing it twice: 9
    // added to 5, 7, 9 gives 9, 5, 7.
    std::erase(helpedBy, playerId);
    helpedBy.insert(helpedBy.begin(), playerId);
    // The minimum lets the list shrink but never grow, which would pad it with zeros. A 21st
    // helper pushes out the oldest.
    helpedBy.resize(std::min(helpedBy.size(), kHelpersRemembered));
}

Farm::Records Farm::encode() {
    Records records{{kMainRecord, Archive::encode(*this)}};
    // `encode` is set once `part()` has opened a part, whose value may have changed since. An
    // unopened part passes on the text it was loaded with, so a record that no feature asks for is
    // kept.
    for (auto& [partName, part] : parts_) records[partName] = part.encode ? part.encode(part.value) : part.json;
    return records;
}

std::optional<Farm> Farm::decode(const Records& records) {
    Farm farm;
    // Only the main record decides whether the farm can be read; the texts of the parts are not
    // parsed here.
    if (!records.contains(kMainRecord) || !Archive::decode(records.at(kMainRecord), farm)) return std::nullopt;
    for (const auto& [partName, json] : records) {
        if (partName != kMainRecord) farm.parts_[partName].json = json;
    }
    return farm;
}

}  // namespace server
