#include "trade/orders/RightCellDisplayObject.h"

#include "component/HaveNeedLabel.h"
#include "component/ItemBase.h"
#include "data/Tools.h"
#include "trade/common/TradeSupport.h"
#include "trade/orders/DingDanData.h"

void RightCellDisplayObject::setCellData(const RightCellData& item) {
    removeAllChildren();
    trade::addIcon(this, item.itemId, {23, 50}, TipsStyle::Plain, false)->setBaseScale(0.8f);
    const int stock = Tools::getItemNumById(item.itemId);
    ui::addSlice(this, "90014.png", {88, 30}, {25, -10});
    add(HaveNeedLabel::create(stock, item.count, ui::bold(20)), {25, -10})->setMaxWidth(80);
    if (stock >= item.count) ui::addPicture(this, "90052_1.png", {54, 22});
}
