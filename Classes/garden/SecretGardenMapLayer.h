#pragma once

#include "Prelude.h"

struct BeeInfo;
class MovieClip;
class SecretGardenLand;
class SecretGardenSynthesisTree;

// The garden's ground, plots, trees and buildings, and what a tap on each does.
class SecretGardenMapLayer : public Layer {
public:
    struct Cell {
        int row = 0;
        int column = 0;
    };

    static SecretGardenMapLayer* create() { return make<SecretGardenMapLayer>(); }
    ~SecretGardenMapLayer() override;
    bool init();

    void initGardenLand(int landId, int state, int time, int beeModelId, const BeeInfo& bee);
    void initGardenSynthesis(int modelId, int slots, int endTime, const std::vector<int>& items);
    // The server has told everything: builds the garden and ends the loading screen.
    void socketReceiveOverInit();

    Cell getTouchGardenRowColumn(const Touch& touch) const;
    void setNewbiwGuideArrowPoint(Point point, bool relativeToPlots);
    void hideGuideArrow();
    // Shows the hint on the album button while a cup's reward waits.
    void starMcDisplay();
    // Where the album (TuJian) button stands in the world.
    Point getTujianPoint() const;

private:
    void addGround();
    void addBuildings();
    void listenForTaps();
    void gardenTouchHandler(const Touch& touch);
    bool isOnGate(const Touch& touch) const;
    void tapScenery(const Touch& touch);
    void tapTree(SecretGardenSynthesisTree* tree);
    void tapLand(SecretGardenLand* land);
    void catchBee(SecretGardenLand* land);
    void offerLand(SecretGardenLand* land);

    Ref<Node> plots_;
    Ref<MovieClip> gate_;
    Ref<MovieClip> hint_;
    Ref<Sprite> flowerStore_;
    Ref<Sprite> albumButton_;
    Ref<Sprite> arrow_;
    bool touching_ = false;
};
