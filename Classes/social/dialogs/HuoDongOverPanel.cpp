#include "social/dialogs/HuoDongOverPanel.h"

#include "component/Ui.h"

void HuoDongOverPanel::setAll(int first, int second) {
    initFramed({655, 281}, "huodongoverl");
    ui::addLabel(this, ui::text("huodongovertxt", first, second), {}, {.size = 35, .color = ui::kBrown, .wrap = 510});
    ui::addTextButton(this, "close", {0, -140}, [this] { closePanel(); }, {});
}
