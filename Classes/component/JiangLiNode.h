#pragma once

#include <functional>

#include "Prelude.h"

class LightNode;

/// JiangLi: a reward. It shows itself over the HUD, and is credited on a tap or after three seconds.
class JiangLiNode : public Node {
public:
    static JiangLiNode* create() { return make<JiangLiNode>(); }

    void setId(int itemId, int count);
    void autoHave();

    std::function<void()> collectCallback;

private:
    LightNode* light_ = nullptr;
    Node* picture_ = nullptr;
    int itemId_ = 0;
    int count_ = 0;
};
