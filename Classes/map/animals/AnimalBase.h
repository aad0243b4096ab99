#pragma once

#include "Prelude.h"

struct ConfigFileModel;
class MovieClip;

// An animal in its pen: hungry until it is fed, growing while it wanders about, then ripe until it is harvested.
class AnimalBase : public Sprite {
public:
    enum class State { Hungry, Growing, Ripe };

    static AnimalBase* createAnimalModelID(int modelId) { return make<AnimalBase>(modelId); }
    bool init(int modelId);
    void setAnimalModelId(int model);
    void setAnimalOnlyId(int id) { onlyId = id; }
    // The pen's footprint in cells, and its picture's size.
    void setPen(int rows, int columns, Size size);

    State getState() const { return state_; }
    bool isharvestAnimal() const { return state_ == State::Ripe; }
    int getAnimalMatrueTime() const { return ripeTime_; }
    int getRemainingSeconds() const { return remaining_; }
    void changeStage(State state, bool withClip);
    // False when the item is not its feed.
    bool addAnimalForage(int itemId);
    // The model id, or 0 when it is not ripe.
    int harvestAnimal();
    void setHarvestDuration(int ripeTime);
    // Makes it ripe now.
    void speedUp();

    void canBePlaced(bool ok);
    bool containsTouchLocation(const Touch& touch) const;
    void enableWandering();
    void stopAnimalMove();
    // Makes it scurry about, as when its house is lifted.
    void playAnimalJX();
    Point randomAnimalPoint() const;

    int modelId = 0;
    int onlyId = 0;
    const ConfigFileModel* config = nullptr;
    int growthSeconds = 0;
    int fedId = 0;
    int productId = 0;
    int areaId = 0;

private:
    enum class ClipKind { Idle = 1, WalkUp, WalkDown, Eat, Ripe = 6, Harvested };

    void playClip(ClipKind kind, int playCode, float delay = 0);
    void changeMovieClip();
    void startTick();
    void updataTime();
    void walkToRandomPoint(float pause);
    void clipEnded();

    MovieClip* clip_ = nullptr;
    State state_ = State::Hungry;
    int ripeTime_ = 0;
    int remaining_ = 0;
    int penRows_ = 0;
    int penColumns_ = 0;
    Size penSize_;
    bool wandering_ = false;
    bool walking_ = false;
    int waitTarget_ = 0;
    int waited_ = 0;
    int dashesLeft_ = 0;
};
