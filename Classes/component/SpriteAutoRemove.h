#pragma once

#include <string>

#include "Prelude.h"

/// A picture centred on its origin. One that was loaded from a file leaves the caches with it.
class SpriteAutoRemove : public Node {
public:
    static SpriteAutoRemove* create() { return make<SpriteAutoRemove>(); }
    static SpriteAutoRemove* create(std::string_view name) { return make<SpriteAutoRemove>(name); }
    ~SpriteAutoRemove() override;
    bool init() { return true; }
    bool init(std::string_view name);

    void setS9Name(std::string_view name, float width, float height);

    Sprite* sprite = nullptr;
    NineSlice* slice = nullptr;

private:
    std::string loadedFile_;
};
