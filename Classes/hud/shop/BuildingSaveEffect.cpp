/*
 * Flies a model's icon along a curve to its parent's origin, then pulses the shop button and
 * removes itself. The start is worked out in world coordinates but set as a local position, so the
 * parent is expected to share the world's origin and scale.
 */
#include "hud/shop/BuildingSaveEffect.h"

#include "data/MapDataManager.h"
#include "hud/GameUILayer.h"
#include "map/objects/BuildingBase.h"

namespace {
constexpr float kFlightSeconds = 1.5f;
constexpr Point kFlightBend{300, 500};

void pulseShopButton() {
    GameUILayer* hud = GameUILayer::current();
    if (!hud) return;
    GameUILayer::stopTwinkle(hud->shopButton);
    // scaleBy is relative, so the reverse action brings the button back to the scale it had before
    // the pulse.
    const Action grow = act::scaleBy(0.1f, 1.2f);
    hud->shopButton->runAction(act::sequence(grow, grow.reverse()));
}
}  // namespace

bool BuildingSaveEffect::init(int modelId, int onlyId) {
    onlyId_ = onlyId;
    addChild(Sprite::create(format("c%d.png", modelId)));
    return true;
}

Point BuildingSaveEffect::playBuildingSaveEffect() {
    if (const BuildingBase* building = MapDataManager::getInstance()->getMapMaterial(onlyId_)) {
        setPosition(building->convertToWorldSpace({}) + building->getBuildingRect().size.center());
    }
    runAction(act::sequence(act::bezierTo(kFlightSeconds, kFlightBend, {}, {}), act::call(pulseShopButton),
                            act::removeSelf()));
    return getPosition();
}
