/*
 * Plays package sounds through the device's speaker. Without a speaker the calls are silent, but
 * absent files are still reported and the music flag is still kept.
 */
#include "engine/device/Audio.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"

namespace engine::audio {
namespace {

// Records what was asked for, not what is heard: it stays true while music is paused and after an
// unlooped piece has ended.
bool musicPlaying = false;

Speaker* speaker() { return device().speaker.get(); }

bool isPresent(std::string_view name) {
    if (files::exists(name)) return true;
    reportMissing(name);
    return false;
}

}  // namespace

int playEffect(std::string_view name, bool loop) {
    // The file is checked first, so it is reported even without a speaker.
    return isPresent(name) && speaker() ? speaker()->playEffect(files::fullPath(name), loop) : 0;
}

void stopEffect(int effect) {
    // Lets callers hand back the 0 that playEffect gives when nothing plays.
    if (speaker() && effect > 0) speaker()->stopEffect(effect);
}

void stopAllEffects() {
    if (speaker()) speaker()->stopAllEffects();
}

void playMusic(std::string_view name, bool loop) {
    if (!isPresent(name)) return;
    musicPlaying = true;
    if (speaker()) speaker()->playMusic(files::fullPath(name), loop);
}

void stopMusic() {
    musicPlaying = false;
    if (speaker()) speaker()->stopMusic();
}

void pauseMusic() {
    if (speaker()) speaker()->setMusicPaused(true);
}

void resumeMusic() {
    if (speaker()) speaker()->setMusicPaused(false);
}

bool isMusicPlaying() { return musicPlaying; }

}  // namespace engine::audio
