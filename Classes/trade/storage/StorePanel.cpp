/*
 * Builds the common part of a store's panel and keeps its fill bar in step with the store. A
 * derived panel calls initStore once with its own list and upgrade action. After that the bar
 * changes only when updateNum is called, so whoever alters the stock or the capacity has to call
 * it.
 */
#include "trade/storage/StorePanel.h"

#include "component/Button1.h"
#include "trade/common/TradeSupport.h"
#include "trade/storage/ItemStore.h"

namespace {
constexpr Point kTitleAt{-120, 266};
constexpr Point kCountAt{5, 266};
constexpr Point kUpgradeAt{175, 263};
constexpr ui::TextStyle kTitleStyle =
    ui::style(kTextFont, 25, colors::kWhite).outlined(colors::kBlack, 1).anchored(anchor::kLeft);
constexpr ui::TextStyle kCountStyle =
    ui::style(kBoldFont, 25, colors::kWhite).outlined(colors::kBlack, 1).anchored(anchor::kLeft);
constexpr ui::BarLook kBar{.back = "ui_hd_2050_0.png",
                           .backSize = {300, 38},
                           .backAt = {0, 266},
                           .fill = "ui_hd_2050_4.png",
                           .fillAt = {1, 266},
                           .labelAt = kCountAt,
                           .label = kCountStyle};
}  // namespace

bool StorePanel::initStore(const ItemStore& store, const char* titleKey, Node* list, Point listAt,
                           std::function<void()> upgrade) {
    // Only the address is kept, so the store must outlive the panel.
    store_ = &store;
    setPanelSize(static_cast<int>(kTradeSize.width), static_cast<int>(kTradeSize.height));
    addTradeFrame();
    addOrnaments();
    add(list, listAt);
    bar_ = ui::addBar(this, kBar);
    ui::addText(this, titleKey, kTitleAt, kTitleStyle);
    upgradeButton_ = ui::addGreyButton(this, "ui_hd_2051.png", kUpgradeAt, std::move(upgrade));
    // Needs both store_ and bar_, so it comes after they are set.
    updateNum();
    return true;
}

void StorePanel::updateNum() {
    // The count can exceed the capacity after compulsorySave, so the label may read 60/50.
    const int used = store_->getCurrentNum();
    bar_.show(used, store_->getMaxNum(), format("%d/%d", used, store_->getMaxNum()));
}
