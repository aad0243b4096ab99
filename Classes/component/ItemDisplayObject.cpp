/*
 * Shows the picture for an id, with a fallback when the frame is missing, and replaces the old
 * sprite on each `setId`.
 */
#include "component/ItemDisplayObject.h"

#include "component/CommonTools.h"
#include "component/SpriteGrey.h"
#include "data/GameIds.h"

std::string ItemDisplayObject::pictureNameOf(int itemId) {
    const std::string name = itemId == ItemId::kLovePoints
                                 ? "ui_niudan_friend.png"
                                 : format(ModelId::isDecoration(itemId) ? "c%d.png" : "%d.png", itemId);
    return spriteFrames().find(name) ? name : std::string(kFallbackPicture);
}

void ItemDisplayObject::setId(int itemId, float width, float height) {
    if (sprite) sprite->removeFromParent();
    const std::string name = pictureNameOf(itemId);
    // Set on every call, so it does not keep pointing at the sprite just removed.
    greySprite = greyable ? SpriteGrey::create(name) : nullptr;
    sprite = add(greySprite ? greySprite : Sprite::create(name));
    if (width != 0) CommonTools::setSpriteMinSize(sprite, {width, height});
}
