/*
 * Plays effects and music through SDL_mixer and ties effect ids to mixer channels. open() brings
 * up SDL audio, then the decoders, then the device, and makes an object only when all is ready;
 * the destructor takes the same things down in reverse. Effects go from path to cached chunk to a
 * free channel, whose slot in channelIds_ then holds the new id. Later calls with that id search
 * the slots for the channel. Music has its own single player and does not use these channels.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

#include "engine/base/Log.h"

namespace eng {

namespace {

// Also the number of effects that can sound at once: with all 16 busy, the next playEffect returns
// 0.
constexpr int kChannels = 16;

// Maps 0..1 to the mixer's 0..128, rounding to the nearest step: 0.7 gives 89.6 and so 90, where a
// plain cast would give 89.
int mixVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

// Each early return undoes the steps that succeeded before it, so a failed open leaves no audio
// subsystem reference behind.
std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(bool allowSilentDrivers) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio device (%s); sound is off", SDL_GetError());
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    bool silentDriver = !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0;
    if (silentDriver && !allowSilentDrivers) {
        log("audio: driver \"%s\" has no device; sound is off", driver ? driver : "");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The result is not checked: a missing decoder does not stop the open, and shows up when a
    // file of that format fails to load.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // 44100 Hz stereo with a buffer of 1024 sample frames, about 23 ms of sound.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: cannot open the audio device (%s); sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int channels = Mix_AllocateChannels(kChannels);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    // Sized by the count the mixer really allocated; 0 marks a slot without an effect.
    backend->channelIds_.assign(static_cast<std::size_t>(channels > 0 ? channels : 0), 0);
    return backend;
}

void MixerAudioBackend::releaseThreadState() {
    SDL_TLSCleanup();
}

// Playback is halted before the chunks and music it reads are freed, and both are freed while the
// device is still open.
MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& entry : chunks_)
        Mix_FreeChunk(entry.second);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Chunks stay cached until the destructor, so a channel never plays a freed one. A failed load is
// not cached: the next request tries the file again and logs again.
Mix_Chunk* MixerAudioBackend::chunkFor(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        log("audio: cannot decode \"%s\" (%s)", path.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_[path] = chunk;
    return chunk;
}

// A slot keeps its id after the sound ends by itself, so the id alone is not enough and the
// channel must still be active. If effect 5 on channel 2 has run out, slot 2 still holds 5 but the
// result is -1. Paused channels count as playing for the mixer, which lets resumeEffect find them.
int MixerAudioBackend::channelOf(unsigned int id) const {
    if (id == 0) return -1;
    for (std::size_t c = 0; c < channelIds_.size(); ++c)
        if (channelIds_[c] == id && Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
    return -1;
}

bool MixerAudioBackend::preloadEffect(const std::string& path) {
    return chunkFor(path) != nullptr;
}

unsigned int MixerAudioBackend::playEffect(const std::string& path, bool loop, float volume) {
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return 0;
    // Channel -1 takes the first free one; a loop count of -1 repeats without end and 0 plays
    // once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        log("audio: no free channel for \"%s\" (%s)", path.c_str(), Mix_GetError());
        return 0;
    }
    // A channel keeps the volume of its last use, so it is set for each new effect.
    Mix_Volume(channel, mixVolume(volume));
    auto index = static_cast<std::size_t>(channel);
    if (index >= channelIds_.size()) channelIds_.resize(index + 1, 0);
    // Overwrites the id of the sound that used this channel before, which can then no longer be
    // found.
    channelIds_[index] = takeEffectId();
    return channelIds_[index];
}

void MixerAudioBackend::stopEffect(unsigned int id) {
    int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelIds_[static_cast<std::size_t>(channel)] = 0;
}

void MixerAudioBackend::pauseEffect(unsigned int id) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::resumeEffect(unsigned int id) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(channelIds_.begin(), channelIds_.end(), 0u);
}

void MixerAudioBackend::setEffectsVolume(float volume) {
    Mix_Volume(-1, mixVolume(volume));
}

bool MixerAudioBackend::playMusic(const std::string& path, bool loop, float volume) {
    Mix_HaltMusic();
    if (!music_ || musicPath_ != path) {
        if (music_) Mix_FreeMusic(music_);
        // Cleared before the load, so that after a failure music_ is null and the path is empty
        // together.
        musicPath_.clear();
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) {
            log("audio: cannot decode music \"%s\" (%s)", path.c_str(), Mix_GetError());
            return false;
        }
        musicPath_ = path;
    }
    Mix_VolumeMusic(mixVolume(volume));
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
        log("audio: cannot play music \"%s\" (%s)", path.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

void MixerAudioBackend::stopMusic() {
    Mix_HaltMusic();
}

void MixerAudioBackend::pauseMusic() {
    Mix_PauseMusic();
}

void MixerAudioBackend::resumeMusic() {
    Mix_ResumeMusic();
}

bool MixerAudioBackend::isMusicPlaying() const {
    // The mixer reports paused music as playing, hence the second test.
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerAudioBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixVolume(volume));
}

}  // namespace eng
