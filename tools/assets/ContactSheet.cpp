#include "ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "Image.h"

namespace assets {
namespace {

constexpr double kSheetWidth = 1900, kLargestTile = 620, kGap = 8, kCaptionHeight = 16, kCaptionLetter = 7;

struct Tile {
    std::string caption;
    std::vector<Cell> cells;
};

void drawCell(cairo_t* context, const Cell& cell, Image& image) {
    const auto& b = image.bounds;
    const Placement& p = cell.placement;
    if (std::abs(p.scaleX * p.scaleY) < 1e-6) return;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, b.width, b.height, b.width * 4);
    cairo_save(context);
    cairo_translate(context, p.x, p.y);
    cairo_rotate(context, p.rotation * std::numbers::pi / 180);
    cairo_scale(context, p.scaleX, p.scaleY);
    cairo_translate(context, b.left - cell.anchorX * b.sourceWidth, b.top - (1 - cell.anchorY) * b.sourceHeight);
    cairo_set_source_surface(context, surface, 0, 0);
    cairo_rectangle(context, 0, 0, b.width, b.height);
    cairo_clip(context);
    cairo_paint_with_alpha(context, p.alpha);
    cairo_restore(context);
    cairo_surface_destroy(surface);
}

cairo_surface_t* record(const Tile& tile, std::map<std::string, Image>& images) {
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* context = cairo_create(recording);
    for (const Cell& cell : tile.cells) {
        const auto image = images.find(images.contains(cell.picture) ? cell.picture : cell.picture + ".png");
        if (image != images.end()) drawCell(context, cell, image->second);
    }
    cairo_destroy(context);
    return recording;
}

std::vector<Tile> tilesOf(const Content& content, const std::string& filter) {
    std::vector<Tile> tiles;
    for (const Picture& picture : content.pictures) {
        if (picture.width > 0) tiles.push_back({picture.name, {Cell{picture.name, 0, {}}}});
    }
    for (const Clip& clip : content.clips) {
        const size_t count = clip.frames.size();
        for (size_t frame = 0; frame < count; frame += (count + 2) / 3)
            tiles.push_back({clip.name, clip.frames[frame]});
    }
    std::erase_if(tiles, [&](const Tile& tile) { return tile.caption.find(filter) == std::string::npos; });
    return tiles;
}

}  // namespace

std::string contactSheet(const Content& content, const std::string& filter, const Cache& cache) {
    std::map<std::string, Image> images;
    std::vector<const Picture*> pictures;
    for (const Picture& picture : content.pictures) {
        if (images.try_emplace(picture.name).second) pictures.push_back(&picture);
    }
    parallelFor(pictures.size(), [&](size_t i) { images.at(pictures[i]->name) = render(*pictures[i], cache); });

    cairo_surface_t* page = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* context = cairo_create(page);
    cairo_set_font_size(context, 12);
    double x = kGap, y = 0, bottom = kGap;
    for (const Tile& tile : tilesOf(content, filter)) {
        cairo_surface_t* recording = record(tile, images);
        double left = 0, top = 0, width = 0, height = 0;
        cairo_recording_surface_ink_extents(recording, &left, &top, &width, &height);
        const double scale = kLargestTile / std::max({width, height, kLargestTile});
        const double room =
            std::ceil(std::max(width * scale, kCaptionLetter * static_cast<double>(tile.caption.size())));
        if (x + room > kSheetWidth) x = kGap, y = bottom;
        cairo_set_source_rgb(context, 0, 0, 0);
        cairo_move_to(context, x, y + kCaptionHeight - 3);
        cairo_show_text(context, tile.caption.c_str());
        cairo_save(context);
        cairo_translate(context, x, y + kCaptionHeight);
        cairo_scale(context, scale, scale);
        cairo_set_source_surface(context, recording, -left, -top);
        cairo_paint(context);
        cairo_restore(context);
        cairo_surface_destroy(recording);
        x += room + kGap;
        bottom = std::max(bottom, std::ceil(y + kCaptionHeight + height * scale + kGap));
    }
    cairo_destroy(context);

    Image sheet = Image::blank(static_cast<int>(kSheetWidth), static_cast<int>(bottom));
    paintOn(sheet, [&](cairo_t* onSheet) {
        cairo_set_source_rgb(onSheet, 0.58, 0.78, 0.36);
        cairo_paint(onSheet);
        cairo_set_source_surface(onSheet, page, 0, 0);
        cairo_paint(onSheet);
    });
    cairo_surface_destroy(page);
    return sheet.toPng();
}

}  // namespace assets
