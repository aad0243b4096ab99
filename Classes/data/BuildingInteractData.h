#pragma once

// Where a building stands. Its footprint covers `rows` x `columns` cells from its current cell on.
struct BuildingInteractData {
    int onlyId = 0;
    int modelId = 0;
    int buildingType = 0;
    int currentRow = 0;
    int currentColumn = 0;
    int oldRow = 0;
    int oldColumn = 0;
    int state = 0;
    int rows = 0;
    int columns = 0;
    int direction = 0;  // 1 as designed, 2 turned, 0 or less cannot turn
    float offsetX = 0;
    float offsetY = 0;
};
