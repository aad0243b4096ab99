#pragma once

#include "Prelude.h"

/// A sprite that can draw itself grey, or as a white silhouette.
class ShaderSprite : public Sprite {
public:
    /// Switches the grey look on, or the silhouette when `white` is set.
    void openDisabled();
    void closeDisabled();
    void setDisabled(bool disabled) { disabled ? openDisabled() : closeDisabled(); }
    bool isDisabled() const { return disabled_; }

    /// For a look with uniforms of its own: the first runs when its program is built, the second before each draw.
    virtual void buildCustomUniforms() = 0;
    virtual void setCustomUniforms() = 0;

    bool white = false;

protected:
    /// Once the look has been switched either way, the sprite draws itself through its own program for good.
    void draw(engine::Canvas& canvas, const engine::Paint& paint) override;

private:
    void initShader();

    bool disabled_ = false;
    bool customDrawing_ = false;
    bool listening_ = false;
};
