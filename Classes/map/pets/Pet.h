/*
 * Declares a pet whose behaviour is spread over a look, a status and several one-shot flags,
 * joined by the path it is walking.
 */
#pragma once

#include "Prelude.h"
#include "map/paths/AstartMap.h"

struct ConfigFileModel;
class MovieClip;
class PetHouse;

// A pet that roams the whole farm, runs home to its lunch box when hungry, and waits there to be collected.
class Pet : public Node {
public:
    static Pet* createPet(int modelId, int onlyId, int houseId) { return make<Pet>(modelId, onlyId, houseId); }
    bool init(int modelId, int onlyId, int houseId);

    void setPetRowColum(int row, int column, bool place);
    void setPetHungerTimer(int hungerEnd);
    void setPetIsHarvest();
    // Whether the pet took the touch.
    bool touchPet(const Touch& touch);
    // With `collect` a pet that is ready is harvested where it stands instead of running home.
    void petGoHome(bool collect);
    void canBePlaced(bool ok);

    int getPetRow() const { return cell_.row; }
    int getPetColumn() const { return cell_.column; }
    int getPetModelId() const { return modelId_; }
    int getHouseId() const { return houseId_; }
    int getPetOnlyId() const { return onlyId_; }
    const ConfigFileModel* getPetConfig() const;
    bool isReadyToCollect() const { return readyToCollect_; }

private:
    // The numbers are part of the clip names, so changing their order would load other clips.
    enum class Look { None = -1, Eating = 1, Idle, Running, Waiting, Walking };
    // Fed alone doesn't mean collectable; readyToCollect_ must be set as well.
    enum class Status { None, Hungry, Collected, Fed };

    PetHouse* house() const;
    void setLook(Look look);
    void startHungerCountdown();
    void randomPetState();
    void openRandomChangeState(int spread);
    void randomMove(bool home);
    void finishMeal();
    GridCell chooseGoal(bool home);
    void escapeIfBoxedIn();
    void petPathfindingMove();
    void singleStepMoveOver();
    void arrive();
    void petMoveOverHandler();
    void petHarvest();

    int modelId_ = 0;
    int onlyId_ = 0;
    int houseId_ = 0;
    // The last cell reached, which during a step is the one being left.
    GridCell cell_;
    AstartMap finder_;
    // Stored backwards: the next cell is at the back, the goal at the front.
    std::vector<AstartPath> path_;
    MovieClip* clip_ = nullptr;
    Look look_ = Look::None;
    Status status_ = Status::None;
    int hungerEnd_ = 0;
    bool hungerJustEnded_ = false;  // it has not yet run to its box
    bool readyToCollect_ = false;
    // Makes the next randomPetState run instead of drawing a look, even when ready to collect.
    bool runNext_ = false;
    bool eatOnNextMove_ = false;
    bool homeAfterEating_ = false;
    bool stepping_ = false;
    // Set by a touch during a step and used when that step ends.
    bool reRoute_ = false;
    // Holds a value only between leaving for the box and arriving at the house.
    std::optional<Point> lunchBoxPoint_;
};
