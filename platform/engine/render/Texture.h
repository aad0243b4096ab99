#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/device/Device.h"

namespace engine {

class Texture : public Object {
public:
    static Texture* create(const Image& image) { return construct<Texture>(image); }
    explicit Texture(const Image& image);
    ~Texture() override;

    TextureId id() const { return id_; }
    Size size() const { return size_; }
    /// Off: nearest filtering, for tiles that must meet without a seam.
    void setSmooth(bool smooth);

private:
    std::weak_ptr<Graphics> graphics_;
    TextureId id_ = 0;
    Size size_;
};

/// A picture within a texture. A value: a copy keeps the texture alive.
struct SpriteFrame {
    std::string name;
    Ref<Texture> texture;
    Rect rect;     // in the texture, from its top left
    Point offset;  // of the trimmed picture's centre from the whole picture's
    Size size;     // of the whole picture

    static SpriteFrame whole(Texture* texture, std::string name = {});
    /// Where the trimmed picture lies within the whole one.
    Rect placement() const { return {size.center() + offset - rect.size.center(), rect.size}; }
};

}  // namespace engine
