/*
 * Turns a frame's quads into a compact draw list. `begin` resets the state, the draw calls sort
 * quads into runs of equal state through `runFor`, and `finish` lays the runs end to end. `state_`
 * holds the scissor and stencil in force; `withScissor` and `withMask` change it around their
 * content and then restore it, so they can be nested.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

/// How many batches back a quad may move to join one of its own state.
constexpr size_t kLookBack = 8;

// Full red (255) at alpha 128 becomes 128.
Color premultiplied(Color c) { return {c.r * c.a / 255, c.g * c.a / 255, c.b * c.a / 255, c.a}; }

}  // namespace

void Canvas::begin(Size designSize) {
    list_.designSize = designSize;
    // The scissor starts as the whole design area, which is how `drawQuad` drops what is off
    // screen.
    state_ = {.scissor = {{}, designSize}};
    runCount_ = 0;
}

// The list is reused: the next call overwrites what this one returned.
const DrawList& Canvas::finish() {
    list_.vertices.clear();
    list_.batches.clear();
    for (size_t i = 0; i < runCount_; ++i) {
        const Run& run = runs_[i];
        // Counts are in quads of four vertices: runs of 8 and 12 vertices become batches (first 0,
        // count 2) and (first 2, count 3).
        list_.batches.push_back({run.state, static_cast<uint32_t>(list_.vertices.size() / 4),
                                 static_cast<uint32_t>(run.vertices.size() / 4)});
        list_.vertices.insert(list_.vertices.end(), run.vertices.begin(), run.vertices.end());
    }
    return list_;
}

// A quad may join an earlier batch as long as it overlaps nothing drawn in between.
Canvas::Run& Canvas::runFor(const DrawState& state, const Rect& bounds) {
    for (size_t back = 1; back <= std::min(runCount_, kLookBack); ++back) {
        Run& run = runs_[runCount_ - back];
        if (run.state == state) {
            run.bounds = run.bounds.united(bounds);
            return run;
        }
        // Going further back would put the quad beneath something it should cover. `bounds`
        // encloses the whole run, so this may stop early but never too late.
        if (run.bounds.intersects(bounds)) break;
    }
    // Runs past `runCount_` are left over from earlier frames; state, bounds and vertices must all
    // be reset before reuse.
    if (runCount_ == runs_.size()) runs_.emplace_back();
    Run& run = runs_[runCount_++];
    run.state = state;
    run.bounds = bounds;
    run.vertices.clear();
    return run;
}

void Canvas::drawRect(const Paint& paint, const Rect& target, const Texture* texture, const Rect& source) {
    const Rect& t = target;
    const Rect& s = source;
    // World y grows upwards but source y downwards, so the lower corners take the source's `maxY`.
    drawQuad(paint, {{{t.minX(), t.minY()}, {t.maxX(), t.minY()}, {t.maxX(), t.maxY()}, {t.minX(), t.maxY()}}}, texture,
             {{{s.minX(), s.maxY()}, {s.maxX(), s.maxY()}, {s.maxX(), s.minY()}, {s.minX(), s.minY()}}});
}

void Canvas::drawQuad(const Paint& paint, const std::array<Point, 4>& corners, const Texture* texture,
                      const std::array<Point, 4>& sourceCorners) {
    // An invisible quad still matters when a program may colour it or when it changes the stencil.
    if (paint.color.a == 0 && paint.program == 0 && state_.stencil == DrawState::Stencil::Test) return;
    std::array<Point, 4> world;
    std::ranges::transform(corners, world.begin(), [&](Point corner) { return paint.toWorld.apply(corner); });
    // The box round all four corners also holds for rotated or mirrored quads.
    const auto [left, right] = std::minmax({world[0].x, world[1].x, world[2].x, world[3].x});
    const auto [bottom, top] = std::minmax({world[0].y, world[1].y, world[2].y, world[3].y});
    const Rect bounds{left, bottom, right - left, top - bottom};
    if (bounds.empty() || !bounds.intersects(state_.scissor)) return;

    DrawState state = state_;
    state.texture = texture ? texture->id() : 0;
    state.program = state.stencil == DrawState::Stencil::Test ? paint.program : 0;
    state.blend = paint.blend;
    // A size of 1 by 1 avoids a division by zero without a texture. With one, pixel 64 of 256
    // becomes 0.25.
    const Size texels = texture ? texture->size() : Size(1, 1);
    const Color color = premultiplied(paint.color);
    auto& vertices = runFor(state, bounds).vertices;
    for (size_t i = 0; i < world.size(); ++i) {
        vertices.push_back({world[i], {sourceCorners[i].x / texels.width, sourceCorners[i].y / texels.height}, color});
    }
}

void Canvas::withScissor(const Rect& world, const std::function<void()>& content) {
    const Rect outer = std::exchange(state_.scissor, state_.scissor.intersection(world));
    if (!state_.scissor.empty()) content();
    state_.scissor = outer;
}

void Canvas::withMask(const std::function<void()>& mask, float alphaThreshold, bool inverted,
                      const std::function<void()>& content) {
    using Stencil = DrawState::Stencil;
    const DrawState outer = state_;
    // Takes the lowest bit that no outer mask uses: outer bits 0 give 1, 1 gives 2, 3 gives 4.
    // Eight bits limit the nesting to eight masks.
    const auto bit = static_cast<uint8_t>(1u << std::countr_one(outer.stencilBits));

    state_.stencilBits = bit;
    state_.stencil = inverted ? Stencil::Set : Stencil::Clear;
    // Brings the bit to a known value throughout the scissor before the mask changes it. Covering
    // the scissor, this quad also keeps later quads from joining runs drawn before it.
    drawRect({}, state_.scissor);
    state_.stencil = inverted ? Stencil::Clear : Stencil::Set;
    // At -1 no texel is faint enough to be left out, so whole quads count.
    state_.alphaThreshold = alphaThreshold < 1 ? alphaThreshold : -1;
    mask();

    state_ = outer;
    // Content must pass the outer masks as well: outer bits 1 with bit 2 test for 3.
    state_.stencilBits |= bit;
    content();
    state_ = outer;
}

ProgramId shaderProgram(std::string_view fragmentSource) {
    static std::weak_ptr<Graphics> compiledFor;
    static std::map<std::string, ProgramId, std::less<>> programs;
    const auto& graphics = device().graphics;
    if (!graphics) return 0;
    // Program ids belong to one graphics object, so a new one empties the cache. The weak pointer
    // does not keep the old one alive.
    if (compiledFor.lock() != graphics) programs.clear();
    compiledFor = graphics;
    const auto [entry, isNew] = programs.emplace(fragmentSource, 0);
    if (isNew) entry->second = graphics->createProgram(fragmentSource);
    return entry->second;
}

}  // namespace engine
