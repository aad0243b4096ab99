#include "social/dialogs/AlertPanel.h"

#include "component/Ui.h"

void AlertPanel::setStr(std::string_view text) {
    initFramed({900, 500});
    closeOnOutsideTouch = false;
    closeOthersFirst = false;
    ui::addText(this, "alerttxt", {0, 138}, {.size = 30, .color = ui::kDark, .font = kTextFont});
    ui::addLabel(this, text, {0, 100}, {.size = 20, .color = colors::kBlack, .font = kTextFont, .wrap = 800});
}
