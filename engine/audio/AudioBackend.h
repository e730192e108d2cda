#pragma once

#include <string>

namespace eng {

// What the audio engine plays through. Paths are resolved full paths;
// volumes are already clamped to 0..1. Main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;

    // False when the file cannot be decoded.
    virtual bool preloadEffect(const std::string& path) = 0;
    // An id above 0 for the playing sound; 0 when it cannot be played.
    virtual unsigned int playEffect(const std::string& path, bool loop, float volume) = 0;
    // Ids of sounds that have ended or were never played are ignored.
    virtual void stopEffect(unsigned int id) = 0;
    virtual void pauseEffect(unsigned int id) = 0;
    virtual void resumeEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // Replaces the music that plays; false when the file cannot be played.
    virtual bool playMusic(const std::string& path, bool loop, float volume) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

protected:
    // The id for the next effect played: 1, 2, ... and never 0 (the count
    // skips it when it wraps).
    unsigned int takeEffectId() {
        unsigned int id = nextEffectId_++;
        if (nextEffectId_ == 0) nextEffectId_ = 1;
        return id;
    }

private:
    unsigned int nextEffectId_ = 1;
};

}  // namespace eng
