/*
 * Opens panels by number. `openPanelbyEnum` turns away a number that is already open or still
 * locked, has `createPanel` build the panel, and hands it to `OpenPanel` before marking the number
 * as open. The gate table links a number to the player's flag that unlocks it and to the words of
 * the tip shown while it is locked. Events go a way of their own, through `openEvents`.
 */
#include "component/PX_ScrollView.h"
#include "component/PanelManager.h"
#include "component/Ui.h"
#include "data/FeatureLevels.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/OperationValidate.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuidePanel.h"
#include "hud/panels/GameSignOutPanel.h"
#include "hud/panels/LevelUpPanel.h"
#include "hud/panels/NetworkErrorPanel.h"
#include "hud/panels/OpenBlloonPanel.h"
#include "hud/panels/SetGameNamePanel.h"
#include "social/adverts/AdvertPanel.h"
#include "social/dialogs/LastItemPanel.h"
#include "social/events/ActivityData.h"
#include "social/events/DoubleDan.h"
#include "social/friends/FriendPanel.h"
#include "social/rankings/PaiHangPanel.h"
#include "trade/balloon/FireBalloonPanel.h"
#include "trade/balloon/WaitFireBalloonPanel.h"
#include "trade/guests/Guest.h"
#include "trade/market/MarketChangeSalePanel.h"
#include "trade/market/MarketPanel.h"
#include "trade/market/MarketStorPanel.h"
#include "trade/orders/DingDanPanel.h"
#include "trade/recharge/ShoppingNews.h"
#include "trade/shortage/LackResources.h"
#include "trade/storage/Cangku.h"
#include "trade/storage/ContainerOverflow.h"
#include "trade/storage/ContainerUpLvPanel.h"
#include "trade/storage/GoodsStorage.h"

// The numbered panels: how each is made, and the features that must be open first.
namespace {
constexpr int kFirstNeighbourId = 1;  // whose market is open to everyone

// `open` points to a member, not to a value, so the table can be constant while the flag is read
// from the player at each check. `level` only fills in the tip; the flag alone decides.
struct Gate {
    PanelEnum number;
    bool PlayerDataManager::*open;
    const char* nameKey;
    int level;
};

// A number without a row here is never locked.
constexpr Gate kGates[] = {
    {PanelEnum::Orders, &PlayerDataManager::openSys2, "orderFormName", FeatureLevel::kOrders},
    {PanelEnum::Adverts, &PlayerDataManager::openSys4, "advertName", FeatureLevel::kAdverts},
    {PanelEnum::Market, &PlayerDataManager::openSys3, "roadShopName", FeatureLevel::kMarket},
    {PanelEnum::Rankings, &PlayerDataManager::openSys13, "paihangbang", FeatureLevel::kRankings},
};

/// Tells the player when it is not.
bool isUnlocked(PanelEnum number) {
    // Comes before the table, so on this neighbour's map the market opens even while the player's
    // own flag is unset.
    if (number == PanelEnum::Market && MapDataManager::getInstance()->ownerId == kFirstNeighbourId) return true;
    for (const Gate& gate : kGates) {
        if (gate.number != number || PlayerDataManager::getInstance()->*gate.open) continue;
        // Without a HUD the panel is refused all the same, only without a tip.
        if (auto* hud = GameUILayer::current()) {
            hud->playLabelTips(ui::text("systenm_Open_Tips", gate.level, ui::text(gate.nameKey)),
                               visibleSize().center() + Point(0, 100));
        }
        return false;
    }
    return true;
}

void openEvents() {
    if (!OperationValidate::validataNowSceneMe()) return;
    const auto* player = PlayerDataManager::getInstance();
    // The level itself is enough: only a lower one gets the tip.
    if (player->level < FeatureLevel::kEvents) return GameUILayer::showTip("huodong8jikai");
    // Opened without a number, so neither `openFlags` nor `currentNumber` learns of it.
    PanelManager::getInstance()->OpenPanel(DoubleDan::create());
    logLine("-----cha %d", Tools::getServerTimer() - player->activity.startTime);
}

Panel* createPutOnSale(int counter) {
    auto* panel = MarketStorPanel::create();
    // The counter is set after `create` has returned, so nothing done inside `create` can depend
    // on it.
    if (panel) panel->counterNumber = counter;
    return panel;
}

Panel* createChangeSale(int counter) {
    // Plays before the panel is made, and so also when `create` gives null.
    CommonTools::playSoundEffect("tap_open.mp3");
    auto* panel = MarketChangeSalePanel::create();
    if (panel) panel->init2(counter);
    return panel;
}

// What `a` and `b` mean depends on the number: `a` is the counter for the two sale panels, and
// only the container upgrade takes `b`. The other makers without arguments ignore both.
Panel* createPanel(PanelEnum number, int a, int b) {
    // clang-format off
    switch (number) {
        case PanelEnum::Orders:            return DingDanPanel::create();
        case PanelEnum::Adverts:           return AdvertPanel::create();
        case PanelEnum::ContainerUpgrade:  return ContainerUpLvPanel::createUpLevelPanel(a, b);
        case PanelEnum::LevelUp:           return LevelUpPanel::create();
        case PanelEnum::PutOnSale:         return createPutOnSale(a);
        case PanelEnum::Market:
            logLine("Current scene player's ID: %d", MapDataManager::getInstance()->ownerId);
            return MarketPanel::create();
        case PanelEnum::ChangeSale:        return createChangeSale(a);
        case PanelEnum::FireBalloon:       return FireBalloonPanel::create();
        case PanelEnum::WaitFireBalloon:   return WaitFireBalloonPanel::create();
        case PanelEnum::NetError:          return NetworkErrorPanel::create();
        case PanelEnum::Friends:           return FriendPanel::create();
        case PanelEnum::Barn:              return Cangku::create();
        case PanelEnum::Warehouse:         return GoodsStorage::create();
        case PanelEnum::Guest:             return Guest::create(a);
        case PanelEnum::ContainerOverflow: return ContainerOverflow::createContainerOverflow(a);
        case PanelEnum::NewbieGuide:       return NewbieGuidePanel::createNewbeiGuidePanel(a);
        case PanelEnum::SetGameName:       return SetGameNamePanel::create();
        case PanelEnum::OpenBalloon:       return OpenBlloonPanel::create();
        case PanelEnum::LastItem:          return LastItemPanel::create();
        case PanelEnum::LackResources:     return LackResources::create();
        case PanelEnum::SignOut:           return GameSignOutPanel::create();
        case PanelEnum::Rankings:          return PaiHangPanel::create();
        case PanelEnum::ShoppingNews:      return ShoppingNews::create();
        // A number without a maker gives null, which the caller takes as nothing to open.
        default:                           return nullptr;
    }
    // clang-format on
}
}  // namespace

Panel* PanelManager::openPanelbyEnum(PanelEnum number, int a, int b) {
    // An open number is tested first, so asking for it again shows no tip.
    if (openFlags.contains(number) || !isUnlocked(number)) return nullptr;
    // `createPanel` has no case for events, so the result is null even when their panel has just
    // opened. A caller cannot take null as proof that nothing is shown.
    if (number == PanelEnum::Events) openEvents();
    Panel* panel = createPanel(number, a, b);
    if (!panel) return nullptr;

    // Both numbers are set before the hand-over, so they are already in place while `OpenPanel`
    // runs.
    panel->panelNumber = currentNumber = number;
    OpenPanel(panel);
    // From here on the same number is turned away until its flag is taken out.
    openFlags.insert(number);
    // Keeps the finger that opened the panel from dragging the map on; the next touch on the
    // scroll view sets it back to true.
    if (auto* layers = LayerManager::existing(); layers && layers->scrollView)
        layers->scrollView->touchMayScroll = false;
    return panel;
}
