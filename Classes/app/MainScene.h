#pragma once

#include "Prelude.h"

// The farm scene: the map's layers in their viewport, the touch handling, the HUD and the guide.
class MainScene : public Scene {
public:
    static MainScene* create() { return make<MainScene>(); }
    // The farm scene while it runs or is about to, else null.
    static MainScene* running();
    bool init();
    void cleanup() override;

    // Opens the daily notice, once a start.
    static void showNotice();
    // After a change of farm: back home, the guide goes on.
    void sceneChangeDetectionNewbieGuide();

private:
    void addMap();
    void addHud();

    Node* viewport_ = nullptr;
};
