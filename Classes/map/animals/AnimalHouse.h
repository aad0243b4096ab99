#pragma once

#include "map/animals/AnimalBase.h"
#include "map/objects/BuildingBase.h"

class MovieClip;

// A pen: its back, its fence, and the animals between them.
class AnimalHouse : public BuildingBase {
public:
    static constexpr int kAllHungry = -999;

    static AnimalHouse* create() { return make<AnimalHouse>(); }

    void initSkin() override;
    void analyzeBuildingServerData(const BuildingServerData& record) override;
    BuildingInteractData openDrag() override;
    bool closeDrag() override;
    void update(float seconds) override;

    // An animal from the server stands anywhere in the pen; one just bought, where it was dropped.
    void addAnimal(int onlyId, int modelId, int ripeTime, bool onMap);
    const std::vector<AnimalBase*>& getAnimals() const { return animals_; }
    int getCurrentAnimalNum() const { return static_cast<int>(animals_.size()); }
    bool isRearCreateAnimal() const { return getCurrentAnimalNum() < capacity; }
    bool isHarvest() const { return getStateAnimal(AnimalBase::State::Ripe) != nullptr; }
    AnimalBase* getStateAnimal(AnimalBase::State state) const;
    int getAnimalHouseAnimalMaxTime() const;

    // The animal under the finger: any, a hungry one, or failing a hit the first growing one.
    AnimalBase* harvestAnimal(const Touch& touch) const;
    AnimalBase* addAnimalForage(const Touch& touch) const;
    AnimalBase* getTouchAnimal(const Touch* touch) const;

    // In the guide the first pen stands as a gift box until it is tapped.
    void setAnimalHomeIsNewbieGuide();
    void startUseAnimalHouse();

    int capacity = 0;
    int feedItemId = 0;
    bool opened = true;

private:
    void scurry();
    void skipGiftBox();
    void finishOpening();
    void readCapacity();

    std::vector<AnimalBase*> animals_;
    Sprite* back_ = nullptr;
    Sprite* fence_ = nullptr;
    Weak<MovieClip> giftBox_;
    bool openingStarted_ = false;
};
