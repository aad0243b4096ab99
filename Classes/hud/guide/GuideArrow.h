#pragma once

#include "Prelude.h"

// The bobbing arrow that shows where to tap. Its position is its tip.
class GuideArrow : public Sprite {
public:
    enum class Way { Down, Up };

    static GuideArrow* create() { return make<GuideArrow>(); }
    bool init();
    // The bob starts after the delay.
    void pointAt(Point tip, float bobSeconds, Way way = Way::Down, float delay = 0);
};
