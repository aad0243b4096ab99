/*
 * Asks a question with two buttons and passes the choice to a callback. init builds the buttons
 * and an empty message, and setAll then supplies the text and the callback, so it must follow
 * init. Either button ends in answer, which reports the choice and closes the panel.
 */
#include "trade/recharge/QueRenPanel.h"

#include "component/Button1.h"

#include "trade/common/TradeSupport.h"

namespace {
constexpr Size kPanelSize{530, 255};
constexpr Point kBulbAt{-209, 187};
constexpr Point kMessageAt{0, 20};
constexpr ui::TextStyle kMessageStyle = ui::style(kTextFont, 26, {83, 80, 73});
constexpr Point kOkAt{-115, -72};
constexpr Point kReturnAt{115, -72};
constexpr Point kCaptionAt{0, 2};
constexpr ui::TextStyle kCaptionStyle = ui::style(kTextFont, 22, colors::kWhite).outlined({9, 95, 154}, 1);
}  // namespace

bool QueRenPanel::init() {
    // A touch beside the panel does not close it, so the question is not dismissed without an
    // answer by accident.
    closeOnOutsideTouch = false;
    closeOthersFirst = false;
    maskShown = true;
    CommonTools::zheDang(ui::addSlice(this, "ui_hd_21.png", kPanelSize));
    ui::addPicture(this, "ui_hd_1055.png", kBulbAt);
    addAnswer("ui_hd_2026_2.png", kOkAt, "true", 1);
    addAnswer("ui_hd_2026_3.png", kReturnAt, "return1", 0);
    message_ = ui::addLabel(this, "", kMessageAt, kMessageStyle);
    return true;
}

void QueRenPanel::setAll(const std::string& text, std::function<void(int)> callback) {
    message_->setString(text);
    callback_ = std::move(callback);
}

void QueRenPanel::addAnswer(std::string_view pictureName, Point at, std::string_view captionKey, int choice) {
    // The choice is captured by value, since it is used long after addAnswer has returned.
    Button1* button = ui::addGreyButton(this, pictureName, at, [this, choice] { answer(choice); });
    button->setName(captionKey);
    button->label = ui::addText(button, captionKey, kCaptionAt, kCaptionStyle);
    button->label->setZOrder(1);
}

void QueRenPanel::answer(int choice) {
    // The callback runs while the panel is still open, and a panel without one simply closes.
    if (callback_) callback_(choice);
    closePanel();
}
