/*
 * Describes a plot by two separate values: state_ says whether it is locked, resting, open or
 * growing a flower, and useState_ says what a tap may do with it. The caller sets the plot up with
 * its state, then its grid place and the bee that it will yield.
 */
#pragma once

#include "garden/BeeInfo.h"
#include "map/objects/BuildingBase.h"

// A flower plot: sown, visited by a bee, and then resting.
class SecretGardenLand : public BuildingBase {
public:
    // The flower's id shares this number line, so comparisons rely on the order: below Resting is
    // locked, above Open is planted.
    enum State { Locked = -1, Resting = 0, Open = 1 };  // above: the item id of the flower that grows
    enum UseState { BeePresent = 997, Sown = 998, Idle = 999 };
    static constexpr int kRestSeconds = 1800;

    ~SecretGardenLand() override;
    // For a resting plot, time is the server time at which the rest ends; otherwise it is not
    // read.
    void initGardenLand(int id, int state, int time, int beeModelId);
    void initGardenLandPoint(int row, int column);

    void changeState(int state);
    void cropLandFlower(int flowerId);
    void cropLandSetBeeModelId(int beeModelId);
    // Kept through the harvest, so the bee can still be read after its figure is gone.
    void setCropBeeInfo(const BeeInfo& bee) { bee_ = bee; }
    const BeeInfo& getCropBeeInfo() const { return bee_; }
    void harvestGardenLand();

    int getId() const { return getOnlyId(); }
    int getRow() const { return row_; }
    int getColumn() const { return column_; }
    int getState() const { return state_; }
    int getUseState() const { return useState_; }
    int getBeeModelId() const { return beeModelId_; }
    // In server time.
    int getRestEnd() const { return restEnd_; }

    void playSelectEffect() override;
    void playNotSelectEffect() override;

private:
    void initSkin() override;
    void delayViewBee();
    void openGardenLandWiltTime();

    int row_ = 0;
    int column_ = 0;
    int state_ = Locked;
    int useState_ = Idle;
    int restEnd_ = 0;
    // Stays 0 until a positive id is given.
    int beeModelId_ = 0;
    BeeInfo bee_;
    Ref<Sprite> flower_;
    Ref<Node> beeFigure_;
    std::vector<Ref<Node>> shades_;
};
