#include "desktop/device/SdlSpeaker.h"

#include <alsa/error.h>

#include "engine/core/Log.h"

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kAnyChannel = -1;
constexpr int kEndlessly = -1;

// The sound library writes each failed look-up of a sound card straight to stderr; without a card the game is
// simply silent, and says so once in the log.
void ignoreSoundLibraryError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                             const char* /*format*/, ...) {}

}  // namespace

std::shared_ptr<SdlSpeaker> SdlSpeaker::open() {
    snd_lib_error_set_handler(ignoreSoundLibraryError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        engine::logLine("no sound: %s", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_shared<SdlSpeaker>();
}

SdlSpeaker::~SdlSpeaker() {
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
}

int SdlSpeaker::playEffect(const std::string& path, bool loop) {
    auto& chunk = effects_[path];
    if (!chunk) chunk.reset(Mix_LoadWAV(path.c_str()));
    const int channel = chunk ? Mix_PlayChannel(kAnyChannel, chunk.get(), loop ? kEndlessly : 0) : -1;
    return channel < 0 ? 0 : effectOnChannel_[channel] = ++lastEffect_;
}

void SdlSpeaker::stopEffect(int effect) {
    for (const auto& [channel, playing] : effectOnChannel_) {
        if (playing == effect) Mix_HaltChannel(channel);
    }
}

void SdlSpeaker::stopAllEffects() { Mix_HaltChannel(kAnyChannel); }

void SdlSpeaker::playMusic(const std::string& path, bool loop) {
    // Opened as a stream, so that the bytes tell the format and not the name.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    music_.reset(file ? Mix_LoadMUS_RW(file, SDL_TRUE) : nullptr);
    if (music_) Mix_PlayMusic(music_.get(), loop ? kEndlessly : 1);
}

void SdlSpeaker::stopMusic() { Mix_HaltMusic(); }

void SdlSpeaker::setMusicPaused(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

}  // namespace desktop
