#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture stretched to its content size, with corners that keep theirs.
class NineSlice : public Sprite {
public:
    /// A size of 0 x 0 is the picture's own. `capInsets` is the part that stretches, counted from the picture's top
    /// left; when it is empty, the middle third.
    static NineSlice* create(std::string_view pictureName, Size size = {}, Rect capInsets = {}) {
        return make<NineSlice>(pictureName, size, capInsets);
    }
    bool init(std::string_view pictureName, Size size = {}, Rect capInsets = {});

    void setCapInsets(Rect capInsets) { capInsets_ = capInsets; }
    Size getOriginalSize() const { return getSpriteFrame().size; }
    /// Another picture at the same content size.
    void setPicture(std::string_view pictureName);

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    Rect capInsets_;
};

}  // namespace engine
