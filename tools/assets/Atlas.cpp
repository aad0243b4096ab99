#include "Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "Image.h"

namespace assets {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kBorder = 1;

struct Frame {
    const Picture* picture = nullptr;
    Image image;
    int x = 0, y = 0;
};

// Drops each frame to the lowest place of the skyline, and returns the height taken.
int pack(const std::vector<Frame*>& frames, int width) {
    std::map<int, int> skyline{{0, 0}};  // from x on, the height
    int total = 1;
    for (Frame* frame : frames) {
        const int w = frame->image.bounds.width + 2 * kBorder, h = frame->image.bounds.height + 2 * kBorder;
        int x = 0, y = kLargestSide + 1;
        for (auto from = skyline.begin(); from != skyline.end() && from->first + w <= width; ++from) {
            int rest = 0;
            for (auto step = from; step != skyline.end() && step->first < from->first + w && rest < y; ++step) {
                rest = std::max(rest, step->second);
            }
            if (rest < y) x = from->first, y = rest;
        }
        if (y + h > kLargestSide) return y + h;
        const int beyond = std::prev(skyline.upper_bound(x + w))->second;
        skyline.erase(skyline.lower_bound(x), skyline.upper_bound(x + w));
        skyline[x] = y + h;
        skyline[x + w] = beyond;
        frame->x = x + kBorder, frame->y = y + kBorder;
        total = std::max(total, y + h);
    }
    return total;
}

// Repeats the pixels along the picture's own edges, so that tiles and stretched frames have no seams.
void extrude(Image& sheet, const Frame& frame) {
    const auto& b = frame.image.bounds;
    const int left = frame.x, top = frame.y, right = left + b.width - 1, bottom = top + b.height - 1;
    if (frame.picture->width == 0) return;
    for (int y = top; y <= bottom; ++y) {
        if (b.left == 0) sheet.at(left - 1, y) = sheet.at(left, y);
        if (b.left + b.width == b.sourceWidth) sheet.at(right + 1, y) = sheet.at(right, y);
    }
    for (int x = left - 1; x <= right + 1; ++x) {
        if (b.top == 0) sheet.at(x, top - 1) = sheet.at(x, top);
        if (b.top + b.height == b.sourceHeight) sheet.at(x, bottom + 1) = sheet.at(x, bottom);
    }
}

Image compose(const std::string& name, std::vector<Frame*> frames) {
    std::stable_sort(frames.begin(), frames.end(),
                     [](const Frame* a, const Frame* b) { return a->image.bounds.height > b->image.bounds.height; });
    int width = 4, height = pack(frames, width);
    while (height > std::min(width * 3 / 2, kLargestSide) && width < kLargestSide) height = pack(frames, width *= 2);
    if (height > kLargestSide) fail(name, "the atlas is full; make big pictures loose files");
    Image sheet = Image::blank(width, height);
    for (const Frame* frame : frames) {
        sheet.paste(frame->image, frame->x, frame->y);
        extrude(sheet, *frame);
    }
    return sheet;
}

std::string describe(const std::string& name, const Frame& frame) {
    const auto& b = frame.image.bounds;
    return fmt::format(
        "<key>{}</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string><key>offset</key>"
        "<string>{{{},{}}}</string><key>rotated</key><false/><key>sourceSize</key><string>{{{},{}}}</string></dict>\n",
        escapeXml(name), frame.x, frame.y, b.width, b.height, b.left + (b.width - b.sourceWidth) / 2.0,
        (b.sourceHeight - b.height) / 2.0 - b.top, b.sourceWidth, b.sourceHeight);
}

}  // namespace

AtlasFiles buildAtlas(const std::string& name, const std::vector<const Picture*>& pictures, const Cache& cache) {
    std::map<std::string, Frame> frames;  // by digest: equal pictures share a frame
    std::vector<Frame*> frameOf, distinct;
    std::string recipe = "atlas " + name;
    for (const Picture* picture : pictures) {
        const std::string key = digest(recipeOf(*picture));
        Frame& frame = frames[key];
        if (!frame.picture) distinct.push_back(&frame);
        frame.picture = picture;
        frameOf.push_back(&frame);
        recipe += picture->name + key;
    }
    const std::string both = cache.get(recipe, [&] {
        parallelFor(distinct.size(), [&](size_t i) { distinct[i]->image = render(*distinct[i]->picture, cache); });
        const Image sheet = compose(name, distinct);
        std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
        plist += "<key>frames</key><dict>\n";
        for (size_t i = 0; i < pictures.size(); ++i) plist += describe(pictures[i]->name, *frameOf[i]);
        plist += fmt::format(
            "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer>"
            "<key>textureFileName</key><string>{}.png</string></dict>\n</dict></plist>\n",
            name);
        return plist + '\0' + sheet.toPng();
    });
    const size_t gap = both.find('\0');
    return {both.substr(gap + 1), both.substr(0, gap)};
}

}  // namespace assets
