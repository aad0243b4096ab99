#pragma once

#include "Prelude.h"

/// Two numbers side by side on a plate, as "12" and "/30": how far the player has come, and the next mark.
class DoubleLabelNode : public Node {
public:
    static DoubleLabelNode* create() { return make<DoubleLabelNode>(); }
    bool init();
    /// The plate's picture; the numbers start as 0 and /0.
    void setBackSp(std::string_view frameName);
    void setNum(int reached, int next);

private:
    Sprite* back_ = nullptr;
    Label* left_ = nullptr;
    Label* right_ = nullptr;
};
