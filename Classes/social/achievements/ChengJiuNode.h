#pragma once

#include "Prelude.h"

/// The banner of an achievement just reached. It puts itself on the HUD, and goes after a moment.
class ChengJiuNode : public Node {
public:
    static ChengJiuNode* create() { return make<ChengJiuNode>(); }
    bool init();

    void setAchiveName(const std::string& name);

private:
    void finishNotice();

    NineSlice* back_ = nullptr;
};
