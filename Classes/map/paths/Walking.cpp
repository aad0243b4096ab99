/*
 * Chooses cells and clips for walkers and tests touches on them, keeping no state between calls.
 */
#include "map/paths/Walking.h"

#include "component/MovieClip.h"
#include "data/ConfigFileManager.h"
#include "data/LayerManager.h"
#include "data/Tools.h"
#include "map/layers/BuildingLayer.h"

namespace walking {

GridCell randomVisibleCell() {
    constexpr int kLeftMargin = 240, kBottomMargin = 120;
    const int x = Tools::pxRandom(static_cast<int>(visibleSize().width) - kLeftMargin) + kLeftMargin;
    const int y = Tools::pxRandom(static_cast<int>(visibleSize().height) - kBottomMargin) + kBottomMargin;
    const BuildingLayer* layer = LayerManager::buildings();
    // Going through the layer's own space gives the cell now seen at that point, wherever the
    // layer has moved. Without a layer the result is a default cell.
    return layer ? Tools::convertBuildingPointRowColumn(layer->convertToNodeSpace({x, y})) : GridCell();
}

bool touchesFigure(const Touch& touch, const Node& frame, const MovieClip& clip) {
    const Size size = clip.getClipSize();
    return clip.getData() && Rect({-size.width / 2, 0}, size).contains(frame.convertToNodeSpace(touch.location));
}

std::string pickVariant(const std::string& prefix, int variants) {
    // Each miss shrinks the range by one, so the last draw is always "_0": with 2 variants, a
    // missing "_1" is followed by "_0".
    for (; variants > 0; --variants) {
        std::string name = format("%s_%d", prefix, randomInt(0, variants - 1));
        if (ConfigFileManager::getInstance()->getMcDataByName(name)) return name;
    }
    reportMissing(prefix + "_0");
    return {};
}

}  // namespace walking
