#pragma once

#include "Prelude.h"

// Loads the atlases and the data tables behind the loading screen.
class ResourceLoadManager : public Owner {
public:
    static ResourceLoadManager* getInstance();
    static const std::vector<std::string>& atlasNames();

    void startLoadResource();
    void statLoad();
    void imageloadok(Texture* texture);
    void readySecretGarden();
    void statLoadSecretGarden();

    // Runs every table reader of the start-up pass, in order.
    static void loadTables();

    // The readers, one a file (TableReaders.cpp)
    static void loadItemConfigJson();
    static void loadBuildingConfigJson();
    static void loadFarmShopItemConfigJson();
    static void loadAnimalShopConfigJson();
    static void loadMapExpendJson();
    static void loadDecomarationShopItemJson();
    static void loadLevelInfoJson();
    static void loadTreeShopConfigJson();
    static void loadBuildingAreaString();
    static void loadBuildingOffestJson();
    static void loadText();
    static void loadDongWuMcNum();
    static void loadChongZhiData();
    static void loadRechargeAwardData();
    static void loadChengJiu();
    static void loadNewGuild();
    static void loadGardenLandBeeConfig();
    static void loadBeeInfoConfig();
    static void loadSignItemInfoConfig();
    static void loadNewerTaskConfig();
    static void loadNiuDanConfig();
    static void loadYueBing() {}  // yuebing, the moon cakes: the game ships no table for them
    static void loadLoadingTips();
    static void loadGardenLandBoxMoney();

    // The clip readers, defined with the clip runtime
    static void loadOneMcData(const std::string& name, const std::string& jsonFile, const std::string& plist);
    static bool loadTimelyMcData(const std::string& name, const std::string& jsonFile);
    static bool initMcData(const std::string& name, std::string_view json);

private:
    void finishLoading();

    bool started_ = false;
    size_t atlasesLoaded_ = 0;
};
