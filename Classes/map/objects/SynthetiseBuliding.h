#pragma once

#include "map/objects/BuildingBase.h"
#include "map/objects/ProductionQueue.h"

// Every crafting and service building: its construction, its production queue and its animated skin.
// Spread over SynthetiseBuliding*.cpp by subject.
class SynthetiseBuliding : public BuildingBase {
public:
    enum class Life { NotBuilt, UnderConstruction, GiftBox, Opening, InUse };

    static constexpr int kSmallWorkshop = 31021;  // a service building that crafts, with three slots at most
    static const ConfigFileModel* getItemModel(int itemId);

    // Construction
    void autoSetEstablish();
    void startEstablishBuilding(int secondsLeft);
    void establishOverWaitStart();
    // 0 or less stops the construction tick.
    void updataEstablishTime(int secondsLeft);
    void startUseBuildnig();
    void nowEstablishTouch();
    Life getBuildingNowType() const { return life_; }
    int getNowEstablishMatureTime() const { return establishEnd_; }
    int getTotalEstablishTime() const;

    // Production
    void addCreateItemModelID(int itemId) { queue.items.push_back(itemId); }
    void setBuildingLvAndUpLvTime(int upgradeSeconds, int level = 0);
    // Starts the queue, whose first item ends at this server time, and catches up on what is done already.
    void openTime(int endTime);
    // Moves the items that are done by now from the queue to the finished ones.
    void settleQueue();
    void resetData();
    void mineItemCreate(const std::vector<int>& itemIds);
    void itemQuickOk();
    // Takes the oldest finished item and returns where its icon stood.
    Point harvestItem();
    int getCreateListLen() const { return static_cast<int>(queue.items.size()); }
    int getIdleBoxNum() const { return openBoxNum - getCreateListLen(); }
    int getSynthetiseTime() const;

    // The order board's signs.
    void setOrderFormView();

    void setBuildingRCPoint(int row, int column) override;
    bool containsTouchLocation(Point point, const Touch* touch = nullptr) override;
    Rect getBuildingRect() const override;
    BuildingInteractData openDrag() override;
    bool closeDrag() override;
    void rotataion() override;
    bool twinkleAction() override;
    void playSelectEffect() override;
    void playNotSelectEffect() override;

    int openBoxNum = 0;  // the queue's slots
    ProductionQueue queue;
    std::vector<int> finishedItems;  // oldest first

protected:
    void initSkin() override;

private:
    int effectKind() const { return configModel ? configModel->isEffect : 0; }
    void newMC();
    void addSkinClip();
    void removeMc();
    void showSkinPicture();
    void showClip(const std::string& name);
    void recoveryNormalState();
    void playProductionLoop();
    void playSkinClipOnce(int variant);
    void playEmialEffect();
    void closeEmialEffect();

    void rereadOffset();
    void startBuildingFadeIN();
    void startBuildingFlashPlayOver();

    void openCretaeItemTimer();
    void placeIcons();
    void itemCreateEnd(int itemId);

    Life life_ = Life::InUse;
    int establishEnd_ = 0;
    int upgradeSeconds_ = 0;
    int level_ = 0;
    bool producing_ = false;
    bool selected_ = false;
    std::vector<int> iconIds_;  // in the order of `finishedItems`
    std::vector<const char*> orderSigns_;
    Ref<MovieClip> skinClip_;
    Ref<Sprite> scaffold_;
    Ref<MovieClip> giftBox_;
    Node* signHolder_ = nullptr;
};
