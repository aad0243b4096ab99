/*
 * Shows a purchase message with a close button, and turns off closing by a tap outside. The
 * message label is created empty in init and gets its text in setNum, so setNum has to come after
 * init.
 */
#include "trade/recharge/ShoppingNews.h"

#include "component/Ui.h"

namespace {
constexpr Size kPanelSize{860, 360};
constexpr Point kFrameAt{0, -30};
constexpr Size kFrameSize{810, 245};
constexpr Point kMessageAt{0, 0};
constexpr ui::TextStyle kMessageStyle = ui::style(kTextFont, 28, ui::palette(0));
constexpr Point kCloseButtonAt{0, -170};
}  // namespace

bool ShoppingNews::init() {
    maskShown = true;
    closeOnOutsideTouch = false;
    closeOthersFirst = false;
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    setTitle2("goumaijinbi");
    ui::addSlice(this, "90055.png", kFrameSize, kFrameAt);
    ui::addGreenButton(this, "close", kCloseButtonAt, [this] { closePanel(); });
    message_ = ui::addLabel(this, "", kMessageAt, kMessageStyle);
    return true;
}

void ShoppingNews::setNum(int coins) { message_->setString(ui::text("baohuanqian", coins)); }
