#pragma once

#include "Prelude.h"

/// The turning, pulsing glow behind a reward.
class LightNode : public Node {
public:
    static LightNode* create() { return make<LightNode>(); }
    bool init();

    void play();
    void stop();
    void update(float seconds) override;

    Sprite* glow = nullptr;
};
