#pragma once

#include "StageTest.h"
#include "app/MainScene.h"
#include "app/ResourceLoadManager.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"

/// The own farm's scene on the built content, as after a login. A build without content skips the test.
class FarmSceneTest : public StageTest {
public:
    /// False, having changed nothing, when this build has no content.
    static bool openFarm() {
        files::setFolders(GLENFOLD_CONTENT_DIR, testing::TempDir());
        if (!files::exists("GameConfig.txt")) return false;
        ResourceLoadManager::loadTables();
        PlayerDataManager::getInstance()->isLogin = true;
        LayerManager::getInstance();
        director().replaceScene(MainScene::create());
        frames(2);
        return true;
    }

protected:
    void SetUp() override {
        StageTest::SetUp();
        if (!openFarm()) GTEST_SKIP() << "no content in this build";
    }
};
