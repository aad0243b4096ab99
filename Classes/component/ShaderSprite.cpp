#include "component/ShaderSprite.h"

namespace {
// The grey look.
constexpr std::string_view pszFragSource34 = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, texel.a);
}
)";

// The white silhouette. Texels are premultiplied, so white is the texel's own alpha.
constexpr std::string_view pszFragSouceW = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float grey = min(dot(texel.rgb, vec3(255.0, 255.0, 255.0)), texel.a);
    gl_FragColor = vec4(grey, grey, grey, texel.a);
}
)";
}  // namespace

void ShaderSprite::openDisabled() {
    disabled_ = true;
    setCascadeColor(true);
    initShader();
    // The programs may have been lost while the game was in the background.
    if (!std::exchange(listening_, true)) listen(engine::kEventComeToForeground, [this] { initShader(); });
    customDrawing_ = true;
}

void ShaderSprite::closeDisabled() {
    customDrawing_ = true;
    disabled_ = false;
    initShader();
}

void ShaderSprite::initShader() {
    if (!disabled_) {
        setProgram(0);  // the standard one
        return;
    }
    setProgram(engine::shaderProgram(white ? pszFragSouceW : pszFragSource34));
    buildCustomUniforms();
}

void ShaderSprite::draw(engine::Canvas& canvas, const engine::Paint& paint) {
    if (customDrawing_) setCustomUniforms();
    Sprite::draw(canvas, paint);
}
