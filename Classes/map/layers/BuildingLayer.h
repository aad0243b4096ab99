#pragma once

#include "Prelude.h"
#include "data/GameIds.h"

class Balloon;
class BuildingBase;
struct BuildingServerData;
class LightNode;
class MascotModel;
class MovieClip;
class Pet;
class RewardBox;
class Ship;
class SmallCloud;
class Visitor;
struct ConfigFileModel;
struct PlayerRewardBoxData;

// Holds everything that stands, walks or flies on the farm, and decides what is drawn in front and what a touch hits.
// Spread over BuildingLayer*.cpp by subject.
class BuildingLayer : public Layer {
public:
    static BuildingLayer* create() { return make<BuildingLayer>(); }
    ~BuildingLayer() override;
    void cleanUpAllBuilding();

    // Placed objects
    static BuildingBase* buildingFactory(const BuildingServerData& record);
    static BuildingBase* buildingFactory(const ConfigFileModel& row);
    // False when the record was dropped for want of a picture.
    bool addChildBuilding(const BuildingServerData& record);
    void addNewBuilding(const Touch& touch, const ConfigFileModel& row);
    void nodeHierarchicalRanking(BuildingBase* building);
    void buildingLayerAddPet(Pet* pet);
    void openDragBuildingArrow(const BuildingBase* building);
    void closeDragBuildingArrow();

    // What a touch hits
    BuildingBase* getRectBuilding(const Touch& touch) const;
    std::vector<BuildingBase*> getRectBuildingV(const Touch& touch) const;
    bool detectionSecretGarden(const Touch& touch) const;
    bool detectionTouchShip(const Touch& touch) const;
    bool detectionTouchBalloon(const Touch& touch) const;
    bool detectionCloudTouch(const Touch& touch);

    // The brand figure
    void initViewMascot();
    void removeViewMascot();
    bool detectionTouchMascot(const Touch& touch, bool act);
    // Whether the mode changed.
    bool changeMascotModeDragAndDrog(bool dragging);
    // Whether the figure took the action on.
    bool mascotExecutionStateAction(int state, Point target);
    // Moves the figure with the finger; false when it is not being dragged.
    bool detectionMascotTcouhMove(const Touch& touch);

    // Visitors and the errand cloud
    void addVisitor(int model, int elementId, bool walksIn);
    void update(float seconds) override;
    void initTomSystemView();

    // The order ship
    void viewShip(int exp, int coins, int bonus);
    void shipgotoMianScene();
    void openShip();
    bool shipIsMainWait() const;
    void setShipReward(int exp, int coins, int bonus);
    void shipLoadingItem();
    // Pays out the money that the ship has brought back, if any.
    bool getShipISMoney();

    // The fire balloon
    void startFireBalloon();
    void ballonIntoMainScene(bool calledAtOnce);
    void ballonMainWait();
    void ballonOutMainScene();
    // The farm shows nothing for a box that asks for help.
    void FireBalloonResourceIsHaveRequest(bool) {}

    // The reward box
    void addRewardBox();
    void removeRewardBox();
    bool touchRewardBox(const Touch& touch);
    void plaeyrRewardBoxHandler();
    void playerRewardCancelHandler();

    // Land expansion. The list names the closed area of each expansion cell, or 0.
    void addBorder(const std::vector<int>& areas);
    void openBorder(int area);
    void setBorderFlash(int area, bool flashing);
    static std::string borderEdges(const std::vector<int>& areas, int index);

    // Marks and fixed decor
    void viewActivitiesMark(bool shown);
    void marketResourceIsSold(bool shown);
    void setAchievementVisible(bool visible);
    void initMapStyle();

    // The guide
    void viewNewbieGuideResourece();
    void setNewbiwGuideArrowPoint(Point point);
    void setNewbieGuideArrowVisible(bool visible);
    void setNewbieGuideArrowGotoBlloon();
    void newbieGuideArrowPointUseShipPoint();
    void newbieGuidePemra();

    Ref<Ship> ship;
    Ref<Balloon> balloon;
    Ref<MascotModel> mascot;
    Ref<SmallCloud> smallCloud;
    Ref<RewardBox> rewardBox;
    Ref<Visitor> guideFriend;
    Ref<Sprite> guideArrow;
    Ref<MovieClip> iceClip;
    Ref<MovieClip> dockPal;
    bool rewardBoxAllowed = true;
    bool showsEventSign = false;

private:
    bool isHit(BuildingBase* building, Point point, const Touch& touch) const;
    void sortVisitors();
    Ship* dockShip();
    Ship* ownShip() const;
    Balloon* launchBalloon();
    void checkBalloonArrival();
    void checkBalloonLeaving();
    static PlayerRewardBoxData& shownRewardSlot();
    void openRewardBox();
    void showRewardPopup(const PlayerRewardBoxData& slot);
    void mascotModelOpenRewardBoxHandler();
    bool showsBorder(const std::vector<int>& areas) const;
    Sprite* addMark(const char* pictureName, int modelId, float lift, bool* overBuilding = nullptr);
    MovieClip* addDecorClip(const char* name, Point at, int zOrder);

    Ref<Sprite> dragArrow_;
    Ref<Sprite> activityMark_;
    Ref<Sprite> marketMark_;
    Ref<LightNode> achievementLight_;
    std::optional<Point> mascotGrip_;
    std::vector<int> borderShown_;  // the expansion list that the border pieces were made from
    bool rewardBoxTaken_ = false;   // it is being opened, or leaving
    bool sortsVisitors_ = false;
    bool achievementVisible_ = false;
};
