#pragma once

#include "Prelude.h"

class AnimalBase;
class AnimalHouse;
class BuildingBase;
class Pet;

// Decides what a touch on the farm means: a tap, a long press that picks something up, a drag or a drop.
// Belongs to one login. Spread over BuildingTouchController*.cpp by subject.
class BuildingTouchController : public Node {
public:
    static constexpr int kNoArea = -1;

    static BuildingTouchController* getInstance();
    static void cleanBuildingTouchController();

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);

    // What lies under a finger
    static bool detectionBuildingCanTouch(const BuildingBase* building);
    static BuildingBase* seekTouchBuliding(const Touch& touch, bool pictureOnFreeCells);
    static BuildingBase* seekTouchBuildingNoTarget(const Touch& touch, bool pictureFirst);
    static std::vector<BuildingBase*> seekTouchBuildingVector(const Touch& touch);
    // Kuodi: the closed expansion area under the finger, or kNoArea.
    static int isClickKuoDi(const Touch& touch);

    void closeBuildingDragTime();
    void takeNewBuilding(BuildingBase* building);
    void buildingStopDrag();
    void movedBuilding(const Touch& touch);
    // Pushes the map along while the finger is within the margins of a screen edge.
    void tuiPingMuUpdataBuildingPoint(Size margins = {});
    void detectionTouchPoint(Size margins = {}) { tuiPingMuUpdataBuildingPoint(margins); }
    void dragScaleMoveOver();
    // The viewport stays still while this holds.
    bool holdsSomething() const { return isDragging || dragBuilding || dragAnimal || dragPet; }

    bool isDragging = false;
    bool fingerMoved = false;
    bool cameraPending = false;
    bool mascotCountdown = false;
    bool longPressRunning = false;
    bool buildingMoved = false;
    bool dragStarted = false;
    Weak<BuildingBase> dragBuilding;
    Weak<BuildingBase> pressedBuilding;
    Weak<AnimalBase> dragAnimal;
    Weak<Pet> dragPet;
    Point dropPoint;
    Point dragOffset;  // the finger in the pressed building, from its anchor
    Point pressPoint;

private:
    // Whether a character or a special object took the touch.
    std::optional<bool> touchSpecialObject(const Touch& touch);
    void pressBuilding(BuildingBase* building, const Touch& touch);
    void splashWater(const Touch& touch);
    void releaseFinger();
    void tapExpansionArea(int area);
    void tapMap(const Touch& touch);

    void openBuildignDragTime();
    void dragBuidlingOpen();
    bool followLongPress(const Touch& touch);
    // Moves the building in hand under the finger, and returns its margins for the edge push.
    Size carryBuilding();
    AnimalHouse* houseUnder(const Touch& touch) const;
    void dropAnimal(const Touch& touch);
    void dropPet(const Touch& touch, bool onFreeCell);
    void dropNewBuilding();
    void dropPlacedBuilding();
    void discardNewBuilding();
    void discardShopFigures();

    void openMascotModelDragAndDrop(const Touch& touch);
    void mascotModelDragAndDropCountdown();
    void stopMascotModelDragAndDropCountdown();
    void checkMascotSlip(const Touch& touch);
    void dropMascot(const Touch& touch);
    Size mascotMargins() const;

    int touchCounter_ = 0;
    bool touchDown_ = false;
    Touch lastTouch_;
    Point mascotPressPoint_;
};
