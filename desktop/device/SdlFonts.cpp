/*
 * Measures fonts and renders single letters with SDL_ttf. Both paths go through one cache of
 * opened fonts, keyed by file path and pixel size, and a font stays open there until the
 * rasteriser is destroyed.
 */
#include "desktop/device/SdlFonts.h"

#include <algorithm>

namespace desktop {

SdlFonts::SdlFonts() { TTF_Init(); }

SdlFonts::~SdlFonts() {
    // The fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* SdlFonts::open(const std::string& path, int pixels) {
    const auto [entry, isNew] = fonts_.try_emplace({path, pixels});
    if (isNew) {
        // A font that fails to open stays in the map as null, so later calls do not try the file
        // again.
        entry->second.reset(TTF_OpenFont(path.c_str(), pixels));
        if (entry->second) TTF_SetFontHinting(entry->second.get(), TTF_HINTING_LIGHT);
    }
    return entry->second.get();
}

std::optional<engine::FontMetrics> SdlFonts::metrics(const std::string& fontPath, int pixels) {
    TTF_Font* font = open(fontPath, pixels);
    if (!font) return std::nullopt;
    return engine::FontMetrics{static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontHeight(font))};
}

std::optional<engine::Glyph> SdlFonts::glyph(const std::string& fontPath, int pixels, int outline, char32_t letter) {
    TTF_Font* font = open(fontPath, pixels);
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    if (!font || !TTF_GlyphIsProvided32(font, letter) ||
        TTF_GlyphMetrics32(font, letter, &left, &right, &bottom, &top, &advance) != 0) {
        return std::nullopt;
    }
    // The surface is a whole line high, and grows where the letter reaches out of the line.
    engine::Glyph glyph{
        {}, std::min(left, 0) - outline, std::max(top, TTF_FontAscent(font)) + outline, static_cast<float>(advance)};
    if (outline > 0) TTF_SetFontOutline(font, outline);
    if (const Surface surface{TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255})})
        glyph.image = imageOf(*surface);
    // The cached font is shared, so an outline left on would leak into later metrics and glyphs.
    if (outline > 0) TTF_SetFontOutline(font, 0);
    return glyph;
}

}  // namespace desktop
