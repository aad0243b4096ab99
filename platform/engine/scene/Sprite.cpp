/*
 * Holds one picture frame and draws it with the sprite's own program, blend and flips. Every
 * change of picture goes through setSpriteFrame, which keeps the content size equal to the
 * frame's. Drawing goes through drawPart, which can also show a part of the picture or stretch it.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Canvas.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint(anchor::kCenter); }

bool Sprite::init(std::string_view pictureName) { return init(picture(pictureName)); }

bool Sprite::init(const SpriteFrame& frame) {
    setSpriteFrame(frame);
    return true;
}

void Sprite::setPicture(std::string_view pictureName) { setSpriteFrame(picture(pictureName)); }

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    frame_ = frame;
    setContentSize(frame_.size);
}

void Sprite::draw(Canvas& canvas, const Paint& paint) {
    const Rect whole{{}, frame_.size};
    drawPart(canvas, paint, whole, whole);
}

void Sprite::drawPart(Canvas& canvas, Paint paint, const Rect& part, const Rect& target) const {
    const Rect placement = frame_.placement();
    const Rect kept = part.intersection(placement);  // the atlas holds no blank margins
    if (!frame_.texture || kept.empty()) return;

    paint.program = program_;
    paint.blend = blend_;
    // Maps x to width minus x, so in a width of 100 the point 10 lands on 90. The paint is this
    // method's own copy, so the caller's stays unflipped.
    if (flippedX_) paint.toWorld = paint.toWorld * Transform{-1, 0, 0, 1, getContentSize().width, 0};
    if (flippedY_) paint.toWorld = paint.toWorld * Transform{1, 0, 0, -1, 0, getContentSize().height};
    // The early return for an empty intersection also keeps a part without width or height from
    // being a divisor here. With a part 100 wide and a target 200 wide, letters or pixels kept
    // from 10 onwards are shown from 20.
    const Point stretch{target.size.width / part.size.width, target.size.height / part.size.height};
    const Rect shown{target.minX() + (kept.minX() - part.minX()) * stretch.x,
                     target.minY() + (kept.minY() - part.minY()) * stretch.y, kept.size.width * stretch.x,
                     kept.size.height * stretch.y};
    // The kept part's top edge gives the texture y, since the texture counts downwards from the
    // top of the placement.
    const Point inTexture = frame_.rect.origin + Point(kept.minX() - placement.minX(), placement.maxY() - kept.maxY());
    canvas.drawRect(paint, shown, frame_.texture, {inTexture, kept.size});
}

}  // namespace engine
