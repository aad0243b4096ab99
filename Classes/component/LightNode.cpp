/*
 * Turns a glow picture a fixed step each frame while the node around it swells to 1.3 and back
 * every 1.4 seconds.
 */
#include "component/LightNode.h"

namespace {
constexpr float kDegreesPerFrame = 0.8f;
constexpr float kPulseSeconds = 0.7f;
}  // namespace

bool LightNode::init() {
    glow = add(Sprite::create("liheguang.png"));
    return true;
}

void LightNode::play() {
    // Clears an earlier pulse, so that a second play does not run two at once.
    stop();
    scheduleUpdate();
    runAction(act::repeatForever(act::sequence(act::scaleTo(kPulseSeconds, 1.3f), act::scaleTo(kPulseSeconds, 1))));
}

void LightNode::stop() {
    unscheduleUpdate();
    stopAllActions();
}

// The step ignores elapsed time: 60 frames a second make 48 degrees a second.
void LightNode::update(float) { glow->setRotation(glow->getRotation() + kDegreesPerFrame); }
