// Picking a tool up, dragging it over the map and letting it go.

#include "component/CommonTools.h"
#include "garden/GardenDataManager.h"
#include "garden/GardenItemCreateList.h"
#include "garden/SecretGardenLand.h"
#include "garden/SecretGardenSynthesisTree.h"
#include "map/actions/ActionHabits.h"
#include "map/actions/OperateDataController.h"
#include "map/animals/AnimalHouse.h"
#include "map/menu/BuildingMenu.h"
#include "map/menu/ItemCreateList.h"
#include "map/objects/FruitTree.h"
#include "map/objects/Land.h"
#include "map/pets/PetHouse.h"
#include "map/touch/BuildingTouchController.h"

using namespace farm_action;

namespace {
// Used twice, in the jump at pick-up and in each position while dragging, so that the picture
// stays above the finger and not under it.
constexpr float kLiftAboveFinger = 40;

// Pens are the ids from ModelId::kChickenCoop up to 10005, and 10008 by itself; 10006 and 10007 do
// not count.
constexpr int kLastPen = 10005, kSheepPen = 10008;
constexpr int kFirstObstacle = 60001, kLastObstacle = 60006;

OperateDataController* actions() { return OperateDataController::getInstance(); }

// Null both when the search finds nothing and when it finds an object of another type, so one test
// of the pointer covers both.
template <class T>
T* under(const Touch& touch) {
    return dynamic_cast<T*>(BuildingTouchController::seekTouchBuildingNoTarget(touch, false));
}
}  // namespace

// True claims the touch for the menu. The first icon hit in page order wins; a press beside all of
// them closes the menu and leaves the touch to others.
bool BuildingMenu::onTouchBegan(const Touch& touch) {
    firstUse = true;
    for (size_t i = 0; i < icons_.size(); ++i) {
        if (!icons_[i]->isHit(touch)) continue;
        if (icons_[i]->isLocked()) return true;  // taken, so that its tip shows, but nothing is picked
        pickUp(i);
        return true;
    }
    close();
    return false;
}

// Sets the state that the moves and the release read: dragged_ for the icon, selectedItemId for
// what it stands for. updataToolsPoint undoes it.
void BuildingMenu::pickUp(size_t index) {
    BuildingMenuElement* icon = icons_[index];
    dragged_ = touchedElement = icon;
    toolHeld = true;
    lastResult = false;
    selectedItemId = icon->getItemId();

    // A running action, such as the guide's blinking, would go on changing the icon during the
    // drag. Stopped halfway it may leave a tint, hence the white.
    icon->stopAllActions();
    icon->setColor(colors::kWhite);
    // The first step is relative and the second absolute, so the icon settles at 1.3 whatever its
    // scale was before.
    icon->runAction(act::sequence(act::scaleBy(0.05f, 1.4f), act::scaleTo(0.05f, 1.3f)));
    icon->runAction(act::moveBy(0.05f, {0, kLiftAboveFinger}));
    playSound(icon->getTag() == ToolCode::kSickle ? "liandao.mp3" : "menu_ingame_pause_open.mp3");
}

void BuildingMenu::onTouchMoved(const Touch& touch) {
    // Both are weak and can go empty in the middle of a drag. The apply methods below count on
    // this test and use them unchecked.
    if (!dragged_ || !object_) return;
    if (strip_ && !guideAllows(GuideOperationCode::DragRecipe)) return;
    dragged_->setArrowVisible(false);
    const Size icon = dragged_->getPictureSize();
    // Taking off the menu's position gives the touch in the menu's coordinates. An 80 by 60
    // picture gets its centre 40 to the right of the finger and 70 above it.
    dragged_->setPosition(touch.location - getPosition() + Point{icon.width / 2, kLiftAboveFinger + icon.height / 2});
    // With a strip, moving only previews the recipe; the order is placed when the finger lifts.
    if (strip()) return applyToProduction(touch);
    applyTool(touch);
}

bool BuildingMenu::isPen(const AnimalHouse& house) {
    const int model = house.getModelId();
    return house.getRowType() == ShopType::kFarm &&
           ((model >= ModelId::kChickenCoop && model <= kLastPen) || model == kSheepPen);
}

// Needs a living object_. Besides the id range, the tool must be the very one that the obstacle's
// config row names in removeId.
bool BuildingMenu::isOwnClearable(const Touch& touch) const {
    const int model = object_->getModelId();
    return under<BuildingBase>(touch) == object_ && model >= kFirstObstacle && model <= kLastObstacle &&
           object_->configModel && object_->configModel->removeId == selectedItemId;
}

bool BuildingMenu::isOverOwnObject(const Touch& touch) const {
    if (!object_) return false;
    // The garden's tree is looked up through the garden's own manager; the other objects come from
    // the map's search.
    if (menuType == Type::GardenTree) {
        return GardenDataManager::getInstance()->getTouchGardenSynthesisBuilding(touch) == object_.get();
    }
    return under<BuildingBase>(touch) == object_;
}

// Runs on every move, so one drag can work on several objects in turn.
void BuildingMenu::applyTool(const Touch& touch) {
    switch (menuType) {
        case Type::Land: return applyToLand(touch);
        case Type::Production: return applyToMine(touch);
        case Type::FruitTree: return applyToTrees(touch);
        case Type::GardenLand: return applyToGardenLand(touch);
        case Type::PetHouse: return whistle(touch);
        case Type::AnimalHouse:
            // Any pen under the finger takes the tool, not just the one that the menu was opened
            // for.
            if (auto* house = under<AnimalHouse>(touch); house && isPen(*house)) {
                lastResult = actions()->operateUseAnimalHandl(house, dragged_->getTag(), selectedItemId, touch);
            }
            return;
        case Type::Obstacle:
            if (isOwnClearable(touch)) actions()->operateRemoveBuilding(object_->getOnlyId(), selectedItemId);
            return;
        default: return;
    }
}

// The menu's own plot comes first; only after it does the tool work on every plot that it passes.
void BuildingMenu::applyToLand(const Touch& touch) {
    Land* land = under<Land>(touch);
    auto* own = static_cast<Land*>(object_.get());
    const int tool = dragged_->getTag();
    // With the sickle the own plot waits while it is ripe, with any other tool while it can be
    // sown. Opened on a ripe plot, the sickle passes over ripe neighbours without effect until the
    // own plot is cut.
    const bool ownWaits = tool == ToolCode::kSickle ? own->whetherCanHarvest() : own->whetherCanSow();
    if (ownWaits) land = isOverOwnObject(touch) ? own : nullptr;
    if (!land) return;

    lastResult = actions()->operateLandHandler(land, tool, selectedItemId, firstUse);
    if (!lastResult) return;
    // Only the first plot that succeeds in a touch is passed true; onTouchBegan sets the flag
    // again.
    firstUse = false;
    // Leaves just the dragged tool in view. releaseOverLand later takes the hidden background as
    // the sign that the tool has worked.
    for (Node* child : getChildren()) child->setVisible(child == dragged_);
}

// Each move takes the dragged recipe off the strip, and puts it back while the finger is over the strip or its object.
void BuildingMenu::applyToProduction(const Touch& touch) {
    // Taken off before the tests, so that repeated moves cannot pile up copies of the recipe.
    strip()->removeTempItem();
    // Remembered for the release: if the finger was over the strip and yet no temporary item is
    // there, orderDroppedRecipe takes the queue as full.
    overStrip_ = isOverOwnObject(touch) || strip()->touchThis(touch);
    if (overStrip_) strip()->addTempItem(selectedItemId);
}

// Reached by a Production menu without a strip; onTouchMoved sends one with a strip to
// applyToProduction.
void BuildingMenu::applyToMine(const Touch& touch) {
    if (isOverOwnObject(touch)) actions()->operateTouchMine(selectedItemId, object_->getOnlyId());
}

// Every tree of the menu tree's kind under the finger takes the tool.
void BuildingMenu::applyToTrees(const Touch& touch) {
    const int tool = dragged_->getTag();
    for (BuildingBase* building : BuildingTouchController::seekTouchBuildingVector(touch)) {
        auto* tree = dynamic_cast<FruitTree*>(building);
        // The weak pointers are tested in each round, as using the tool on one tree may end the
        // menu or its object before the next.
        if (!tree || !dragged_ || !object_ || tree->getModelId() != object_->getModelId()) continue;
        lastResult = actions()->operateFruit(tree, tool, selectedItemId, touch);
    }
}

void BuildingMenu::applyToGardenLand(const Touch& touch) {
    GardenDataManager* garden = GardenDataManager::getInstance();
    SecretGardenLand* land = garden->getGardenLandTouch(touch);
    // object_ is set here, so a null land differs from it and returns before land is used.
    if (land != object_.get() || land->getUseState() != SecretGardenLand::Idle ||
        land->getState() != SecretGardenLand::Open) {
        return;
    }
    const int seedId = selectedItemId;
    if (garden->getStorHouseFlowerNum(seedId) < 1) {
        return offerMissing(ShortageKind::SowFlower, land->getId(), seedId, {seedId, 1});
    }
    land->cropLandFlower(seedId);
    server()->sendCropGardenLand(seedId, land->getId());
    garden->useStorHouseFlower(seedId, 1);
    // One drag sows one garden plot: the menu closes after the first.
    close();
}

void BuildingMenu::whistle(const Touch& touch) {
    if (dragged_->getTag() != ToolCode::kWhistle || !isOverOwnObject(touch)) return;
    playSound("whistle.mp3");
    static_cast<PetHouse*>(object_.get())->callAllPetGoHome();
    close();
}

// A press on a locked icon picks nothing: let go, it closes the menu like a press beside the icons.
void BuildingMenu::onTouchEnded(const Touch& touch) {
    touchedElement.reset();
    const bool picked = dragged_ != nullptr;
    // Comes before the switch, whose branches reset dragged_ or close the menu.
    if (picked) orderDroppedRecipe();
    BuildingBase* object = object_;
    if (!object) return close();

    switch (menuType) {
        case Type::Land: return releaseOverLand(touch, picked);
        // After a recipe is dropped its icon returns to its slot, and the menu stays open for the
        // next one.
        case Type::Production: return picked ? updataToolsPoint() : close();
        case Type::GardenLand:
        case Type::GardenTree: return updataToolsPoint();
        case Type::AnimalHouse: return showAnimalHoustMenu(static_cast<AnimalHouse*>(object));
        case Type::PetHouse: return releaseOverPetHouse(touch);
        default: return close();
    }
}

bool BuildingMenu::orderDroppedRecipe() {
    // A recipe let go over the garden's full queue still goes to the controller, which tells that it is full.
    if (gardenStrip_ && std::exchange(overStrip_, false) && !gardenStrip_->hasTempItem()) {
        return gardenStrip_->commitToFullQueue();
    }
    if (!strip() || !strip()->hasTempItem()) return false;
    // Kept in a local, so that the guide is told of the right recipe whatever the order does to
    // the menu's selection.
    const int itemId = selectedItemId;
    // The preview leaves the strip first, so it is not in the queue beside the real order.
    strip()->removeTempItem();
    if (gardenStrip_) return gardenStrip_->synthetiseItem();
    if (!strip_->synthetiseItem()) return false;
    tellGuideOfOrder(itemId);
    return true;
}

void BuildingMenu::releaseOverLand(const Touch& touch, bool picked) {
    // A visible background means that the tool was picked but worked on no plot, so it goes back
    // to its slot.
    if (picked && background_->isVisible()) return updataToolsPoint();
    const Land* land = under<Land>(touch);
    close();
    // Only a plot that is neither empty nor ripe has progress to show, for example one sown in
    // this same drag.
    if (!land || land->whetherCanSow() || land->whetherCanHarvest()) return;
    popup()->showProgress(popup()->convertProgressData(land));
    popup()->detectionBoundary();
}

void BuildingMenu::releaseOverPetHouse(const Touch& touch) {
    // Held in a local because feeding can close the menu, and the last line still needs the house.
    auto* house = static_cast<PetHouse*>(object_.get());
    const bool feeds = dragged_ && dragged_->getTag() != ToolCode::kWhistle && isOverOwnObject(touch);
    // When the food is short, the offer of it closes the menu again as it opens.
    if (feeds) actions()->operateFeedPet(house, selectedItemId);
    showPetHouseMenu(house);
}
