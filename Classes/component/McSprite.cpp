/*
 * Collects numbered frames by name and plays them as an action. setFrame must come first, as
 * playSf does nothing without frames or with a rate of 0 or less.
 */
#include "component/McSprite.h"

void McSprite::setFrame(std::string_view pattern, int rate) {
    rate_ = rate;
    frames_.clear();
    // The count of frames so far is the next number to look for: with 0, 1 and 2 loaded and 3
    // missing, three are kept.
    while (const SpriteFrame* frame = spriteFrames().find(format(pattern, frames_.size()))) {
        if (!frames_.empty() && frame->name == frames_.front().name) break;  // a pattern without a number
        frames_.push_back(*frame);
    }
}

void McSprite::playSf(int count) {
    if (frames_.empty() || rate_ <= 0) return;
    const Action pass = act::animate(frames_, 1.0f / static_cast<float>(rate_));
    runAction(count == -1 ? act::repeatForever(pass) : act::repeat(pass, count));
}

void McSprite::setStopFrame(int index) {
    // A bad index is logged and the present picture stays.
    if (index < 0 || index >= std::ssize(frames_)) return logLine("McSprite::setStopFrame   No FrameNum");
    setSpriteFrame(frames_[index]);
}
