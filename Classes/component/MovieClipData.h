#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Prelude.h"

/// One picture of one frame. y runs down.
/// The fourteen values of a cell, in the order of the description's arrays.
struct onecelldata {
    int id = 0;  // kept, not played
    int pictureIndex = 0;
    float x = 0;
    float y = 0;  // downwards
    float kept4 = 0;
    float kept5 = 0;
    float alpha = 1;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;  // degrees, clockwise
    float anchorX = 0;   // so that a picture hangs from its top left corner
    float anchorY = 1;
    float kept12 = 1;
    float kept13 = 1;
};

struct oneframedata {
    int key = 0;
    std::vector<onecelldata> cells;  // from back to front
};

/// A parsed clip description. A copy shares its frames with its source.
struct MovieClipData : std::enable_shared_from_this<MovieClipData> {
    /// Null when the text is no clip description. The atlases of its pictures must be loaded.
    static std::shared_ptr<MovieClipData> parse(std::string_view json);

    /// A copy with an item's two harvest pictures appended, which the cells of "shouhuo" refer to.
    std::shared_ptr<MovieClipData> withHarvestPictures(int itemId) const;
    int frameCount() const { return frames ? static_cast<int>(frames->size()) : 0; }

    int frameRate = 0;
    std::shared_ptr<const std::vector<oneframedata>> frames;
    int width = 0;
    int height = 0;
    std::vector<std::string> imageNames;
    std::vector<SpriteFrame> spriteFrames;  // one for each name; without a texture when there is none
    int maxCells = 0;
    bool ownedByClip = false;  // built for one clip, and freed with it
};
