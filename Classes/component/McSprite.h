#pragma once

#include <vector>

#include "Prelude.h"

/// A sprite that shows numbered pictures one after another.
class McSprite : public Sprite {
public:
    static McSprite* create() { return make<McSprite>(); }

    /// Takes the frames that a printf pattern names for 0, 1, 2... up to the first that is not loaded.
    void setFrame(std::string_view pattern, int rate);
    /// Plays `count` times; -1 for ever.
    void playSf(int count);
    void setStopFrame(int index);

private:
    int rate_ = 0;
    std::vector<SpriteFrame> frames_;
};
