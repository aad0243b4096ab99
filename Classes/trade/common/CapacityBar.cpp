#include "trade/common/CapacityBar.h"

#include "component/Ui.h"

bool CapacityBar::init(Look look) {
    const bool wide = look == Look::Wide;
    const Size size{wide ? 351 : 300, 38};
    ui::addSlice(this, wide ? "ui_hd_2050_3.png" : "ui_hd_2050_0.png", size);
    fill_ = add(ProgressTimer::create(wide ? "ui_hd_2050_1.png" : "ui_hd_2050_4.png"));
    label_ = ui::addLabel(this, "", {}, ui::bold(25));
    label_->setMaxWidth(size.width - 24);
    return true;
}

void CapacityBar::show(int used, int capacity, std::string_view words) {
    fill_->setPercentage(capacity > 0 ? 100.f * static_cast<float>(used) / static_cast<float>(capacity) : 0);
    label_->setString(words);
}
