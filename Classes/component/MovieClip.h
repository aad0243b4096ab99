#pragma once

#include <functional>
#include <string>
#include <vector>

#include "component/McFather.h"
#include "component/MovieClipData.h"

class McSprite;

/// A cut-out animation: shows a description's frames on a pool of sprites. Without a description it is empty.
class MovieClip : public McFather {
public:
    // Play codes. A count above 0 plays that many times; any other code loops without callbacks.
    static constexpr int kLoop = -1;
    static constexpr int kOnce = -2;  // then calls back and raises "movieclipplayover" with the clip
    static constexpr int kOnceAndRemove = -3;

    static MovieClip* create() { return make<MovieClip>(); }
    /// Bound to a description, showing its first frame.
    static MovieClip* create(std::string_view name);
    bool init();

    /// Binding shows frame 0, and neither starts nor stops the playing.
    void setMovieClipDataByName(std::string_view name);
    void setMovieClipData(const MovieClipData* data);
    /// A description built for this clip alone (`ownedByClip`), which goes with it.
    void setMovieClipData(std::shared_ptr<const MovieClipData> data);
    const MovieClipData* getData() const { return data_.get(); }
    const std::string& getClipName() const { return clipName_; }
    /// The description's width and height.
    Size getClipSize() const;

    void play(int code) override;
    void play_delay(float delay, int code);
    void stop() override;
    bool isPlaying() const { return playing_; }
    void setCurrentFrame(int index);
    int getCurrentFrame() const { return currentFrame_; }
    int totalFrames() const { return data_ ? data_->frameCount() : 0; }
    void setFrameRate(int rate);
    int getFrameRate() const { return frameRate_; }

    void setFlash(bool on);
    void setFrameColor(Color color);
    void setMcScale(float scale);
    /// Whether the touch lies in the clip's size, with its lower left corner at a point of the clip's own space.
    bool isClick(const Touch& touch, Point corner) const;
    /// The sprites that show "elements_" pictures, such as a tree's fruits. The owner shows and hides them.
    std::vector<Sprite*> getElements() const { return elements_; }

    // Numbered pictures in place of a description: see McSprite.
    void setFrame(std::string_view pattern, int rate);
    void playSf(int count);
    void playSfOneFrame(int index);
    void stopSf();

    bool removeAtEnd = true;  // after a counted play
    bool playOverEvent = true;
    float loopDelay = 0;
    int startFrame = 0;
    std::function<void()> playCallback;

private:
    void removeAll();
    void showCell(Sprite* sprite, const onecelldata& cell, bool collectElements);
    void startFrameTimer(int rate);
    void upfun();
    void endPass();
    void delayFun();
    void callBack();

    std::shared_ptr<const MovieClipData> data_;
    std::string clipName_;
    Node* content_ = nullptr;
    McSprite* sequence_ = nullptr;
    std::vector<Ref<Sprite>> pool_;
    std::vector<Sprite*> elements_;
    Color clipColor_;
    int currentFrame_ = 0;
    int frameRate_ = 0;
    int playCount_ = 0;
    int playCode_ = 0;
    bool playing_ = false;
};
