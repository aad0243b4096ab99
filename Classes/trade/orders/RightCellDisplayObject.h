#pragma once

#include "Prelude.h"

struct RightCellData;

// One item that the chosen order asks for, with the stock against the need.
class RightCellDisplayObject : public Node {
public:
    static RightCellDisplayObject* create() { return make<RightCellDisplayObject>(); }
    void setCellData(const RightCellData& item);
};
