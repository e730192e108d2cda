#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

// Sound effects and background music. File names are resolved through
// FileUtils; a name that resolves to no file is refused with one log line
// (play calls return 0). Volumes are 0..1 (clamped) and kept here, so they
// survive a change of backend. Main thread only.
class AudioEngine {
public:
    // Made on first use with SDL2_mixer when an audio device opens, else the
    // silent backend (always the silent one after forceSilent(true)).
    static AudioEngine* getInstance();
    // Stops everything and drops the instance and its backend (waiting for, and dropping, a device
    // still being opened in the background).
    static void end();
    // Starts opening the audio device on a worker thread, so that neither the open nor the shutdown of
    // the sound subsystem after a failed open (about 100 ms with no device) falls on a frame. Nothing
    // when an instance exists, an open is already under way, or forceSilent is set. Call it once SDL is
    // started. An instance made before the open has finished is silent until then and takes the device
    // at the first getInstance after it (music asked for meanwhile starts there): no frame waits for it.
    // allowSilentDrivers as for MixerAudioBackend::open (tests).
    static void openDeviceInBackground(bool allowSilentDrivers = false);
    // While set, new instances use the silent backend, and an existing one
    // switches to it (tests).
    static void forceSilent(bool silent);

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Replaces the backend (null means silent); the volumes are handed on.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return backend_.get(); }

    void preloadEffect(const std::string& file);
    // The id of the playing effect, 0 when it cannot be played.
    unsigned int playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned int id);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void stopAllEffects();

    // Starts the file from its beginning, also when it is already playing.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;

    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

private:
    AudioEngine();
    ~AudioEngine();

    static std::unique_ptr<AudioBackend> makeBackend();
    std::string resolve(const std::string& file, const char* what) const;
    void adoptOpenedDevice();

    std::unique_ptr<AudioBackend> backend_;
    bool awaitingDevice_ = false;
    // The last music asked for, played again when the device arrives while it plays.
    std::string musicPath_;
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace eng
