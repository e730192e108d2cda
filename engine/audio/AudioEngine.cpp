/*
 * Turns file names into full paths, clamps volumes and passes the requests on to the AudioBackend
 * in use. The single instance gets its backend in the constructor: the mixer opened on the spot,
 * or the silent one while a worker thread is still opening the device. The worker leaves its
 * result in a PendingOpen shared by the whole file, and getInstance polls that and swaps the
 * device in. openDeviceInBackground therefore has to come before the instance is made. setBackend
 * puts a silent backend in place of null, so the other methods use backend_ without a check.
 */
#include "engine/audio/AudioEngine.h"

#include <atomic>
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
    // Set by the worker with release order after its last write to backend; the acquire load in
    // finished() makes that write visible to the main thread.
    std::atomic<bool> done{false};

    // Destroying a std::thread that is still joinable ends the program, so the worker is joined
    // first.
    ~PendingOpen() {
        if (worker.joinable()) worker.join();
    }
    bool underWay() const { return worker.joinable(); }
    // After take() has joined the worker this is false again, although done still holds true.
    bool finished() const { return worker.joinable() && done.load(std::memory_order_acquire); }
    // What it opened (null for no device), waiting for the worker when it has not finished.
    std::unique_ptr<AudioBackend> take() {
        if (!worker.joinable()) return nullptr;
        worker.join();
        return std::move(backend);
    }
};

// Static, so it outlives the worker, which holds a reference to it.
PendingOpen& pendingOpen() {
    static PendingOpen pending;
    return pending;
}

// NaN needs its own test because both comparisons below are false for it and it would pass through
// unchanged. Otherwise 1.7 becomes 1 and -0.2 becomes 0.
float clampVolume(float volume, const char* what) {
    if (std::isnan(volume)) {
        log("AudioEngine::%s: not a number, taken as 0", what);
        return 0.0f;
    }
    return volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!gInstance) {
        gInstance = new AudioEngine();
    } else if (gInstance->awaitingDevice_ && pendingOpen().finished()) {
        gInstance->adoptOpenedDevice();
    }
    return gInstance;
}

void AudioEngine::end() {
    delete gInstance;
    gInstance = nullptr;
    pendingOpen().take();
}

void AudioEngine::openDeviceInBackground(bool allowSilentDrivers) {
    PendingOpen& pending = pendingOpen();
    if (gInstance || gForceSilent || pending.underWay()) return;
    // Both fields are reset before the thread starts; from then on backend belongs to the worker
    // until it sets done.
    pending.backend.reset();
    pending.done.store(false);
    pending.worker = std::thread([&pending, allowSilentDrivers] {
        pending.backend = MixerAudioBackend::open(allowSilentDrivers);
        MixerAudioBackend::releaseThreadState();
        pending.done.store(true, std::memory_order_release);
    });
}

// Both callers check finished() first, so the join inside take() has practically nothing left to
// wait for.
void AudioEngine::adoptOpenedDevice() {
    awaitingDevice_ = false;
    std::unique_ptr<AudioBackend> opened = pendingOpen().take();
    // Silenced meanwhile, or no device: the silent backend stays.
    if (!opened || gForceSilent) return;
    // Read before setBackend, which destroys the backend that holds this state.
    const bool musicWasPlaying = backend_->isMusicPlaying();
    setBackend(std::move(opened));
    // Music asked for while the device was opening starts now; effects are made as they are played.
    if (musicWasPlaying && !musicPath_.empty()) backend_->playMusic(musicPath_, musicLoop_, musicVolume_);
}

void AudioEngine::forceSilent(bool silent) {
    gForceSilent = silent;
    // A backend that is already silent is kept, along with the calls it has recorded.
    if (silent && gInstance && !dynamic_cast<SilentAudioBackend*>(gInstance->backend_.get()))
        gInstance->setBackend(nullptr);
}

AudioEngine::AudioEngine() {
    if (!pendingOpen().underWay()) {
        setBackend(makeBackend());
        return;
    }
    // Silent until the device opened in the background is there: a frame never waits for it. A failed
    // open has logged why and is not tried again here.
    setBackend(nullptr);
    awaitingDevice_ = true;
    // The worker may have finished before the instance was made; then the device is taken at once
    // instead of at the next getInstance.
    if (pendingOpen().finished()) adoptOpenedDevice();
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

// Returns an empty string for a refused name, which callers test before they reach the backend. An
// empty name is refused without asking FileUtils.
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

// A name that cannot be resolved leaves the current music playing and musicPath_ as it was.
void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = resolve(file, "playBackgroundMusic");
    if (path.empty()) return;
    musicPath_ = path;
    musicLoop_ = loop;
    backend_->playMusic(path, loop, musicVolume_);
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
    // The clamped value is stored first, so the getter reports what the backend was given: 1.5 is
    // kept and passed on as 1.
    musicVolume_ = clampVolume(volume, "setBackgroundMusicVolume");
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume, "setEffectsVolume");
    backend_->setEffectsVolume(effectsVolume_);
}

}  // namespace eng
