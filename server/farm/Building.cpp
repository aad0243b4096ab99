// Buying, moving, storing and clearing what stands on the map.

#include "server/farm/Actions.h"
#include "social/achievements/AchievementId.h"
#include "trade/shortage/ShortageRules.h"

namespace server {
namespace {

constexpr int kFirstLevelToClear = 4;

void readPlace(Buffer& in, MapObject& object) {
    object.column = in.readByte();
    object.row = in.readByte();
    // Two directions exist here: 2 is kept, and whatever else arrives becomes 1.
    object.direction = in.readByte() == 2 ? 2 : 1;
}

bool takeFromStorage(Farm& farm, int model) {
    const auto stored = farm.storedBuildings.find(model);
    if (stored == farm.storedBuildings.end()) return false;
    // The entry goes with its last copy: 2 becomes 1 and stays, 1 becomes 0 and is erased. So
    // pushStoredBuildings has no empty entries to list.
    if (--stored->second <= 0) farm.storedBuildings.erase(stored);
    return true;
}

bool hasAllPlots(const Context& c) {
    const Row* level = c.tables.level(c.farm.level);
    // A level without a row counts as full, so no plot is sold on missing data. With iMaxField 12,
    // the twelfth plot can be bought at a count of 11 and a thirteenth cannot.
    return !level || c.farm.countObjects(ModelId::kLand) >= level->num("iMaxField");
}

void buyBuilding(Context& c, Buffer& in) {
    in.readShort();  // the shop's type, which the model tells
    MapObject object{.model = in.readInt()};
    readPlace(in, object);
    const Row* row = c.tables.model(object.model);
    // Animals are sold through buyAnimal, which needs a house for them.
    if (!row || row->num("iType") == ShopType::kAnimal) return c.refuse("no such building");
    if (!fitsOnMap(c.tables, c.farm, object)) return c.refuse("no room for the building");
    if (object.model == ModelId::kLand && hasAllPlots(c)) return c.refuse("no more plots at this level");

    const int coinsBefore = c.count(ItemId::kCoin);
    // A stored copy is used first, and then buyFromShop does not run and nothing is charged. Both
    // come after the checks of place and plots, so a refused place costs nothing.
    if (!takeFromStorage(c.farm, object.model) && !buyFromShop(c, object.model)) return c.refuse("cannot buy that");
    const int coinsPaid = coinsBefore - c.count(ItemId::kCoin);
    // The coins are measured as a difference around the purchase, so a copy from storage adds
    // nothing to this achievement.
    if (ModelId::isDecoration(object.model) && coinsPaid > 0) c.achieve(AchievementId::DecorationCoins, coinsPaid);
    // A workshop arrives wrapped and is under construction until readyAt; it makes nothing before
    // it is opened. Other types are usable as soon as they stand.
    if (row->num("iType") == ShopType::kCrafting) {
        object.wrapped = true;
        object.readyAt = c.now + row->seconds("iDuration");
        c.achieve(AchievementId::BuildingsBought);
    }
    // The object is passed by value, so its fields have to be complete before this call.
    placeObject(c, object);
}

void moveBuilding(Context& c, Buffer& in) {
    MapObject* object = c.farm.object(in.readInt());
    if (!object || ModelId::isObstacle(object->model)) return c.refuse("nothing to move");
    readPlace(in, *object);
    if (!fitsOnMap(c.tables, c.farm, *object)) c.refuse("no room to move there");
}

void storeBuilding(Context& c, Buffer& in) {
    const int id = in.readInt();
    const MapObject* object = c.farm.object(id);
    if (!object || !ModelId::isDecoration(object->model)) return c.refuse("only decorations can be stored");
    // Sends the new number of stored copies, 1 for the first. This must come before the erase,
    // since object points into the entry that the erase destroys.
    c.send(MessageId::StoreBuilding, id, ++c.farm.storedBuildings[object->model]);
    c.farm.objects.erase(id);
}

void clearObstacle(Context& c, int id, Supply supply) {
    const MapObject* object = c.farm.object(id);
    // The row is null for an unknown id, for something that is no obstacle and for a model without
    // a row, so one test below covers all three. It belongs to the tables and stays valid after
    // the object is erased.
    const Row* row = object && ModelId::isObstacle(object->model) ? c.tables.model(object->model) : nullptr;
    if (!row || c.farm.level < kFirstLevelToClear) return c.refuse("no obstacle to clear");
    if (!useGoods(c, {{row->num("removeID"), 1}}, supply)) return c.refuse("no tool for the obstacle");
    c.farm.objects.erase(id);
    c.addExp(row->num("iExp"));
}

void pushMap(Context& c, Farm& shown) {
    ListPush map(c, MessageId::MapObjects);
    for (const auto& [id, object] : shown.objects) {
        // The id goes out at full width, the model as a short and the rest as bytes, so these
        // values must fit their narrower types.
        map.add(BufferIO().add(id, Short{object.model}, Byte{object.column}, Byte{object.row}, Byte{object.direction},
                               Byte{object.state}));
    }
}

void pushStoredBuildings(Context& c) {
    // The number of pairs leads the message; with nothing stored it is sent as 0.
    Message stored(MessageId::StoredBuildings, static_cast<int>(c.farm.storedBuildings.size()));
    for (const auto& [model, count] : c.farm.storedBuildings) stored.add(model, count);
    c.send(stored);
}

}  // namespace

void addBuilding(Registry& registry) {
    registry.onEnterFarm(pushMap);
    registry.onLogin(pushStoredBuildings);
    registry.on(MessageId::BuyBuilding, buyBuilding);
    registry.on(MessageId::MoveBuilding, moveBuilding);
    registry.on(MessageId::StoreBuilding, storeBuilding);
    registry.on(MessageId::RemoveObstacle,
                [](Context& c, Buffer& in) { clearObstacle(c, in.readInt(), Supply::Stock); });
    // The shortage route repeats the same request with diamonds, so the checks of level and
    // obstacle run again.
    registry.onShortage(ShortageKind::ClearObstacle,
                        [](Context& c, int id, int) { clearObstacle(c, id, Supply::Diamonds); });
}

}  // namespace server
