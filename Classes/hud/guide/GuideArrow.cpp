#include "hud/guide/GuideArrow.h"

bool GuideArrow::init() {
    Sprite::init("90011.png");
    setAnchorPoint(anchor::kBottom);
    return true;
}

void GuideArrow::pointAt(Point tip, float bobSeconds, Way way) {
    stopAllActions();
    setVisible(true);
    setPosition(tip);
    setScale(1, way == Way::Down ? 1 : -1);
    const Action dip = act::spawn(act::moveBy(bobSeconds, {0, -10}), act::scaleBy(bobSeconds, 0.9f));
    runAction(act::repeatForever(act::sequence(dip, dip.reverse())));
}
