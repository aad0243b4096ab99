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

    bool white = false;

private:
    void initShader();

    bool disabled_ = false;
    bool listening_ = false;
};
