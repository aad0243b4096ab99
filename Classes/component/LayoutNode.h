#pragma once

#include <vector>

#include "Prelude.h"

/// Adds nodes in rows, rightwards and downwards from its origin.
class LayoutNode : public Node {
public:
    static LayoutNode* create() { return make<LayoutNode>(); }

    void setLayoutLikeFlash(int columns, int rows, float xStep, float yStep, const std::vector<Node*>& nodes);
    /// With as many rows as the nodes need.
    void setLayoutLikeFlash2(int columns, float xStep, float yStep, const std::vector<Node*>& nodes);
};
