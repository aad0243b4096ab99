#include "component/PanelManager.h"

#include "component/CommonTools.h"
#include "component/ItemTips.h"
#include "component/Panel.h"
#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Immortal.h"
#include "hud/GameUILayer.h"
#include "social/chat/ChatPanel.h"

namespace {
constexpr char kShowTimer[] = "show";
constexpr float kPopInSeconds = 0.2f;

bool isChat(const Panel* panel) { return dynamic_cast<const ChatPanel*>(panel) != nullptr; }

/// For the log.
int addressOf(const Panel* panel) { return static_cast<int>(reinterpret_cast<intptr_t>(panel)); }

/// The chat panel gives way to any other.
void closeChatFor(const Panel* panel) {
    auto* hud = GameUILayer::current();
    if (!panel || isChat(panel) || !hud || !hud->chatPanel || !hud->chatPanel->isOpen) return;
    logLine("dddddde333333333333333333333333333333333");
    hud->chatPanel->closePanel();
}
}  // namespace

PanelManager* PanelManager::getInstance() { return &engine::immortal<PanelManager>(); }

PanelManager::PanelManager() {
    observe(events::kOpenTanWei, [this] { callOpen(); });
}

void PanelManager::OpenPanel(Panel* panel) {
    if (!panel) return;
    if (waiting_ != panel) cancelWaitingPanel();
    pendingPanel = panel;
    waiting_ = panel;
    scheduleOnce(kShowTimer, 0, [this] { showWaitingPanel(); });
}

void PanelManager::showWaitingPanel() {
    if (!waiting_ || !panelLayer) return cancelWaitingPanel();
    const Ref<Panel> panel = std::move(waiting_);
    if (panel->isOpen) return;
    panel->maskShown = !isChat(panel);
    if (panel->closeOthersFirst) closeAllPanel();
    if (auto* hud = GameUILayer::current(); hud && panel->maskShown) hud->openBlack(panelLayer);

    panel->isOpen = anyOpen = true;
    // Closing the others swept the open marks and the number too: a numbered panel keeps its own, so that it never
    // opens twice and the number names it while it is on top. A panel opened as an object leaves the number be.
    if (panel->panelNumber != PanelEnum::None) {
        openFlags.insert(panel->panelNumber);
        currentNumber = panel->panelNumber;
    }
    panel->setPosition(visibleSize().center() + Point(panel->offsetX, panel->offsetY));
    CommonTools::addChildByZ(panelLayer, panel);
    if (panel->popIn) {
        panel->setScale(0);
        panel->runAction(act::easeBackOut(act::scaleTo(kPopInSeconds, 1)));
    }
    topPanel = panel.get();
    panelStack.push_back(panel);
    customEvents().dispatch(events::kCloseBuildingMenuAndProgress);
}

void PanelManager::cancelWaitingPanel() {
    if (waiting_) openFlags.erase(waiting_->panelNumber);
    waiting_.reset();
    unschedule(kShowTimer);
}

void PanelManager::ClosePanel(Panel* panel) {
    if (waiting_ == panel) cancelWaitingPanel();
    const bool wasOpen = std::ranges::find(panelStack, panel, &Ref<Panel>::get) != panelStack.end();
    // A panel swept away before it closes has no mask left: the newest one is another panel's.
    if (auto* hud = GameUILayer::current(); hud && panel->maskShown && wasOpen) hud->closeBlack(1);
    anyOpen = false;
    openFlags.erase(panel->panelNumber);
    if (!wasOpen) {
        topPanel = nullptr;
        return;
    }
    std::erase_if(panelStack, [panel](const Ref<Panel>& open) { return open == panel; });
    topPanel = panelStack.empty() ? nullptr : panelStack.back().get();
    currentNumber = topPanel ? topPanel->panelNumber : PanelEnum::None;
}

void PanelManager::closeAllPanel() {
    if (auto* hud = GameUILayer::current()) hud->closeBlack(GameUILayer::kAllMasks);
    openFlags.clear();
    anyOpen = false;
    logLine("222222222-------------%d", addressOf(pendingPanel.get()));
    closeChatFor(pendingPanel);
    // The card of an item on a panel that is swept away would stay behind on its own.
    ItemTips::getInstance()->close();
    for (const auto& panel : std::exchange(panelStack, {})) {
        panel->isOpen = false;
        panel->removeFromParent();
    }
    topPanel = nullptr;
    currentNumber = PanelEnum::None;
    cancelWaitingPanel();
    pendingPanel = nullptr;
}

void PanelManager::setClose(Panel* panel) {
    if (pendingPanel != panel) return;
    cancelWaitingPanel();
    pendingPanel = nullptr;
}

void PanelManager::callOpen() {
    closeAllPanel();
    // A farm's arrival posts this twice, for its map and then for its market list: the market waits for its list,
    // else the second post would sweep it away again.
    const bool marketIsIn = PlayerDataManager::getInstance()->marketOwnerId == MapDataManager::getInstance()->ownerId;
    if (openMarketAfterLoad && marketIsIn) {
        openMarketAfterLoad = false;
        openPanelbyEnum(PanelEnum::Market);
    }
}
