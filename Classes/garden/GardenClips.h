#pragma once

#include "component/MovieClip.h"

// A clip of numbered pictures that stands on its lower edge, showing the first of them.
inline MovieClip* numberedClip(std::string_view framePattern, int frameCount) {
    MovieClip* clip = MovieClip::create();
    clip->setFrame(framePattern, frameCount);
    clip->setAnchorPoint(anchor::kBottom);
    clip->playSfOneFrame(0);
    return clip;
}
