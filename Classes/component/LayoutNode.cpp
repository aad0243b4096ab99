/*
 * Places nodes in a grid by their index, filling each row before the next.
 */
#include "component/LayoutNode.h"

void LayoutNode::setLayoutLikeFlash(int columns, int rows, float xStep, float yStep, const std::vector<Node*>& nodes) {
    // Guards the division and remainder below against zero.
    if (columns <= 0) return;
    for (int i = 0; i < std::ssize(nodes) && i / columns < rows; ++i) {
        // With 3 columns and steps of 100 and 80, node 4 goes to (100, -80). Nodes beyond the last
        // row are not added.
        add(nodes[i], {i % columns * xStep, -(i / columns) * yStep});
    }
}

void LayoutNode::setLayoutLikeFlash2(int columns, float xStep, float yStep, const std::vector<Node*>& nodes) {
    setLayoutLikeFlash(columns, static_cast<int>(nodes.size()), xStep, yStep, nodes);
}
