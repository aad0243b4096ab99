/*
 * Builds the farm's background piece by piece from grid cells and fixed points, then animates a
 * few clips on it. init lays the parts from the ground to the penguin; on the way the road edge
 * and the hills also write three points into MapDataManager. A tap on the penguin plays its
 * reaction once and hurries the building layer's ice, which then plays its big clip once and falls
 * back to its small loop. The weak lists of clips and bricks, partly filled here, answer
 * isOnWaterObject.
 */
#include "map/layers/MapLayer.h"

#include "component/MovieClip.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/Tools.h"
#include "map/layers/BuildingLayer.h"

namespace {
constexpr Point kLeftCorner{-2940, 1470};
constexpr Point kRightCorner{2040, 1020};
constexpr float kGridTop = 2490;
constexpr float kGroundTile = 512;

// Rows fall below zero towards the sea: the edge is row -1, the road takes -2 to -6, the shore -6
// and -7, and open water -8 to -24.
constexpr int kRoadEdgeRow = -1;
constexpr int kRoadRow = -2;
constexpr int kFirstWaterRow = -8;
constexpr int kLastWaterRow = -24;

constexpr int kFirstRoadEdge = 60119;
constexpr int kGateColumn = 25;
constexpr int kDockColumn = 23;
constexpr int kDockBrickDepth = 9999;
constexpr int kStonyRoad = 60131;

// Two columns of road, from row -2 down: the piece at the column, and the one before it. 0 is none.
using RoadScheme = std::array<std::array<int, 2>, 5>;
constexpr size_t kStonyScheme = 3;
constexpr std::array<RoadScheme, 4> kRoadSchemes{{
    {{{60132, 60132}, {60132, 60132}, {60132, 60130}, {60132, 60132}, {0, 60132}}},
    {{{60132, 60132}, {60129, 60128}, {60126, 60127}, {60124, 60125}, {0, 0}}},
    {{{60130, 60132}, {60132, 60132}, {60132, 60132}, {60132, 60132}, {0, 60132}}},
    {{{60132, 60132}, {60132, 60132}, {60129, 60128}, {60124, 60125}, {0, 0}}},
}};

struct Wave {
    const char* clip;
    GridCell cell;
    float lift = 0;
};
constexpr Wave kWaves[] = {
    {"shuibo", {-10, 7}},           {"shuibo", {-12, 10}},          {"shuibo", {-12, 20}},
    {"shuibo", {-10, 30}},          {"shuibo", {-10, 37}},          {"shuiboanbian", {-9, 30}, 20},
    {"shuiboguangdian", {-13, 10}}, {"shuiboguangdian", {-13, 16}}, {"shuiboguangdian", {-20, 20}},
    {"shuiboguangdian", {-21, 24}}, {"shuiboguangdian", {-13, 31}}, {"shuiboyu", {-8, 30}},
};

constexpr int kPenguinDepth = 9999999;
constexpr Point kPenguinBoxCentre{-73, 190};
constexpr int kHurriedIceRate = 60;

Point pointOf(GridCell cell) { return Tools::convertRowColumnPoint(cell.row, cell.column); }

// Tests a box of the clip's size in the clip's own coordinates, so the clip's position and scale
// are already allowed for. A null clip holds no point.
bool clipHolds(const MovieClip* clip, Point centre, Point world) {
    if (!clip) return false;
    const Size size = clip->getClipSize();
    return Rect(centre - size.center(), size).contains(clip->convertToNodeSpace(world));
}

// Null while there is no building layer or its ice clip is gone, so callers test the result.
MovieClip* iceClip() { return LayerManager::buildings() ? LayerManager::buildings()->iceClip.get() : nullptr; }
}  // namespace

bool MapLayer::init() {
    // The ground's tiles meet without a seam only when they are not smoothed.
    if (Texture* atlas = textures().find("dixing.png")) atlas->setSmooth(false);
    addGround();
    addRoadEdge();
    addRoad();
    addWaterEdge();
    addWater();
    addHills();
    addHillSide();
    addWaves();
    addPenguin();
    listen(events::kChangeScene, [this] { restPenguin(); });
    return true;
}

// The cell's point becomes the middle of the picture's bottom edge. The piece is returned for
// callers that flip or tag it.
Sprite* MapLayer::addPiece(int pictureId, GridCell cell, Point shift, int zOrder) {
    Sprite* piece = add(Sprite::create(format("b%d.png", pictureId)), pointOf(cell) + shift, zOrder);
    piece->setAnchorPoint(anchor::kBottom);
    return piece;
}

void MapLayer::addGround() {
    const float width = MapDataManager::getInstance()->getMapWidth();
    for (float y = 0; y < kGridTop; y += kGroundTile) {
        for (float x = 0; x < width; x += kGroundTile) {
            add(Sprite::create("ground256.png"), {kLeftCorner.x + x, y})->setAnchorPoint(anchor::kBottom);
        }
    }
}

void MapLayer::addRoadEdge() {
    MapDataManager* map = MapDataManager::getInstance();
    map->mapPoints[1] = Tools::convertRowColumnPoint(map->mapShift, kGateColumn + 1);
    for (int column = 0; column < grid::kColumns; ++column) {
        // The four edge pictures start over past the two gate columns: column 27 gives 27 - 25 - 2
        // = 0 and so piece 60119. Column 26 gives -1, but its picture is replaced below.
        const int sinceStart = column > kGateColumn ? column - kGateColumn - 2 : column;
        int pictureId = kFirstRoadEdge + sinceStart % 4;
        if (column == kGateColumn) pictureId = 60123;
        if (column == kGateColumn + 1) pictureId = 60118;
        addPiece(pictureId, {kRoadEdgeRow, column});
    }
}

void MapLayer::addRoad() {
    size_t stonyCount = 0;
    for (int column = 0; column < grid::kColumns; column += 2) {
        // The schemes repeat every eight columns: column 6 gives 3 % 4 = 3, the stony one, and so
        // do columns 14 and 22.
        const size_t index = static_cast<size_t>(column / 2) % kRoadSchemes.size();
        // A copy, because the stony piece is written into it while the table stays constant.
        RoadScheme scheme = kRoadSchemes[index];
        if (index == kStonyScheme) {
            // The stony piece takes three places in turn: 0, 1 and 2 give [0][0], [1][0] and
            // [0][1], that is row -2, row -3, and row -2 one column earlier.
            const size_t stony = stonyCount++ % 3;
            scheme[stony % 2][stony / 2] = kStonyRoad;
        }
        int row = kRoadRow;
        for (const auto& [here, before] : scheme) {
            if (here != 0) addPiece(here, {row, column});
            // For column 0 this piece lands on column -1, just outside the grid.
            if (before != 0) addPiece(before, {row, column - 1});
            --row;
        }
    }
}

void MapLayer::addWaterEdge() {
    // Alternates the two edge pictures and, past the dock, also spaces the extra pieces. It
    // restarts at the dock, column 23, so these fall on columns 29, 35 and so on.
    int counter = 0;
    for (int column = 0; column < grid::kColumns; ++column) {
        addPiece(60114, {kShoreRow, column});
        addPiece(++counter % 2 == 1 ? 60116 : 60115, {kShoreRow - 1, column});
        if (column == kDockColumn) {
            for (int row : {-8, -10}) {
                // The high z order keeps the dock above the water, which addWater lays later over
                // the same rows at z order 0.
                Sprite* brick = addPiece(60134, {row, column}, {-45, -15}, kDockBrickDepth);
                brick->setFlippedX(true);
                brick->setTag(kDockBrickTag);
                dockBricks.emplace_back(brick);
            }
            counter = 0;
        } else if (column > kDockColumn && counter == 6) {
            addPiece(60135, {kShoreRow - 1, column}, {25, -10}, kDockBrickDepth - 1)->setFlippedX(true);
            counter = 0;
        }
    }
}

void MapLayer::addWater() {
    for (int row = kFirstWaterRow; row >= kLastWaterRow; --row) {
        for (int column = 0; column < grid::kColumns; ++column) addPiece(60133, {row, column});
    }
}

void MapLayer::addHills() {
    MapDataManager* map = MapDataManager::getInstance();
    map->mapPoints[2] = Tools::convertRowColumnPoint(map->mapShift, 0);
    map->mapPoints[0] = map->mapPoints[2] + Point{-3000, 1500};

    // Pictures are numbered straight through the rows: 10 + 9 + 5 + 4 + 3 pieces use map_100 to
    // map_130, so changing one count shifts the pictures of the rows after it.
    int pictureId = 100;
    float y = kLeftCorner.y + 910;
    for (int count : {10, 9, 5, 4, 3}) {
        // Read while pictureId still names the row's first picture; that one height sets the drop
        // to the next row.
        const float rowHeight = picture(format("map_%d.png", pictureId)).size.height;
        float x = kLeftCorner.x - 160;
        for (int i = 0; i < count; ++i) {
            logLine("resrouceIndex :%d", pictureId);
            Sprite* piece = add(Sprite::create(format("map_%d.png", pictureId++)), {x, y});
            piece->setAnchorPoint(anchor::kBottom);
            x += piece->getContentSize().width;
        }
        logLine("======");
        y -= rowHeight;
    }
}

void MapLayer::addHillSide() {
    // Neighbouring cliff pieces overlap by 130, each standing 118 higher than the one to its
    // right.
    const float cliffStep = picture("map_1.png").size.width - 130;
    for (float i = 0; i < 13; ++i) add(Sprite::create("map_1.png"), kRightCorner + Point{20 - cliffStep * i, 118 * i});
    add(Sprite::create("map_tizi.png"), kRightCorner + Point{20 - 4 * cliffStep - 75, 640});

    const float treeStep = picture("map_2.png").size.width - 130;
    constexpr Point kTrees[] = {{0, 2}, {1, 2}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 0}};  // along the cliff, and up
    for (Point tree : kTrees) {
        // Tree {3, 1}, for example, stands 160 + 1050 + 400 = 1610 above the corner.
        const Point shift{260 - treeStep * tree.x, 160 + 350 * tree.x + 400 * tree.y};
        add(Sprite::create("map_2.png"), kRightCorner + shift)->setScaleX(-1);
    }
}

void MapLayer::addWaves() {
    for (const Wave& wave : kWaves) {
        add(MovieClip::create(wave.clip), pointOf(wave.cell) + Point{0, wave.lift})->play(MovieClip::kLoop);
    }
}

void MapLayer::addPenguin() {
    penguin_ = add(MovieClip::create(), pointOf({-16, 28}) + Point{-30, -190}, kPenguinDepth);
    penguin_->playOverEvent = false;
    // Does nothing for the resting loop, as penguinTapped_ is false then. After a tap, the change
    // of clip is put off with after(0) rather than made inside the clip's own callback.
    penguin_->playCallback = [this] {
        if (penguinTapped_) after(0, [this] { restPenguin(); });
    };
    waterClips.emplace_back(penguin_);
    restPenguin();

    TouchListener* listener = addTouchListener();
    listener->began = [](const Touch&) { return true; };
    listener->ended = [this](const Touch& touch) { touchPenguin(touch); };
}

// Also runs on a change of scene, so a reaction cut short there does not leave the penguin deaf to
// taps.
void MapLayer::restPenguin() {
    penguinTapped_ = false;
    penguin_->setMovieClipDataByName("penguin_normal");
    penguin_->play(MovieClip::kLoop);
}

void MapLayer::touchPenguin(const Touch& touch) {
    if (penguinTapped_ || !clipHolds(penguin_, kPenguinBoxCentre, touch.location)) return;
    if (MovieClip* ice = iceClip()) {
        // Replaces the callback setIceStat left: if the big clip is playing, it plays once more
        // before the small loop returns.
        ice->playCallback = [this] { scheduleOnce("ice", 0, [this] { setIceStat(false); }); };
        ice->setFrameRate(kHurriedIceRate);
    }
    penguinTapped_ = true;
    penguin_->setMovieClipDataByName("penguin_touch");
    penguin_->play(MovieClip::kOnce);
}

void MapLayer::setIceStat(bool small) {
    MovieClip* ice = iceClip();
    if (!ice) return;
    // Cleared before the clip is changed, so a callback meant for the old clip cannot act on the
    // new one. The small loop stays without one until the penguin is tapped.
    ice->playCallback = nullptr;
    ice->setMovieClipDataByName(small ? "ice_small" : "ice_big");
    ice->play(small ? MovieClip::kLoop : MovieClip::kOnce);
    if (!small) ice->playCallback = [this] { scheduleOnce("ice", 0, [this] { setIceStat(true); }); };
}

// The lists are weak, so an object already destroyed reads as null and is passed over. Clip boxes
// are centred on the clip's own origin here.
bool MapLayer::isOnWaterObject(Point world) const {
    const auto onClip = [world](const MovieClip* clip) { return clipHolds(clip, {}, world); };
    const auto onBrick = [world](const Sprite* brick) { return brick && brick->containsWorldPoint(world); };
    return std::ranges::any_of(waterClips, onClip) || std::ranges::any_of(dockClips, onClip) ||
           std::ranges::any_of(dockBricks, onBrick);
}
