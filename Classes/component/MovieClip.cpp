/*
 * Plays cut-out animations by posing a pool of sprites anew for every frame of a shared
 * description. Binding a description grows the pool and shows frame 0; play starts a repeating
 * timer whose ticks advance the frame, and at the end of a pass the play code decides between
 * stopping, removing the clip and looping. All sprites hang under one content node, so tint, flash
 * and inner scale leave the clip's own properties to its owner. Numbered pictures can be played
 * there too, by a separate sprite with its own action.
 */
#include "component/MovieClip.h"

#include <algorithm>
#include "component/McSprite.h"
#include "data/ConfigFileManager.h"
#include "data/GameEvents.h"

namespace {
constexpr char kFrameTimer[] = "clip frame";
constexpr char kWaitTimer[] = "clip wait";    // the pause between passes
constexpr char kDelayTimer[] = "clip delay";  // a start put off by play_delay
constexpr int kDefaultRate = 24;              // lets an empty clip come to its end, which its owner may be waiting for
constexpr float kFlashSeconds = 0.6f;
}  // namespace

MovieClip* MovieClip::create(std::string_view name) {
    auto* clip = create();
    clip->setMovieClipDataByName(name);
    return clip;
}

bool MovieClip::init() {
    setAnchorPoint(anchor::kCenter);
    setCascadeOpacity(true);
    content_ = add(Node::create());
    content_->setCascadeOpacity(true);
    return true;
}

void MovieClip::setMovieClipDataByName(std::string_view name) {
    clipName_ = std::string(name);
    setMovieClipData(ConfigFileManager::getInstance()->getMcDataByName(clipName_));
    if (!data_) reportMissing("clip " + clipName_);
}

void MovieClip::setMovieClipData(std::shared_ptr<const MovieClipData> data) { setMovieClipData(data.get()); }

void MovieClip::setMovieClipData(const MovieClipData* data) {
    // The clip shares ownership through the raw pointer, so the description must already be held
    // by a shared_ptr; otherwise shared_from_this throws.
    data_ = data ? data->shared_from_this() : nullptr;
    frameRate_ = data_ ? data_->frameRate : 0;
    // Has to come before the frame is set: it makes the sprites the frame needs and empties the
    // element list so that it is collected afresh.
    removeAll();
    setCurrentFrame(0);
}

Size MovieClip::getClipSize() const { return data_ ? Size(data_->width, data_->height) : Size(); }

// Removes no sprite. The pool is reused and just grows: going from 3 cells to 5 adds two sprites,
// each drawn above the earlier ones.
void MovieClip::removeAll() {
    // Without frames there is nothing to show: the pool of an earlier description stays hidden.
    for (Node* child : content_->getChildren()) child->setVisible(totalFrames() > 0 || child == sequence_);
    while (data_ && std::ssize(pool_) < data_->maxCells) {
        auto* sprite = content_->add(Sprite::create(), {}, static_cast<int>(content_->getChildrenCount()));
        sprite->setColor(clipColor_);
        pool_.emplace_back(sprite);
    }
    elements_.clear();
}

void MovieClip::setCurrentFrame(int index) {
    currentFrame_ = index;
    if (index < 0 || index >= totalFrames()) return;
    const auto& cells = (*data_->frames)[index].cells;
    // Read once before the loop, so that every element of this frame is gathered, not just the
    // first. Later frames leave a filled list as it is.
    const bool collectElements = elements_.empty();
    for (size_t i = 0; i < pool_.size(); ++i) {
        if (i < cells.size()) {
            showCell(pool_[i], cells[i], collectElements);
        } else {
            pool_[i]->setVisible(false);
        }
    }
}

void MovieClip::showCell(Sprite* sprite, const onecelldata& cell, bool collectElements) {
    // A negative index turns into a huge unsigned one, so the single comparison below rejects it
    // as well.
    const auto index = static_cast<size_t>(cell.pictureIndex);
    if (index >= data_->spriteFrames.size() || !data_->spriteFrames[index].texture) return sprite->setVisible(false);

    sprite->setSpriteFrame(data_->spriteFrames[index]);
    if (data_->imageNames[index].find("elements_") == std::string::npos) {
        sprite->setVisible(true);
    } else if (collectElements) {
        // Visibility is left alone here, so that what the owner has hidden stays hidden while the
        // clip plays.
        elements_.push_back(sprite);
    }
    // The description measures y downwards, the node upwards.
    sprite->setPosition(cell.x, -cell.y);
    sprite->setRotation(cell.rotation);
    sprite->setScale(cell.scaleX, cell.scaleY);
    sprite->setOpacity(static_cast<int>(std::clamp(cell.alpha, 0.0f, 1.0f) * 255));
    sprite->setAnchorPoint({cell.anchorX, cell.anchorY});
}

void MovieClip::play(int code) {
    // Also cancels a start still waiting from play_delay.
    stop();
    currentFrame_ = startFrame;
    playCode_ = code;
    playCount_ = 0;
    playing_ = true;
    startFrameTimer(frameRate_);
}

void MovieClip::play_delay(float delay, int code) {
    playCode_ = code;
    scheduleOnce(kDelayTimer, delay, [this, code] { play(code); });
}

void MovieClip::stop() {
    unschedule(kFrameTimer);
    unschedule(kWaitTimer);
    unschedule(kDelayTimer);
    playing_ = false;
}

void MovieClip::setFrameRate(int rate) {
    frameRate_ = rate;
    if (playing_) startFrameTimer(rate);
}

void MovieClip::startFrameTimer(int rate) {
    schedule(kFrameTimer, 1.0f / static_cast<float>(rate > 0 ? rate : kDefaultRate), [this] { upfun(); });
}

// With 10 frames from frame 0, nine ticks show frames 1 to 9 and the tenth ends the pass. An empty
// clip ends its pass on the first tick.
void MovieClip::upfun() {
    if (currentFrame_ + 1 < totalFrames()) return setCurrentFrame(currentFrame_ + 1);
    currentFrame_ = startFrame;
    endPass();
}

void MovieClip::endPass() {
    if (playCode_ == kOnce) {
        // Stopping first lets the callback start the clip again. No frame is set here, so the last
        // picture stays in view.
        stop();
        callBack();
        if (playOverEvent) customEvents().dispatch(events::kMovieClipPlayOver, this);
    } else if (playCode_ == kOnceAndRemove) {
        stop();
        removeFromParent();
    } else if (playCode_ > 0 && ++playCount_ >= playCode_) {
        callBack();
        stop();
        if (removeAtEnd) removeFromParent();
    } else {
        if (playCode_ == kLoop || playCode_ > 0) delayFun();
        if (playCode_ == kLoop) callBack();
        // Shows the starting frame at once, so it is what stands during a loop delay.
        setCurrentFrame(currentFrame_);
    }
}

void MovieClip::delayFun() {
    if (loopDelay == 0) return;
    unschedule(kFrameTimer);
    unschedule(kDelayTimer);
    scheduleOnce(kWaitTimer, loopDelay, [this] { startFrameTimer(data_ ? data_->frameRate : 0); });
}

void MovieClip::callBack() {
    // A copy, because the callback may replace itself.
    if (const auto callback = playCallback) callback();
}

void MovieClip::setFlash(bool on) {
    content_->stopAllActions();
    // A flash stopped halfway would otherwise leave the content grey.
    content_->setColor(colors::kWhite);
    if (!on) return;
    content_->setCascadeColor(true);
    content_->runAction(act::repeatForever(
        act::sequence(act::tintTo(kFlashSeconds, {100, 100, 100}), act::tintTo(kFlashSeconds, colors::kWhite))));
}

void MovieClip::setFrameColor(Color color) {
    // Kept for sprites that the pool gains later.
    clipColor_ = color;
    for (Node* child : content_->getChildren()) child->setColor(color);
}

void MovieClip::setMcScale(float scale) { content_->setScale(scale); }

bool MovieClip::isClick(const Touch& touch, Point corner) const {
    // The test uses the clip's own space, so setMcScale does not change it. A 100 by 60 clip with
    // corner (-50, -30) tests a box centred on the origin.
    return data_ && Rect(corner, getClipSize()).contains(convertToNodeSpace(touch.location));
}

void MovieClip::setFrame(std::string_view pattern, int rate) {
    if (!sequence_) sequence_ = content_->add(McSprite::create());
    sequence_->setFrame(pattern, rate);
}

void MovieClip::playSf(int count) {
    if (sequence_) sequence_->playSf(count);
}

void MovieClip::playSfOneFrame(int index) {
    // A running sequence would soon replace the chosen picture.
    stopSf();
    if (sequence_) sequence_->setStopFrame(index);
}

void MovieClip::stopSf() {
    if (sequence_) sequence_->stopAllActions();
}
