/*
 * Builds the garden scene in two stages. Plots and trees are added from the data passed in and
 * registered with the data manager; socketReceiveOverInit then adds ground, buildings and touch
 * handling and ends the loading screen. A finished tap goes to gardenTouchHandler, and plots are
 * found by turning the touch into a row and column of their grid. The album hint follows the
 * claims waiting in the bee list.
 */
#include "garden/SecretGardenMapLayer.h"

#include "app/LoadingScreen.h"
#include "component/MovieClip.h"
#include "component/Ui.h"
#include "data/ConfigFileManager.h"
#include "garden/GardenDataManager.h"
#include "garden/SecretGardenLand.h"
#include "garden/SecretGardenSynthesisTree.h"
#include "hud/guide/NewbieGuideController.h"

namespace {

constexpr int kTileCount = 40;
constexpr int kTilesPerRow = 8;
constexpr float kGroundTop = 256;
constexpr Point kPlotsAt{970, -580};
constexpr Point kGateAt{540, -354};
constexpr Point kFlowerStoreAt{1150, -310};
constexpr Point kAlbumAt{1150, -600};
constexpr Point kHintAt{35, -13};
constexpr Point kTreeAt{1380, -470};
constexpr int kFlowerStoreZ = 2;
constexpr int kPlotsZ = 9;
constexpr int kTreeZ = 20;
constexpr int kArrowZ = 10000320;
constexpr int kTouchPriority = 9;

}  // namespace

SecretGardenMapLayer::~SecretGardenMapLayer() { logLine("SecretGardenMapLayer::~SecretGardenMapLayer"); }

bool SecretGardenMapLayer::init() {
    // The plots' parent must exist before the first call of initGardenLand, so it is made here and
    // not with the buildings.
    plots_ = add(Node::create(), kPlotsAt, kPlotsZ);
    return true;
}

void SecretGardenMapLayer::initGardenLand(int landId, int state, int time, int beeModelId, const BeeInfo& bee) {
    GardenDataManager& data = *GardenDataManager::getInstance();
    const int n = data.getGardenLandNum();
    // The beds stand three by four; a list may name a bed again, or more than the garden has room for.
    constexpr int kBeds = 12;
    if (data.getGardenLand(landId) || n >= kBeds) return;
    auto* land = construct<SecretGardenLand>();
    land->initGardenLand(landId, state, time, beeModelId);
    // Plots fill the grid in order of arrival, from the highest row and column down: n = 0 gives
    // row 3, column 4; n = 1 gives row 2, column 4; n = 3 gives row 3, column 3; and n = 11 gives
    // row 1, column 1.
    land->initGardenLandPoint(3 - n % 3, 4 - n / 3);
    land->setCropBeeInfo(bee);
    land->setName(format("gardenLand%d", landId));
    plots_->addChild(land);
    // Saving raises the plot count, which gives the next plot its place.
    data.saveGardenLand(landId, land);
}

void SecretGardenMapLayer::initGardenSynthesis(int modelId, int slots, int endTime, const std::vector<int>& items) {
    GardenDataManager& data = *GardenDataManager::getInstance();
    if (!ConfigFileManager::getInstance()->getFileMode(modelId)) return;             // no such building
    if (SecretGardenSynthesisTree* old = data.getGardenSynthesisBuildng(modelId)) {  // a list that comes again
        old->removeIcons();
        removeChild(old);
    }
    auto* tree = construct<SecretGardenSynthesisTree>();
    tree->initGardenBuilding(modelId, slots, endTime, items);
    tree->init();
    addChild(tree, kTreeZ);
    if (modelId == ModelId::kGardenTree) {
        tree->setPosition(kTreeAt);
        // The guide is checked only once the tree has been added and placed.
        NewbieGuideController::getInstance()->newbieGuideDetectionStep();
    }
    tree->openTime(endTime);
    data.saveGardenSynthesis(modelId, tree);
}

void SecretGardenMapLayer::socketReceiveOverInit() {
    // The gate doubles as the mark that the garden is already built, so a second call adds
    // nothing.
    if (gate_) return;
    if (Texture* atlas = textures().find("secretGarden.png")) atlas->setSmooth(false);
    addGround();
    addBuildings();
    // Has to follow addBuildings, because without the hint clip it returns at once.
    starMcDisplay();
    listenForTaps();
    LoadingScreen::getInstance()->endSecretGarden();
}

void SecretGardenMapLayer::addGround() {
    for (int i = 0; i < kTileCount; ++i) {
        Sprite* tile = add(Sprite::create(format("garden_%d.jpg", i)));
        const Size size = tile->getContentSize();
        tile->setAnchorPoint(anchor::kTopLeft);
        // Integer division gives the tile row: tile 10 stands in column 2 of row 1, one tile
        // height below the top.
        tile->setPosition(i % kTilesPerRow * size.width, kGroundTop - i / kTilesPerRow * size.height);
    }
}

void SecretGardenMapLayer::addBuildings() {
    gate_ = add(MovieClip::create("31003_0"), kGateAt);
    gate_->setScaleX(-1);
    flowerStore_ = add(Sprite::create("b31015.png"), kFlowerStoreAt, kFlowerStoreZ);
    flowerStore_->setAnchorPoint(anchor::kBottom);
    albumButton_ = ui::addPicture(this, "ui_ikona_close.png", kAlbumAt);
    hint_ = ui::addClip(albumButton_, "hint", kHintAt);
    hint_->setScale(0.8f);
}

void SecretGardenMapLayer::listenForTaps() {
    TouchListener* listener = engine::addTouchListener(*this, kTouchPriority);
    // Accepts one touch at a time; a second finger is refused until the first ends or is
    // cancelled. isRunning is tested first, so a stopped layer does not set the flag.
    listener->began = [this](const Touch&) { return isRunning() && !std::exchange(touching_, true); };
    listener->cancelled = [this](const Touch&) { touching_ = false; };
    listener->ended = [this](const Touch& touch) {
        touching_ = false;
        gardenTouchHandler(touch);
    };
}

// Halving x turns the slanted grid's axes into the sum and the difference of y and x, with cells
// 60 wide. A point at (60, 123) gives x = 30 and y = 90, so the sum 120 means row 3 and the
// difference 60 means column 2.
SecretGardenMapLayer::Cell SecretGardenMapLayer::getTouchGardenRowColumn(const Touch& touch) const {
    const Point at = plots_->convertToNodeSpace(touch.location);
    const float x = at.x / 2;
    const float y = at.y - 33;
    // Casting truncates towards zero, so a difference of -40 would otherwise land in column 1.
    // Below -5 it becomes column 0, which no plot has; the last 5 units still count as column 1.
    return {static_cast<int>((y + x) / 60) + 1, y - x < -5 ? 0 : static_cast<int>((y - x) / 60) + 1};
}

void SecretGardenMapLayer::setNewbiwGuideArrowPoint(Point point, bool relativeToPlots) {
    hideGuideArrow();
    // The arrow is a child of this layer, so a point given relative to the plots is shifted by
    // their position.
    arrow_ = add(Sprite::create("90011.png"), relativeToPlots ? point + kPlotsAt : point, kArrowZ);
    arrow_->setAnchorPoint(anchor::kBottom);
    const Action dip = act::spawn(act::moveBy(0.6f, {0, -10}), act::scaleBy(0.6f, 0.9f));
    arrow_->runAction(act::repeatForever(act::sequence(dip, dip.reverse())));
}

void SecretGardenMapLayer::hideGuideArrow() { removeChild(std::exchange(arrow_, nullptr)); }

void SecretGardenMapLayer::starMcDisplay() {
    // Calls may come before the buildings stand, when there is no hint to show.
    if (!hint_) return;
    const bool waiting = std::ranges::any_of(GardenDataManager::getInstance()->beeList, [](const BeeInfo& bee) {
        return bee.mayClaim(BeeInfo::Bronze) || bee.mayClaim(BeeInfo::Silver) || bee.mayClaim(BeeInfo::Gold);
    });
    hint_->setVisible(waiting);
    waiting ? hint_->play(MovieClip::kLoop) : hint_->stop();
}

Point SecretGardenMapLayer::getTujianPoint() const { return convertToWorldSpace(kAlbumAt); }
