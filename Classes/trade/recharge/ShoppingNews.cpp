#include "trade/recharge/ShoppingNews.h"

#include "component/Ui.h"

namespace {
constexpr Size kPanelSize{860, 360};
constexpr Point kFrameAt{0, -30};
constexpr Size kFrameSize{810, 245};
constexpr Point kMessageAt{0, 0};
const ui::TextStyle kMessageStyle{.size = 28, .color = CommonTools::getColor(0), .font = kTextFont};
constexpr Point kCloseButtonAt{0, -170};
constexpr float kCloseCaptionSize = 36;
}  // namespace

bool ShoppingNews::init() {
    maskShown = true;
    closeOnOutsideTouch = false;
    closeOthersFirst = false;
    initFramed(kPanelSize, "goumaijinbi");
    ui::addSlice(this, "90055.png", kFrameSize, kFrameAt);
    message_ = ui::addLabel(this, "", kMessageAt, kMessageStyle);
    ControlButton* close = ui::addTextButton(
        this, "close", kCloseButtonAt, [this] { closePanel(); }, {}, "button_long_green.png");
    ui::applyStyle(close->getTitleLabel(), {.size = kCloseCaptionSize,
                                            .color = colors::kWhite,
                                            .font = kTextFont,
                                            .outline = 1,
                                            .outlineColor = colors::kBlack,
                                            .maxWidth = 270});
    return true;
}

void ShoppingNews::setNum(int coins) { message_->setString(ui::text("baohuanqian", coins)); }
