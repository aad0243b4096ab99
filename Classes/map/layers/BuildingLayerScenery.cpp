// The borders of the land not yet bought, the marks over buildings, and the dock.

#include "component/KuoDiBorder.h"
#include "component/LightNode.h"
#include "component/MovieClip.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/MapDepth.h"
#include "map/layers/MapLayer.h"
#include "map/objects/BuildingBase.h"

namespace {
// The expansion list runs along the grid's rows: entry k is row k % 35 of the k / 35th expansion column.
constexpr int kListWidth = grid::kRows;
// List index 71 is row 71 % 35 = 1 of expansion column 71 / 35 = 2, which is grid column 2 + 35 =
// 37.
constexpr int kFirstBorderColumn = 35;
// Stands for a cell beyond the list. It passes the `<= 0` tests of borderEdges just as an entry of
// 0 does, so the outer rim gets its edges.
constexpr int kOutside = -1;

constexpr char kMarkPicture[] = "ui_hd_2088.png";
constexpr int kMarketGuideLevel = 5;
constexpr float kActivityMarkLift = 200;
constexpr float kMarketMarkLift = 270;

struct DockBrick {
    GridCell cell;
    Point shift;
    Point anchor;
    int zOrder;
};
constexpr std::array<DockBrick, 3> kDockBricks{{
    {{-8, 9}, {-60, -25}, anchor::kBottom, 900000},
    {{-7, 8}, {-75, 28}, anchor::kCenter, 910000},
    {{-6, 7}, {-90, -24}, anchor::kCenter, 911000},
}};
constexpr Point kDockPalAt{-1507, 311};

int areaAt(const std::vector<int>& areas, int x, int y) {
    const int index = y * kListWidth + x;
    // x needs its own test: for x = -1, y = 1 the index would be 34, a real entry at the far end
    // of the column before, and the index test alone would let it through.
    if (x < 0 || x >= kListWidth || y < 0 || index >= std::ssize(areas)) return kOutside;
    return areas[static_cast<size_t>(index)];
}

// Where the middle of an area's bounding box lies.
std::optional<Point> middleOfArea(const std::vector<int>& areas, int area) {
    std::vector<int> xs;
    std::vector<int> ys;
    for (int i = 0; i < std::ssize(areas); ++i) {
        if (areas[static_cast<size_t>(i)] != area) continue;
        xs.push_back(i % kListWidth);
        ys.push_back(i / kListWidth);
    }
    // An area without cells ends here, because minmax must not be given an empty range.
    if (xs.empty()) return std::nullopt;
    const auto middle = [](const std::vector<int>& values) {
        const auto [low, high] = std::ranges::minmax(values);
        // Rounds towards the low side: cells 3 to 6 give 3 + 3 / 2 = 4.
        return low + (high - low) / 2;
    };
    return Tools::convertRowColumnPoint(middle(xs), middle(ys) + kFirstBorderColumn) + Point{60, 0};
}
}  // namespace

// Two closed areas share one edge, which the nearer of them draws.
std::string BuildingLayer::borderEdges(const std::vector<int>& areas, int index) {
    const int x = index % kListWidth;
    const int y = index / kListWidth;
    const int own = areaAt(areas, x, y);
    const auto edge = [](bool drawn) { return drawn ? '1' : '0'; };
    // The four flags stand for x + 1, y + 1, x - 1 and y - 1, in this order. With area 3 at x = 4
    // and area 5 at x = 5, the first cell sets its x + 1 flag because 5 differs from 3, while the
    // second leaves its x - 1 flag at 0 because 3 is above 0.
    return {edge(areaAt(areas, x + 1, y) != own), edge(areaAt(areas, x, y + 1) != own),
            edge(areaAt(areas, x - 1, y) <= 0), edge(areaAt(areas, x, y - 1) <= 0)};
}

void BuildingLayer::addBorder(const std::vector<int>& areas) {
    auto& pieces = MapDataManager::getInstance()->borderNodes;
    // The server pushes the same list again and again; pieces made from it stay, as fresh ones would be, unlit.
    if (showsBorder(areas)) {
        for (Node* piece : pieces) static_cast<KuoDiBorder*>(piece)->setFlash(false);
        return;
    }
    // The pieces at hand are drawn anew where they are: taking hundreds off the layer one by one is slow.
    std::erase_if(pieces, [this](const Ref<Node>& piece) { return piece->getParent() != this; });
    borderShown_ = areas;
    size_t used = 0;
    const int count = static_cast<int>(areas.size());
    for (int i = 0; i < count; ++i) {
        const int area = areas[static_cast<size_t>(i)];
        // Entries of 0 get no piece, which is why showsBorder leaves them out when it compares the
        // counts.
        if (area == 0) continue;
        KuoDiBorder* piece = used < pieces.size() ? static_cast<KuoDiBorder*>(pieces[used].get()) : nullptr;
        if (!piece) {
            piece = KuoDiBorder::create();
            addChild(piece);
            pieces.emplace_back(piece);
        }
        ++used;
        // Entries nearer the start of the list are drawn in front: of 700, entry 0 gets 700 and
        // entry 699 gets 1.
        piece->setZOrder(count - i);
        piece->setXY(i % kListWidth, i / kListWidth + kFirstBorderColumn);
        piece->setCascadeOpacity(true);
        piece->setType2(borderEdges(areas, i));
        piece->areaId = area;
    }
    // When the new list needs fewer pieces, the rest must leave the layer before the vector lets
    // go of them; shrinking the vector alone would leave them on screen.
    for (size_t i = used; i < pieces.size(); ++i) pieces[i]->removeFromParent();
    pieces.resize(used);
}

// An equal list is not enough, because the pieces are kept in MapDataManager, outside this layer:
// their number must match the nonzero entries and each must still hang on this layer.
bool BuildingLayer::showsBorder(const std::vector<int>& areas) const {
    const auto& pieces = MapDataManager::getInstance()->borderNodes;
    return areas == borderShown_ && std::ssize(pieces) == std::ssize(areas) - std::ranges::count(areas, 0) &&
           std::ranges::all_of(pieces, [this](const Ref<Node>& piece) { return piece->getParent() == this; });
}

void BuildingLayer::openBorder(int area) {
    PlayerDataManager* player = PlayerDataManager::getInstance();
    // The middle is looked up first, since the area may be gone from the list after
    // player->openBorder.
    if (const auto middle = middleOfArea(player->borderList, area)) {
        add(MovieClip::create("tudiup"), *middle, depth::kAreaOpening)->play(MovieClip::kOnceAndRemove);
    }
    player->openBorder(area);
    addBorder(player->borderList);
}

// Switching on lights the pieces of one area and leaves the others as they are; switching off
// ignores the area and puts out every piece.
void BuildingLayer::setBorderFlash(int area, bool flashing) {
    for (Node* node : MapDataManager::getInstance()->borderNodes) {
        auto* piece = static_cast<KuoDiBorder*>(node);
        if (!flashing || piece->areaId == area) piece->setFlash(flashing);
    }
}

// The mark stands over the first building of its model; without one it still shows, where the layer begins.
Sprite* BuildingLayer::addMark(const char* pictureName, int modelId, float lift, bool* overBuilding) {
    Sprite* mark = add(Sprite::create(pictureName), {}, depth::kMark);
    const BuildingBase* building = MapDataManager::getInstance()->firstBuildingOf(modelId);
    if (building) mark->setPosition(building->getPosition() + Point{0, lift});
    if (overBuilding) *overBuilding = building != nullptr;
    return mark;
}

void BuildingLayer::viewActivitiesMark(bool shown) {
    if (!shown) {
        removeChild(activityMark_);
        activityMark_.reset();
    } else if (!activityMark_) {
        bool overBuilding = false;
        activityMark_ = addMark(kMarkPicture, ModelId::kEventBuilding, kActivityMarkLift, &overBuilding);
        if (!overBuilding) return;
        // moveBy starts from the mark's current place, so addMark must have set it first. The mark
        // then goes 20 points up and back down without drifting.
        const Action rise = act::moveBy(1, {0, 20});
        activityMark_->runAction(act::repeatForever(act::sequence(rise, rise.reverse())));
    }
}

void BuildingLayer::marketResourceIsSold(bool shown) {
    if (!shown) {
        removeChild(marketMark_);
        marketMark_.reset();
    } else if (!marketMark_) {
        // The level is looked at only when the mark is made, so a mark already up keeps its
        // picture when the level changes.
        const bool guided = PlayerDataManager::getInstance()->level == kMarketGuideLevel;
        marketMark_ = addMark(guided ? "90011.png" : kMarkPicture, ModelId::kMarket, kMarketMarkLift);
        marketMark_->runAction(act::repeatForever(act::sequence(act::scaleTo(0.7f, 2), act::scaleTo(0.7f, 1))));
    }
}

void BuildingLayer::setAchievementVisible(bool visible) {
    if (visible == achievementVisible_) return;
    achievementVisible_ = visible;
    // The light is made once, at the top edge of the board, and from then on only shown and played
    // or hidden and stopped.
    if (!achievementLight_) {
        const BuildingBase* board = MapDataManager::getInstance()->firstBuildingOf(ModelId::kAchievementBoard);
        if (!board) return;
        const Point at = board->getPosition() + Point{0, board->getBuildingRect().size.height};
        achievementLight_ = add(LightNode::create(), at, depth::kAchievementLight);
        achievementLight_->addChild(Sprite::create("ui_achievement.png"));
    }
    achievementLight_->setVisible(visible);
    visible ? achievementLight_->play() : achievementLight_->stop();
}

MovieClip* BuildingLayer::addDecorClip(const char* name, Point at, int zOrder) {
    MovieClip* clip = add(MovieClip::create(name), at, zOrder);
    clip->play(MovieClip::kLoop);
    return clip;
}

void BuildingLayer::initMapStyle() {
    // dockPal is set last and doubles as the sign that the scenery stands, so a second call adds
    // nothing.
    if (dockPal) return;
    const Point dockAt = Tools::convertRowColumnPoint(-6, 25) + Point{-10, 30};
    LayerManager::getInstance()->mapLayer->dockClips.emplace_back(addDecorClip("map_dock", dockAt, depth::kDock));
    for (const DockBrick& brick : kDockBricks) {
        const Point at = Tools::convertRowColumnPoint(brick.cell.row, brick.cell.column) + brick.shift;
        Sprite* sprite = add(Sprite::create("b60134.png"), at, brick.zOrder);
        sprite->setAnchorPoint(brick.anchor);
        sprite->setFlippedX(true);
        sprite->setTag(MapLayer::kDockBrickTag);
    }
    iceClip = addDecorClip("ice_small", Tools::convertRowColumnPoint(-16, 28) + Point{117, 330}, depth::kIce);
    dockPal = addDecorClip("dockPal", kDockPalAt, depth::kDockPal);
}
