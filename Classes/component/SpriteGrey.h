#pragma once

#include "component/ShaderSprite.h"

template <class T>
struct ShaderSpriteCreator {
    static T* createSpFrameName(std::string_view name) { return make<T>(name); }
};

/// The greyable picture of buttons, items and highlighted map objects.
class SpriteGrey : public ShaderSprite, public ShaderSpriteCreator<SpriteGrey> {
public:
    static SpriteGrey* create() { return make<SpriteGrey>(); }
    static SpriteGrey* create(std::string_view pictureName) { return createSpFrameName(pictureName); }

    // The grey and white programs have no uniforms besides the engine's own.
    void buildCustomUniforms() override {}
    void setCustomUniforms() override {}
};
