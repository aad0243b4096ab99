#pragma once

#include "Prelude.h"
#include "data/BuildingInteractData.h"
#include "data/ConfigFileModel.h"
#include "data/GameIds.h"

struct BuildingServerData;
class MovieClip;

// Anything that stands on the grid: its record, its place, its touch test, and dragging, turning and selecting.
// Made with `construct`, given its drawing offset, and then initialised from a server record or a shop row.
class BuildingBase : public Sprite {
public:
    static constexpr int kNotBought = -1;  // the unique id of an object being dragged out of the shop
    static constexpr int kAsDesigned = 1;
    static constexpr int kTurned = 2;
    static constexpr Color kBlockedTint{200, 10, 10};

    void setBuildingOffestXY(Point offset);
    void initBuildingServerData(const BuildingServerData& record);
    void initBuildingConfigData(const ConfigFileModel& row);
    virtual bool init();

    int getOnlyId() const { return buildingData.onlyId; }
    int getModelId() const { return buildingData.modelId; }
    // Null for a model that no table knows.
    virtual const ConfigFileModel* getBuildingConfigModel() const { return configModel; }
    // The row's ShopType, or 0.
    int getRowType() const { return configModel ? configModel->type : 0; }
    Point getOffset() const { return {buildingData.offsetX, buildingData.offsetY}; }
    bool isTurned() const { return buildingData.direction != kAsDesigned; }
    bool getCurrentIsDrag() const { return dragging_; }

    virtual void setBuildingRCPoint(int row, int column);
    // Moves to the cell under the finger, found with the drawing offset.
    void setBuildingPointXY(const Touch& touch);
    void recordBuildingOldPoint();
    virtual void recoveryBuildingPoint();
    virtual void upDataBuildingState();

    // The point is relative to the object's position. Only the garden gate is given the touch.
    virtual bool containsTouchLocation(Point point, const Touch* touch = nullptr);
    virtual Rect getBuildingRect() const;

    virtual BuildingInteractData openDrag();
    virtual bool closeDrag();
    virtual void rotataion();
    virtual bool twinkleAction();
    virtual void playSelectEffect();
    virtual void playNotSelectEffect();
    // True when the object plays its own removal and leaves the map by itself.
    virtual bool removeBuilding();

    BuildingInteractData buildingData;
    const ConfigFileModel* configModel = nullptr;
    bool placementValid = true;
    bool removed = false;

protected:
    virtual void analyzeBuildingServerData(const BuildingServerData& record);
    virtual void analyzeBuildingConfigData(const ConfigFileModel& row);
    virtual void initSkin();

    // Whether the object may stay on its current cell.
    bool fitsHere() const;
    // -1 for a turned object, else 1: the x scale of a skin that is a child.
    float facing() const { return isTurned() ? -1.f : 1.f; }
    // The footprint's front corner, in the object's own space.
    Point footprintPoint() const;
    static Rect clipRectOf(const MovieClip* clip);

    bool hasClipSkin = false;

private:
    void returnToOldPoint();
    std::vector<GridCell> hitAreaCells() const;
    void squash();
    void tempDarwMapBox();

    Ref<Sprite> footprintOverlay_;
    int oldDirection_ = kAsDesigned;
    bool dragging_ = false;
    bool initialised_ = false;
};
