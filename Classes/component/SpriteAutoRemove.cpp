/*
 * Shows a picture and, on destruction, clears from the texture and frame caches what it loaded
 * itself.
 */
#include "component/SpriteAutoRemove.h"

#include "component/Ui.h"

SpriteAutoRemove::~SpriteAutoRemove() {
    if (loadedFile_.empty()) return;
    textures().remove(loadedFile_);
    spriteFrames().remove(loadedFile_);
}

bool SpriteAutoRemove::init(std::string_view name) {
    // A frame that is already cached may serve other nodes, so it goes unrecorded and the
    // destructor leaves it.
    if (!spriteFrames().find(name)) loadedFile_ = name;
    setCascadeColor(true);
    setCascadeOpacity(true);
    sprite = ui::addPicture(this, name);
    return true;
}

void SpriteAutoRemove::setS9Name(std::string_view name, float width, float height) {
    slice = ui::addSlice(this, name, {width, height});
}
