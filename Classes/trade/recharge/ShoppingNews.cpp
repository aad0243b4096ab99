#include "trade/recharge/ShoppingNews.h"

#include "component/Ui.h"

namespace {
constexpr Size kPanelSize{860, 360};
}  // namespace

bool ShoppingNews::init() {
    maskShown = true;
    closeOnOutsideTouch = false;
    closeOthersFirst = false;
    initFramed(kPanelSize, "goumaijinbi");
    ui::addSlice(this, "90055.png", {810, 245}, {0, -30});
    message_ = ui::addLabel(this, "", {0, -20}, {.size = 28, .color = ui::kBrown});
    ui::addTextButton(this, "close", {0, -170}, [this] { closePanel(); });
    return true;
}

void ShoppingNews::setNum(int coins) { message_->setString(ui::text("baohuanqian", coins)); }
