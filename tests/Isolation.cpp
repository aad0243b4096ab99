// After each test, the game's singletons start again from nothing, so that the tests of one program pass in any
// order and in one process, as they do each in a process of its own.

#include <gtest/gtest.h>

#include "component/PanelManager.h"
#include "data/ConfigFileManager.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "garden/GardenDataManager.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/tasks/NewerTaskController.h"
#include "map/actions/OperateDataController.h"
#include "map/menu/BuildingMenu.h"
#include "map/menu/PX_Progress.h"
#include "map/touch/BuildingTouchController.h"
#include "net/GameExecuter.h"
#include "net/GameServer.h"

namespace {

// The listener is told of a test's end after its fixture is destroyed, so this runs later than
// `TearDown`. A fixture may have reset the director or the map model already, so the calls here
// must bear being repeated.
class FreshSingletons : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        GameServer::getInstance()->closeSocket();
        GameExecuter& executer = *GameExecuter::getInstance();
        // The executer stays the same object and is put back piece by piece. A new field that a
        // test can change needs its own line here.
        executer.removeSchedule();
        executer.forgetConnection();
        executer.isHeratBack = true;
        executer.isAccepted = false;
        executer.backgroundTime = 0;
        PanelManager::getInstance()->closeAllPanel();
        director().reset();
        BuildingMenu::cleanBuildingMenuInstance();
        PX_Progress::cleanPXProgressInstance();
        BuildingTouchController::cleanBuildingTouchController();
        NewbieGuideController::cleanNewbeiGUideController();
        NewerTaskController::getInstance()->setValue(0, 0, 0);
        OperateDataController::cleanOperateDataController();
        LayerManager::cleanLayerManagerInstance();
        MapDataManager::cleanMapDataManagetInstance();
        PlayerDataManager::resetInstance();
        // The garden data and the config tables are likewise emptied in place, not replaced.
        GardenDataManager& garden = *GardenDataManager::getInstance();
        garden.clearGardenLandData();
        garden.clearGardenSynthesis();
        garden.beeList.clear();
        ConfigFileManager::getInstance()->clear();
        settings().open("");
    }
};

// Initialising this constant registers the listener before `main` runs the tests. googletest takes
// ownership of it, so nothing here deletes it.
const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSingletons);
    return true;
}();

}  // namespace
