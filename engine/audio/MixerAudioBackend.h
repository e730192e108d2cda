#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// Plays through SDL2_mixer. Effects are decoded once and kept by path; music
// plays one file at a time and stays loaded after it is stopped.
class MixerAudioBackend : public AudioBackend {
public:
    // Opens the audio device; null (with a log line) when there is none.
    // SDL's "dummy" and "disk" drivers count as no device unless
    // allowSilentDrivers is set.
    static std::unique_ptr<MixerAudioBackend> open(bool allowSilentDrivers = false);
    // Frees what SDL keeps for the calling thread (its error text): for a thread SDL did not make, called
    // before it ends.
    static void releaseThreadState();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    const char* name() const override { return "sdl2_mixer"; }

    bool preloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop, float volume) override;
    void stopEffect(unsigned int id) override;
    void pauseEffect(unsigned int id) override;
    void resumeEffect(unsigned int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    bool playMusic(const std::string& path, bool loop, float volume) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

private:
    MixerAudioBackend() = default;

    Mix_Chunk* chunkFor(const std::string& path);
    // The channel that still plays the effect, or -1.
    int channelOf(unsigned int id) const;

    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<unsigned int> channelIds_;  // effect id per mixer channel
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
};

}  // namespace eng
