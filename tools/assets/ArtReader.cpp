#include "ArtReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <numbers>
#include <set>

#include "Drawing.h"
#include "Synth.h"

namespace assets {
namespace {

constexpr std::string_view kPartPrefix = "part_";

Placement placeWithin(const Placement& outer, const Call& call, double x = 0, double y = 0) {
    const auto [atX, atY] = call.pair("at", {0, 0});
    const auto [scaleX, scaleY] = call.pair("scale", {1, 1});
    const double dx = (x + atX) * outer.scaleX, dy = (y + atY) * outer.scaleY;
    const double angle = outer.rotation * std::numbers::pi / 180;
    const double turning = outer.scaleX * outer.scaleY < 0 ? -1 : 1;
    return {outer.x + dx * std::cos(angle) - dy * std::sin(angle),
            outer.y + dx * std::sin(angle) + dy * std::cos(angle),
            outer.rotation + turning * call.number("rotate", 0),
            outer.scaleX * scaleX,
            outer.scaleY * scaleY,
            outer.alpha * std::clamp(call.number("opacity", 1), 0.0, 1.0)};
}

// The top level of one file.
class FileReader : public Interpreter {
public:
    using Interpreter::Interpreter;

    /// Draws a clip's part and returns the picture's name.
    std::string addPart(const Call& call, const Interpreter& from, double resolution) {
        if (atlas_.empty()) call.refuse("a clip's parts need an atlas");
        const std::string svg = fmt::format(R"svg(<g transform="scale({})">{}</g>)svg", resolution, draw(call, from));
        const std::string given = call.text("name", "");
        const std::string name =
            fmt::format("{}{}{}", kPartPrefix, given.empty() ? "" : given + "_", digest(atlas_ + svg));
        if (parts_.insert(name).second) content.pictures.push_back({name + ".png", call.command.where, atlas_, svg});
        return name;
    }

    Content content;

private:
    void perform(const Call& call) override {
        const std::string& name = call.command.name;
        if (name == "atlas") return chooseAtlas(call);
        if (name == "picture") return addPicture(call);
        if (name == "clip") return addClip(call);
        if (name == "sound" || name == "music") return content.sounds.push_back(readSound(call, shapes_));
        if (name == "font") return content.fonts.push_back({call.name(0), call.command.where, call.text(1)});
        call.refuse("expected atlas, picture, clip, sound, music, font or a shape");
    }

    void chooseAtlas(const Call& call) {
        atlas_ = call.name(0) == "none" ? "" : call.name(0);
        if (!atlas_.empty()) content.atlases.push_back(atlas_);
    }

    std::string draw(const Call& call, const Interpreter& from) {
        Drawing drawing(shapes_, drawn_);
        drawing.continueFrom(from);
        drawing.runChildren(call);
        return drawing.svg();
    }

    void addPicture(const Call& call) {
        const std::string name = call.name(0);
        Picture picture{name, call.command.where, name.ends_with(".jpg") ? "" : atlas_, ""};
        if (!name.ends_with(".jpg") && !name.ends_with(".png")) picture.name += ".png";
        picture.width = static_cast<int>(std::ceil(call.number(1)));
        picture.height = static_cast<int>(std::ceil(call.number(2)));
        picture.alsoLoose = call.number("file", 0) != 0;
        if (picture.width < 1 || picture.height < 1) call.refuse("has no size");
        const Within within(call.command.where, "in picture " + picture.name);
        Scope scope(&call.scope);
        scope.set("W", picture.width);
        scope.set("H", picture.height);
        const Call sized(call.command, scope);
        const auto [x, y] = sized.pair("origin", {0, 0});
        picture.svg = fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", x, y, draw(sized, *this));
        drawn_[name] = picture.svg;
        content.pictures.push_back(std::move(picture));
    }

    void addClip(const Call& call);

    std::string atlas_;
    std::map<std::string, std::string> drawn_;
    std::set<std::string> parts_;
};

// One frame of a clip.
class FrameReader : public Interpreter {
public:
    FrameReader(Shapes& shapes, FileReader& file) : Interpreter(shapes), file_(file) { continueFrom(file); }

    std::vector<Cell> cells;

private:
    void perform(const Call& call) override {
        const std::string& name = call.command.name;
        if (name != "part" && name != "cell" && name != "slot") call.refuse("a clip holds only cell, part and slot");
        Cell cell;
        const size_t place = name == "part" ? 0 : 1;
        cell.placement = call.size() > place ? placeWithin(outer_, call, call.number(place), call.number(place + 1))
                                             : placeWithin(outer_, call);
        if (name == "part") {
            const Value* usual = call.scope.find("resolution");
            const double resolution = call.number("res", usual ? usual->number : 1);
            cell.picture = file_.addPart(call, *this, resolution);
            cell.placement.scaleX /= resolution;
            cell.placement.scaleY /= resolution;
        } else {
            std::tie(cell.anchorX, cell.anchorY) = call.pair("anchor", {0.5, 0.5});
            if (name == "slot") cell.slot = static_cast<int>(call.number(0));
            if (name == "cell") cell.picture = call.name(0);
            if (cell.picture.ends_with(".png")) cell.picture.resize(cell.picture.size() - 4);
        }
        cells.push_back(std::move(cell));
    }

    void enclose(const Call& call, const std::function<void()>& body) override {
        const Placement before = outer_;
        outer_ = placeWithin(before, call);
        body();
        outer_ = before;
    }

    FileReader& file_;
    Placement outer_;
};

void FileReader::addClip(const Call& call) {
    Clip clip{
        call.name(0), call.command.where, call.number(1), call.number(2), static_cast<int>(call.number("fps", 12)), {}};
    const double count = call.number("frames", 1);
    if (count < 1 || clip.frameRate < 1) call.refuse("needs a frame and a frame rate");
    Scope scope(&call.scope);
    scope.set("W", clip.width);
    scope.set("H", clip.height);
    for (double frame = 0; frame < count; ++frame) {
        const Within within(call.command.where, fmt::format("in frame {} of clip {}", frame, clip.name));
        scope.set("f", frame);
        scope.set("t", frame / count);
        scope.set("u", frame / std::max(count - 1, 1.0));
        FrameReader reader(shapes_, *this);
        reader.runChildren(Call(call.command, scope));
        clip.frames.push_back(std::move(reader.cells));
    }
    content.clips.push_back(std::move(clip));
}

template <class T>
void append(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

Content readArt(const Path& sourceFolder, const std::vector<Path>& files) {
    Scope sharedScope;
    Shapes sharedShapes;
    std::list<std::vector<Command>> sharedScripts;
    auto sharedFiles = listFiles(sourceFolder / "shared", ".art");
    std::stable_partition(sharedFiles.begin(), sharedFiles.end(), [](const Path& p) { return p.stem() == "palette"; });
    for (const Path& file : sharedFiles) {
        FileReader(sharedShapes).run(sharedScripts.emplace_back(parseScript(file)), sharedScope);
    }

    std::vector<Content> read(files.size());
    parallelFor(files.size(), [&](size_t index) {
        const auto script = parseScript(files[index]);
        Shapes shapes = sharedShapes;
        Scope scope(&sharedScope);
        FileReader reader(shapes);
        reader.run(script, scope);
        read[index] = std::move(reader.content);
    });

    Content all;
    std::set<std::string> parts;
    for (Content& content : read) {
        // Two files may well draw the same part.
        std::erase_if(content.pictures, [&](const Picture& p) { return p.width == 0 && !parts.insert(p.name).second; });
        append(all.atlases, content.atlases);
        append(all.pictures, content.pictures);
        append(all.clips, content.clips);
        append(all.sounds, content.sounds);
        append(all.fonts, content.fonts);
    }
    return all;
}

}  // namespace assets
