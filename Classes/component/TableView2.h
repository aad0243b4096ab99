#pragma once

#include "Prelude.h"

/// The build shop's list: a sideways drag that starts on a row's icon does not scroll, so the row can be drawn out.
class TableView2 : public TableView {
public:
    static TableView2* create2(TableDataSource* source, Size viewSize);
    void setSwallowTouches2(bool swallows) { setSwallowsTouches(swallows); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

    Point beganPoint;  // in the table's space
    bool bandEnabled = false;
    bool beganInBand = false;
    bool rowDraggable = false;
    bool showLockedTip = false;
};
