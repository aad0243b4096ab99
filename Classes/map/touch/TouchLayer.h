/*
 * Declares a layer whose touch input can be switched on and off.
 */
#pragma once

#include "Prelude.h"

// Hands every touch on the map to the BuildingTouchController.
class TouchLayer : public Layer {
public:
    static TouchLayer* create() { return make<TouchLayer>(); }
    bool init();

    void addTouchEvent();
    void removeTouchEvent();
    void cleanEvent() { removeTouchEvent(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    // Set while touches are taken, null otherwise; both switching methods test it.
    Ref<TouchListener> mapListener_;
};
