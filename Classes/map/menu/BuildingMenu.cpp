// Which tools each object offers, and opening and closing.

#include "map/menu/BuildingMenu.h"

#include "component/Ui.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "garden/GardenItemCreateList.h"
#include "garden/SecretGardenLand.h"
#include "garden/SecretGardenSynthesisTree.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/actions/OperateDataController.h"
#include "map/animals/AnimalHouse.h"
#include "map/menu/ItemCreateList.h"
#include "map/menu/PX_Progress.h"
#include "map/objects/FruitTree.h"
#include "map/objects/Land.h"
#include "map/objects/SynthetiseBuliding.h"
#include "map/pets/PetHouse.h"
#include "map/touch/DragScaleLayer.h"

namespace {
constexpr int kStorable = 2;  // a row's "opt"
constexpr int kWidestStyle = 5;
constexpr Point kStoreButtonAt{35, 50};
constexpr Point kRotateButtonBesideStore{-30, -35};
// Used by setMenuPoint whichever style the move menu was opened in.
constexpr Point kMoveMenuOffset{120, 55};  // while dragged, the move menu keeps the narrow style's place

// This reference keeps the menu alive while it is closed and has no parent, so close can detach it
// and go on clearing its fields.
Ref<BuildingMenu>& instance() {
    static Ref<BuildingMenu> menu;
    return menu;
}

PlayerDataManager* player() { return PlayerDataManager::getInstance(); }
}  // namespace

BuildingMenu* BuildingMenu::getInstance() {
    if (!instance()) instance() = make<BuildingMenu>();
    return instance();
}

void BuildingMenu::cleanBuildingMenuInstance() {
    // Detached before the reference is dropped; otherwise the HUD would keep the old menu on
    // screen while getInstance makes a second one.
    if (instance()) instance()->removeFromParent();
    instance().reset();
}

BuildingMenu::~BuildingMenu() { logLine("BuildingMenu::~BuildingMenu"); }

bool BuildingMenu::init() {
    setName("buildingMenu");
    setAnchorPoint(anchor::kBottom);
    listen(events::kCloseBuildingMenuAndProgress, [this] { close(); });
    return true;
}

void BuildingMenu::showLand(Land* land) {
    const bool ripe = land->whetherCanHarvest();
    const int gate = ripe ? GuideOperationCode::HarvestMenu : GuideOperationCode::SowMenu;
    // The guide checks a different operation for a ripe plot than for an empty one. If it refuses,
    // a menu already open is closed too.
    if (!NewbieGuideController::getInstance()->newbieGUideLegalOperation(gate)) return close();
    begin(Type::Land, land);
    if (ripe) {
        addTool(MenuIcon::kSickle, ToolCode::kSickle, false);
    } else {
        addList(player()->nowCanPlantingSeeds());
    }
    show();
}

// Either tool may be missing: feed needs a feed item, and the basket needs a harvest and a config
// row to name the item.
void BuildingMenu::showAnimalHoustMenu(AnimalHouse* house, AnimalBase* animal) {
    begin(Type::AnimalHouse, house);
    if (house->feedItemId > 0) addTool(house->feedItemId, ToolCode::kFeed, true);
    if (house->isHarvest() && house->configModel) addTool(house->configModel->havItem, ToolCode::kBasket, false);
    show(0, animal);
}

void BuildingMenu::showSynthesisMenu(SynthetiseBuliding* building) {
    begin(Type::Production, building);
    addList(player()->playerCurrentLevelOpenNode(building->configModel));
    // The mine offers its list without a production strip.
    if (building->getModelId() != ModelId::kMine) strip_ = add(ItemCreateList::create(building), {}, 1);
    show();
}

void BuildingMenu::showFruitTreeMenu(FruitTree* tree) {
    begin(Type::FruitTree, tree);
    if (!tree->withered) {
        addTool(MenuIcon::kPickingHand, ToolCode::kPickFruit, true);
    } else if (tree->configModel) {
        // A withered tree without a config row still opens the menu, but with no tool in it.
        addTool(tree->configModel->removeId, ToolCode::kAxe, false);
        if (tree->mayAskHelp) addTool(ToolCode::kAskHelp, ToolCode::kAskHelp, false);
    }
    // Set after begin, whose close resets it to 0.
    selectedItemId = tree->getFruitId();
    show();
}

void BuildingMenu::showRemoveTreeMenu(BuildingBase* obstacle) {
    // Returns before begin, so a menu that is already open stays as it was.
    if (!obstacle->configModel) return;
    begin(Type::Obstacle, obstacle);
    selectedItemId = obstacle->configModel->removeId;
    addTool(selectedItemId, ToolCode::kNone, true);
    show();
}

void BuildingMenu::showGardenLand(SecretGardenLand* land) {
    begin(Type::GardenLand, land);
    addList(player()->nowCanPlantingGarden());
    show();
}

void BuildingMenu::showGardenSynthesis(SecretGardenSynthesisTree* tree) {
    begin(Type::GardenTree, tree);
    addList(player()->playerCurrentLevelOpenNode(tree->getBuildingConfigModel()));
    gardenStrip_ = add(GardenItemCreateList::create(tree), {}, 1);
    show(kWidestStyle);
}

void BuildingMenu::showPetHouseMenu(PetHouse* house) {
    begin(Type::PetHouse, house);
    const int food = house->getPetFeedItemIdModelId();
    // The food's item id serves as its tool code as well.
    addTool(food, food, true);
    addTool(ToolCode::kWhistle, ToolCode::kWhistle, false);
    show();
}

// Offers turning, and for storable buildings also storing; the second button moves the first aside
// and calls for the wider style 2.
void BuildingMenu::showRotationMenu(BuildingBase* building) {
    begin(Type::Move, building);
    const bool storable = building->configModel && building->configModel->opt == kStorable;
    const Point rotateAt = storable ? kRotateButtonBesideStore : Point{};
    rotateButton_ = ui::addButton(this, "ui_hd_2086.png", rotateAt, [this] { rotateButtonTouch(); });
    rotateButton_->setZOrder(10);
    if (storable) {
        ControlButton* store =
            ui::addButton(this, "button_retrieve.png", kStoreButtonAt, [this] { saveButtonCallFunction(); });
        store->setZOrder(11);
        store->setScale(0.86f);
    }
    show(storable ? 2 : 1);
    // Needs rotateButton_ to exist, so it comes after the buttons are made.
    enableRotation();
}

void BuildingMenu::enableRotation() {
    const bool allowed = MapDataManager::getInstance()->detectingWhetherCanRotation(object_);
    rotateButton_->setEnabled(allowed);
    rotateButton_->getBackground()->setPicture(allowed ? "ui_hd_2086.png" : "ui_hd_2089.png");
}

void BuildingMenu::setMenuPoint(BuildingBase* building) {
    // Calls for another building, or while a different menu is open, are ignored; enableRotation
    // relies on this, as only the move menu has a rotate button.
    if (menuType != Type::Move || building != object_) return;
    detectionBoundary(pointBeside(nullptr, kMoveMenuOffset));
    // Whether the building can turn may depend on where it now stands, so it is asked again after
    // each move.
    enableRotation();
}

void BuildingMenu::rotateButtonTouch() {
    if (!object_) return;
    CommonTools::playSoundEffect("button.mp3");
    object_->rotataion();
    object_->upDataBuildingState();
    // Checked once the state has been updated for the turned building. Where it may not stand, the
    // last recorded point is kept.
    if (object_->placementValid) object_->recordBuildingOldPoint();
    enableRotation();
}

void BuildingMenu::saveButtonCallFunction() {
    // A local copy, so the building's ids can still be read below should closeDrag close this menu
    // and clear object_.
    BuildingBase* building = object_;
    if (!building) return;
    CommonTools::playSoundEffect("button.mp3");
    building->closeDrag();
    // The menu goes when the server takes the building into storage.
    OperateDataController::getInstance()->playerSaveBuilding(building->getModelId(), building->getOnlyId());
}

void BuildingMenu::begin(Type type, BuildingBase* object) {
    // Must come first: it clears the previous menu's tools and lists, and would set the type back
    // to Closed.
    close();
    menuType = type;
    object_ = object;
}

void BuildingMenu::addTool(int itemId, int toolCode, bool withCount) {
    BuildingMenuElement* icon = add(BuildingMenuElement::create());
    icon->setMenuModelId(itemId, {.withCount = withCount});
    // The tag carries the tool code, which can differ from the item shown: the feed icon shows the
    // food but is tagged kFeed.
    icon->setTag(toolCode);
    icons_.push_back(icon);
    // Kept in step with icons_, so one index fits both lists.
    itemIds_.push_back(itemId);
}

void BuildingMenu::addList(const std::vector<const ConfigFileModel*>& rows) {
    // Collects the ids only; fillPage then works from itemIds_.
    for (const ConfigFileModel* row : rows) itemIds_.push_back(row->id);
    fillPage();
}

// A page turned to gives every entry but a plot's seeds its tip.
BuildingMenuElement::Look BuildingMenu::lookOfEntry(size_t index, bool turningPage) const {
    const ConfigFileModel* item = Tools::getItem(itemIds_[index]);
    // An item of level 12 is locked for a player of level 10, and a locked entry gets its tip in
    // any menu. An id without an item counts as not locked.
    const bool locked = item && item->level > player()->level;
    const bool isMine = object_ && object_->getModelId() == ModelId::kMine;
    const bool isRecipe = menuType == Type::Production || menuType == Type::GardenTree;
    const bool tips = turningPage ? menuType != Type::Land : isRecipe;
    return {.locked = locked, .withCount = menuType == Type::Land || isMine, .withTips = tips || locked};
}

// Called last by the show methods, when the tools are in place: first the style and point, then
// the tools' places, then the view and its touches.
void BuildingMenu::show(int style, const Node* animal) {
    initMenuPointAndStyle(style, animal);
    updataToolsPoint();
    buildingMenuView();
}

void BuildingMenu::buildingMenuView() {
    const NewbieGuideController* guide = NewbieGuideController::getInstance();
    // The progress display makes way for the menu, except in the two guide steps that deal with
    // it.
    if (!guide->isStep(GuideStep::QuickAnimal) && !guide->isStep(GuideStep::QuickAnimal2)) {
        PX_Progress::getInstance()->close();
    }
    // Without a HUD the menu is not attached, but the rest of the opening still runs.
    if (GameUILayer* hud = LayerManager::hud(); hud && !getParent()) hud->addChild(this);
    object_->playSelectEffect();
    // The move menu takes no touches of its own beyond its buttons, which leaves the finger free
    // to go on dragging the building.
    if (menuType != Type::Move) {
        TouchListener* listener = addTouchListener();
        listener->began = [this](const Touch& touch) { return onTouchBegan(touch); };
        listener->moved = [this](const Touch& touch) { onTouchMoved(touch); };
        listener->ended = [this](const Touch& touch) { onTouchEnded(touch); };
        listener->cancelled = [this](const Touch&) { close(); };
    }
    tellGuideOfOpening();
}

void BuildingMenu::close() {
    touchedElement.reset();
    // Told while menuType and object_ still describe the menu that is closing.
    tellGuideOfClosing();
    // The type changes before anything is torn down, so a second call, even one made during the
    // teardown, stops here.
    if (std::exchange(menuType, Type::Closed) == Type::Closed) return;
    icons_.clear();
    pageDots_.clear();
    removeTouchListeners();
    if (object_) object_->playNotSelectEffect();
    removeAllChildren();
    removeFromParent();

    // A tool that is put away in mid-drag must not hand its finger to the viewport.
    if (toolHeld) actionDone = true;
    // toolHeld is cleared only after the line above has read it. actionDone is left out here so
    // that it outlasts the close.
    menuOpen = toolHeld = lastResult = firstUse = overStrip_ = false;
    selectedItemId = 0;
    page_ = 0;
    itemIds_.clear();
    object_.reset();
    dragged_.reset();
    background_.reset();
    rotateButton_.reset();
    strip_.reset();
    gardenStrip_.reset();
    // The map slides only to bring the menu into view: closed, the menu leaves the map to the finger.
    if (mapShift_ != Point{}) {
        // The layer manager or its viewport may not exist at this point, and then there is no
        // slide to stop.
        if (const LayerManager* layers = LayerManager::existing(); layers && layers->dragScaleLayer)
            layers->dragScaleLayer->stopSlide();
    }
    mapShift_ = {};
}
