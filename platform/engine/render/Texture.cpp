/*
 * Ties a graphics texture to an object's lifetime; the weak link lets a texture outlive the
 * graphics, after which its calls do nothing.
 */
#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(const Image& image) : graphics_(device().graphics), size_(image.width, image.height) {
    // Without graphics the id stays 0, but the size is known.
    if (const auto graphics = graphics_.lock()) id_ = graphics->createTexture(image);
}

Texture::~Texture() {
    if (const auto graphics = graphics_.lock()) graphics->destroyTexture(id_);
}

void Texture::setSmooth(bool smooth) {
    if (const auto graphics = graphics_.lock()) graphics->setSmooth(id_, smooth);
}

SpriteFrame SpriteFrame::whole(Texture* texture, std::string name) {
    const Size size = texture ? texture->size() : Size();
    return {std::move(name), texture, {{}, size}, {}, size};
}

}  // namespace engine
