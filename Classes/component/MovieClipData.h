#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Prelude.h"

/// One picture of one frame. y runs down.
struct onecelldata {
    int pictureIndex = 0;
    float x = 0;
    float y = 0;
    float alpha = 1;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    Point anchor = anchor::kTopLeft;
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
};
