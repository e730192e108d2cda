#include "engine/audio/AudioEngine.h"

#include <cmath>
#include <thread>

#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace eng {

namespace {

AudioEngine* gInstance = nullptr;
bool gForceSilent = false;

// The device opened on a worker thread; main thread only, the result read after the join.
struct PendingOpen {
    std::thread worker;
    std::unique_ptr<AudioBackend> backend;

    ~PendingOpen() {
        if (worker.joinable()) worker.join();
    }
    // True, with what it opened (null for no device), when an open was under way.
    bool take(std::unique_ptr<AudioBackend>& opened) {
        if (!worker.joinable()) return false;
        worker.join();
        opened = std::move(backend);
        return true;
    }
};

PendingOpen& pendingOpen() {
    static PendingOpen pending;
    return pending;
}

float clampVolume(float volume, const char* what) {
    if (std::isnan(volume)) {
        log("AudioEngine::%s: not a number, taken as 0", what);
        return 0.0f;
    }
    return volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!gInstance) gInstance = new AudioEngine();
    return gInstance;
}

void AudioEngine::end() {
    delete gInstance;
    gInstance = nullptr;
    std::unique_ptr<AudioBackend> unused;
    pendingOpen().take(unused);
}

void AudioEngine::openDeviceInBackground() {
    PendingOpen& pending = pendingOpen();
    if (gInstance || gForceSilent || pending.worker.joinable()) return;
    pending.backend.reset();
    pending.worker = std::thread([&pending] { pending.backend = MixerAudioBackend::open(); });
}

void AudioEngine::forceSilent(bool silent) {
    gForceSilent = silent;
    if (silent && gInstance && !dynamic_cast<SilentAudioBackend*>(gInstance->backend_.get()))
        gInstance->setBackend(nullptr);
}

AudioEngine::AudioEngine() {
    std::unique_ptr<AudioBackend> opened;
    const bool openedInBackground = pendingOpen().take(opened);
    // Silenced meanwhile: the device opened in the background is closed again.
    if (opened && gForceSilent) opened.reset();
    // A failed background open has logged why: silent (null), without a second try on this thread.
    setBackend(openedInBackground ? std::move(opened) : makeBackend());
}

AudioEngine::~AudioEngine() {
    backend_->stopAllEffects();
    backend_->stopMusic();
}

std::unique_ptr<AudioBackend> AudioEngine::makeBackend() {
    if (!gForceSilent) {
        if (std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::open()) return mixer;
    }
    return std::make_unique<SilentAudioBackend>();
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The old backend goes first: two mixer backends cannot be open at once.
    backend_.reset();
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

std::string AudioEngine::resolve(const std::string& file, const char* what) const {
    std::string path = file.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty() || !FileUtils::getInstance()->isFileExist(path)) {
        log("AudioEngine::%s: no sound file \"%s\"", what, file.c_str());
        return std::string();
    }
    return path;
}

void AudioEngine::preloadEffect(const std::string& file) {
    std::string path = resolve(file, "preloadEffect");
    if (!path.empty()) backend_->preloadEffect(path);
}

unsigned int AudioEngine::playEffect(const std::string& file, bool loop) {
    std::string path = resolve(file, "playEffect");
    return path.empty() ? 0 : backend_->playEffect(path, loop, effectsVolume_);
}

void AudioEngine::stopEffect(unsigned int id) {
    backend_->stopEffect(id);
}

void AudioEngine::pauseEffect(unsigned int id) {
    backend_->pauseEffect(id);
}

void AudioEngine::resumeEffect(unsigned int id) {
    backend_->resumeEffect(id);
}

void AudioEngine::stopAllEffects() {
    backend_->stopAllEffects();
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = resolve(file, "playBackgroundMusic");
    if (!path.empty()) backend_->playMusic(path, loop, musicVolume_);
}

void AudioEngine::stopBackgroundMusic() {
    backend_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    backend_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return backend_->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume, "setBackgroundMusicVolume");
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume, "setEffectsVolume");
    backend_->setEffectsVolume(effectsVolume_);
}

}  // namespace eng
