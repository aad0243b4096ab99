/*
 * Fills the shared store panel with the barn's contents and adapts it to the newbie guide. While
 * the guide is at its barn step, the upgrade button is hidden, taps outside don't close the panel,
 * and the close button starts to twinkle after a delay.
 */
#include "trade/storage/Cangku.h"

#include "component/PanelManager.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/StorageRules.h"
#include "trade/storage/StoreList.h"

namespace {
constexpr float kBlinkDelay = 3;
constexpr Point kListAt{-270, -127};

bool guideShowsBarn() { return NewbieGuideController::getInstance()->isStep("open_CangKu"); }
}  // namespace

bool Cangku::init() {
    const ItemStore& barn = *GameDataCrops::getInstance();
    initStore(barn, "liangCangChuLiang", CangKuList::create(barn), kListAt, [this] { addGrid1(); });
    if (guideShowsBarn()) {
        upgradeButton_->setVisible(false);
        closeOnOutsideTouch = false;
        after(kBlinkDelay, [this] { closeButtonTwinkleHandler(); });
    }
    return true;
}

void Cangku::closePanel() {
    Panel::closePanel();
    // The step is asked for again at closing, so the guide goes on only if it is still waiting
    // here.
    if (guideShowsBarn()) NewbieGuideController::getInstance()->playCloseCangKuPanel();
}

void Cangku::addGrid1() {
    PanelManager::getInstance()->openPanelbyEnum(PanelEnum::ContainerUpgrade, StoreKind::Barn, StoreKind::BarnPanel);
    closePanel();
}

void Cangku::closeButtonTwinkleHandler() { Tools::nodeTwinkleEffect(closeButton); }
