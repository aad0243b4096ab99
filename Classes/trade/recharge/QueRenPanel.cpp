#include "trade/recharge/QueRenPanel.h"

#include "trade/common/TradeSupport.h"

namespace {
constexpr Size kPanelSize{530, 255};
constexpr Point kReturnAt{115, -72};
}  // namespace

bool QueRenPanel::init() {
    closeOnOutsideTouch = false;
    closeOthersFirst = false;
    maskShown = true;
    CommonTools::zheDang(ui::addSlice(this, "ui_hd_21.png", kPanelSize));
    ui::addPicture(this, "ui_hd_1055.png", {-209, 127});
    message_ = ui::addLabel(this, "", {0, 30}, {.size = 26, .color = {83, 80, 73}, .wrap = 450});
    ui::addGreyButton(
        this, "ui_hd_2026_2.png", {-kReturnAt.x, kReturnAt.y}, [this] { answer(1); }, "true", 22);
    ui::addGreyButton(
        this, "ui_hd_2026_3.png", kReturnAt, [this] { answer(0); }, "return1", 22);
    return true;
}

void QueRenPanel::setAll(const std::string& text, std::function<void(int)> callback) {
    message_->setString(text);
    callback_ = std::move(callback);
}

void QueRenPanel::answer(int choice) {
    if (callback_) callback_(choice);
    closePanel();
}
