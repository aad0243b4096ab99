#include "trade/storage/StorePanel.h"

#include "component/Button1.h"
#include "trade/common/CapacityBar.h"
#include "trade/common/TradeSupport.h"
#include "trade/storage/ItemStore.h"

namespace {
constexpr Point kListAt{-270, -124};
constexpr Point kBarAt{0, 266};
constexpr Point kUpgradeAt{175, 263};
}  // namespace

bool StorePanel::initStore(const ItemStore& store, const char* titleKey, Node* list, std::function<void()> upgrade) {
    store_ = &store;
    titleKey_ = titleKey;
    initFramed(kTradeSize);
    addTradeFrame();
    add(list, kListAt);
    bar_ = add(CapacityBar::create(CapacityBar::Look::Narrow), kBarAt);
    upgradeButton_ = ui::addGreyButton(this, "ui_hd_2051.png", kUpgradeAt, std::move(upgrade));
    updateNum();
    return true;
}

void StorePanel::updateNum() {
    const int used = store_->getCurrentNum();
    bar_->show(used, store_->getMaxNum(), format("%s %d/%d", ui::text(titleKey_), used, store_->getMaxNum()));
}
