/*
 * Runs a callback once after a delay, then takes itself off the HUD.
 */
#include "component/FlashTimer.h"

#include "hud/GameUILayer.h"

void FlashTimer::setAll(float delay, std::function<void()> callback) {
    if (auto* hud = GameUILayer::current()) hud->addChild(this);
    after(delay, [this, callback = std::move(callback)] {
        callback();
        removeFromParent();
    });
}
