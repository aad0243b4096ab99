#pragma once

#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a node's quads are painted.
struct Paint {
    Transform toWorld;
    Color color;  // straight alpha
    ProgramId program = 0;
    Blend blend = Blend::Normal;
};

/// Collects a frame's quads into batches and drops those that are off screen.
class Canvas {
public:
    void begin(Size designSize);
    const DrawList& finish();

    /// `source` is in texture pixels from the top left; without a texture the rectangle is filled.
    void drawRect(const Paint& paint, const Rect& target, const Texture* texture = nullptr, const Rect& source = {});
    void drawQuad(const Paint& paint, const std::array<Point, 4>& corners, const Texture* texture,
                  const std::array<Point, 4>& sourceCorners);

    /// Confines `content` to a rectangle of the world, within any outer one.
    void withScissor(const Rect& world, const std::function<void()>& content);
    /// Confines `content` to what `mask` draws or, inverted, to the rest.
    void withMask(const std::function<void()>& mask, float alphaThreshold, bool inverted,
                  const std::function<void()>& content);

private:
    /// Quads of one state, gathered before they are laid end to end.
    struct Run {
        DrawState state;
        Rect bounds;
        std::vector<Vertex> vertices;
    };
    Run& runFor(const DrawState& state, const Rect& bounds);

    DrawList list_;
    DrawState state_;
    std::vector<Run> runs_;  // kept between frames for their memory
    size_t runCount_ = 0;
};

/// Compiles a GLSL ES fragment program, once a source. It gets `u_texture`, `v_texCoord` and `v_fragmentColor`.
ProgramId shaderProgram(std::string_view fragmentSource);

}  // namespace engine
