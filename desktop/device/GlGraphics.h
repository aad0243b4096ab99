#pragma once

#include "engine/render/DrawList.h"

namespace desktop {

/// A rectangle of the window in pixels, from its bottom left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Draws with OpenGL ES 2, in the context that is current.
class GlGraphics : public engine::Graphics {
public:
    GlGraphics();

    engine::TextureId createTexture(const engine::Image& image) override;
    void updateTexture(engine::TextureId texture, int x, int y, const engine::Image& patch) override;
    void setSmooth(engine::TextureId texture, bool smooth) override;
    void destroyTexture(engine::TextureId texture) override;
    engine::ProgramId createProgram(std::string_view fragmentSource) override;
    void draw(const engine::DrawList& list) override;

    void setViewport(Viewport viewport) { viewport_ = viewport; }
    /// What was drawn last.
    engine::Image readPixels() const;

private:
    void apply(const engine::DrawState& state, engine::Size designSize) const;

    Viewport viewport_;
    engine::TextureId white_ = 0;
    engine::ProgramId standard_ = 0;
    engine::ProgramId alphaTest_ = 0;
};

}  // namespace desktop
