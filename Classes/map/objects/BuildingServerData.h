#pragma once

// One placed object as the server's map list delivers it.
struct BuildingServerData {
    int onlyId = 0;
    int modelId = 0;
    int column = 0;
    int row = 0;
    int direction = 1;  // 1 as designed, 2 turned
    int state = -1;     // the skin's state; -1 for none
};
