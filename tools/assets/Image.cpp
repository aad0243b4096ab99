/*
 * Turns the SVG of a picture into pixels with librsvg and cairo, and pixels into PNG or JPEG data.
 * render is the way in: it asks the cache by the picture's recipe and passes along a function that
 * rasterises, trims and packs the image. Pixels are in cairo's ARGB32 form throughout, 32-bit
 * words with alpha in the top byte and colours already multiplied by it, which toPng has to undo.
 * A trimmed Image holds a cut-out, and its bounds tell where that lies in the larger source
 * rectangle.
 */
#include "Image.h"

#include <fmt/format.h>
#include <jpeglib.h>
#include <libdeflate.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace assets {
namespace {

constexpr int kEmojiFontSize = 109;  // the only size that the colour font has
constexpr int kEmojiSide = 136;
// Parts are measured on a canvas that reaches this far from 0,0 in each direction.
constexpr int kPartReach = 2048;
constexpr int kPartMargin = 24;  // room for blurs and outlines
constexpr int kJpegQuality = 88;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// librsvg draws text as outlines, which colour glyphs do not have, so an emoji goes in as a picture.
std::string emojiUrl(const std::string& emoji, const Picture& picture) {
    static std::mutex mutex;
    static std::map<std::string, std::string> urls;
    // Held while drawing as well, so two threads do not draw the same emoji twice and the
    // reference into the map is not shared unguarded.
    const std::lock_guard lock(mutex);
    std::string& url = urls[emoji];
    // An entry still empty has not been finished, so it is drawn now.
    if (!url.empty()) return url;
    Image image = Image::blank(kEmojiSide, kEmojiSide);
    paintOn(image, [&](cairo_t* context) {
        PangoLayout* layout = pango_cairo_create_layout(context);
        PangoFontDescription* font = pango_font_description_from_string("Noto Color Emoji");
        pango_font_description_set_absolute_size(font, kEmojiFontSize * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        // U+FE0F asks for the coloured form of a character that also has a plain text form. Longer
        // sequences are passed as they are.
        const bool isOneCharacter = g_utf8_strlen(emoji.c_str(), -1) == 1;
        pango_layout_set_text(layout, (isOneCharacter ? emoji + "\ufe0f" : emoji).c_str(), -1);
        // Without a fallback to other fonts, an emoji that the colour font lacks shows as unknown, not as a box.
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_fallback_new(FALSE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
        if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
            fail(picture.where, fmt::format("{}: {} is not in Noto Color Emoji", picture.name, emoji));
        }
        int width = 0, height = 0;
        pango_layout_get_pixel_size(layout, &width, &height);
        // Centres the glyph in the square, since its measured size can differ from kEmojiSide.
        cairo_move_to(context, (kEmojiSide - width) / 2, (kEmojiSide - height) / 2);
        pango_cairo_show_layout(context, layout);
        pango_font_description_free(font);
        g_object_unref(layout);
    });
    const std::string png = image.toPng();
    gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
    url = std::string("data:image/png;base64,") + encoded;
    g_free(encoded);
    return url;
}

// Wraps the drawing in an <svg> element whose viewBox starts at left, top and has the same size as
// the output, so one unit is one pixel. The stroke settings are defaults that the drawing's own
// attributes override.
Svg load(const Picture& picture, int left, int top, int width, int height) {
    constexpr std::string_view kMark = "\"emoji:";
    std::string text = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" )"
                                   R"(viewBox="{0} {1} {2} {3}" stroke-linejoin="round" stroke-linecap="round" )"
                                   R"(stroke-width="2">{4}</svg>)",
                                   left, top, width, height, picture.svg);
    for (size_t at = text.find(kMark); at != text.npos; at = text.find(kMark, at)) {
        // Replaces what stands between the quotes and keeps the quotes themselves. The new value
        // starts with "data:", so the next search from the same place moves on.
        const size_t name = at + kMark.size(), end = text.find('"', name);
        text.replace(at + 1, end - at - 1, emojiUrl(text.substr(name, end - name), picture));
    }
    GError* error = nullptr;
    GInputStream* stream = g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr);
    // Reads the whole stream before returning, so the local text need not outlive this call. The
    // flag lifts the XML parser's size limits, which embedded pictures can exceed.
    Svg svg(rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
            g_object_unref);
    g_object_unref(stream);
    if (!svg) fail(picture.where, fmt::format("{}: {}", picture.name, error->message));
    return svg;
}

Image rasterise(const Picture& picture, int left, int top, int width, int height) {
    Image image = Image::blank(width, height);
    paintOn(image, [&](cairo_t* context) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        GError* error = nullptr;
        // The temporary handle from load lives until this condition has been evaluated, which
        // covers the rendering.
        if (!rsvg_handle_render_document(load(picture, left, top, width, height).get(), context, &viewport, &error)) {
            fail(picture.where, fmt::format("{}: {}", picture.name, error->message));
        }
    });
    return image;
}

// Cuts away the empty border and records in the bounds where the rest was. It takes the size of
// its input as the source size, so the input must not be trimmed already.
Image trimmed(const Image& whole) {
    int left = whole.bounds.width, top = whole.bounds.height, right = 0, bottom = 0;
    for (int y = 0; y < whole.bounds.height; ++y) {
        for (int x = 0; x < whole.bounds.width; ++x) {
            // An alpha of 0 or 1 counts as empty, so barely visible edges do not enlarge the
            // image.
            if (whole.at(x, y) >> 24 < 2) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            // right and bottom lie one past the last pixel: ink from x = 3 to x = 6 gives left 3,
            // right 7 and width 4. Rows come in ascending order, so bottom needs no maximum.
            top = std::min(top, y), bottom = y + 1;
        }
    }
    // A fully empty picture keeps one transparent pixel, so that no image has a size of zero.
    if (right == 0) left = top = 0, right = bottom = 1;
    Image image = Image::blank(right - left, bottom - top);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) image.at(x - left, y - top) = whole.at(x, y);
    }
    image.bounds = {left, top, right - left, bottom - top, whole.bounds.width, whole.bounds.height};
    return image;
}

// A part gets the smallest source rectangle whose centre is the drawing's 0,0.
Image rasterisePart(const Picture& picture) {
    // Measures first, because a part has no declared size. The ink is reported from the canvas
    // corner, which puts the drawing's 0,0 at kPartReach, kPartReach.
    const RsvgRectangle viewport{0, 0, 2 * kPartReach, 2 * kPartReach};
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(load(picture, -kPartReach, -kPartReach, 2 * kPartReach, 2 * kPartReach).get(),
                                       nullptr, &viewport, &ink, nullptr, nullptr);
    // Nothing was drawn; the even size keeps the centre on a whole pixel.
    if (ink.width <= 0) return Image::blank(2, 2);
    // Back to the drawing's own coordinates. Ink at 2038 with a width of 30 starts at -10, so
    // rasterising starts at -34 and is 78 wide.
    const int left = static_cast<int>(ink.x) - kPartReach - kPartMargin;
    const int top = static_cast<int>(ink.y) - kPartReach - kPartMargin;
    Image image = trimmed(rasterise(picture, left, top, static_cast<int>(ink.width) + 2 * kPartMargin,
                                    static_cast<int>(ink.height) + 2 * kPartMargin));
    Image::Bounds& bounds = image.bounds;
    const int x = left + bounds.left, y = top + bounds.top;
    // The side that reaches further from 0 sets half the source size. Ink from -10 to 20 gives
    // max(10, 20) = 20, so the source is 40 wide, the ink starts at 10 in it, and 0 falls on its
    // centre.
    const int halfWidth = std::max(-x, x + bounds.width), halfHeight = std::max(-y, y + bounds.height);
    bounds = {x + halfWidth, y + halfHeight, bounds.width, bounds.height, 2 * halfWidth, 2 * halfHeight};
    return image;
}

// Packs in the zlib format, which PNG requires and render unpacks again. The buffer starts at the
// worst-case size and is then cut to what was written.
std::string deflate(const void* bytes, size_t size) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(2);
    std::string packed(libdeflate_zlib_compress_bound(compressor, size), '\0');
    packed.resize(libdeflate_zlib_compress(compressor, bytes, size, packed.data(), packed.size()));
    libdeflate_free_compressor(compressor);
    return packed;
}

// The low 32 bits, highest byte first: 258 becomes the bytes 0, 0, 1, 2.
std::string bigEndian(size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, while the checksum covers the type too.
    return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

}  // namespace

// Cairo draws straight into image.pixels, without a copy. The callback must therefore not resize
// or replace them, and the surface is gone before this returns.
void paintOn(Image& image, const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.bounds.width, image.bounds.height, image.bounds.width * 4);
    cairo_t* context = cairo_create(surface);
    paint(context);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}

Image Image::blank(int width, int height) {
    // Zero is a transparent pixel, so the image can be painted on directly.
    return {{0, 0, width, height, width, height}, std::vector<uint32_t>(static_cast<size_t>(width * height))};
}

// Overwrites, transparent pixels included; nothing is blended. There is no clipping, so the other
// image must fit at x, y.
void Image::paste(const Image& other, int x, int y) {
    for (int row = 0; row < other.bounds.height; ++row) {
        std::copy_n(other.pixels.begin() + row * other.bounds.width, other.bounds.width, &at(x, y + row));
    }
}

// Puts the cut-out back in its place in the source rectangle, with transparent pixels around it.
Image Image::untrimmed() const {
    Image whole = blank(bounds.sourceWidth, bounds.sourceHeight);
    whole.paste(*this, bounds.left, bounds.top);
    return whole;
}

std::string Image::toPng() const {
    constexpr uint8_t kSubtractLeft = 1;
    // Four bytes per pixel, plus one at the start of each row that names the row's filter.
    std::vector<uint8_t> rows(pixels.size() * 4 + static_cast<size_t>(bounds.height));
    uint8_t* out = rows.data();
    for (int y = 0; y < bounds.height; ++y) {
        *out++ = kSubtractLeft;
        // Starts again at zero on each row, as the filter treats the pixel left of the first one
        // as zero.
        uint32_t before[4] = {};
        for (int x = 0; x < bounds.width; ++x) {
            const uint32_t pixel = at(x, y), alpha = pixel >> 24;
            uint32_t rgba[4] = {pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255, alpha};
            for (int i = 0; i < 4; ++i) {
                // PNG stores colours not multiplied by alpha. A stored 64 at alpha 128 becomes (64
                // * 255 + 64) / 128 = 128. Alpha 0 is left out as a divisor, and 255 would change
                // nothing.
                if (i < 3 && alpha != 0 && alpha != 255) rgba[i] = std::min(255u, (rgba[i] * 255 + alpha / 2) / alpha);
                *out++ = static_cast<uint8_t>(rgba[i] - before[i]);
                // The difference is taken from the converted colour, because a decoder adds up
                // those. Wrapping to a byte is part of the format: from 250 to 4 is stored as 10.
                before[i] = rgba[i];
            }
        }
    }
    // Bit depth 8, colour type 6 (RGB with alpha), then the standard compression and filter
    // methods and no interlacing. The list form keeps the zero bytes, at which a string literal
    // would end.
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    const std::string size =
        bigEndian(static_cast<size_t>(bounds.width)) + bigEndian(static_cast<size_t>(bounds.height));
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", size + eightBitRgba) +
           pngChunk("IDAT", deflate(rows.data(), rows.size())) + pngChunk("IEND", "");
}

std::string Image::toJpeg() const {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = static_cast<JDIMENSION>(bounds.width);
    jpeg.image_height = static_cast<JDIMENSION>(bounds.height);
    jpeg.input_components = 4;
    // On a little-endian machine the words lie in memory as blue, green, red, alpha. The fourth
    // byte is ignored, and as colours are already multiplied by alpha, transparent places come out
    // black.
    jpeg.in_color_space = JCS_EXT_BGRX;
    // Derives its settings from the colour space, so that has to be set before, and the quality
    // after.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < bounds.height; ++y) {
        auto row = reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(pixels.data() + y * bounds.width));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    // Flushes the last data and sets bytes and size to their final values, so they are not read
    // earlier.
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string file(reinterpret_cast<char*>(bytes), size);
    // jpeg_mem_dest allocated this buffer with malloc, and destroying the compressor does not
    // release it.
    std::free(bytes);
    return file;
}

// Serves as the cache key. Name and place are left out, so equal drawings with different names
// have the same recipe.
std::string recipeOf(const Picture& picture) {
    return fmt::format("{}x{} {}", picture.width, picture.height, picture.svg);
}

Image render(const Picture& picture, const Cache& cache) {
    const std::string kept = cache.get(recipeOf(picture), [&] {
        // A width of 0 marks a part, whose size follows from its ink; other pictures are drawn
        // from 0,0 at their declared size.
        const Image made =
            picture.width ? trimmed(rasterise(picture, 0, 0, picture.width, picture.height)) : rasterisePart(picture);
        // An entry is the raw bytes of the bounds followed by the packed pixels. Changing the
        // fields of Bounds changes this format. New pictures are unpacked from it below just like
        // kept ones.
        return std::string(reinterpret_cast<const char*>(&made.bounds), sizeof made.bounds) +
               deflate(made.pixels.data(), made.pixels.size() * 4);
    });
    Image image;
    // Checked before the copy, which would otherwise read past the end of a short entry.
    if (kept.size() < sizeof image.bounds) fail(picture.where, "the cache is damaged; delete it");
    std::memcpy(&image.bounds, kept.data(), sizeof image.bounds);
    image.pixels.resize(static_cast<size_t>(image.bounds.width * image.bounds.height));
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    // With no place given for the actual size, libdeflate reports success only if the output fills
    // the buffer exactly, so pixels that do not match the bounds are noticed too.
    const auto result =
        libdeflate_zlib_decompress(decompressor, &kept[sizeof image.bounds], kept.size() - sizeof image.bounds,
                                   image.pixels.data(), image.pixels.size() * 4, nullptr);
    libdeflate_free_decompressor(decompressor);
    if (result != LIBDEFLATE_SUCCESS) fail(picture.where, "the cache is damaged; delete it");
    return image;
}

}  // namespace assets
