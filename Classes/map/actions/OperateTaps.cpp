// What a tap on the map opens or starts.

#include "component/PanelManager.h"
#include "data/ConfigFileManager.h"
#include "data/OperationValidate.h"
#include "hud/panels/OpenBlloonPanel.h"
#include "hud/shop/ShopPanel.h"
#include "map/actions/ActionHabits.h"
#include "map/actions/OperateDataController.h"
#include "map/animals/AnimalHouse.h"
#include "map/mascot/MascotModel.h"
#include "map/objects/Decoration.h"
#include "map/objects/DisorderBuilding.h"
#include "map/objects/FruitTree.h"
#include "map/objects/Land.h"
#include "map/objects/SynthetiseBuliding.h"
#include "map/pets/PetHouse.h"
#include "map/transport/Balloon.h"
#include "social/achievements/ChengJiuPanel.h"
#include "social/gacha/NiuDanPanel.h"
#include "social/mail/MailPanel.h"
#include "social/wheel/ZhuanZhuanLePanel.h"

using namespace farm_action;
using Life = SynthetiseBuliding::Life;

namespace {
// Decides what a tap on the map leads to: a panel, a menu, a progress popup or a direct reward.
// operateTouchHandler first offers the tap to ship, mascot, garden gate and balloon, then sorts
// the building by model id and, failing that, by class. Most ways differ between the player's own
// farm and a friend's, and many ask the guide for permission before they act. Buildings that must
// be constructed first share one life cycle, whose state picks between offer, progress, gift box
// and use.
constexpr char kTapSound[] = "tap_building.mp3";
constexpr char kConstructionSound[] = "construction_site_newer_02.mp3";
constexpr int kClearingFromLevel = 4;
constexpr int kSilentAnimalHouse = 10008;

// The level serves only the text of the tip; whether a system is open is decided by the player's
// openSys flags.
struct System {
    int level;
    const char* nameKey;
};
constexpr System kAchievements{6, "achievement"};
constexpr System kSpinWheel{10, "araccoonaroundmusic"};
constexpr System kGacha{15, "torsionEgg"};
constexpr System kBalloon{17, "balloonName"};
constexpr System kMine{24, "mineName"};
constexpr System kGarden{27, "secretGarden"};

// onEveryFarm lets the panel open on a friend's farm too; the others answer only at home.
struct PanelBuilding {
    int modelId;
    PanelEnum panel;
    bool onEveryFarm;
};
// A model listed here is handled by operateTouchHandler alone and does not reach tapOwnBuilding,
// so a new row overrides any special case there.
constexpr PanelBuilding kPanelBuildings[] = {
    {ModelId::kBarn, PanelEnum::Barn, false},           {ModelId::kWarehouse, PanelEnum::Warehouse, false},
    {ModelId::kOrderBoard, PanelEnum::Orders, false},   {ModelId::kRankingBoard, PanelEnum::Rankings, true},
    {ModelId::kAdvertBoard, PanelEnum::Adverts, true},  {ModelId::kMarket, PanelEnum::Market, true},
    {ModelId::kEventBuilding, PanelEnum::Events, true},
};

void openPanel(PanelEnum panel) { PanelManager::getInstance()->openPanelbyEnum(panel); }

bool knock(int modelId) {
    // The sound plays even when the guide then refuses the tap; the order board stays silent.
    if (modelId != ModelId::kOrderBoard) playSound(kTapSound);
    return guideAllows(modelId);
}

void tellNotOpen(const System& system) {
    if (GameUILayer* hud = LayerManager::hud()) {
        hud->playLabelTips(
            format(CommonTools::getText("systenm_Open_Tips"), system.level, CommonTools::getText(system.nameKey)));
    }
}

// A building whose panel belongs to a system that opens with the level; `offered` is the server's switch for it.
template <class SystemPanel>
void tapSystemBuilding(int modelId, bool open, const System& system, bool offered = true) {
    if (!knock(modelId)) return;
    // An open system shows its panel even if the server no longer offers it. A closed one names
    // its level only while it is offered, and otherwise the tap has no visible answer.
    if (open) return SystemPanel::create()->openPanel();
    if (offered) tellNotOpen(system);
}

void showConstruction(SynthetiseBuliding* building) {
    playSound(kConstructionSound);
    popup()->showProgress(popup()->convertBuildingData(building));
    popup()->detectionBoundary();
}

double secondsToBalloon() { return Tools::getSystemTimeDifference(player()->fireBalloon.arriveTime); }

void openBalloonPanel(bool own, bool landed) {
    // At home there is a panel for either case, the landed balloon or the wait for it.
    if (own) return openPanel(landed ? PanelEnum::FireBalloon : PanelEnum::WaitFireBalloon);
    if (!landed) return;
    // A box may be empty, which counts as not asking for help. On a friend's farm one asking box
    // is enough to open the panel.
    const auto asksHelp = [](const std::optional<BoxInfo>& box) { return box && box->helpAsked; };
    if (std::ranges::any_of(player()->fireBalloon.boxes, asksHelp)) return openPanel(PanelEnum::FireBalloon);
    GameUILayer::showTip("balloonFriednHomeNotOpen");
}

void tapObstacle(BuildingBase* obstacle) {
    // The guide is asked before the level, so during a guided step a refused obstacle gives no tip
    // about the level.
    if (!guide()->newbieGUideLegalOperationCanShu(obstacle->getModelId(), obstacle)) return;
    if (player()->level < kClearingFromLevel) return GameUILayer::showTip("4LvOpenCleanUpDisorder");
    // An obstacle already marked as removed gets no second menu.
    if (!obstacle->removed) menu()->showRemoveTreeMenu(obstacle);
}

void tapDecoration(Decoration* decoration, const Touch& touch) {
    decoration->playSelectEffect();
    // Until the animation has reached this frame a tap only plays the select effect; from then on
    // the mascot is sent to the tapped cell.
    if (decoration->getMoveClipStatFrame() < Decoration::kPlayedWith) return;
    const GridCell cell = Tools::getTouchRowColumn(touch);
    // Comes before the mascot is used on the next line.
    objects()->initViewMascot();
    objects()->mascot->setMascotModelPoint(cell.row, cell.column);
    decoration->stopDemocrationAction();
}

void openAnimalShopAt(int modelId) {
    if (GameUILayer* hud = LayerManager::hud()) hud->shopOpenAt(ShopTab::Animals, modelId);
}

int petsAllowed(int petId) {
    int allowed = 0;
    for (const ConfigFileModel* row : ConfigFileManager::getInstance()->getConfigDate(TableName::kAnimals)) {
        // The limit grows with the level, and the highest row already reached counts: with rows of
        // level 1 for 2 pets and level 5 for 4, a player of level 3 may have 2. Without a matching
        // row the result is 0.
        if (row->id == petId && row->level <= player()->level) allowed = std::max(allowed, row->maxNum);
    }
    return allowed;
}
}  // namespace

void OperateDataController::operateTouchHandler(BuildingBase* building, const Touch& touch) {
    // These objects are tested by the touch itself, not by the building found under it, so they
    // must come first.
    if (tapSpecialObject(touch)) return;
    // A tap on empty ground closes whatever menu is open.
    if (!building) return closeMenus();

    const bool own = OperationValidate::validataNowSceneMe();
    auto* production = dynamic_cast<SynthetiseBuliding*>(building);
    if (own && production) {
        production->nowEstablishTouch();
        // On the player's own farm a site under construction shows its progress whatever its
        // model, so the later branches need not deal with that state.
        if (production->getBuildingNowType() == Life::UnderConstruction) return showConstruction(production);
    }

    const int model = building->getModelId();
    const auto row = std::ranges::find(kPanelBuildings, model, &PanelBuilding::modelId);
    if (row != std::end(kPanelBuildings)) {
        // On a friend's farm a listed building without onEveryFarm ends here with no effect; the
        // branches below are not tried.
        if ((own || row->onEveryFarm) && knock(model)) openPanel(row->panel);
    } else if (production && model == ModelId::kFireBalloon) {
        tapBalloonStation(production, own);
    } else if (own) {
        tapOwnBuilding(building, touch);
    } else if (auto* tree = dynamic_cast<FruitTree*>(building)) {
        tapFriendsTree(tree);
    }
}

bool OperateDataController::tapSpecialObject(const Touch& touch) {
    const bool own = OperationValidate::validataNowSceneMe();
    if (own && objects()->detectionTouchShip(touch)) {
        if (guideAllows(GuideOperationCode::TouchShip) && !objects()->getShipISMoney()) openPanel(PanelEnum::Orders);
        // The tap counts as used even if the guide refused it or the ship carries its money, so
        // nothing behind the ship reacts.
        return true;
    }
    if (objects()->detectionTouchMascot(touch, true)) return true;
    if (own && objects()->detectionSecretGarden(touch)) {
        tapGardenGate();
        return true;
    }
    // Does not use up the tap: false is returned, and operateTouchHandler goes on with the
    // building below or closes the menus.
    if (objects()->detectionTouchBalloon(touch)) openBalloonPanel(own, secondsToBalloon() != 0);
    return false;
}

void OperateDataController::tapOwnBuilding(BuildingBase* building, const Touch& touch) {
    const int model = building->getModelId();
    // Obstacles have many model ids, so they are sorted out before the switch over single ones.
    if (DisorderBuilding::isClearable(model)) return tapObstacle(building);
    switch (model) {
        // The cast is unchecked and relies on this model id being used for Land objects only; the
        // same holds for the mine below.
        case ModelId::kLand: return operateTouchLand(static_cast<Land*>(building));
        case ModelId::kMine: return tapMine(static_cast<SynthetiseBuliding*>(building));
        case ModelId::kAchievementBoard:
            return tapSystemBuilding<ChengJiuPanel>(model, player()->openSys12, kAchievements);
        case ModelId::kSpinWheel:
            logLine("PlayerDataManager::getInstance()->isRoulette:%d", player()->isRoulette);
            return tapSystemBuilding<ZhuanZhuanLePanel>(model, player()->openSys6, kSpinWheel, player()->isRoulette);
        case ModelId::kCapsuleMachine:
            return tapSystemBuilding<NiuDanPanel>(model, player()->openSys8, kGacha, player()->isNiuDan);
        case ModelId::kMailbox:
            if (knock(model)) MailPanel::create()->openPanel();
            return;
        default: return tapByRowType(building, touch);
    }
}

void OperateDataController::tapByRowType(BuildingBase* building, const Touch& touch) {
    const int model = building->getModelId();
    // The small workshop is let in by its model id, whatever its row type says.
    const bool crafts = building->getRowType() == ShopType::kCrafting || model == SynthetiseBuliding::kSmallWorkshop;
    // The first class that fits wins, and each branch asks the guide for itself.
    if (auto* decoration = dynamic_cast<Decoration*>(building)) {
        if (knock(model)) tapDecoration(decoration, touch);
    } else if (auto* pen = dynamic_cast<AnimalHouse*>(building)) {
        if (guideAllows(model)) operateTouchAnimal(pen, touch);
    } else if (auto* tree = dynamic_cast<FruitTree*>(building)) {
        if (guideAllows(model)) operateTouchFruit(tree);
    } else if (auto* workshop = dynamic_cast<SynthetiseBuliding*>(building); workshop && crafts) {
        if (guideAllows(model)) operateTouchSynthetiseItem(workshop);
    } else if (auto* house = dynamic_cast<PetHouse*>(building); house && guideAllows(model)) {
        playSound(kTapSound);
        // A house with pets shows its menu; an empty one leads to the shop, if a pet may still be
        // bought.
        if (house->getPetHousePetNumber() > 0) return menu()->showPetHouseMenu(house);
        petHouseDetectionIsOpenShop(house);
    }
}

void OperateDataController::tapFriendsTree(FruitTree* tree) {
    // The request is cleared in the same step that reads it, so a second tap earns nothing. The
    // guide is asked first, so a refused tap leaves the request in place.
    if (!guideAllows(tree->getModelId()) || !std::exchange(tree->helpAsked, false)) return;
    countAchievement(AchievementId::FriendsHelped);
    playerIncreaseResource(ItemId::kExperience, expOf(tree), tree->getPosition());
    server()->sendHelpFriends(0, HelpKind::FruitTree, tree->getOnlyId(), farmMap()->ownerId);
}

void OperateDataController::offerConstruction(SynthetiseBuliding* building, int panelKind, const char* titleKey,
                                              const char* priceKey) {
    if (!building->configModel) return;
    const int model = building->getModelId();
    const char* ownStep = model == ModelId::kMine         ? GuideStep::Mine
                          : model == ModelId::kGardenGate ? GuideStep::SecretGarden
                                                          : GuideStep::Balloon;
    // The arrow has done its work once the building it points at is tapped, but only if the guide
    // stands at this building's own step.
    if (guide()->isStep(ownStep)) objects()->setNewbieGuideArrowVisible(false);
    const int price = building->configModel->prices[0].amount;
    OpenBlloonPanel* panel = OpenBlloonPanel::create();
    panel->kind = panelKind;
    if (titleKey) panel->setTitle(CommonTools::getText(titleKey));
    panel->setlabelMoney(priceKey, price);
    // The callback runs after this method has returned, so it keeps the price and the id instead
    // of the building, which could be gone by then. The player thus pays the price that the panel
    // showed.
    panel->confirmCallback = [price, onlyId = building->getOnlyId()](int) {
        // Checked on confirming, not on opening, because the coins may have changed while the
        // panel was open.
        if (player()->coins < price) return GameUILayer::showTip("moneyNo");
        player()->moneyChangeType(MoneyType::kCoins, -price);
        getInstance()->updataMapBuilding(onlyId);
        playSound(kConstructionSound);
        server()->sendStartEstablishBalloon(onlyId);
    };
    panel->openPanel();
}

void OperateDataController::openGiftBox(SynthetiseBuliding* building) {
    building->startUseBuildnig();
    // The garden gate is the one building that pays no experience through this path.
    if (building->getModelId() != ModelId::kGardenGate) {
        playerIncreaseResource(ItemId::kExperience, expOf(building), building->getPosition());
    }
    server()->sendHarvestBalloon(building->getOnlyId());
}

void OperateDataController::tapGardenGate() {
    // Guide, then level, then state: a refusal by the guide shows nothing, while a closed system
    // names the level it needs.
    if (!guideAllows(GuideOperationCode::SecretGardenEntrance)) return;
    if (!player()->openSys10) return tellNotOpen(kGarden);
    // The gate is fetched from the map because the tap was recognised by its position and brought
    // no building along.
    auto* gate = dynamic_cast<SynthetiseBuliding*>(farmMap()->firstBuildingOf(ModelId::kGardenGate));
    if (!gate) return;
    switch (gate->getBuildingNowType()) {
        case Life::NotBuilt:
            return offerConstruction(gate, OpenBlloonPanel::SecretGarden, "secretGardenTitle", "secretGarden1");
        // Needed here although operateTouchHandler has the same case, since the gate is handled
        // before that check is reached.
        case Life::UnderConstruction: return showConstruction(gate);
        case Life::GiftBox: return openGiftBox(gate);
        case Life::InUse: return player()->gotoSecretGarden();
        case Life::Opening: return;
    }
}

void OperateDataController::tapMine(SynthetiseBuliding* mine) {
    if (!guideAllows(ModelId::kMine)) return;
    if (!player()->openSys11) return tellNotOpen(kMine);
    switch (mine->getBuildingNowType()) {
        case Life::NotBuilt: return offerConstruction(mine, OpenBlloonPanel::Mine, "mineTitle", "mineName1");
        case Life::GiftBox: return openGiftBox(mine);
        case Life::InUse: return operateTouchSynthetiseItem(mine);
        // Construction was already answered by operateTouchHandler, so what remains here has
        // nothing to offer yet.
        default: return;
    }
}

void OperateDataController::tapBalloonStation(SynthetiseBuliding* station, bool own) {
    if (!guideAllows(ModelId::kFireBalloon)) return;
    if (!player()->openSys9) return tellNotOpen(kBalloon);
    const Life life = station->getBuildingNowType();
    const Balloon* balloon = objects()->balloon;
    if (life == Life::NotBuilt) {
        // Only the owner can start construction; a visitor's tap merely takes the guide's arrow
        // away.
        if (own) return offerConstruction(station, OpenBlloonPanel::Balloon, nullptr, "balloonName1");
        if (guide()->isStep(GuideStep::Balloon)) objects()->setNewbieGuideArrowVisible(false);
    } else if (life == Life::GiftBox && own) {
        objects()->ballonIntoMainScene(false);
        // A balloon called at once blocks the panel. With no balloon at all the tap goes on, and
        // the station counts as not landed.
        openGiftBox(station);
    } else if (life == Life::InUse && !(balloon && balloon->calledAtOnce)) {
        playSound(kTapSound);
        openBalloonPanel(own, secondsToBalloon() <= 0 && balloon && balloon->isArrived());
    }
}

void OperateDataController::operateTouchLand(Land* land) {
    // Land that can be sown or harvested opens its menu without asking the guide here; only the
    // growing time shown below depends on guideAllows.
    if (land->whetherCanSow() || land->whetherCanHarvest()) return menu()->showLand(land);
    if (!guideAllows(GuideOperationCode::TouchLand)) return;
    popup()->showProgress(popup()->convertProgressData(land));
    popup()->detectionBoundary();
}

void OperateDataController::operateTouchAnimal(AnimalHouse* house, const Touch& touch) {
    if (!house->opened) {
        // A closed pen opens by tap only during its guide step; at other times the tap does
        // nothing.
        if (guide()->isStep(GuideStep::UseAnimalHome)) house->startUseAnimalHouse();
        return;
    }
    if (house->getCurrentAnimalNum() == 0) {
        playSound(kTapSound);
        // An empty pen leads straight to the animal that lives in it; without a configuration the
        // shop is asked for id 0.
        return openAnimalShopAt(house->configModel ? house->configModel->animalId : 0);
    }
    // The file name is built from the model id, so each pen model needs a sound of that name,
    // except kSilentAnimalHouse.
    if (house->getModelId() != kSilentAnimalHouse) playSound(format("animalHouse%d.mp3", house->getModelId()));
    showAnimal(house, house->getTouchAnimal(&touch));
}

void OperateDataController::showAnimal(AnimalHouse* house, AnimalBase* animal) {
    menu()->showAnimalHoustMenu(house, animal);
    // The house's menu opens even without an animal, and then no popup follows. speedUpAnimal
    // relies on this when nothing is left to wait for.
    if (!animal) return;
    popup()->showProgress(popup()->convertProgressData(nullptr, animal));
    popup()->actinoMove(menu()->getMapShift());
}

bool OperateDataController::petHouseDetectionIsOpenShop(PetHouse* house) {
    if (!house->configModel) return false;
    for (int petId : house->configModel->animalIds) {
        // Finds the first pet still below its limit. One whose level is not reached has a limit of
        // 0, so even with none owned it is passed over.
        if (farmMap()->getAnimalBaseNum(petId) >= petsAllowed(petId)) continue;
        openAnimalShopAt(petId);
        return true;
    }
    // Every pet of this house is at its limit, so no shop opened.
    return false;
}

void OperateDataController::operateTouchFruit(FruitTree* tree) {
    // Thanks for a friend's help come before everything else, so a ripe tree opens its menu only
    // on a later tap.
    if (tree->thankPending) return tree->thankFriend();
    // The comparison also takes in the styles that follow Ripe, so their order in the enum matters
    // here.
    if (tree->getStyle() >= FruitTree::Style::Ripe) return menu()->showFruitTreeMenu(tree);
    tree->playSelectEffect();
    popup()->showProgress(popup()->convertFruitTreeData(tree));
}

void OperateDataController::operateTouchSynthetiseItem(SynthetiseBuliding* building) {
    if (building->getBuildingNowType() == Life::GiftBox) {
        building->startUseBuildnig();
        player()->addExp(expOf(building));
        server()->sendHarvestCreateItem(building->getOnlyId());
    } else if (!building->finishedItems.empty()) {
        // Finished products come before the menu: each tap collects one, and with a full store the
        // tap ends here without opening it.
        collectProduct(building);
    } else if (building->getBuildingNowType() == Life::InUse) {
        menu()->showSynthesisMenu(building);
    }
}
