#pragma once

#include "Prelude.h"
#include "garden/BeeInfo.h"

class SecretGardenLand;
class SecretGardenSynthesisTree;

// All that the client knows of the secret garden. The album lasts; the rest is filled at each entry.
class GardenDataManager {
public:
    static GardenDataManager* getInstance();

    void storeHouseSave(int itemId, int count) { flowers[itemId] += count; }
    int getStorHouseFlowerNum(int itemId) const;
    bool useStorHouseFlower(int itemId, int count);
    int getFlowerStoreHouseNowLen() const;

    void saveGardenLand(int id, SecretGardenLand* land);
    SecretGardenLand* getGardenLand(int id) const;
    int getGardenLandNum() const { return static_cast<int>(lands_.size()); }
    SecretGardenLand* getGardenLandRowAndColumn(int row, int column) const;
    SecretGardenLand* getGardenLandTouch(const Touch& touch) const;
    // The id of the next plot that may be opened; 0 when none is locked.
    int getGardenOpenLandNum() const;
    void saveGardenLandMoney(int id, int coins) { landPrices_[id] = coins; }
    int getGardenLandMoney(int id) const;

    void saveGardenSynthesis(int modelId, SecretGardenSynthesisTree* tree);
    SecretGardenSynthesisTree* getGardenSynthesisBuildng(int modelId) const;
    SecretGardenSynthesisTree* getTouchGardenSynthesisBuilding(const Touch& touch) const;

    void saveGardenLandBee(int beeId, const BeeModel& model) { beeModels_[beeId] = model; }
    BeeModel getGardenLandBee(int beeId) const;
    // Merges one catch into the album.
    void setBeeInfo(const BeeInfo& caught);
    void setBeeCupInfo(int beeId, int cup);
    // Copies the player's owned bees into the album.
    void fixBeeInfo();

    void clearGardenLandData();
    void clearGardenSynthesis();

    std::map<int, int> flowers;    // the flower store: item id to count
    std::vector<BeeInfo> beeList;  // the album, in table order

private:
    BeeInfo* albumEntry(int beeId);

    std::map<int, Ref<SecretGardenLand>> lands_;
    std::map<int, Ref<SecretGardenSynthesisTree>> trees_;
    std::map<int, int> landPrices_;
    std::map<int, BeeModel> beeModels_;
};
