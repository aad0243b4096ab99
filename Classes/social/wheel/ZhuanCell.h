#pragma once

#include "Prelude.h"
#include "data/records/PlayerRecords.h"

/// One prize of the spin wheel, centred on its origin.
class ZhuanCell : public Node {
public:
    static ZhuanCell* create() { return make<ZhuanCell>(); }

    using Node::setColor;
    /// Gives the cell a tile of one of the six colours, and its light.
    void setColor(int colorIndex);
    void setData(const ZhuanData& prize);
    void setFlash(bool on);

    bool featured = false;

private:
    Sprite* light_ = nullptr;
};
