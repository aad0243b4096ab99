/*
 * Decides whether a moving touch scrolls the list, from where it began and how far it has moved
 * vertically.
 */
#include "component/TableView2.h"

#include "hud/GameUILayer.h"

namespace {
constexpr float kBandLeft = 175;
constexpr float kBandRight = 325;
constexpr float kScrollDistance = 50;
}  // namespace

TableView2* TableView2::create2(TableDataSource* source, Size viewSize) {
    auto* table = make<TableView2>(source, viewSize);
    if (table) table->setSwallowTouches2(false);
    return table;
}

bool TableView2::onTouchBegan(const Touch& touch) {
    beganPoint = convertToNodeSpace(touch.location);
    beganInBand = beganPoint.x > kBandLeft && beganPoint.x < kBandRight;
    return TableView::onTouchBegan(touch);
}

void TableView2::onTouchMoved(const Touch& touch) {
    // Without draggable rows the band is ignored and moves go straight to `ScrollView`.
    if (!rowDraggable) {
        if (showLockedTip) GameUILayer::showTip("xianmai");
        return ScrollView::onTouchMoved(touch);
    }
    // From y 200, a finger at 240 is still held back; at 250 the list scrolls.
    const bool sideways = std::abs(beganPoint.y - convertToNodeSpace(touch.location).y) < kScrollDistance;
    if (!(bandEnabled && beganInBand && sideways)) TableView::onTouchMoved(touch);
}
