#pragma once

#include <cairo.h>

#include <cstdint>

#include "Content.h"
#include "Support.h"

namespace assets {

/// The rectangle of a picture that holds anything, in cairo's premultiplied ARGB.
struct Image {
    struct Bounds {
        int left = 0, top = 0, width = 0, height = 0, sourceWidth = 0, sourceHeight = 0;
    };

    static Image blank(int width, int height);
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y * bounds.width + x)]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * bounds.width + x)]; }
    void paste(const Image& other, int x, int y);
    /// With its empty margins put back.
    Image untrimmed() const;

    std::string toPng() const;
    std::string toJpeg() const;

    Bounds bounds;
    std::vector<uint32_t> pixels;
};

void paintOn(Image& image, const std::function<void(cairo_t*)>& paint);
/// All that a picture's pixels depend on.
std::string recipeOf(const Picture& picture);
Image render(const Picture& picture, const Cache& cache);

}  // namespace assets
