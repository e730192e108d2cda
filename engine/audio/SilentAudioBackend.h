#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// Plays nothing. Keeps the volumes and the music state and records every call
// for tests. Music started without a loop still counts as playing until it is
// stopped (no time passes here).
class SilentAudioBackend : public AudioBackend {
public:
    struct Call {
        std::string op;       // the AudioBackend method name
        std::string path;     // for preload and play calls
        unsigned int id = 0;  // the id given or returned
        bool loop = false;
        float volume = 0.0f;
    };

    const char* name() const override { return "silent"; }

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
    bool isMusicPlaying() const override { return musicPlaying_; }
    void setMusicVolume(float volume) override;

    const std::vector<Call>& calls() const { return calls_; }
    // How many calls were made to the method.
    std::size_t count(const std::string& op) const;
    void clearCalls() { calls_.clear(); }
    float getEffectsVolume() const { return effectsVolume_; }
    float getMusicVolume() const { return musicVolume_; }
    const std::string& getMusicPath() const { return musicPath_; }

private:
    void record(const char* op, const std::string& path, unsigned int id, bool loop, float volume);

    std::vector<Call> calls_;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    std::string musicPath_;
};

}  // namespace eng
