#include "social/dialogs/HuoDongOverPanel.h"

#include "component/Ui.h"

namespace {
constexpr float kCaptionSize = 36;
}  // namespace

void HuoDongOverPanel::setAll(int first, int second) {
    initFramed({655, 281}, "huodongoverl");
    ui::addLabel(this, ui::text("huodongovertxt", first, second), {}, {.size = 35, .color = ui::kBrown, .wrap = 510});
    ui::addGreyButton(
        this, "button_long_green.png", {0, -140}, [this] { closePanel(); }, "close", kCaptionSize);
}
