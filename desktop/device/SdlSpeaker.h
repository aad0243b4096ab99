/*
 * Plays effects and music through SDL_mixer; playEffect numbers the effects from 1 upwards, and
 * stopEffect takes that number.
 */
#pragma once

#include <SDL_mixer.h>

#include <map>

#include "desktop/device/Sdl.h"

namespace desktop {

class SdlSpeaker : public engine::Speaker {
public:
    /// Null without a sound card.
    static std::shared_ptr<SdlSpeaker> open();
    ~SdlSpeaker() override;

    // 0 when the file cannot be loaded or no channel is free.
    int playEffect(const std::string& path, bool loop) override;
    void stopEffect(int effect) override;
    void stopAllEffects() override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;

private:
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    // The effect last started on each channel; it stays listed after it has finished.
    std::map<int, int> effectOnChannel_;
    int lastEffect_ = 0;
    Handle<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace desktop
