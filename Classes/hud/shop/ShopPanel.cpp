/*
 * Builds a side bar as high as the screen, whose five tabs switch the item list. A change of tab
 * reaches the list through tabChanged, so the public methods go through selectTab() and then
 * scroll. init() leaves the choice of tab to the opener, which either jumps to a model with
 * setTabAndScrollToid() or restores an earlier view with setTabAndScrollToid1(), from the values
 * that currentTab() and scrollOffset() gave.
 */
#include "hud/shop/ShopPanel.h"

#include "component/Button1.h"
#include "component/MyTabNav.h"
#include "component/TableView2.h"
#include "component/Ui.h"
#include "data/ConfigFileManager.h"
#include "data/PlayerDataManager.h"
#include "map/shop/ItemList.h"

namespace {
constexpr float kWidth = 360;
constexpr Rect kBackgroundInsets{20, 20, 20, 20};
constexpr Point kListAt{-30, 0};
constexpr float kTabsX = 399;
constexpr float kTabsBelowTop = 160;
constexpr int kTabStep = 77;
constexpr Point kStarAt{40, 20};
constexpr const char* kTabIcons[ShopTab::Count] = {"90021.png", "90022.png", "90023.png", "90024.png", "90025.png"};
}  // namespace

bool ShopPanel::init() {
    const float top = visibleSize().height;
    add(NineSlice::create("90038.png", {kWidth, top}, kBackgroundInsets))->setAnchorPoint(anchor::kBottomLeft);
    itemList = add(ItemList::create(), kListAt);

    tabs_ = add(MyTabNav::create(), {kTabsX, top - kTabsBelowTop});
    tabs_->tabStep = kTabStep;
    tabs_->tabScale = -1;
    tabs_->initialTab = -1;  // whoever opens the bar chooses
    for (const char* icon : kTabIcons) tabs_->addMyTab(icon);
    tabs_->tabChanged = [this] {
        tabs_->resetAll();
        itemList->setTabIndex(tabs_->currentIndex);
    };
    addNewStars();

    ui::addPicture(this, "ui_hd_1046.png", {0, top})->setAnchorPoint(anchor::kTopLeft);
    ui::addPicture(this, "ui_hd_2065.png", {150, top})->setAnchorPoint(anchor::kTopLeft);
    return true;
}

void ShopPanel::addNewStars() {
    for (int modelId : PlayerDataManager::getInstance()->newShopIds) {
        const ConfigFileModel* row = ConfigFileManager::getInstance()->getFileMode(modelId);
        // Row types count from 1 and tabs from 0, so a type of 3 puts its star on tab 2,
        // Buildings. Types outside 1 to 5 would ask for a tab that does not exist.
        if (!row || modelId < ModelId::kLand || row->type < 1 || row->type > ShopTab::Count) continue;
        ui::addPicture(tabs_->getTabByIndex(row->type - 1), "ui_redstar.png", kStarAt);
    }
}

void ShopPanel::selectTab(int tab) {
    // An index out of range or the current tab changes nothing, so reopening the same category
    // does not run tabChanged again.
    if (tab >= 0 && tab < ShopTab::Count && tab != tabs_->currentIndex) tabs_->setTabIndex(tab);
}

void ShopPanel::setTabAndScrollToid(int tab, int modelId, bool onlyFlash) {
    // The tab goes first, so that the list has been given the right category when it looks for the
    // model.
    selectTab(tab);
    itemList->setYbyId(modelId, onlyFlash);
}

void ShopPanel::setTabAndScrollToid1(int tab, float offset) {
    selectTab(tab);
    // Undoes scrollOffset(): with no table that method answers kNoShopOffset, which is skipped
    // here, so a view that was never scrolled can be passed back as it is.
    if (offset != PlayerDataManager::kNoShopOffset && itemList->table) itemList->table->setContentOffset({0, offset});
}

// Before a tab is chosen the index can be negative; callers then get 0, Crops.
int ShopPanel::currentTab() const { return std::max(tabs_->currentIndex, 0); }

float ShopPanel::scrollOffset() const {
    return itemList->table ? itemList->table->getContentOffset().y : PlayerDataManager::kNoShopOffset;
}
