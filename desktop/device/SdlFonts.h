/*
 * Declares the engine's font rasteriser on top of SDL_ttf, with its cache of opened fonts.
 */
#pragma once

#include <SDL_ttf.h>

#include <map>

#include "desktop/device/Sdl.h"

namespace desktop {

class SdlFonts : public engine::FontRasteriser {
public:
    SdlFonts();
    ~SdlFonts() override;
    std::optional<engine::FontMetrics> metrics(const std::string& fontPath, int pixels) override;
    std::optional<engine::Glyph> glyph(const std::string& fontPath, int pixels, int outline, char32_t letter) override;

private:
    TTF_Font* open(const std::string& path, int pixels);

    // By path and pixel size; null marks a font that could not be opened.
    std::map<std::pair<std::string, int>, Handle<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace desktop
