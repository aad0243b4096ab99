#pragma once

#include <string>

#include "Prelude.h"

class SpriteGrey;

/// The picture of an item or a decoration, centred on its origin.
class ItemDisplayObject : public Node {
public:
    static ItemDisplayObject* create() { return make<ItemDisplayObject>(); }
    static std::string pictureNameOf(int itemId);

    /// Replaces the picture. It is scaled down into the size unless the width is 0.
    void setId(int itemId, float width = 0, float height = 0);

    bool greyable = false;  // set before `setId`
    Sprite* sprite = nullptr;
    SpriteGrey* greySprite = nullptr;  // the same sprite, when it is greyable
};
