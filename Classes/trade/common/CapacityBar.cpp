/*
 * Draws the back and fill once, then turns each pair of amounts into a percentage for the fill.
 */
#include "trade/common/CapacityBar.h"

#include <algorithm>

#include "component/Ui.h"

bool CapacityBar::init(std::string_view backName, Size backSize, std::string_view fillName, Point fillAt) {
    ui::addSlice(this, backName, backSize);
    fill_ = add(ProgressTimer::create(fillName), fillAt);
    return true;
}

void CapacityBar::show(int used, int capacity) {
    // A capacity of zero or less gives an empty bar instead of a division by zero; 150 of 100 is
    // cut to 100 percent.
    const float percent = capacity > 0 ? 100.f * static_cast<float>(used) / static_cast<float>(capacity) : 0;
    fill_->setPercentage(std::min(percent, 100.f));
}
