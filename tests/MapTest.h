#pragma once

#include <gtest/gtest.h>

#include "data/BuildingInteractData.h"
#include "data/MapDataManager.h"

/// A clean map model for each test, and footprints of the building with unique id 7.
class MapTest : public testing::Test {
protected:
    void SetUp() override { MapDataManager::cleanMapDataManagetInstance(); }
    void TearDown() override { MapDataManager::cleanMapDataManagetInstance(); }

    static MapDataManager& map() { return *MapDataManager::getInstance(); }
    static BuildingInteractData footprint(int row, int column, int rows, int columns) {
        return {.onlyId = 7,
                .currentRow = row,
                .currentColumn = column,
                .oldRow = row,
                .oldColumn = column,
                .rows = rows,
                .columns = columns};
    }
};
