/*
 * Packs rasterised letters into shared texture pages. `glyph` answers from the map or asks the
 * device's fonts, and `place` puts the image on the current shelf, opening a new shelf or page
 * when it is full. Running out of pages empties the whole cache.
 */
#include "engine/render/GlyphCache.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/device/Files.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
// Empty pixels between letters, so that smooth filtering does not pick up a neighbour's edge.
constexpr int kGap = 2;
constexpr int kMaxPages = 8;  // then the cache starts afresh; labels keep the pages that they show

}  // namespace

GlyphCache& glyphs() { return immortal<GlyphCache>(); }

FontMetrics GlyphCache::metrics(const std::string& font, int pixels) const {
    if (const auto& fonts = device().fonts) {
        for (const std::string& name : {font, fallbackFont_}) {
            if (const auto metrics = fonts->metrics(files::fullPath(name), pixels)) return *metrics;
            if (!name.empty()) reportMissing(name);
        }
    }
    // With no usable font, both measures equal the pixel size, so text still takes up room.
    return {static_cast<float>(pixels), static_cast<float>(pixels)};
}

// The reference survives the adding of other letters but not `clear`, which a later call may
// trigger through `place`.
const CachedGlyph& GlyphCache::glyph(const std::string& font, int pixels, int outline, char32_t letter) {
    const std::tuple key{letter, pixels, outline, font};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    std::optional<Glyph> glyph;
    if (const auto& fonts = device().fonts) {
        glyph = fonts->glyph(files::fullPath(font), pixels, outline, letter);
        if (!glyph) glyph = fonts->glyph(files::fullPath(fallbackFont_), pixels, outline, letter);
    }
    // A letter in neither font becomes a blank half its size wide, 12 for 24 pixels, and is
    // remembered too.
    CachedGlyph placed = place(glyph.value_or(Glyph{.advance = static_cast<float>(pixels) / 2}));
    return glyphs_[key] = std::move(placed);
}

CachedGlyph GlyphCache::place(const Glyph& glyph) {
    const auto& [width, height, pixels] = glyph.image;
    // Blanks and letters over 1020 pixels (1024 less two gaps) keep only their advance.
    if (pixels.empty() || std::max(width, height) + 2 * kGap > kPageSide) return {.advance = glyph.advance};

    // The shelf must change before the page is checked, as the new shelf may lie too low.
    if (shelfX_ + width + kGap > kPageSide) {
        shelfY_ += std::exchange(shelfHeight_, 0) + kGap;
        shelfX_ = kGap;
    }
    if (!page_ || shelfY_ + height + kGap > kPageSide) {
        if (pageCount_ == kMaxPages) clear();
        ++pageCount_;
        page_ = Texture::create({kPageSide, kPageSide, std::vector<uint8_t>(kPageSide * kPageSide * 4)});
        shelfX_ = shelfY_ = kGap;
        shelfHeight_ = 0;
    }
    if (device().graphics) device().graphics->updateTexture(page_->id(), shelfX_, shelfY_, glyph.image);
    const Rect source{shelfX_, shelfY_, width, height};
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height);
    // A top of 20 and a height of 26 put the bottom at -6, below the base line.
    return {page_, source, {glyph.left, glyph.top - height}, glyph.advance};
}

void GlyphCache::clear() {
    glyphs_.clear();
    // Without a page, the next `place` opens one and resets the shelf.
    page_.reset();
    pageCount_ = 0;
}

}  // namespace engine
