/*
 * changeSprite removes the earlier picture before it adds the new one, so callers must not keep
 * the old pointer.
 */
#include "social/friends/SpriteNode.h"

#include "component/Ui.h"

void SpriteNode::set9BackSp(std::string_view pictureName, Size size) { ui::addSlice(this, pictureName, size); }

Sprite* SpriteNode::changeSprite(std::string_view pictureName, bool) {
    if (picture_) picture_->removeFromParent();
    picture_ = ui::addPicture(this, pictureName);
    return picture_;
}
