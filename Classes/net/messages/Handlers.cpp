/*
 * Joins the families' handler tables into one and holds the readers and small helpers that several
 * parsers share. The readers take their fields from the buffer strictly in message order, so each
 * call moves the position for whatever is read next. The helpers that touch the map or the balloon
 * check that their target is there and otherwise do nothing or return null.
 */
#include "net/messages/Handlers.h"

#include "data/FeatureLevels.h"
#include "data/LayerManager.h"
#include "map/layers/BuildingLayer.h"
#include "map/objects/SynthetiseBuliding.h"

namespace messages {

Table all() {
    Table table;
    // merge leaves an id that is already in the table untouched, so if two families claimed the
    // same id, the one earlier in this list would handle it.
    for (auto family : {login, farm, trade, market, social, rewards}) table.merge(family());
    return table;
}

std::vector<int> readInts(Buffer& in, int count) {
    return readList(in, count, [](Buffer& body) { return body.readInt(); });
}

std::vector<std::pair<int, int>> readItems(Buffer& in, int count) {
    // The braces guarantee that the id is read before the count; with std::make_pair the order
    // would be open.
    return readList(in, count, [](Buffer& body) { return std::pair{body.readInt(), body.readInt()}; });
}

void readProfileNumbers(Buffer& in, PlayerProfile& profile) {
    // The order of the pointers is the order in the message, so moving one puts numbers into the
    // wrong fields.
    for (int* field :
         {&profile.sex, &profile.birthMonth, &profile.birthDay, &profile.age, &profile.starSign, &profile.bloodType,
          &profile.money, &profile.decoration, &profile.orders, &profile.guests, &profile.shop}) {
        *field = in.readInt();
    }
    profile.marker = PlayerProfile::kUnknown;
}

int readHeadNumber(Buffer& in) {
    const int number = leadingInt(in.readUTF());
    return number == 0 ? 1 : number;
}

int numberAt(std::string_view text, size_t index) {
    const std::vector<std::string> pieces = splitText(text, ',');
    // For "3,40,5", index 1 gives 40 and index 3 gives 0. The text is split anew on each call.
    return index < pieces.size() ? leadingInt(pieces[index]) : 0;
}

void showShip(int farmLevel, std::string_view reward) {
    BuildingLayer* buildings = LayerManager::buildings();
    if (!buildings || farmLevel < FeatureLevel::kOrders) return;
    // A reward of "3,40,5" calls viewShip(3, 40, 5), and a part that is missing counts as 0.
    buildings->viewShip(numberAt(reward, 0), numberAt(reward, 1), numberAt(reward, 2));
}

void refreshOrderBoard() {
    BuildingBase* building = MapDataManager::getInstance()->firstBuildingOf(ModelId::kOrderBoard);
    // The cast gives null for a missing building as well as for one of another class, so a farm
    // without a board needs no test of its own.
    if (auto* board = dynamic_cast<SynthetiseBuliding*>(building)) board->setOrderFormView();
}

BoxInfo* balloonBox(int index) {
    auto& boxes = player().fireBalloon.boxes;
    // The index is tested before the slot is touched, and an empty slot also gives null. The
    // pointer leads into the player's own data, so writing through it changes the record.
    return index >= 0 && index < std::ssize(boxes) && boxes[index] ? &*boxes[index] : nullptr;
}

}  // namespace messages
