// Animals, pets, and where the figures stand.

#include <fmt/core.h>

#include <algorithm>

#include "server/farm/Actions.h"
#include "social/achievements/AchievementId.h"
#include "trade/shortage/ShortageRules.h"

namespace server {
namespace {

constexpr int kBrandFigure = -1;
const std::map<int, int> kProductAchievements{{1099, AchievementId::Product1099},
                                              {1100, AchievementId::Product1100},
                                              {1101, AchievementId::Product1101},
                                              {1102, AchievementId::Product1102}};

// Null also when the animal's model has no row in the tables, so callers may use that row without
// a check of their own.
Animal* animalOf(Context& c, int id) {
    const auto found = c.farm.animals.find(id);
    return found != c.farm.animals.end() && c.tables.model(found->second.model) ? &found->second : nullptr;
}

// The house must exist and be of the model that the animal's iAreaId names. The animals that carry
// this house id are counted afresh: with iCapacity 6, a sixth animal still gets in at a count of
// 5, and a seventh does not.
bool hasRoomFor(Context& c, int houseId, const Row& animal) {
    const MapObject* house = c.farm.object(houseId);
    const Row* row = house && house->model == animal.num("iAreaId") ? c.tables.model(house->model) : nullptr;
    const auto houseOf = [](const auto& entry) { return entry.second.house; };
    return row && std::ranges::count(c.farm.animals, houseId, houseOf) < row->num("iCapacity");
}

void buyAnimal(Context& c, Buffer& in) {
    const int houseId = in.readInt();
    const int model = in.readInt();
    const Row* row = c.tables.model(model);
    // Tested before buyFromShop, which takes the payment. It also proves that the house exists,
    // which the dereference below relies on.
    if (!row || !hasRoomFor(c, houseId, *row)) return c.refuse("no room in that house");
    const Row* tier = buyFromShop(c, model);
    if (!tier) return c.refuse("cannot buy that animal");
    const MapObject& house = *c.farm.object(houseId);
    // With 3 animals the new one gets id 4. This stays unique only while ids run from 1 without
    // gaps: if a single animal were taken out, the next purchase could overwrite another.
    const int id = static_cast<int>(c.farm.animals.size()) + 1;
    c.farm.animals[id] = {.model = model, .house = houseId, .row = house.row, .column = house.column};
    c.addExp(tier->num("iExp"));
    if (ModelId::isPet(model)) c.achieve(AchievementId::PetsBought);
}

void feed(Context& c, int id, Supply supply) {
    Animal* animal = animalOf(c, id);
    const bool isPet = animal && ModelId::isPet(animal->model);
    // A pet is hungry while its lunch box is empty, whatever its timer says. For other animals a
    // readyAt of 0 means hungry, and anything else means that a product is on its way or waiting.
    if (!animal || (isPet ? animal->lunchBoxFull : animal->readyAt != 0)) return c.refuse("nobody is hungry");
    const Row& row = *c.tables.model(animal->model);
    if (!useGoods(c, {{row.num("iFedId"), 1}}, supply)) return c.refuse("no feed");
    if (isPet) {
        // Feeding a pet only fills the box and leaves its timer alone; collectPet starts the next
        // wait. Other animals start producing at once.
        animal->lunchBoxFull = true;
        if (supply == Supply::Stock) c.achieve(AchievementId::PetsFed);
    } else {
        animal->readyAt = c.now + row.seconds("iTime");
    }
}

void eat(const Context& c, Animal& pet) {
    // The exchange stands last so that the box is emptied only if the pet has a timer and it is
    // due. A readyAt of 0 afterwards marks a pet that has eaten and can be tapped.
    if (pet.readyAt != 0 && c.isDue(pet.readyAt) && std::exchange(pet.lunchBoxFull, false)) pet.readyAt = 0;
}

void collectPet(Context& c, Animal& pet) {
    eat(c, pet);  // it can be tapped at its bowl, before the game reports the meal
    if (pet.readyAt != 0) return c.refuse("the pet has not eaten");
    const Row& row = *c.tables.model(pet.model);
    // A pet gives experience instead of goods, so no room in the warehouse is needed. The new wait
    // makes a second tap fail until the pet has eaten again.
    pet.readyAt = c.now + row.seconds("iTime");
    c.addExp(row.num("iProductionNum"));
}

void collect(Context& c, Buffer& in) {
    const int id = in.readInt();
    Animal* animal = animalOf(c, id);
    if (animal && ModelId::isPet(animal->model)) return collectPet(c, *animal);
    // Zero needs its own test: it stands for a hungry animal, not for a time long past.
    if (!animal || animal->readyAt == 0 || !c.isDue(animal->readyAt)) return c.refuse("no animal is ready");
    const int product = c.tables.model(animal->model)->num("iProductId");
    // The timer is reset only after the harvest is stored, so with a full warehouse the product
    // stays with the animal.
    if (!harvest(c, {product, 1}, Source::Animal, id)) return c.refuse("the warehouse is full");
    animal->readyAt = 0;
    c.achieve(AchievementId::AnimalHousesUsed);
    if (kProductAchievements.contains(product)) c.achieve(kProductAchievements.at(product));
}

void hurry(Context& c, int id) {
    Animal* animal = animalOf(c, id);
    // The price follows from the animal's product, and payToFinish changes readyAt through the
    // reference. The animal is then collected in the usual way.
    if (!animal || !payToFinish(c, animal->readyAt, c.tables.model(animal->model)->num("iProductId"))) {
        c.refuse("cannot hurry the animal");
    }
}

void petEats(Context& c, Buffer& in) {
    Animal* pet = animalOf(c, in.readInt());
    // Other animals and unknown ids are passed over without a refusal.
    if (pet && ModelId::isPet(pet->model)) eat(c, *pet);
}

void moveFigure(Context& c, Buffer& in) {
    const int id = in.readInt();
    in.skipInts(1);
    // Places off the map are pulled to its edge, so a column of -5 becomes 0. The column comes
    // before the row in the message, so these two reads must keep their order.
    const int column = std::clamp(in.readInt(), 0, grid::kColumns - 1);
    const int row = std::clamp(in.readInt(), 0, grid::kRows - 1);
    // This figure is no animal; its place is kept in the farm itself.
    if (id == kBrandFigure) std::tie(c.farm.figureRow, c.farm.figureColumn) = std::tie(row, column);
    if (Animal* pet = animalOf(c, id)) std::tie(pet->row, pet->column) = std::tie(row, column);
}

void pushAnimals(Context& c, Farm& shown) {
    // The list sends what it still holds when it goes out of scope, so there is no send at the
    // end. Entries come from the farm that is shown, and the figure's place travels as text,
    // column first.
    ListPush list(c, MessageId::Animals);
    for (const auto& [id, animal] : shown.animals) {
        list.add(BufferIO().add(id, animal.house, animal.model, animal.readyAt, animal.lunchBoxFull,
                                fmt::format("{},{}", animal.column, animal.row)));
    }
}

}  // namespace

void addAnimals(Registry& registry) {
    registry.onEnterFarm(pushAnimals);
    registry.on(MessageId::BuyAnimal, buyAnimal);
    registry.on(MessageId::FeedAnimal, [](Context& c, Buffer& in) { feed(c, in.readInt(), Supply::Stock); });
    // One handler serves both kinds, because feed tells pets from other animals by their model.
    for (const int kind : {ShortageKind::FeedAnimal, ShortageKind::FeedPet}) {
        registry.onShortage(kind, [](Context& c, int id, int) { feed(c, id, Supply::Diamonds); });
    }
    registry.on(MessageId::HarvestAnimal, collect);
    registry.onSpeedUp(SpeedUpKind::kAnimal, hurry);
    registry.on(MessageId::PetEats, petEats);
    registry.on(MessageId::MoveFigure, moveFigure);
}

}  // namespace server
