#pragma once

#include "Prelude.h"

/// A background, centred on the origin, with any labels and pictures on it.
class BackLabel1 : public Node {
public:
    static BackLabel1* create() { return make<BackLabel1>(); }

    void setAll(std::string_view frameName, float fontSize);
    NineSlice* addBackSprite(std::string_view name, Size size);
    void setS9BackSprite(std::string_view name, Size size, float fontSize, Color color);
    Sprite* addSprite(std::string_view frameName, Point position, float scale = 1);
    Label* addLabel(std::string_view text, Point position, float size, std::string_view font, Color color);
    /// The widget's own label, outlined.
    void setLa(std::string_view text, float size, std::string_view font, Color color, Color outlineColor);
    /// The widget's own label, or a further one, aligned within the background of `addBackSprite`.
    void setLabella(std::string_view text, float size, std::string_view font, Color color, Align align);
    Label* addRightLabel(std::string_view text, float size, std::string_view font, Color color, Align align);

    Label* label = nullptr;

private:
    Size backSize_;
};
