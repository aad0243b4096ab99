#pragma once

#include "Prelude.h"
#include "map/actions/FarmCodes.h"

class AnimalBase;
class BuildingBase;
class CountdownLabel;
class FruitTree;
class Land;
class SecretGardenLand;
class SynthetiseBuliding;

struct ProgressData {
    std::string name;
    int endTime = 0;
    double totalTime = 0;
    int uniqueId = 0;
    int kind = SpeedUpKind::kLand;
    int animalState = 0;
    int itemId = 0;  // prices the speed-up
    Point position;  // on the screen
};

// The popup that counts down to an object's ripeness and offers to finish it for diamonds. Belongs to one login.
class PX_Progress : public Node {
public:
    static PX_Progress* getInstance();
    static void cleanPXProgressInstance();
    ~PX_Progress() override;
    bool init();

    ProgressData convertProgressData(const Land* land, const AnimalBase* animal = nullptr) const;
    ProgressData convertBuildingData(const SynthetiseBuliding* building) const;
    ProgressData convertFruitTreeData(const FruitTree* tree) const;
    ProgressData convertGarndenLandData(const SecretGardenLand* land) const;

    void showProgress(ProgressData record);
    // Brings the popup onto the screen, and the map with it.
    void detectionBoundary();
    void actinoMove(Point offset);
    void close();

    bool isOpen() const { return shown_; }
    const ProgressData& getProgressData() const { return record_; }

private:
    BuildingBase* shownLand() const;
    void showAnimalAtRest();
    void updataTime();
    // The bar and the price follow the time label's count; the popup closes when it runs out.
    void setProgress(int remaining);
    void quickTouchHandler();

    ProgressData record_;
    bool shown_ = false;
    int price_ = 0;
    ProgressTimer* bar_ = nullptr;
    ControlButton* quickButton_ = nullptr;
    Label* priceLabel_ = nullptr;
    Label* nameLabel_ = nullptr;
    CountdownLabel* timeLabel_ = nullptr;
};
