#pragma once

#include <future>
#include <list>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    /// The texture of a file, loaded now if need be; null when it is absent or no picture.
    Texture* load(std::string_view name);
    /// Decodes on another thread and answers in a later frame, with null on failure, while the owner lives.
    void loadAsync(const Owner& owner, std::string_view name, std::function<void(Texture*)> done);
    Texture* find(std::string_view name) const;
    /// Sprites that show the texture keep it alive.
    void remove(std::string_view name);
    void clear();

    /// Delivers finished loads; the director calls it every frame.
    void poll();
    bool isLoading() const { return !loads_.empty(); }

private:
    struct Load {
        std::string name;
        std::future<std::optional<Image>> image;
        std::shared_ptr<const bool> ownerLife;
        std::function<void(Texture*)> done;
    };
    Texture* keep(std::string_view name, const std::optional<Image>& image);

    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::list<Load> loads_;
};

TextureCache& textures();

/// Whether the bytes are a picture that the device can show.
bool decodesAsPicture(std::string_view bytes);

}  // namespace engine
