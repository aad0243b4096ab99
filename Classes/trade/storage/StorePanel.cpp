#include "trade/storage/StorePanel.h"

#include "component/Button1.h"
#include "trade/common/CapacityBar.h"
#include "trade/common/TradeSupport.h"
#include "trade/storage/ItemStore.h"

namespace {
constexpr Point kBarAt{0, 266};
constexpr Size kBarSize{300, 38};
constexpr Point kFillAt{1, 0};  // from the bar's centre
constexpr Point kTitleAt{-120, 266};
constexpr Point kCountAt{5, 266};
constexpr Point kUpgradeAt{175, 263};
constexpr ui::TextStyle kTitleStyle{.size = 25,
                                    .color = colors::kWhite,
                                    .font = kTextFont,
                                    .outline = 1,
                                    .outlineColor = colors::kBlack,
                                    .anchor = anchor::kLeft};
constexpr ui::TextStyle kCountStyle{.size = 25,
                                    .color = colors::kWhite,
                                    .font = kBoldFont,
                                    .outline = 1,
                                    .outlineColor = colors::kBlack,
                                    .anchor = anchor::kLeft};
}  // namespace

bool StorePanel::initStore(const ItemStore& store, const char* titleKey, Node* list, Point listAt,
                           std::function<void()> upgrade) {
    store_ = &store;
    initFramed(kTradeSize);
    addTradeFrame();
    add(list, listAt);
    bar_ = add(CapacityBar::create("ui_hd_2050_0.png", kBarSize, "ui_hd_2050_4.png", kFillAt), kBarAt);
    ui::addText(this, titleKey, kTitleAt, kTitleStyle);
    countLabel_ = ui::addLabel(this, "", kCountAt, kCountStyle);
    upgradeButton_ = ui::addGreyButton(this, "ui_hd_2051.png", kUpgradeAt, std::move(upgrade));
    updateNum();
    return true;
}

void StorePanel::updateNum() {
    const int used = store_->getCurrentNum();
    bar_->show(used, store_->getMaxNum());
    countLabel_->setString(format("%d/%d", used, store_->getMaxNum()));
}
