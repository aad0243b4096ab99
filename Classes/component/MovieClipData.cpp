/*
 * Turns clip JSON into a description that many clips can share. parse checks the frames first,
 * then resolves each image name to a sprite frame and records the largest number of cells in a
 * frame, by which a clip sizes its pool. Image names and sprite frames are parallel lists indexed
 * by a cell's picture index, so every step adds to both. Broken JSON, a missing array or one
 * malformed cell gives null for the whole description; withHarvestPictures makes an extended copy
 * for a single clip.
 */
#include "component/MovieClipData.h"

#include <rapidjson/document.h>
#include <algorithm>
#include <optional>
#include "component/CommonTools.h"

namespace {
using Json = rapidjson::Value;

constexpr rapidjson::SizeType kFixedCellValues = 10;

// A missing or non-numeric member counts as 0, and 29.97 becomes 29. The clamp comes before the
// cast because converting a double outside the range of int is undefined.
int intMember(const Json& object, const char* key) {
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd() || !found->value.IsNumber()) return 0;
    return static_cast<int>(std::clamp(found->value.GetDouble(), -1e9, 1e9));
}

// The pointer leads into the document and is good just as long as the document lives.
const Json* arrayMember(const Json& object, const char* key) {
    const auto found = object.FindMember(key);
    return found != object.MemberEnd() && found->value.IsArray() ? &found->value : nullptr;
}

std::optional<onecelldata> parseCell(const Json& values, int version) {
    // The first ten values must be present and the picture index must be an integer; other values
    // of the wrong type take a fallback.
    if (!values.IsArray() || values.Size() < kFixedCellValues || !values[1].IsInt()) return std::nullopt;
    const auto at = [&values](rapidjson::SizeType index, float fallback) {
        return index < values.Size() && values[index].IsNumber() ? values[index].GetFloat() : fallback;
    };
    onecelldata cell{.id = values[0].IsInt() ? values[0].GetInt() : 0,
                     .pictureIndex = values[1].GetInt(),
                     .x = at(2, 0),
                     .y = at(3, 0),
                     .kept4 = at(4, 0),
                     .kept5 = at(5, 0),
                     .alpha = at(6, 1),
                     .scaleX = at(7, 1),
                     .scaleY = at(8, 1),
                     .rotation = at(9, 0)};
    // A file without "ver" counts as version 0. Anchors or kept values that a cell lacks keep the
    // struct's defaults.
    if (version == 0 || version == 1) {
        cell.anchorX = at(10, cell.anchorX);
        cell.anchorY = at(11, cell.anchorY);
    }
    if (version == 1) {
        cell.kept12 = at(12, cell.kept12);
        cell.kept13 = at(13, cell.kept13);
    }
    return cell;
}

std::optional<std::vector<oneframedata>> parseFrames(const Json& config, int version) {
    std::vector<oneframedata> frames;
    // Keys and cell lists alternate, so four entries make two frames, and a last key without a
    // list is dropped.
    for (rapidjson::SizeType i = 0; i + 1 < config.Size(); i += 2) {
        if (!config[i + 1].IsArray()) return std::nullopt;
        auto& frame = frames.emplace_back();
        frame.key = config[i].IsInt() ? config[i].GetInt() : 0;
        for (const Json& values : config[i + 1].GetArray()) {
            const auto cell = parseCell(values, version);
            if (!cell) return std::nullopt;
            frame.cells.push_back(*cell);
        }
    }
    return frames;
}

void addPicture(MovieClipData& data, std::string name, std::string_view fallback = {}) {
    const SpriteFrame* frame = spriteFrames().find(name);
    if (!frame && !fallback.empty()) {
        reportMissing(name);
        frame = spriteFrames().find(fallback);
    }
    // A picture that is not found still takes its place with an empty frame, or later indices
    // would shift; a clip hides cells that point to it.
    data.spriteFrames.push_back(frame ? *frame : SpriteFrame());
    data.imageNames.push_back(std::move(name));
}
}  // namespace

std::shared_ptr<MovieClipData> MovieClipData::parse(std::string_view json) {
    rapidjson::Document document;
    if (document.Parse(json.data(), json.size()).HasParseError() || !document.IsObject()) return nullptr;
    const Json* images = arrayMember(document, "imageArr");
    const Json* config = arrayMember(document, "config");
    if (!images || !config) return nullptr;
    auto frames = parseFrames(*config, intMember(document, "ver"));
    if (!frames) return nullptr;

    auto data = std::make_shared<MovieClipData>();
    data->frameRate = intMember(document, "frameRate");
    data->width = intMember(document, "width");
    data->height = intMember(document, "height");
    for (const Json& image : images->GetArray()) {
        if (!image.IsString()) return nullptr;
        const std::string name = image.GetString();
        if (name.find("sheet_") != std::string::npos) {
            // A whole sheet is kept by its name and has no frame of its own.
            data->imageNames.push_back(name);
            data->spriteFrames.emplace_back();
        } else {
            addPicture(*data, name + ".png", kFallbackPicture);
        }
    }
    // Has to run before the frames are moved away on the next statement.
    for (const auto& frame : *frames) data->maxCells = std::max(data->maxCells, static_cast<int>(frame.cells.size()));
    // Held by pointer, so copies of the description share the cells instead of duplicating them.
    data->frames = std::make_shared<const std::vector<oneframedata>>(std::move(*frames));
    return data;
}

std::shared_ptr<MovieClipData> MovieClipData::withHarvestPictures(int itemId) const {
    auto copy = std::make_shared<MovieClipData>(*this);
    // With 5 images the new pictures get indices 5 and 6, and the earlier ones keep theirs. Cells
    // naming 5 or 6 are hidden with the shared description and can show with this copy. No
    // fallback is given, so a missing picture stays empty and unreported.
    addPicture(*copy, format("%d.png", itemId));
    addPicture(*copy, format("sh_%d.png", itemId));
    copy->ownedByClip = true;
    return copy;
}
