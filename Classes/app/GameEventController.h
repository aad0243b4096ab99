#pragma once

#include "Prelude.h"

// Turns the end of a farm's initial data into the farm scene.
class GameEventController : public Owner {
public:
    static GameEventController* getInstance();
    GameEventController();

    // Whether the data are all in and only the loading screen stands before the farm scene.
    bool isFarmReady() const { return farmReady_; }

private:
    void dataArrived();
    void showFarm();

    bool farmReady_ = false;
};
