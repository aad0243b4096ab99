// The brand figure, the visitors, the errand cloud and the guide's arrow.

#include "component/MovieClip.h"
#include "data/FeatureLevels.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/cloud/SmallCloud.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/MapDepth.h"
#include "map/layers/MapLayer.h"
#include "map/mascot/MascotModel.h"
#include "map/objects/Decoration.h"
#include "map/touch/DragScaleLayer.h"
#include "map/transport/Balloon.h"
#include "map/transport/Ship.h"
#include "map/visitors/Visitor.h"

namespace {
constexpr GridCell kFirstMascotCell{5, 25};
constexpr int kMascotWorksFromLevel = 10;
constexpr size_t kMaxVisitors = 2;
constexpr int kGuideFriendLook = 1;
constexpr int kGuideFriendId = -1;
constexpr float kArrowAboveShip = 200;

// Sorts a cell for the dragged figure. Rows before the shore are answered first, as Water. The
// shore row borrows row 0 for the bounds test, so there only the column decides. A map value of 0
// is Free; an occupied cell is still a target if a toy stands on it, otherwise Taken.
MascotModel::DropState dropStateAt(GridCell cell) {
    using enum MascotModel::DropState;
    if (cell.row < MapLayer::kShoreRow) return Water;
    if (!grid::contains(cell.row == MapLayer::kShoreRow ? 0 : cell.row, cell.column)) return Taken;
    if (MapDataManager::getInstance()->getMapValue(cell.row, cell.column) == 0) return Free;
    return Decoration::toyAt(cell) ? SpecialDecoration : Taken;
}
}  // namespace

void BuildingLayer::initViewMascot() {
    // Clears an earlier figure and its listener first, so a repeated call leaves one of each.
    removeViewMascot();
    const PlayerDataManager* player = PlayerDataManager::getInstance();
    const GridCell cell =
        player->level > 1 ? GridCell{player->mascotModelRow, player->mascotModelCol} : kFirstMascotCell;
    mascot = add(MascotModel::create());
    mascot->setMascotModelPoint(cell.row, cell.column);
    listen(events::kMascotOpenRewardBox, [this] { mascotModelOpenRewardBoxHandler(); });
}

void BuildingLayer::removeViewMascot() {
    removeChild(mascot);
    mascot.reset();
    stopListening(events::kMascotOpenRewardBox);
}

// True means the touch hit the figure, even if nothing was set off: with act false, or while it is
// being dragged, touchMascot isn't called.
bool BuildingLayer::detectionTouchMascot(const Touch& touch, bool act) {
    if (!mascot || !mascot->detectionTouchElements(touch)) return false;
    if (act && !mascot->isDragMode()) mascot->touchMascot();
    return true;
}

bool BuildingLayer::changeMascotModeDragAndDrog(bool dragging) {
    if (!mascot || mascot->isDragMode() == dragging) return false;
    // Forgets where the finger held the figure, so the next drag measures its grip anew instead of
    // jumping by the old one.
    mascotGrip_.reset();
    mascot->setDragAndDrogState(dragging);
    return true;
}

bool BuildingLayer::mascotExecutionStateAction(int state, Point target) {
    if (!mascot || PlayerDataManager::getInstance()->level < kMascotWorksFromLevel) return false;
    const int current = mascot->getMascotCurrentStateAction();
    // Refuses a repeat of the current action, and lets nothing break off the opening of a reward
    // box.
    if (current == state || current == MascotAction::kOpenRewardBox) return false;
    mascot->mascotExectionState(state, target);
    return true;
}

bool BuildingLayer::detectionMascotTcouhMove(const Touch& touch) {
    if (!mascot || !mascot->isDragMode()) return false;
    const Point point = convertToNodeSpace(touch.location);
    const GridCell cell = Tools::convertBuildingPointRowColumn(point);
    logLine("mascot drag row = %d, column = %d", cell.row, cell.column);
    // Judged by the cell under the finger, not the figure's own position. Only Taken turns the
    // figure grey; over water it keeps its colour.
    mascot->dropState = dropStateAt(cell);
    mascot->setColor(mascot->dropState == MascotModel::DropState::Taken ? colors::kGrey : colors::kWhite);

    // The grip is measured on the first move and held for the drag. With the finger at (300, 200)
    // and the figure at (290, 170) it is (10, 30), so a finger at (350, 200) puts the figure at
    // (340, 170).
    if (!mascotGrip_) mascotGrip_ = mascot->dragOffset = point - mascot->getPosition();
    mascot->setPosition(point - *mascotGrip_);
    return true;
}

void BuildingLayer::addVisitor(int model, int elementId, bool walksIn) {
    logLine("chu xian le fangke ji ci??");
    NewbieGuideController* guide = NewbieGuideController::getInstance();
    // Comes before the limit below, so the guide is told even if this visitor is then turned away.
    if (PlayerDataManager::getInstance()->level == FeatureLevel::kVisitors && guide->isInited) {
        guide->newbieGuideGuestFiends();
    }

    MapDataManager* map = MapDataManager::getInstance();
    if (map->visitorList.size() >= kMaxVisitors) return;
    // A lone visitor needs no sorting. The update is scheduled when a second one comes, and the
    // flag keeps later arrivals from scheduling it again.
    if (!map->visitorList.empty() && !std::exchange(sortsVisitors_, true)) scheduleUpdate();

    Visitor* visitor = Visitor::createVisitor(model, elementId);
    if (!visitor) return;
    if (guide->isStep(GuideStep::Visitor) && guide->getUserData(GuideStep::Visitor) == 0) {
        // The guide's starting point has to be set before intoMainScene sends the visitor walking.
        visitor->useNewbieGuideInitPoint();
    }
    addChild(visitor, depth::kVisitor);
    map->addVisitorData(visitor);
    if (walksIn) visitor->intoMainScene();
}

void BuildingLayer::update(float) { sortVisitors(); }

void BuildingLayer::sortVisitors() {
    // A copy is sorted, so the manager's own list keeps its order.
    auto visitors = MapDataManager::getInstance()->visitorList;
    // Higher on the screen is farther back: visitors at y 300 and y 120 get kVisitor and kVisitor
    // + 1. The stable sort keeps two at the same height from changing places between frames.
    std::ranges::stable_sort(visitors, std::greater{}, [](const auto& visitor) { return visitor->getPositionY(); });
    int zOrder = depth::kVisitor;
    for (Visitor* visitor : visitors) visitor->setZOrder(zOrder++);
}

void BuildingLayer::initTomSystemView() {
    if (smallCloud) return;
    smallCloud = SmallCloud::createSmallCloud();
    // Creates the clip and the bag before the cloud joins the layer, with the cloud's starting
    // clip name; the player's state is put on it by refresh.
    smallCloud->initSmallCloud();
    addChild(smallCloud, depth::kCloud);
}

bool BuildingLayer::detectionCloudTouch(const Touch& touch) {
    if (!smallCloud || !smallCloud->detectionTouchCloud(touch)) return false;
    // Asked only after a hit, so the guide isn't consulted for touches elsewhere. A refusal
    // returns false, as a miss does.
    if (!NewbieGuideController::getInstance()->newbieGUideLegalOperation(GuideOperationCode::TouchCloud)) return false;
    smallCloud->touchCloud();
    return true;
}

// Makes the arrow once, hidden; it appears when setNewbiwGuideArrowPoint gives it a place.
void BuildingLayer::viewNewbieGuideResourece() {
    if (guideArrow) return;
    guideArrow = add(Sprite::create("90011.png"), {}, depth::kGuideArrow);
    guideArrow->setAnchorPoint(anchor::kBottom);
    guideArrow->setVisible(false);
}

void BuildingLayer::setNewbiwGuideArrowPoint(Point point) {
    if (!guideArrow) return;
    // The old loop may be stopped halfway through a dip, and the new one moves and scales relative
    // to where it starts. Position and scale are therefore set again, or the arrow would shrink
    // and drift with each call.
    guideArrow->stopAllActions();
    guideArrow->setVisible(true);
    guideArrow->setPosition(point);
    guideArrow->setScale(1);
    const Action dip = act::spawn(act::moveBy(0.6f, {0, -10}), act::scaleBy(0.6f, 0.9f));
    // One round lasts 1.2 seconds: 0.6 down by 10 and to nine tenths of the size, then 0.6 back.
    guideArrow->runAction(act::repeatForever(act::sequence(dip, dip.reverse())));
}

void BuildingLayer::setNewbieGuideArrowVisible(bool visible) {
    if (guideArrow) guideArrow->setVisible(visible);
}

void BuildingLayer::setNewbieGuideArrowGotoBlloon() {
    if (balloon) setNewbiwGuideArrowPoint(balloon->getPosition() + Point{0, balloon->getContentSize().height / 2});
}

void BuildingLayer::newbieGuideArrowPointUseShipPoint() {
    // Does nothing outside the OrderForm step, so callers needn't check the step themselves.
    if (!ship || !NewbieGuideController::getInstance()->isStep(GuideStep::OrderForm)) return;
    setNewbiwGuideArrowPoint(ship->getPosition() + Point{0, kArrowAboveShip});
}

void BuildingLayer::newbieGuidePemra() {
    if (guideFriend) return;
    if (GameUILayer* hud = LayerManager::hud()) hud->setDisplay(false);
    // Created here and not through addVisitor, so this friend is missing from visitorList: it
    // neither counts toward the limit of two nor takes part in the depth sorting.
    guideFriend = Visitor::createVisitor(kGuideFriendLook, kGuideFriendId);
    addChild(guideFriend, depth::kVisitor);
    guideFriend->useNewbieGuideInitPoint();
    guideFriend->openNewbieGuideFriendType();
    // Set before intoMainScene, so the friend already has the flag when its entrance begins; the
    // camera is given its target last.
    guideFriend->waitForCamera = true;
    guideFriend->intoMainScene();
    LayerManager::getInstance()->dragScaleLayer->registerCameraTrackingNode(guideFriend);
}
