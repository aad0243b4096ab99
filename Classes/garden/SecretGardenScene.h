#pragma once

#include "Prelude.h"

// The garden's map in its viewport, under the HUD.
class SecretGardenScene : public Scene {
public:
    static SecretGardenScene* create() { return make<SecretGardenScene>(); }
    ~SecretGardenScene() override;
    bool init();

private:
    void addViewport(Node* garden);
    void addHud();
    void leaveSecretGarden();

    Weak<Node> map_;
    Weak<Node> viewport_;
};
