/*
 * Drives the static HSoundHelper over a backend that records each call, then compares the record
 * and the engine's volumes with what the requests should cause. The fixture loads four sound rows
 * into a data centre and writes the matching files, so that a row id leads to a full path in the
 * recorded call. Helper, engine and backend are shared by all tests, so the helper is reset on
 * both sides of a test and the record is emptied once set-up is done.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/Config/DataCentreFixture.h"
#include "support/EngineFixture.h"

namespace {

// Sound rows 5 to 8 over the silent backend; the sound files exist in the data centre's search folder.
class GameSoundHelperTest : public testsupport::EngineFixture {
protected:
    // The base fixture comes first and the data centre is built on top of it; TearDown releases
    // them in the reverse order.
    void SetUp() override {
        EngineFixture::SetUp();
        centre_.reset(new gameconfig::DataCentre(
            "INSERT INTO sound VALUES ('arrow', '5', 'sound\\effect\\shejian.mp3', '0');"
            "INSERT INTO sound VALUES ('hall', '6', 'music/hall.mp3', '1');"
            "INSERT INTO sound VALUES ('won', '7', 'won.mp3', '1');"
            "INSERT INTO sound VALUES ('missing file', '8', 'nowhere.mp3', '0');"));
        // Row 5 stores a path with backslashes and row 6 one with a slash, yet the files lie
        // directly in the folder. Both rows are found just when the directory part is cut off at
        // either kind of separator.
        for (const char* name : {"shejian.mp3", "hall.mp3", "won.mp3"}) centre_->folder().write(name, "");
        for (const char* name : g_strSoundName) centre_->folder().write(name, "");
        HSoundHelper::resetState();
        // Comes last, so that anything recorded during set-up and reset stays out of the exact
        // lists the tests compare.
        silent()->clearCalls();
    }
    void TearDown() override {
        HSoundHelper::resetState();
        centre_.reset();
        EngineFixture::TearDown();
    }

    eng::AudioEngine* audio() const { return eng::AudioEngine::getInstance(); }
    eng::SilentAudioBackend* silent() const {
        return dynamic_cast<eng::SilentAudioBackend*>(audio()->getBackend());
    }
    // "op path" of every call, "op" for calls without a path.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const auto& c : silent()->calls()) out.push_back(c.path.empty() ? c.op : c.op + " " + c.path);
        return out;
    }
    std::string file(const char* name) const { return centre_->folder().file(name); }

    std::unique_ptr<gameconfig::DataCentre> centre_;
};

TEST_F(GameSoundHelperTest, PlaysByRowIdUnderTheBareFileName) {
    ASSERT_NE(silent(), nullptr);
    HSoundHelper::playSoundEffect(5);
    HSoundHelper::playSoundEffect(99);  // no row
    HSoundHelper::playSoundEffect(8);   // a row whose file does not exist
    HSoundHelper::playSoundBackground(6);
    // The same track is asked for twice in a row to show that it restarts: the expected list holds
    // a stop and play pair for each request.
    HSoundHelper::playSoundBackground(6);
    HSoundHelper::playSoundBackground(99);
    HSoundHelper::StopBackgroudMusic();
    // The effects of rows 99 and 8 leave no entry. Music row 99 and the explicit stop together
    // leave just the final stopMusic.
    EXPECT_EQ(calls(), (std::vector<std::string>{"playEffect " + file("shejian.mp3"), "stopMusic",
                                                 "playMusic " + file("hall.mp3"), "stopMusic",
                                                 "playMusic " + file("hall.mp3"), "stopMusic"}));
    const auto& c = silent()->calls();
    // The indexes follow the list above: 0 is the effect, which plays once, and 2 is the first
    // playMusic, which loops.
    EXPECT_FALSE(c[0].loop);
    EXPECT_TRUE(c[2].loop);
}

TEST_F(GameSoundHelperTest, PreloadsTheFifteenBattleEffectsInOrder) {
    HSoundHelper::PreloadAllEffect();
    std::vector<std::string> expected;
    for (const char* name : g_strSoundName) expected.push_back("preloadEffect " + file(name));
    EXPECT_EQ(calls(), expected);
    // The expected list is built from the same table the helper reads, so this size is what
    // notices a name added to or dropped from that table.
    EXPECT_EQ(expected.size(), 15u);
}

TEST_F(GameSoundHelperTest, VolumesPassThroughAndMuteSilencesWithoutLosingThem) {
    HSoundHelper::setBackgroundVolume(0.4f);
    HSoundHelper::setEffectVolume(0.7f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(HSoundHelper::getEffectvolume(), 0.7f);

    // Muting works on the engine's side: the engine and the backend go to 0, while the helper's
    // getters keep answering with the wanted volumes.
    HSoundHelper::setMute(true);
    EXPECT_TRUE(HSoundHelper::isMute());
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(silent()->getMusicVolume(), 0.0f);
    // Volumes set while muted are kept for the unmute.
    HSoundHelper::setBackgroundVolume(0.5f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(HSoundHelper::getBackgroundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(HSoundHelper::getEffectvolume(), 0.7f);

    // The unmute hands the kept values back to the engine: 0.5, set during the mute, and not the
    // 0.4 from before it.
    HSoundHelper::setMute(false);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.7f);
}

TEST_F(GameSoundHelperTest, DisabledSoundPlaysNothingAndEnablingResumesTheMusic) {
    HSoundHelper::playSoundBackground(6);
    // Drops the playMusic of row 6, so that the counts below cover just what happens after the
    // disable.
    silent()->clearCalls();
    HSoundHelper::setEnable(false);
    EXPECT_FALSE(HSoundHelper::isEnable());
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    HSoundHelper::playSoundEffect(5);
    HSoundHelper::playSoundBackground(7);  // asked for while disabled: remembered, not played
    EXPECT_EQ(silent()->count("playEffect"), 0u);
    EXPECT_EQ(silent()->count("playMusic"), 0u);

    // Enabling starts the latest request, row 7, and not row 6, which was playing when sound was
    // disabled.
    HSoundHelper::setEnable(true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(silent()->getMusicPath(), file("won.mp3"));
    HSoundHelper::playSoundEffect(5);
    EXPECT_EQ(silent()->count("playEffect"), 1u);

    // Music stopped on purpose stays stopped across a disable and enable.
    HSoundHelper::StopBackgroudMusic();
    HSoundHelper::setEnable(false);
    HSoundHelper::setEnable(true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

}  // namespace
