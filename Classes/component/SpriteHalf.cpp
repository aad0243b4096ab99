/*
 * Builds a whole picture from two copies of one frame, the second mirrored.
 */
#include "component/SpriteHalf.h"

void SpriteHalf::setImageName(std::string_view frame) {
    Sprite* first = nullptr;
    for (float side : {1.0f, -1.0f}) {
        auto* half = add(Sprite::create(frame));
        half->setAnchorPoint(anchor::kRight);
        half->setScaleX(side);
        if (!first) first = half;
    }
    // A 40 by 60 half gives 80 by 60.
    const Size size = first->getContentSize();
    setContentSize({2 * size.width * first->getScaleX(), size.height * first->getScaleY()});
}
