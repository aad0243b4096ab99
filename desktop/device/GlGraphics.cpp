/*
 * Draws the engine's lists of textured quads with OpenGL ES 2. The constructor makes what every
 * frame shares: a white texture, two programs, and a vertex and an index buffer that stay bound.
 * For each frame, draw uploads all vertices at once, then sets the state of each batch and draws
 * its quads. All of it needs a current GL context, and other code must not leave different buffers
 * bound.
 */
#include "desktop/device/GlGraphics.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace desktop {
namespace {

using engine::DrawState;
using engine::Vertex;

// createProgram binds these locations in each program, so the same vertex layout serves them all.
enum Attribute : GLuint { kPosition, kTexCoord, kColor };

// Four corners a quad make 65536 / 4 = 16384 quads that one call can address.
constexpr uint32_t kQuadsPerCall = 65536 / 4;  // indices have 16 bits

// Maps design coordinates to GL's range of -1 to 1, with y pointing up. In a design 1136 wide, x =
// 568 becomes 0.5 * 2 - 1 = 0, the middle.
constexpr std::string_view kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_designSize;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = vec4(a_position / u_designSize * 2.0 - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_fragmentColor = a_color;
})";

constexpr std::string_view kStandardSource = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor; })";

constexpr std::string_view kAlphaTestSource = R"(
precision highp float;
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_texCoord;
void main() {
    if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
    gl_FragColor = vec4(1.0);
})";

void attachShader(GLuint program, GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // The length is passed because a string_view need not end in a zero.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

// The indices start at 0 in each call, so a later quad is reached by moving the attribute
// pointers: quad 16384 begins 65536 vertices in. The offsets apply to the array buffer bound at
// the time.
void pointAtQuad(uint32_t quad) {
    const auto at = [quad](size_t offset) { return reinterpret_cast<const void*>(quad * 4 * sizeof(Vertex) + offset); };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
}

void bindQuadBuffers() {
    std::vector<GLushort> indices;
    for (uint32_t quad = 0; quad < kQuadsPerCall; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2: quad 1 gives 4, 5, 6 and 4,
        // 6, 7. The last index is 16383 * 4 + 3 = 65535, which just fits.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    for (const GLuint attribute : {kPosition, kTexCoord, kColor}) glEnableVertexAttribArray(attribute);
}

// Test draws colour only where all of stencilBits are set, and leaves the stencil alone. The other
// modes draw no colour and write the stencil instead: Clear writes 0 and the rest write
// stencilBits. The write mask confines this to those bits, so masks on other bits survive. With no
// bits the stencil test is off.
void applyStencil(const DrawState& state) {
    const bool tests = state.stencil == DrawState::Stencil::Test;
    state.stencilBits != 0 ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
    glColorMask(tests, tests, tests, tests);
    glStencilMask(tests ? 0 : state.stencilBits);
    glStencilFunc(tests ? GL_EQUAL : GL_ALWAYS, state.stencil == DrawState::Stencil::Clear ? 0 : state.stencilBits,
                  state.stencilBits);
}

}  // namespace

GlGraphics::GlGraphics() {
    // Bound when a batch has no texture: white times the vertex colour leaves that colour as it
    // is.
    white_ = GlGraphics::createTexture({1, 1, {255, 255, 255, 255}});
    standard_ = GlGraphics::createProgram(kStandardSource);
    alphaTest_ = GlGraphics::createProgram(kAlphaTestSource);
    bindQuadBuffers();
    glEnable(GL_BLEND);
    // Pixels that pass the stencil test store the reference value, which is how applyStencil's
    // writing modes take effect.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

engine::TextureId GlGraphics::createTexture(const engine::Image& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // Also leaves the texture bound, which the calls below depend on.
    GlGraphics::setSmooth(texture, true);
    // OpenGL ES 2 can sample sizes that aren't powers of two only with clamped edges and no
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return texture;
}

void GlGraphics::updateTexture(engine::TextureId texture, int x, int y, const engine::Image& patch) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.data());
}

void GlGraphics::setSmooth(engine::TextureId texture, bool smooth) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

void GlGraphics::destroyTexture(engine::TextureId texture) { glDeleteTextures(1, &texture); }

engine::ProgramId GlGraphics::createProgram(std::string_view fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect at linking, so they have to be bound before it.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    // Compile errors aren't checked separately; they surface here as a failed link. The 0 returned
    // makes apply fall back to the standard program.
    char reason[512] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    engine::writeLog(engine::LogKind::Warning, engine::format("a shader does not compile: %s", reason));
    glDeleteProgram(program);
    return 0;
}

void GlGraphics::apply(const DrawState& state, engine::Size designSize) const {
    const bool testsAlpha = state.alphaThreshold >= 0;
    // An alpha test takes precedence over the batch's own program.
    const GLuint program = testsAlpha ? alphaTest_ : state.program != 0 ? state.program : standard_;
    glUseProgram(program);
    // Uniform values belong to a program, so they are set again after each switch. GL ignores a
    // uniform that the program doesn't have.
    glUniform2f(glGetUniformLocation(program, "u_designSize"), designSize.width, designSize.height);
    if (testsAlpha) glUniform1f(glGetUniformLocation(program, "u_threshold"), state.alphaThreshold);
    glBindTexture(GL_TEXTURE_2D, state.texture != 0 ? state.texture : white_);
    // The source isn't multiplied by its alpha here, so colours must arrive premultiplied:
    // half-transparent white is 0.5 in all four channels.
    glBlendFunc(GL_ONE, state.blend == engine::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    applyStencil(state);

    const auto toX = [&](float x) { return static_cast<int>(std::lround(x / designSize.width * viewport_.width)); };
    const auto toY = [&](float y) { return static_cast<int>(std::lround(y / designSize.height * viewport_.height)); };
    const engine::Rect& box = state.scissor;
    // Edges are rounded and sizes taken from them, so boxes that touch stay touching. At a scale
    // of 1.4, edges 0, 1 and 2 land on 0, 1 and 3, giving widths 1 and 2; rounding each width of
    // 1.4 alone would leave a pixel uncovered.
    glScissor(viewport_.x + toX(box.minX()), viewport_.y + toY(box.minY()), toX(box.maxX()) - toX(box.minX()),
              toY(box.maxY()) - toY(box.minY()));
}

void GlGraphics::draw(const engine::DrawList& list) {
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    // glClear obeys the scissor and the colour mask, and the previous frame's last batch may have
    // restricted both.
    glDisable(GL_SCISSOR_TEST);
    applyStencil({});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(Vertex), list.vertices.data(), GL_STREAM_DRAW);
    for (const engine::Batch& batch : list.batches) {
        apply(batch.state, list.designSize);
        // A batch of 40000 quads takes three calls, of 16384, 16384 and 7232 quads.
        for (uint32_t done = 0; done < batch.quadCount; done += kQuadsPerCall) {
            pointAtQuad(batch.firstQuad + done);
            glDrawElements(GL_TRIANGLES, std::min(batch.quadCount - done, kQuadsPerCall) * 6, GL_UNSIGNED_SHORT,
                           nullptr);
        }
    }
}

engine::Image GlGraphics::readPixels() const {
    // Rows of four-byte pixels suit GL's default alignment of 4, so there is no padding between
    // them.
    const size_t rowBytes = size_t{4} * viewport_.width;
    std::vector<uint8_t> bottomUp(rowBytes * viewport_.height);
    glReadPixels(viewport_.x, viewport_.y, viewport_.width, viewport_.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bottomUp.data());
    engine::Image image{viewport_.width, viewport_.height, {}};
    // GL returns the bottom row first, so rows are copied from the end backwards to put the top
    // one first.
    for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= rowBytes) {
        image.pixels.insert(image.pixels.end(), rowEnd - rowBytes, rowEnd);
    }
    return image;
}

}  // namespace desktop
