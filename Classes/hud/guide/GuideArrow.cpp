/*
 * Shows the guide's bobbing arrow: pointAt sets its anchor on the target and replaces any earlier
 * bob with a new endless one.
 */
#include "hud/guide/GuideArrow.h"

bool GuideArrow::init() {
    Sprite::init("90011.png");
    setAnchorPoint(anchor::kBottom);
    return true;
}

void GuideArrow::pointAt(Point tip, float bobSeconds, Way way, float delay) {
    stopAllActions();
    setVisible(true);
    setPosition(tip);
    // The flip turns about the anchor, so the tip stays put.
    setScale(1, way == Way::Down ? 1 : -1);
    const Action dip = act::spawn(act::moveBy(bobSeconds, {0, -10}), act::scaleBy(bobSeconds, 0.9f));
    const Action bob = act::repeatForever(act::sequence(dip, dip.reverse()));
    runAction(delay > 0 ? act::sequence(act::delay(delay), bob) : bob);
}
