#pragma once

#include "engine/core/Geometry.h"
#include "engine/device/Device.h"

namespace engine {

enum class Blend : uint8_t { Normal, Additive };

struct Vertex {
    Point position;  // in design points
    Point uv;
    Color color;  // premultiplied
};

/// What a batch is drawn with.
struct DrawState {
    /// `Set` and `Clear` change the stencil bit and draw no colour.
    enum class Stencil : uint8_t { Test, Set, Clear };

    TextureId texture = 0;  // 0: plain white
    ProgramId program = 0;
    Blend blend = Blend::Normal;
    Stencil stencil = Stencil::Test;
    uint8_t stencilBits = 0;    // Test: those that must be set; else the one to change
    float alphaThreshold = -1;  // texels this faint or fainter leave the stencil alone
    Rect scissor;

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
};

/// One frame. A quad is four vertices round its edge.
struct DrawList {
    Size designSize;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace engine
