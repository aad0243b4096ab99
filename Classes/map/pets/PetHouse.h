#pragma once

#include "map/objects/BuildingBase.h"

class Pet;

// The home of some pets, with a lunch box for each.
class PetHouse : public BuildingBase {
public:
    static PetHouse* create() { return make<PetHouse>(); }
    void initSkin() override;
    void playSelectEffect() override;

    Pet* addPet(int onlyId, int modelId, int row, int column);
    int getPetHousePetNumber() const { return static_cast<int>(pets_.size()); }
    bool getPetHouseIsCreatePet() const;
    int getPetFeedItemIdModelId() const;
    void callAllPetGoHome();
    // A pet's box may be filled at any time.
    bool getIsPetHunger() const { return true; }
    void setPetHouseIsFeed(bool /*fed*/) {}  // whether a pet is fed is told by its lunch box

    void addPetLunchBox(int petId, bool full);
    // The pet whose box is the first empty one, or 0; with `fill` that box is filled.
    int feedLunchBox(bool fill);
    void petEatFeed(int petId);
    bool getPetHousehaveFeed(int petId) const;
    Point getLunchBoxPoint(int petId) const;

private:
    struct LunchBox {
        Sprite* picture = nullptr;
        bool full = false;
    };
    void setFull(LunchBox& box, bool full);

    std::vector<Weak<Pet>> pets_;
    std::map<int, LunchBox> lunchBoxes_;
    mutable int feedItemId_ = 0;  // looked up once
};
