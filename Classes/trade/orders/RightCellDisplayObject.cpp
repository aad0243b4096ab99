/*
 * Draws an item's icon with the stock against the need, and a tick when the stock covers it.
 */
#include "trade/orders/RightCellDisplayObject.h"

#include "component/HaveNeedLabel.h"
#include "component/ItemBase.h"
#include "data/Tools.h"
#include "trade/common/TradeSupport.h"
#include "trade/orders/DingDanData.h"

namespace {
constexpr Point kIconAt{23, 50};
constexpr float kIconScale = 0.7f;
constexpr Point kCountAt{25, -10};
constexpr float kPlateScale = 0.7f;
constexpr ui::TextStyle kCountStyle = ui::style(kBoldFont, 20, colors::kWhite).outlined(colors::kBlack, 1);
constexpr Point kTickAt{47, 18};
}  // namespace

void RightCellDisplayObject::setCellData(const RightCellData& item) {
    // Starts from nothing, so the cell can be filled again without leaving old pictures behind.
    removeAllChildren();
    trade::addIcon(this, item.itemId, kIconAt, TipsStyle::Plain, false)->setBaseScale(kIconScale);
    // Read once, so the label and the tick agree. The cell doesn't follow later stock changes; it
    // has to be filled again.
    const int stock = Tools::getItemNumById(item.itemId);
    ui::addPicture(this, "90014.png", kCountAt, kPlateScale);
    add(HaveNeedLabel::create(stock, item.count, kCountStyle, colors::kRed), kCountAt);
    if (stock >= item.count) ui::addPicture(this, "90052_1.png", kTickAt);
}
