#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre, with the picture's size as content size.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// By frame name, else by file. Never null: a missing picture is reported and the sprite is empty.
    static Sprite* create(std::string_view pictureName) { return make<Sprite>(pictureName); }
    static Sprite* create(const SpriteFrame& frame) { return make<Sprite>(frame); }
    Sprite();
    bool init() { return true; }
    bool init(std::string_view pictureName);
    bool init(const SpriteFrame& frame);

    void setPicture(std::string_view pictureName);
    const std::string& getPictureName() const { return frame_.name; }
    void setSpriteFrame(const SpriteFrame& frame);
    const SpriteFrame& getSpriteFrame() const { return frame_; }
    Texture* getTexture() const { return frame_.texture; }

    /// Flips the picture alone, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    /// A program from `shaderProgram`, or 0 for the standard one.
    void setProgram(ProgramId program) { program_ = program; }
    ProgramId getProgram() const { return program_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    /// Draws a part of the whole picture, given in its own coordinates, into a rectangle of the node.
    void drawPart(Canvas& canvas, Paint paint, const Rect& part, const Rect& target) const;

private:
    SpriteFrame frame_;
    ProgramId program_ = 0;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
