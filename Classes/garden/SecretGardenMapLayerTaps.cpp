// What a tap in the garden does.

#include "component/MovieClip.h"
#include "component/PanelManager.h"
#include "component/Ui.h"
#include "data/ConfigFileManager.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "garden/BeePanel.h"
#include "garden/BeePicturePanel.h"
#include "garden/GardenDataManager.h"
#include "garden/SecretGardenLand.h"
#include "garden/SecretGardenMapLayer.h"
#include "garden/SecretGardenSynthesisTree.h"
#include "garden/XianHuaCangKuPanel.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/panels/OpenBlloonPanel.h"
#include "map/actions/OperateDataController.h"
#include "map/layers/EffectLayer.h"
#include "map/menu/BuildingMenu.h"
#include "map/menu/PX_Progress.h"
#include "net/SocketSendController.h"

namespace {

constexpr int kHoney = 1104;
constexpr char kPlotSound[] = "crops_seeding_1.mp3";

// Moves the garden's guide step on by one when it stands at `progress`.
bool advanceGuide(int progress) {
    NewbieGuideController& guide = *NewbieGuideController::getInstance();
    // The exact match keeps repeated taps from moving the guide twice: tapping an open plot takes
    // it from 0 to 1, and only then does opening a tree's menu take it to 2.
    if (!guide.isStep(GuideStep::SecretGarden2) || guide.getUserData(GuideStep::SecretGarden2) != progress)
        return false;
    guide.setUesrData(GuideStep::SecretGarden2, progress + 1);
    return true;
}

void pressAndOpen(Node* building, Panel* panel) {
    CommonTools::playSoundEffect("tap_building.mp3");
    const Action squash = act::scaleBy(0.1f, 0.95f, 1.05f);
    // A building still in motion is not squashed again, so quick taps cannot pile up scalings. The
    // reversed half brings back its size, and the panel opens without waiting for it.
    if (building->getRunningActionCount() == 0) building->runAction(act::sequence(squash, squash.reverse()));
    panel->openPanel();
}

}  // namespace

// The order decides who gets the tap. An open panel or menu blocks it, the gate leaves the garden,
// and plots come before the scenery.
void SecretGardenMapLayer::gardenTouchHandler(const Touch& touch) {
    if (PanelManager::getInstance()->anyOpen || BuildingMenu::getInstance()->menuOpen || !isRunning()) return;
    if (isOnGate(touch)) return PlayerDataManager::getInstance()->gotoMainScene();
    // Closed before the plot is handled, since tapping a resting plot opens this popup anew.
    PX_Progress::getInstance()->close();
    if (SecretGardenLand* land = GardenDataManager::getInstance()->getGardenLandTouch(touch)) return tapLand(land);
    tapScenery(touch);
}

bool SecretGardenMapLayer::isOnGate(const Touch& touch) const {
    const ConfigFileModel* gate = ConfigFileManager::getInstance()->getFileMode(ModelId::kGardenGate);
    const GridCell cell = Tools::convertBuildingPointRowColumn(gate_->convertToNodeSpace(touch.location));
    // The hit area is a flat list of row and column pairs: 1, 2, 1, 3 covers the cells (1, 2) and
    // (1, 3). Testing i + 1 keeps an unpaired last number from being read past the end, and a
    // missing model makes the loop end at once.
    for (size_t i = 0; gate && i + 1 < gate->hitArea.size(); i += 2) {
        if (gate->hitArea[i] == cell.row && gate->hitArea[i + 1] == cell.column) return true;
    }
    return false;
}

// Where areas overlap, a tree wins over the flower store and the store over the album button.
void SecretGardenMapLayer::tapScenery(const Touch& touch) {
    if (auto* tree = GardenDataManager::getInstance()->getTouchGardenSynthesisBuilding(touch)) {
        tapTree(tree);
    } else if (flowerStore_->containsWorldPoint(touch.location)) {
        pressAndOpen(flowerStore_, XianHuaCangKuPanel::create());
    } else if (albumButton_->containsWorldPoint(touch.location)) {
        pressAndOpen(albumButton_, BeePanel::create());
    }
}

void SecretGardenMapLayer::tapTree(SecretGardenSynthesisTree* tree) {
    // A tree with nothing finished opens its menu; otherwise each tap collects one product, the
    // first in the list.
    if (tree->finishedItems.empty()) {
        BuildingMenu::getInstance()->showGardenSynthesis(tree);
        hideGuideArrow();
        if (advanceGuide(1)) NewbieGuideController::getInstance()->nowStepName.clear();
        return CommonTools::playSoundEffect("tap_sns_building.mp3");
    }
    const int itemId = tree->finishedItems.front();
    // When this check refuses, the product stays on the tree and nothing is sent.
    if (!Tools::itemSvaeDetection(itemId, 1, false)) return;
    const Point onScreen = convertToWorldSpace(tree->harvestItem());
    OperateDataController::getInstance()->playerIncreaseItem(itemId, 1, onScreen);
    // The effect is only decoration: without an effect layer the product is still given and the
    // harvest still sent.
    if (EffectLayer* effects = LayerManager::getInstance()->effectLayer) {
        effects->playItemHarvestEffect(effects->convertToNodeSpace(onScreen));
    }
    SocketSendController::getInstance()->sendHarvestGardenSynthsisiItem(tree->getBuildingModel());
}

void SecretGardenMapLayer::tapLand(SecretGardenLand* land) {
    if (land->getUseState() == SecretGardenLand::BeePresent) return catchBee(land);
    // A plot that is sown but has no bee yet ignores the tap, without a sound.
    if (land->getUseState() != SecretGardenLand::Idle) return;
    CommonTools::playSoundEffect(kPlotSound);
    if (land->getState() == SecretGardenLand::Open) {
        hideGuideArrow();
        BuildingMenu::getInstance()->showGardenLand(land);
        advanceGuide(0);
    } else if (land->getState() == SecretGardenLand::Locked) {
        offerLand(land);
    } else if (land->getState() == SecretGardenLand::Resting) {
        PX_Progress& popup = *PX_Progress::getInstance();
        popup.showProgress(popup.convertGarndenLandData(land));
        popup.detectionBoundary();
    }
}

void SecretGardenMapLayer::catchBee(SecretGardenLand* land) {
    const ConfigFileModel* honey = Tools::getItem(kHoney);
    // Checked before the harvest, which removes the bee and starts the rest; a refusal leaves the
    // plot as it was.
    if (!honey || !Tools::itemSvaeDetection(kHoney, 1, false)) return;
    land->harvestGardenLand();
    SocketSendController::getInstance()->sendHarvestGardenLand(land->getId());
    // The experience flies from a point of the effect layer, the honey from a point of the screen.
    const Point onScreen = land->getWorldPosition();
    const EffectLayer* effects = LayerManager::getInstance()->effectLayer;
    // Without an effect layer the screen point serves for both.
    const Point from = effects ? effects->convertToNodeSpace(onScreen) : onScreen;
    OperateDataController::getInstance()->playerIncreaseResourceAndItem(ItemId::kExperience, honey->exp, kHoney, 1,
                                                                        from, onScreen);
    CommonTools::playSoundEffect("cutting_crop_1.mp3");

    const BeeInfo& bee = land->getCropBeeInfo();
    logLine("caught bee %d of %s", bee.id, bee.weightStr);
    // The album is updated before the card opens, because the card's flight refreshes the album
    // hint from that list.
    GardenDataManager::getInstance()->setBeeInfo(bee);
    BeePicturePanel::create(bee)->openPanel();
}

void SecretGardenMapLayer::offerLand(SecretGardenLand* land) {
    const GardenDataManager& data = *GardenDataManager::getInstance();
    // Plots open in id order: with 5 and 6 locked, a tap on 6 offers nothing until 5 is open.
    if (land->getId() != data.getGardenOpenLandNum()) return;
    const int price = data.getGardenLandMoney(land->getId());
    logLine("花费:%d", price);

    OpenBlloonPanel* panel = OpenBlloonPanel::create();
    panel->kind = OpenBlloonPanel::GardenPlot;
    panel->setTitle(ui::text("openGardenLandTitle"));
    panel->setlabelMoney("openGardenLand1", price);
    // The panel may outlive the plot, so the callback holds it weakly. The price is copied and
    // stays the one that was shown.
    panel->confirmCallback = [price, land = Weak<SecretGardenLand>(land)](int) {
        PlayerDataManager& player = *PlayerDataManager::getInstance();
        // The state is tested again at the moment of confirming, so a plot that has been opened
        // meanwhile is not paid for twice.
        if (!land || land->getState() != SecretGardenLand::Locked) return;
        // Having exactly the price is enough: at a price of 500, 499 coins bring the tip and 500
        // buy the plot.
        if (player.getMoney(MoneyType::kCoins) < price) return GameUILayer::showTip("moneyNo");
        player.moneyChangeType(MoneyType::kCoins, -price, true);
        SocketSendController::getInstance()->sendExpansionGardenLand(land->getId());
        // The plot opens here at once, without waiting for an answer from the server.
        land->changeState(SecretGardenLand::Open);
    };
    panel->openPanel();
}
