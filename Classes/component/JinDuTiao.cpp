/*
 * Draws a bar from a stretched background and a fill whose visible width follows a percentage. The
 * background should be set before the fill, as both are added at the same depth and the later one
 * is drawn on top. Percentages and fades given before there is a fill are ignored.
 */
#include "component/JinDuTiao.h"

#include "component/Ui.h"

bool JinDuTiao::init() {
    setCascadeColor(true);
    setCascadeOpacity(true);
    return true;
}

void JinDuTiao::setBackSprite(std::string_view name, Size size) { background = ui::addSlice(this, name, size); }

void JinDuTiao::setProgressSprite(std::string_view name, bool /*fromFrame*/) {
    progressTimer = add(ProgressTimer::create(name));
    progressTimer->setMidpoint({0, 1});  // fills from the left
    // Just the width follows the percentage: at 40 the left 40% shows, at full height.
    progressTimer->setBarChangeRate({1, 0});
    progressTimer->setCascadeColor(true);
    progressTimer->setCascadeOpacity(true);
}

void JinDuTiao::setProgressTimer(float percent) {
    if (progressTimer) progressTimer->setPercentage(percent);
}

void JinDuTiao::setFadeOut(float seconds) {
    if (progressTimer) progressTimer->runAction(act::fadeOut(seconds));
}
