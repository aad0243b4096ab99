/*
 * Fills a small notice with a title, a text that takes two numbers, and one button that closes it.
 */
#include "social/dialogs/HuoDongOverPanel.h"

#include "component/Button1.h"
#include "component/Ui.h"

namespace {
constexpr float kCaptionSize = 36;
}  // namespace

// Label and button are added anew at each call, so one panel takes one call.
void HuoDongOverPanel::setAll(int first, int second) {
    setPanelSize(655, 281);
    setTitle2("huodongoverl");
    ui::addLabel(this, ui::text("huodongovertxt", first, second), {},
                 ui::style(kTextFont, 35, ui::palette(0)).wrapped(510).aligned(Align::Center));
    Button1* close = ui::addGreyButton(this, "button_long_green.png", {0, -140}, [this] { closePanel(); });
    ui::addCaption(close, "close", {}, ui::style(kTextFont, kCaptionSize, colors::kWhite));
}
