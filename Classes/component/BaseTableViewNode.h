#pragma once

#include <functional>

#include "Prelude.h"

/// Makes a part of a table's cell clickable: a drag that scrolls the table is no click.
class BaseTableViewNode : public Node {
public:
    static BaseTableViewNode* create() { return make<BaseTableViewNode>(); }

    /// `node` takes the touches and `visual` is scaled. They work while this node lives, so give it a parent.
    void setAll(ScrollView* tableView, Node* node, Node* visual, std::function<void()> callback,
                float pressScale = 0.9f, bool swallow = false);

    bool moved = false;
    bool clickable = true;
};
