/*
 * Runs the audio engine against a backend that only records calls, and the mixer backend against
 * SDL's dummy driver, so no sound hardware is needed. The fixture tests drive the engine's single
 * instance and then read what reached the backend: resolved paths, clamped volumes, loop flags and
 * ids. The mixer tests write WAV files to a temporary directory and play them, either directly on
 * the backend or through an engine whose device is opened on a worker thread. The engine, its
 * forced silence, the search paths and the driver variable are process-wide, so they are put back
 * after use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "support/TempDir.h"

namespace {

using eng::AudioEngine;
using eng::SilentAudioBackend;

// A short mono 16-bit PCM WAV file of silence.
std::string silentWav(int samples) {
    // Writes the lowest byte first, as RIFF needs on hosts of either byte order: 22050 is 0x5622,
    // so four bytes come out as 22 56 00 00.
    auto le = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const uint32_t rate = 22050;
    // Two bytes a sample: 22050 samples, one second at this rate, give 44100 bytes. A negative
    // count would wrap to a huge size.
    const uint32_t dataBytes = static_cast<uint32_t>(samples) * 2;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own eight-byte header: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36.
    le(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
    le(wav, 16, 4);
    le(wav, 1, 2);         // PCM
    le(wav, 1, 2);         // mono
    le(wav, rate, 4);      // sample rate
    le(wav, rate * 2, 4);  // byte rate
    le(wav, 2, 2);         // block align
    le(wav, 16, 2);        // bits per sample
    wav += "data";
    le(wav, dataBytes, 4);
    // Zero is the middle level of signed 16-bit samples, hence silence.
    wav.append(dataBytes, '\0');
    return wav;
}

// The engine on the silent backend, with sound files in a search path.
class EngineAudioTest : public ::testing::Test {
protected:
    // The search paths are saved before the first assertion, because TearDown runs even when SetUp
    // fails and would otherwise put back an empty list.
    void SetUp() override {
        savedSearchPaths_ = eng::FileUtils::getInstance()->getSearchPaths();
        ASSERT_TRUE(dir_.write("sounds/boom.mp3", "not decoded by the silent backend"));
        ASSERT_TRUE(dir_.write("sounds/theme.mp3", "x"));
        // A directory named like a sound: the path exists but must be treated as a missing file.
        ASSERT_TRUE(dir_.makeDir("sounds/folder.mp3"));
        eng::FileUtils::getInstance()->addSearchPath(dir_.file("sounds"));
        // Ending first makes getInstance build a new engine under the forced silence instead of
        // returning one made earlier.
        AudioEngine::end();
        AudioEngine::forceSilent(true);
        audio_ = AudioEngine::getInstance();
        backend_ = dynamic_cast<SilentAudioBackend*>(audio_->getBackend());
        ASSERT_NE(backend_, nullptr);
        // Drops whatever was recorded during setup, so tests can index and count calls from zero.
        backend_->clearCalls();
    }
    // Forced silence and search paths outlive the engine, so leaving them set would change later
    // tests.
    void TearDown() override {
        AudioEngine::end();
        AudioEngine::forceSilent(false);
        eng::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
    }

    std::string soundPath(const std::string& name) const { return dir_.file("sounds/" + name); }

    testsupport::TempDir dir_;
    std::vector<std::string> savedSearchPaths_;
    AudioEngine* audio_ = nullptr;
    // Borrowed from the engine, which owns the backend: not to be used after end or setBackend.
    SilentAudioBackend* backend_ = nullptr;
};

// Reads the record by position: the eight engine calls must give exactly eight entries in the same
// order, with none added for the file lookup.
TEST_F(EngineAudioTest, EffectsPlayResolvedFilesWithTheEffectVolume) {
    audio_->setEffectsVolume(0.4f);
    audio_->preloadEffect("boom.mp3");
    unsigned int once = audio_->playEffect("boom.mp3");
    // A full path must reach the same file as the bare name. An id stands for one playback, not
    // for a file, and 0 is kept for failure.
    unsigned int looping = audio_->playEffect(soundPath("boom.mp3"), true);
    EXPECT_NE(once, 0u);
    EXPECT_NE(looping, 0u);
    EXPECT_NE(once, looping);
    audio_->pauseEffect(looping);
    audio_->resumeEffect(looping);
    audio_->stopEffect(once);
    audio_->stopAllEffects();

    const auto& calls = backend_->calls();
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].op, "setEffectsVolume");
    EXPECT_EQ(calls[1].op, "preloadEffect");
    EXPECT_EQ(calls[1].path, soundPath("boom.mp3"));
    EXPECT_EQ(calls[2].op, "playEffect");
    EXPECT_EQ(calls[2].path, soundPath("boom.mp3"));
    EXPECT_FALSE(calls[2].loop);
    EXPECT_EQ(calls[2].volume, 0.4f);
    EXPECT_EQ(calls[2].id, once);
    EXPECT_TRUE(calls[3].loop);
    EXPECT_EQ(calls[4].op, "pauseEffect");
    EXPECT_EQ(calls[4].id, looping);
    EXPECT_EQ(calls[5].op, "resumeEffect");
    EXPECT_EQ(calls[5].id, looping);
    EXPECT_EQ(calls[6].op, "stopEffect");
    EXPECT_EQ(calls[6].id, once);
    EXPECT_EQ(calls[7].op, "stopAllEffects");
}

TEST_F(EngineAudioTest, MissingFilesLogOneLineAndPlayNothing) {
    struct Op {
        const char* name;
        std::function<unsigned int(const std::string&)> run;
    };
    // Calls without a result are wrapped to return 0, so one check fits all three; only for
    // playEffect does it test the engine's answer.
    Op ops[] = {
        {"preloadEffect",
         [this](const std::string& f) {
             audio_->preloadEffect(f);
             return 0u;
         }},
        {"playEffect", [this](const std::string& f) { return audio_->playEffect(f, true); }},
        {"playMusic",
         [this](const std::string& f) {
             audio_->playBackgroundMusic(f, true);
             return 0u;
         }},
    };
    // No name, a name in no search path, a full path to nothing, and a directory: with three
    // operations, twelve cases.
    const std::string files[] = {"", "nothing.mp3", soundPath("nothing.mp3"), "folder.mp3"};
    for (const Op& op : ops) {
        for (const std::string& file : files) {
            SCOPED_TRACE(std::string(op.name) + " '" + file + "'");
            // Made inside the loop so that each combination is counted from zero.
            eng::LogCapture capture;
            EXPECT_EQ(op.run(file), 0u);
            EXPECT_EQ(capture.count(), 1u);
        }
    }
    // The engine refuses before the backend is reached; a call passed on would be recorded here.
    EXPECT_TRUE(backend_->calls().empty());
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
}

TEST_F(EngineAudioTest, VolumesAreClampedAndSurviveABackendChange) {
    struct Case {
        float in;
        float out;
        // Lines logged by one setter; the loop calls two setters, hence the doubling in its check.
        std::size_t logLines;
    };
    // Values out of range go quietly to the nearest end. NaN has none and compares false with
    // everything, so it needs its own rule: 0 and a log line.
    const Case cases[] = {
        {-0.5f, 0.0f, 0}, {0.0f, 0.0f, 0}, {0.25f, 0.25f, 0},
        {1.0f, 1.0f, 0},  {7.0f, 1.0f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        eng::LogCapture capture;
        audio_->setBackgroundMusicVolume(c.in);
        audio_->setEffectsVolume(c.in);
        EXPECT_EQ(audio_->getBackgroundMusicVolume(), c.out);
        EXPECT_EQ(audio_->getEffectsVolume(), c.out);
        EXPECT_EQ(backend_->getMusicVolume(), c.out);
        EXPECT_EQ(backend_->getEffectsVolume(), c.out);
        EXPECT_EQ(capture.count(), 2 * c.logLines);
    }

    audio_->setBackgroundMusicVolume(0.5f);
    audio_->setEffectsVolume(0.3f);
    audio_->playBackgroundMusic("theme.mp3", true);
    EXPECT_EQ(backend_->calls().back().volume, 0.5f);

    // The new backend never saw the setters, so the engine must hand it the volumes it remembers.
    // backend_ is out of use from here on.
    audio_->setBackend(std::make_unique<SilentAudioBackend>());
    auto* fresh = dynamic_cast<SilentAudioBackend*>(audio_->getBackend());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getMusicVolume(), 0.5f);
    EXPECT_EQ(fresh->getEffectsVolume(), 0.3f);
    // Null still leaves the engine with a backend, here a silent one, and the volume is kept.
    audio_->setBackend(nullptr);
    EXPECT_STREQ(audio_->getBackend()->name(), "silent");
    EXPECT_EQ(audio_->getBackgroundMusicVolume(), 0.5f);
}

TEST_F(EngineAudioTest, MusicStateFollowsTheCalls) {
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    // Resuming with no music started must not report music as playing.
    audio_->resumeBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->playBackgroundMusic("theme.mp3", true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(backend_->getMusicPath(), soundPath("theme.mp3"));
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    // Playing the same music again starts it over.
    audio_->playBackgroundMusic("theme.mp3", true);
    EXPECT_EQ(backend_->count("playMusic"), 2u);
    audio_->stopBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    // Unlike a pause, a stop forgets the music, so there is nothing to resume.
    audio_->resumeBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Keeps the name pointer without copying it, so the name must outlive the object; string
    // literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            hadOld_ = true;
            // Copied because setenv may invalidate the text getenv points to.
            old_ = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (hadOld_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    // Tells a variable that was unset from one set to empty text, so the destructor can restore
    // either state.
    bool hadOld_ = false;
    std::string old_;
};

TEST(EngineAudioMixer, PlaysThroughSdlMixerOnTheDummyDriver) {
    // Declared first so that it is destroyed last, after the mixer.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    {
        // The dummy driver is no device for the engine's own choice.
        eng::LogCapture capture;
        EXPECT_EQ(eng::MixerAudioBackend::open(), nullptr);
        EXPECT_EQ(capture.count(), 1u);
    }
    // Passing true accepts the dummy driver that the default refused above.
    std::unique_ptr<eng::MixerAudioBackend> mixer = eng::MixerAudioBackend::open(true);
    if (!mixer) GTEST_SKIP() << "SDL2_mixer cannot open the dummy driver here";

    testsupport::TempDir dir;
    ASSERT_TRUE(dir.write("tone.wav", silentWav(22050)));
    ASSERT_TRUE(dir.write("noise.wav", "this is not a sound"));
    const std::string tone = dir.file("tone.wav");

    EXPECT_TRUE(mixer->preloadEffect(tone));
    // Looped, so the one-second tone cannot run out while the test still uses its id.
    unsigned int first = mixer->playEffect(tone, true, 0.5f);
    unsigned int second = mixer->playEffect(tone, true, 0.5f);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    mixer->pauseEffect(first);
    mixer->resumeEffect(first);
    mixer->stopEffect(first);
    // Stopping an id twice, or after stopAllEffects as below, must do no harm.
    mixer->stopEffect(first);
    mixer->stopAllEffects();
    mixer->stopEffect(second);
    {
        eng::LogCapture capture;
        // The file exists but cannot be decoded; the effect and the music each fail with one log
        // line.
        EXPECT_EQ(mixer->playEffect(dir.file("noise.wav"), false, 1.0f), 0u);
        EXPECT_FALSE(mixer->playMusic(dir.file("noise.wav"), false, 1.0f));
        EXPECT_EQ(capture.count(), 2u);
    }

    EXPECT_TRUE(mixer->playMusic(tone, true, 0.8f));
    EXPECT_TRUE(mixer->isMusicPlaying());
    mixer->pauseMusic();
    EXPECT_FALSE(mixer->isMusicPlaying());
    mixer->resumeMusic();
    EXPECT_TRUE(mixer->isMusicPlaying());
    EXPECT_TRUE(mixer->playMusic(tone, true, 0.8f));
    mixer->stopMusic();
    EXPECT_FALSE(mixer->isMusicPlaying());
}

// A device opened on a worker thread: an instance made meanwhile is silent and takes the device at a later
// getInstance, starting the music asked for meanwhile; a failed open is not tried again on the main
// thread; an open never taken is waited for by end; nothing starts while silenced.
TEST(EngineAudioMixer, DeviceOpenedInTheBackgroundIsTakenWithoutWaitingForIt) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    // An existing instance would make the background open do nothing.
    AudioEngine::end();
    AudioEngine::forceSilent(false);
    {
        eng::LogCapture capture;
        AudioEngine::openDeviceInBackground();
        AudioEngine::openDeviceInBackground();  // under way: nothing more
        // Does not wait for the worker, so the engine is silent whether the open has failed
        // already or is still running.
        AudioEngine* audio = AudioEngine::getInstance();
        EXPECT_NE(dynamic_cast<eng::SilentAudioBackend*>(audio->getBackend()), nullptr);
        AudioEngine::openDeviceInBackground();  // an instance exists: nothing
        EXPECT_EQ(AudioEngine::getInstance(), audio);
        AudioEngine::end();
        // The dummy driver refused once, on the worker.
        EXPECT_EQ(capture.count(), 1u);
    }
    {
        eng::LogCapture capture;
        AudioEngine::openDeviceInBackground();
        // Waits for the worker; otherwise its log line could arrive after the count is read.
        AudioEngine::end();
        EXPECT_EQ(capture.count(), 1u);
        // Taken by end: the next instance opens again, on this thread.
        AudioEngine::getInstance();
        EXPECT_EQ(capture.count(), 2u);
        AudioEngine::end();
    }
    {
        testsupport::TempDir dir;
        ASSERT_TRUE(dir.write("tone.wav", silentWav(22050)));
        AudioEngine::openDeviceInBackground(true);
        AudioEngine* audio = AudioEngine::getInstance();
        audio->setBackgroundMusicVolume(0.25f);
        audio->playBackgroundMusic(dir.file("tone.wav"), true);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Polls through getInstance because that call is what swaps the device in; asking the kept
        // pointer alone would never bring the change. The pointer stays valid, as the engine
        // object is the same.
        while (std::string(AudioEngine::getInstance()->getBackend()->name()) != "sdl2_mixer" &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (std::string(audio->getBackend()->name()) != "sdl2_mixer") {
            // The skip returns from the test at once, so the engine is ended first.
            AudioEngine::end();
            GTEST_SKIP() << "SDL2_mixer cannot open the dummy driver here";
        }
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
        EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.25f);
        AudioEngine::end();
    }
    {
        eng::LogCapture capture;
        AudioEngine::forceSilent(true);
        AudioEngine::openDeviceInBackground();
        EXPECT_NE(dynamic_cast<eng::SilentAudioBackend*>(AudioEngine::getInstance()->getBackend()), nullptr);
        // An attempt on the dummy driver would have logged a refusal, so zero lines show that no
        // open was tried.
        EXPECT_EQ(capture.count(), 0u);
        AudioEngine::end();
    }
    AudioEngine::forceSilent(false);
}

}  // namespace
