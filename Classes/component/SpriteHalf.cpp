#include "component/SpriteHalf.h"

void SpriteHalf::setImageName(std::string_view frame) {
    for (float side : {1.0f, -1.0f}) {
        auto* half = add(Sprite::create(frame));
        half->setAnchorPoint(anchor::kRight);
        half->setScaleX(side);
        setContentSize({2 * half->getContentSize().width, half->getContentSize().height});
    }
}
