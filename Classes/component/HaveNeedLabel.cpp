/*
 * Writes both counts as one text and colours the part before the slash.
 */
#include "component/HaveNeedLabel.h"

bool HaveNeedLabel::init(int have, int need, const ui::TextStyle& style, Color shortColor) {
    if (!Label::init({}, style.font, style.size)) return false;
    shortColor_ = shortColor;
    ui::applyStyle(this, style);
    setNum(have, need);
    return true;
}

void HaveNeedLabel::setNum(int have, int need) {
    setString(format("%d/%d", have, need));
    // Also sets the colour when there is enough, which clears an earlier shortage.
    CommonTools::setColor(this, getString(), '/', have < need ? shortColor_ : getTextColor());
}
