/*
 * Turns a folder of sources into an output folder in two phases. The add methods first run on one
 * thread: they read the sources, settle duplicates and queue in jobs_ the functions that write the
 * outputs, noting the paths in files_. Package::build then runs the jobs on several threads and
 * deletes what only the previous build had made. The jobs hold references into art_, so it must
 * stay unchanged once they are queued. Warnings belong to the first phase, because warnings_ has
 * no lock.
 */
#include "Package.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "ArtReader.h"
#include "Atlas.h"
#include "Image.h"
#include "Synth.h"
#include "TextSources.h"

namespace assets {
namespace {

constexpr std::string_view kFileList = ".files";

// A cell names its picture by index into imageArr plus its slot: with pictures a and b, a cell of
// b with slot 0 gets 1. A cell without a picture is not found in the list, so with slot 0 it gets
// 2, one past the last index.
std::string clipJson(const Clip& clip, const std::vector<std::string>& pictures) {
    std::vector<std::string> names, frames;
    for (const std::string& picture : pictures) names.push_back(quoteJson(picture));
    const auto n = [](double number) { return Value(number).toString(); };
    for (const auto& frame : clip.frames) {
        std::vector<std::string> cells;
        for (const Cell& cell : frame) {
            const Placement& p = cell.placement;
            const auto picture =
                std::find(pictures.begin(), pictures.end(), cell.picture) - pictures.begin() + cell.slot;
            cells.push_back(fmt::format("[{},{},{},{},0,0,{},{},{},{},{},{}]", cells.size(), picture, n(p.x), n(p.y),
                                        n(p.alpha), n(p.scaleX), n(p.scaleY), n(p.rotation), cell.anchorX,
                                        cell.anchorY));
        }
        frames.push_back(fmt::format("{},[{}]", frames.size(), fmt::join(cells, ",")));
    }
    return fmt::format("{{\"frameRate\":{},\"width\":{},\"height\":{},\"imageArr\":[{}],\"config\":[\n{}]}}\n",
                       clip.frameRate, clip.width, clip.height, fmt::join(names, ","), fmt::join(frames, ",\n"));
}

}  // namespace

int Package::build() {
    for (const Path& file : listFiles(source_ / "files", "")) {
        add(file.lexically_relative(source_ / "files"), [file] { return readFile(file).value_or(""); });
    }
    addTables();
    addTexts();
    addArt();
    parallelFor(jobs_.size(), [this](size_t index) { jobs_[index](); });
    removeLeftovers();
    return warnings_;
}

void Package::addTables() {
    auto files = listFiles(source_ / "tables", ".table");
    // item.table and item.extra.table both end up in item.txt. By name alone the extra one sorts
    // first, so this moves the plain names to the front and their rows lead.
    std::stable_partition(files.begin(), files.end(), [](const Path& file) { return !file.stem().has_extension(); });
    std::map<std::string, std::vector<std::string>> tables;
    for (const Path& file : files) {
        auto& rows = tables[split(file.filename().string(), '.')[0] + ".txt"];
        for (std::string& row : readTable(file)) rows.push_back(std::move(row));
    }
    for (const auto& [name, rows] : tables) {
        add(name, [json = fmt::format("{{\"data\":[\n{}\n]}}\n", fmt::join(rows, ",\n"))] { return json; });
    }
}

void Package::addTexts() {
    std::vector<std::string> members;
    std::set<std::string> seen;
    for (const Path& file : listFiles(source_ / "texts", ".texts")) {
        for (const Text& text : readTexts(file)) {
            const std::string member = quoteJson(text.key) + ":" + quoteJson(text.words);
            // An entry repeated word for word is skipped silently, because seen is asked first.
            // The same key with other words gets past it, and claim then warns and keeps the
            // first.
            if (seen.insert(member).second && claim("text " + text.key, text.where)) members.push_back(member);
        }
    }
    add("language.json", [json = fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n"))] { return json; });
}

void Package::addArt() {
    art_ = readArt(source_, listFiles(source_, ".art"));
    std::map<std::string, std::vector<const Picture*>> atlases;
    for (const std::string& name : art_.atlases) atlases[name];
    for (const Picture& picture : art_.pictures) {
        if (!claim("picture " + picture.name, picture.where)) continue;
        if (!picture.atlas.empty()) atlases[picture.atlas].push_back(&picture);
        if (!picture.atlas.empty() && !picture.alsoLoose) continue;
        add(picture.name, [this, &picture] {
            // The name is part of the key because its extension picks JPEG or PNG, which the
            // recipe of the pixels does not cover.
            return cache_.get(picture.name + recipeOf(picture), [&] {
                const Image image = render(picture, cache_).untrimmed();
                return picture.name.ends_with(".jpg") ? image.toJpeg() : image.toPng();
            });
        });
    }
    for (const auto& atlas : atlases) {
        const Path png = output_ / (atlas.first + ".png"), plist = output_ / (atlas.first + ".plist");
        files_.insert({png, plist});
        // The atlas is copied because the map ends with this method; the picture pointers in it
        // lead into art_ and stay valid. One job makes both files, so add, which takes a single
        // path, does not fit.
        jobs_.push_back([this, atlas, png, plist] {
            const AtlasFiles files = buildAtlas(atlas.first, atlas.second, cache_);
            writeFile(png, files.png);
            writeFile(plist, files.plist);
        });
    }
    // Clips come after the pictures, since addClip looks up in definedAt_ which pictures exist.
    for (const Clip& clip : art_.clips) {
        if (claim("clip " + clip.name, clip.where)) addClip(clip);
    }
    for (const Sound& sound : art_.sounds) {
        if (!claim("sound " + sound.name, sound.where)) continue;
        add(sound.name, [this, &sound] { return synthesiseMp3(sound, cache_); });
    }
    for (const Font& font : art_.fonts) addFont(font);
}

void Package::addClip(const Clip& clip) {
    std::vector<std::string> pictures;
    for (const auto& frame : clip.frames) {
        for (const Cell& cell : frame) {
            // Keeps each picture once, in order of first use; this order gives the indexes that
            // clipJson writes.
            if (cell.picture.empty() || std::count(pictures.begin(), pictures.end(), cell.picture)) continue;
            pictures.push_back(cell.picture);
            if (!definedAt_.contains("picture " + cell.picture + ".png"))
                warn(clip.where, "no picture " + cell.picture);
        }
    }
    add("jsonfile/" + clip.name + ".json", [&clip, pictures] { return clipJson(clip, pictures); });
}

void Package::addFont(const Font& font) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(font.pattern.c_str()));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* found = FcFontList(nullptr, pattern, wanted);
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        fail(font.where, "the font is not installed: " + font.pattern);
    }
    // The file name belongs to the font set, so it is copied into a Path before the set is
    // destroyed.
    add(font.name, [path = Path(reinterpret_cast<char*>(file))] { return readFile(path).value_or(""); });
    FcFontSetDestroy(found);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
}

bool Package::claim(const std::string& name, const std::string& where) {
    // Names carry their kind, as in "clip walk", so a clip and a sound may share a name. emplace
    // leaves an existing entry alone, so the warning points to the first definition.
    const auto [first, isNew] = definedAt_.emplace(name, where);
    if (!isNew) warn(where, fmt::format("{} is already defined at {}", name, first->second));
    return isNew;
}

void Package::warn(const std::string& where, const std::string& message) {
    fmt::print(stderr, "{}: warning: {}\n", where, message);
    ++warnings_;
}

void Package::add(const Path& name, std::function<std::string()> make) {
    if (!files_.insert(output_ / name).second) return warn(name.string(), "two sources make this file");
    jobs_.push_back([path = output_ / name, make = std::move(make)] { writeFile(path, make()); });
}

// Deletes what the last build wrote and this one did not; the folder's other files are not ours.
void Package::removeLeftovers() const {
    for (const std::string& name : split(readFile(output_ / kFileList).value_or(""), '\n')) {
        std::error_code ignored;
        // The list ends in a newline, so split gives an empty last piece; joined to output_ it
        // would name the folder itself.
        if (!name.empty() && !files_.contains(output_ / name)) std::filesystem::remove(output_ / name, ignored);
    }
    std::string list;
    for (const Path& file : files_) list += file.lexically_relative(output_).string() + "\n";
    // Written last, as the loop above still needs the previous list.
    writeFile(output_ / kFileList, list);
}

}  // namespace assets
