/*
 * Turns PNG and JPEG bytes into images with premultiplied alpha, and writes images out as PNG.
 * Decoding loads an SDL surface and hands it to imageOf, which the glyph renderer uses as well.
 */
#include "desktop/device/SdlPictures.h"

#include <SDL_image.h>

#include "desktop/device/Sdl.h"

namespace desktop {

engine::Image imageOf(SDL_Surface& surface) {
    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    engine::Image image{rgba->w, rgba->h, std::vector<uint8_t>(size_t{4} * rgba->w * rgba->h)};
    for (int y = 0; y < image.height; ++y) {
        // Surface rows may be padded, so the source steps by pitch, while the image is packed at 4
        // * width bytes a row.
        const uint8_t* from = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        uint8_t* to = image.pixels.data() + size_t{4} * y * image.width;
        for (int x = 0; x < image.width; ++x, from += 4, to += 4) {
            // The vector starts out zeroed, so a fully transparent pixel is already right.
            if (from[3] == 0) continue;
            // Colour 200 at alpha 128 becomes 200 * 128 / 255 = 100.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<uint8_t>(from[channel] * from[3] / 255);
            to[3] = from[3];
        }
    }
    return image;
}

SdlPictures::SdlPictures() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

std::optional<engine::Image> SdlPictures::decode(std::string_view bytes) {
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream) return std::nullopt;
    const Surface surface(IMG_isPNG(stream.get())   ? IMG_LoadPNG_RW(stream.get())
                          : IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get())
                                                    : nullptr);
    if (!surface) return std::nullopt;
    return imageOf(*surface);
}

bool savePng(const engine::Image& image, const std::string& path) {
    // SDL takes a pointer to writable pixels and only borrows them, so this copy must outlive the
    // surface.
    std::vector<uint8_t> pixels = image.pixels;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                                             image.width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace desktop
