#pragma once

#include "Prelude.h"
#include "data/GameIds.h"

class MovieClip;

// The farm's background, drawn once: ground, road, shore, hills, waves, and a penguin that reacts to a tap.
class MapLayer : public Layer {
public:
    static constexpr int kShoreRow = -6;  // the beach below the road; the sea lies beyond it
    static constexpr int kDockBrickTag = 9999;

    static MapLayer* create() { return make<MapLayer>(); }
    bool init();

    // Whether a world point lies on something that stands in the water.
    bool isOnWaterObject(Point world) const;
    void setIceStat(bool small);

    std::vector<Weak<MovieClip>> waterClips;
    std::vector<Weak<MovieClip>> dockClips;  // the building layer's
    std::vector<Weak<Sprite>> dockBricks;

private:
    Sprite* addPiece(int pictureId, GridCell cell, Point shift = {}, int zOrder = 0);
    void addGround();
    void addRoadEdge();
    void addRoad();
    void addWaterEdge();
    void addWater();
    void addHills();
    void addHillSide();
    void addWaves();
    void addPenguin();
    void touchPenguin(const Touch& touch);
    void restPenguin();

    MovieClip* penguin_ = nullptr;
    bool penguinTapped_ = false;
};
