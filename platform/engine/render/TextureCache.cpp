/*
 * Keeps one texture per file name, loaded at once or in the background. `loadAsync` queues a
 * decode on another thread; `poll` turns the finished image into a texture through `keep` and
 * calls back, so textures are made on the polling thread.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Immortal.h"
#include "engine/device/Files.h"

namespace engine {
namespace {

// Takes the decoder as an argument and touches no cache, as it may run on a worker thread.
std::optional<Image> decodeFile(const std::shared_ptr<PictureDecoder>& decoder, std::string_view name) {
    const auto bytes = files::read(name);
    return bytes && decoder ? decoder->decode(*bytes) : std::nullopt;
}

}  // namespace

TextureCache& textures() { return immortal<TextureCache>(); }

bool decodesAsPicture(std::string_view bytes) { return device().pictures && device().pictures->decode(bytes); }

Texture* TextureCache::load(std::string_view name) {
    if (Texture* texture = find(name)) return texture;
    return keep(name, decodeFile(device().pictures, name));
}

void TextureCache::loadAsync(const Owner& owner, std::string_view name, std::function<void(Texture*)> done) {
    // A texture already held needs no decoding, but its request still queues, so the callback
    // comes from `poll` and in turn.
    auto decode = [decoder = find(name) ? nullptr : device().pictures, file = std::string(name)] {
        return decodeFile(decoder, file);
    };
    loads_.push_back({std::string(name), std::async(std::launch::async, decode), owner.life(), std::move(done)});
}

Texture* TextureCache::keep(std::string_view name, const std::optional<Image>& image) {
    // The first image wins: two pending loads of one file end in the same texture.
    if (!find(name) && image) textures_.emplace(name, Texture::create(*image));
    return find(name);
}

Texture* TextureCache::find(std::string_view name) const {
    const auto found = textures_.find(name);
    return found != textures_.end() ? found->second.get() : nullptr;
}

void TextureCache::remove(std::string_view name) { textures_.erase(std::string(name)); }

void TextureCache::clear() {
    // Dropped requests never call back. Destroying a future from `std::async` waits for its
    // thread, so this may block.
    loads_.clear();
    textures_.clear();
}

void TextureCache::poll() {
    // In the order of asking; a load that a callback asks for waits for the next frame.
    for (size_t count = loads_.size(); count > 0 && !loads_.empty(); --count) {
        // An unfinished load holds back those after it, even finished ones.
        if (loads_.front().image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // Taken off the list before the callback, which may add loads or clear them.
        Load load = std::move(loads_.front());
        loads_.pop_front();
        Texture* texture = keep(load.name, load.image.get());
        // The texture stays cached even when the owner has gone.
        if (*load.ownerLife) load.done(texture);
    }
}

}  // namespace engine
