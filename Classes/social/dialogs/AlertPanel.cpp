/*
 * Fills an alert in a single call with a heading and the given text, wrapped at 800 within a width
 * of 900.
 */
#include "social/dialogs/AlertPanel.h"

#include "component/Ui.h"

void AlertPanel::setStr(std::string_view text) {
    setPanelSize(900, 500);
    closeOnOutsideTouch = false;
    closeOthersFirst = false;
    ui::addText(this, "alerttxt", {0, 138}, ui::style(kTextFont, 30, ui::kDark));
    ui::addLabel(this, text, {0, 100}, ui::style(kTextFont, 20, colors::kBlack).wrapped(800));
}
