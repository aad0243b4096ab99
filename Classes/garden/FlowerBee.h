#pragma once

#include "Prelude.h"

// A bee that flies a figure of eight for ever.
class FlowerBee : public Node {
public:
    static FlowerBee* createFlowerBee(std::string_view framePattern, int frameCount) {
        return make<FlowerBee>(framePattern, frameCount);
    }
    bool init(std::string_view framePattern, int frameCount);

private:
    void initBeeMc(Node* clip);
};
