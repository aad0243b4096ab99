#pragma once

#include <string_view>

/// Sounds by their name in the package. An absent file is reported as missing.
namespace engine::audio {

/// Answers a number for `stopEffect`; 0 when nothing plays.
int playEffect(std::string_view name, bool loop = false);
void stopEffect(int effect);
void stopAllEffects();

void playMusic(std::string_view name, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();

}  // namespace engine::audio
