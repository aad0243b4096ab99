#pragma once

#include "Prelude.h"

/// A picture that can be swapped, over a 9-slice back when it has one.
class SpriteNode : public Node {
public:
    static SpriteNode* create() { return make<SpriteNode>(); }
    void set9BackSp(std::string_view pictureName, Size size);
    /// Puts a new picture in place of the one before. This engine finds a picture by its name wherever it was
    /// loaded from, so both kinds of source take the same road.
    Sprite* changeSprite(std::string_view pictureName, bool fromFile = false);

private:
    Sprite* picture_ = nullptr;
};
