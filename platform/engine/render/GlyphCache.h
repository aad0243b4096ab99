#pragma once

#include <tuple>

#include "engine/render/Texture.h"

namespace engine {

/// A letter in one of the shared pages. Lengths are in pixels.
struct CachedGlyph {
    Ref<Texture> page;  // null for a blank
    Rect source;
    Point bottomLeft;  // from the pen on the base line
    float advance = 0;
};

/// Rasterises each letter once, so that labels share textures and a changed counter costs nothing.
class GlyphCache {
public:
    void setFallbackFont(std::string_view font) { fallbackFont_ = font; }
    FontMetrics metrics(const std::string& font, int pixels) const;
    const CachedGlyph& glyph(const std::string& font, int pixels, int outline, char32_t letter);
    void clear();

private:
    CachedGlyph place(const Glyph& glyph);

    std::string fallbackFont_ = "ABC.TTF";
    std::map<std::tuple<char32_t, int, int, std::string>, CachedGlyph> glyphs_;
    Ref<Texture> page_;
    int pageCount_ = 0;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

GlyphCache& glyphs();

}  // namespace engine
