/*
 * Builds the panel that lists the stored flowers under a bar with the total and the capacity. init
 * reads the numbers once from GardenDataManager and PlayerDataManager, and the grid then draws
 * from a private copy of the flowers. A change in the store therefore does not appear in a panel
 * that is already open. The upgrade button leads on to another panel and closes this one.
 */
#include "garden/XianHuaCangKuPanel.h"

#include "component/BackLabel.h"
#include "component/BaseTableViewCell.h"
#include "component/Button1.h"
#include "component/GridList.h"
#include "component/ItemBase.h"
#include "component/PanelManager.h"
#include "component/Ui.h"
#include "data/PlayerDataManager.h"
#include "garden/GardenDataManager.h"
#include "trade/storage/StorageRules.h"

namespace {

constexpr float kHeadY = 266;
constexpr Point kGridAt{-390, -252};
constexpr Point kUpgradeAt{175, 263};
constexpr ui::BarLook kFill{.back = "ui_hd_2050_0.png",
                            .backSize = {300, 38},
                            .backAt = {0, kHeadY},
                            .fill = "ui_hd_2050_4.png",
                            .fillAt = {1, kHeadY},
                            .labelAt = {-80, kHeadY},
                            .label = ui::style(kTextFont, 25, colors::kBlack).anchored(anchor::kLeft)};

class XianHuaCell : public BaseTableViewCell {
public:
    void initUI() override {}

    void setData(int itemId, int count) {
        // The grid can fill the same cell more than once, so the badge is made on the first call
        // and afterwards just gets a new number. Its z order of 1 keeps it above the icon, which
        // is replaced on each call and so added later than the badge.
        if (!badge_) {
            badge_ = add(BackLabel::create(), {125, 38}, 1);
            badge_->setAll(75, "90014_30.png", 28);
        }
        removeChild(icon_);
        icon_ = add(ItemBase::create(itemId), {72, 90});
        icon_->openDisabledTips();
        icon_->setTipsStyle(TipsStyle::Plain);
        icon_->registerTouchEvent(false);
        badge_->label->setString(format("%d", count));
    }

private:
    Ref<ItemBase> icon_;
    BackLabel* badge_ = nullptr;
};

}  // namespace

bool XianHuaCangKuPanel::init() {
    setPanelSize(865, 575);
    addTradeFrame();
    addFillBar();
    addFlowers();
    addUpgradeButton();
    return true;
}

void XianHuaCangKuPanel::addFillBar() {
    const int total = GardenDataManager::getInstance()->getFlowerStoreHouseNowLen();
    const int capacity = PlayerDataManager::getInstance()->flowerMaxNum;
    ui::addBar(this, kFill).show(total, capacity, ui::text("xianhuacangkurongliang", total, capacity));
}

void XianHuaCangKuPanel::addFlowers() {
    const auto& store = GardenDataManager::getInstance()->flowers;
    // The copy gives the flowers a position, which the grid needs to ask for them by index.
    // fillCell captures it by value because the grid can call it after this method has returned.
    const std::vector<std::pair<int, int>> flowers(store.begin(), store.end());
    const auto fillCell = [flowers](BaseTableViewCell* cell, int index) {
        // A negative index stands for a place without a flower, and its cell is hidden. Four
        // flowers in three columns, for example, leave two places of the second row empty. The
        // cast below holds because createCell makes nothing but XianHuaCell.
        cell->setVisible(index >= 0);
        if (index >= 0) static_cast<XianHuaCell*>(cell)->setData(flowers[index].first, flowers[index].second);
    };
    add(GridList::create({.viewSize = {780, 450},
                          .cellSize = {195, 140},
                          .columns = 3,
                          .createCell = [] { return make<XianHuaCell>(); },
                          .fillCell = fillCell,
                          .itemCount = [count = static_cast<int>(flowers.size())] { return count; }}),
        kGridAt);
}

void XianHuaCangKuPanel::addUpgradeButton() {
    Button1* button = add(Button1::create(), kUpgradeAt);
    button->setAll("ui_hd_2051.png");
    button->clickCallback = [this] {
        PanelManager::getInstance()->openPanelbyEnum(PanelEnum::ContainerUpgrade, StoreKind::Flowers, 0);
        // Closing comes last, so nothing in the callback touches the panel after it. Opened again,
        // the panel reads the store and its capacity anew.
        closePanel();
    };
}
