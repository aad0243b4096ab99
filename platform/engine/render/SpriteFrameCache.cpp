/*
 * Reads atlas plists into named frames and finds pictures by name. `addFile` parses the file,
 * loads its texture, and stores each frame in `frames_` and its name in `namesByFile_`, from which
 * `removeFile` later undoes the work. `picture` tries the frames first and then a file of that
 * name.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cstdio>
#include <rapidxml/rapidxml.hpp>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/device/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

using XmlNode = rapidxml::xml_node<>;

/// A plist's dictionary is a row of keys, each followed by its value.
const XmlNode* valueOf(const XmlNode* dictionary, std::string_view name) {
    // A null dictionary yields null, so lookups can be chained without checks between them. The
    // first of equal keys wins.
    for (auto* key = dictionary ? dictionary->first_node("key") : nullptr; key; key = key->next_sibling("key")) {
        if (key->value() == name) return key->next_sibling();
    }
    return nullptr;
}

const char* textOf(const XmlNode* dictionary, std::string_view name) {
    const XmlNode* value = valueOf(dictionary, name);
    return value ? value->value() : "";
}

SpriteFrame readFrame(std::string name, const XmlNode* entry, Texture* texture) {
    SpriteFrame frame{std::move(name), texture};
    auto& [origin, size] = frame.rect;
    // "{{2,4},{30,40}}" gives the origin (2, 4) and a size of 30 by 40.
    std::sscanf(textOf(entry, "frame"), "{{%f,%f},{%f,%f}}", &origin.x, &origin.y, &size.width, &size.height);
    std::sscanf(textOf(entry, "offset"), "{%f,%f}", &frame.offset.x, &frame.offset.y);
    // Set first because `sscanf` leaves its targets alone when nothing matches: a frame without a
    // source size then counts as untrimmed.
    frame.size = size;
    std::sscanf(textOf(entry, "sourceSize"), "{%f,%f}", &frame.size.width, &frame.size.height);
    return frame;
}

const XmlNode* parsePlist(rapidxml::xml_document<>& document, std::string& text) {
    try {
        // The parser works in place: it writes into `text`, and the nodes point there, so `text`
        // must outlive every use of them.
        document.parse<0>(text.data());
    } catch (const rapidxml::parse_error&) {
        return nullptr;
    }
    const XmlNode* plist = document.first_node("plist");
    return plist ? plist->first_node("dict") : nullptr;
}

}  // namespace

SpriteFrameCache& spriteFrames() { return immortal<SpriteFrameCache>(); }

bool SpriteFrameCache::addFile(std::string_view plist) {
    if (namesByFile_.contains(plist)) return true;
    std::string text = files::read(plist).value_or("");
    // The document carries a large memory pool within itself, so it goes on the heap and not the
    // stack.
    const auto document = std::make_unique<rapidxml::xml_document<>>();
    const XmlNode* root = parsePlist(*document, text);
    const XmlNode* frames = valueOf(root, "frames");
    Texture* texture = frames ? textures().load(textOf(valueOf(root, "metadata"), "textureFileName")) : nullptr;
    // Nothing has been recorded yet, so a failed file is tried again on the next call.
    if (!texture) {
        reportMissing(plist);
        return false;
    }
    auto& names = namesByFile_[std::string(plist)];
    for (auto* key = frames->first_node("key"); key; key = key->next_sibling("key")) {
        names.emplace_back(key->value());
        add(readFrame(key->value(), key->next_sibling(), texture));
    }
    return true;
}

void SpriteFrameCache::removeFile(std::string_view plist) {
    const auto found = namesByFile_.find(plist);
    if (found == namesByFile_.end()) return;
    // Frames go by name alone, whichever file or `add` call supplied the one now stored.
    for (const std::string& name : found->second) remove(name);
    namesByFile_.erase(found);
}

void SpriteFrameCache::add(SpriteFrame frame) {
    // The slot is found before the move, which would take `frame.name` away. A frame of the same
    // name is replaced in place, so pointers from `find` then show the new one.
    SpriteFrame& slot = frames_[frame.name];
    slot = std::move(frame);
}

void SpriteFrameCache::remove(std::string_view name) { frames_.erase(std::string(name)); }

// Drops the file names too, so that `addFile` reads its files again.
void SpriteFrameCache::clear() { *this = {}; }

const SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto found = frames_.find(name);
    return found != frames_.end() ? &found->second : nullptr;
}

bool hasPicture(std::string_view name) { return spriteFrames().find(name) || files::exists(name); }

SpriteFrame picture(std::string_view name) {
    // An atlas frame hides a file of the same name. The returned copy keeps its texture alive even
    // after the cache drops the frame.
    if (const SpriteFrame* frame = spriteFrames().find(name)) return *frame;
    Texture* texture = textures().load(name);
    if (!texture && !name.empty()) reportMissing(name);
    return SpriteFrame::whole(texture, std::string(name));
}

}  // namespace engine
