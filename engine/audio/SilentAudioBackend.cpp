/*
 * Stands in for a real device by keeping state and a call log instead of making sound. Each
 * AudioBackend operation that asks for something to be done adds one Call through record(), while
 * queries such as isMusicPlaying add none. Music state is a pair of flags, playing and paused,
 * that are never both true. AudioEngine reads the playing flag to decide whether music must be
 * started on a device that arrives later.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

namespace eng {

void SilentAudioBackend::record(const char* op, const std::string& path, unsigned int id, bool loop,
                                float volume) {
    calls_.push_back(Call{op, path, id, loop, volume});
}

// Compares the whole name, so counting "playEffect" leaves out "preloadEffect".
std::size_t SilentAudioBackend::count(const std::string& op) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&op](const Call& call) { return call.op == op; }));
}

bool SilentAudioBackend::preloadEffect(const std::string& path) {
    record("preloadEffect", path, 0, false, 0.0f);
    return true;
}

// Ids come from the shared counter, so the first effect gets 1 and the next 2, and callers see a
// successful play.
unsigned int SilentAudioBackend::playEffect(const std::string& path, bool loop, float volume) {
    unsigned int id = takeEffectId();
    record("playEffect", path, id, loop, volume);
    return id;
}

void SilentAudioBackend::stopEffect(unsigned int id) {
    record("stopEffect", "", id, false, 0.0f);
}

void SilentAudioBackend::pauseEffect(unsigned int id) {
    record("pauseEffect", "", id, false, 0.0f);
}

void SilentAudioBackend::resumeEffect(unsigned int id) {
    record("resumeEffect", "", id, false, 0.0f);
}

void SilentAudioBackend::stopAllEffects() {
    record("stopAllEffects", "", 0, false, 0.0f);
}

// AudioEngine::setBackend calls this and setMusicVolume on a new backend, so its log starts with
// those two entries.
void SilentAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    record("setEffectsVolume", "", 0, false, volume);
}

bool SilentAudioBackend::playMusic(const std::string& path, bool loop, float volume) {
    musicPath_ = path;
    musicPlaying_ = true;
    musicPaused_ = false;
    musicVolume_ = volume;
    record("playMusic", path, 0, loop, volume);
    return true;
}

// Clearing the paused flag too means a later resumeMusic does not bring stopped music back. The
// path of the last music is kept.
void SilentAudioBackend::stopMusic() {
    musicPlaying_ = false;
    musicPaused_ = false;
    record("stopMusic", "", 0, false, 0.0f);
}

// Without playing music no flag changes, but the call is still recorded.
void SilentAudioBackend::pauseMusic() {
    if (musicPlaying_) {
        musicPlaying_ = false;
        musicPaused_ = true;
    }
    record("pauseMusic", "", 0, false, 0.0f);
}

void SilentAudioBackend::resumeMusic() {
    if (musicPaused_) {
        musicPlaying_ = true;
        musicPaused_ = false;
    }
    record("resumeMusic", "", 0, false, 0.0f);
}

void SilentAudioBackend::setMusicVolume(float volume) {
    musicVolume_ = volume;
    record("setMusicVolume", "", 0, false, volume);
}

}  // namespace eng
