#pragma once

#include "map/objects/BuildingBase.h"

// A tree that bears three times, withers, bears once more if a friend helps, and is then dead.
class FruitTree : public BuildingBase {
public:
    enum class Style { JustSet, HalfGrown, Ripe, Withered };

    static constexpr int kWitheredStage = 3;
    static constexpr int kDeadStage = 4;
    // Help states; one above 0 is the id of the friend who helped.
    static constexpr int kMayAskHelp = -2;
    static constexpr int kHelpAsked = -1;
    static constexpr int kNoHelpPending = 0;

    static Style styleFor(int remaining, int cycleSeconds);
    static int fruitsOfStage(int stage);

    void setFuriteTreeInfo(int endTime, int stage, int fruitsLeft, int helpState, int headNumber);
    void fruitHelp();
    void friendHelp(int friendId, int headNumber);
    // Thanks the friend who helped, which starts the last cycle.
    void thankFriend();
    void fruiteQuickSuccess();
    // The ripe fruit under the finger, or null. The picker hides it.
    Node* harvestFruit(const Touch& touch) const;
    void detectionToTheNextStage();

    Style getStyle() const { return style_; }
    int getStage() const { return stage_; }
    int getEndTime() const { return endTime_; }
    int getCycleTime() const { return cycleSeconds_; }
    int getFruitId() const { return configModel ? configModel->productionId : 0; }

    Rect getBuildingRect() const override;
    void upDataBuildingState() override;
    bool twinkleAction() override;
    bool closeDrag() override;
    void rotataion() override;
    void playSelectEffect() override;
    bool removeBuilding() override;

    bool withered = false;
    bool mayAskHelp = false;
    bool helpAsked = false;
    bool thankPending = false;

protected:
    void analyzeBuildingServerData(const BuildingServerData& record) override;
    void initSkin() override;

private:
    void useConfigTimerStatr();
    void openFruitTreeCountDown();
    void stopCountdown();
    void updataTime();
    void changeFruiteMcStyle(Style style, bool force = false);
    std::string clipName() const;
    void fruitIntoNextStage();
    void fruitThankMailFruitGrowUp();
    void resetFruiteBool();
    void applyHelpState();
    void hidePickedFruits(int fruitsLeft);
    void addThankButton();
    void removeHelpMarks();
    std::string headPicture() const;
    Point crownPoint() const;

    int endTime_ = 0;
    int cycleSeconds_ = 0;
    int stage_ = 0;
    int helpState_ = kMayAskHelp;
    int headNumber_ = 0;
    Style style_ = Style::JustSet;
    MovieClip* clip_ = nullptr;
    Ref<Node> helpSign_;
    Ref<Node> thankButton_;
};
