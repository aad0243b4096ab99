#pragma once

#include "map/objects/BuildingBase.h"

// A plot that grows one crop at a time, through three stages to ripeness.
class Land : public BuildingBase {
public:
    static constexpr int kEmpty = -1;
    static constexpr int kCropsPerHarvest = 2;
    static constexpr int cropStateMaxNum() { return 3; }
    // 0 to 3 for a crop that needs `growSeconds` in all and has `remaining` left.
    static int stateFor(double remaining, int growSeconds);

    void addCrop(int cropId, int ripeTime);
    // Starts the growing time now.
    void useCropOwnTime();
    void ripenNow();
    void changeState(int state);
    // Returns the crop's experience, which flies in with the crops when the harvest clip ends.
    int harvestCrop();

    bool whetherCanHarvest() const { return cropState_ == cropStateMaxNum(); }
    bool whetherCanSow() const { return !crop_ || cropState_ == kEmpty; }
    int getCropId() const { return cropId_; }
    int getCropState() const { return cropState_; }
    int getMatureTime() const { return ripeTime_; }
    int getGrowTime() const { return growSeconds_; }
    const ConfigFileModel* getItemModel() const;

    bool containsTouchLocation(Point point, const Touch* touch = nullptr) override;
    Rect getBuildingRect() const override;
    void rotataion() override;
    void playSelectEffect() override;
    void playNotSelectEffect() override;

protected:
    void initSkin() override;

private:
    void initCropStyle(int ripeTime);
    void openCountdown();
    void closeCountdown();
    void updataTime();
    void bounceRipeCrop();
    void removeCrop();
    MovieClip* addHarvestClip(int cropId, bool mirrored);
    void payHarvest(int cropId, int exp);

    int cropId_ = 0;
    int growSeconds_ = 0;
    int ripeTime_ = 0;
    int cropState_ = kEmpty;
    Sprite* soil_ = nullptr;
    Ref<Sprite> crop_;
    Ref<Sprite> outline_;
    Ref<Sprite> highlight_;
};
