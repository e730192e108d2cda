/*
 * Checks how particle records are read from the property list Particle.plist, which comes from a
 * file and not from the database. Create loads the list into a ParticleConfig, and getParticleInfo
 * then builds a record from the entry of the given name. The list therefore has to be in place
 * before Create runs, and nearly all the set-up here serves that order. The last tests cover a
 * missing file, a centre before Create, and the shipped list.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Config/Battle/ParticleConfig.h"
#include "Game/Config/Battle/ParticleInfo.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"

namespace {

// Four entries: full has every key, typed uses number elements in place of strings, bare is an
// empty dictionary, and notADict is a string where a dictionary belongs.
const char* const kParticles = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>full</key>
    <dict>
        <key>type</key><string>2</string>
        <key>fileName</key><string>sheet_full</string>
        <key>frameName</key><string>frame_full_</string>
        <key>life</key><string>3</string>
        <key>repeatTime</key><string>4</string>
        <key>angle</key><string>90.5</string>
        <key>scale</key><string>0.25</string>
    </dict>
    <key>typed</key>
    <dict>
        <key>repeatTime</key><integer>0</integer>
        <key>angle</key><real>-45</real>
    </dict>
    <key>bare</key>
    <dict/>
    <key>notADict</key>
    <string>oops</string>
</dict>
</plist>
)";

class GameConfigParticleTest : public ::testing::Test {
protected:
    // Create runs after the list is written, as at start-up.
    GameConfigParticleTest() : centre_("", false) {
        centre_.folder().write("Particle.plist", kParticles);
        // Comes after the write above: with the two steps swapped, Create would find no list and
        // the entries would be missing.
        centre_->Create();
    }

    gameconfig::DataCentre centre_;
};

TEST_F(GameConfigParticleTest, EntryWithEveryKey) {
    ASSERT_NE(centre_->getParticleConfig(), nullptr);
    ParticleInfo* info = centre_->getParticleInfo("full");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_iType, 2);
    ASSERT_NE(info->getFileName(), nullptr);
    EXPECT_EQ(info->getFileName()->str(), "sheet_full");
    ASSERT_NE(info->getFrameName(), nullptr);
    EXPECT_EQ(info->getFrameName()->str(), "frame_full_");
    EXPECT_EQ(info->m_iLife, 3);
    EXPECT_EQ(info->m_iRepeatTime, 4);
    EXPECT_FLOAT_EQ(info->m_fAngle, 90.5f);
    EXPECT_FLOAT_EQ(info->m_fScale, 0.25f);
    // A new record on every call.
    EXPECT_NE(centre_->getParticleInfo("full"), info);
}

// A missing key leaves 1 for the repeat time and the scale, 0 for the other numbers and null for
// the two names.
TEST_F(GameConfigParticleTest, MissingKeysKeepTheirDefaults) {
    ParticleInfo* bare = centre_->getParticleInfo("bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->m_iType, 0);
    EXPECT_EQ(bare->m_iLife, 0);
    EXPECT_EQ(bare->m_iRepeatTime, 1);
    EXPECT_FLOAT_EQ(bare->m_fAngle, 0.0f);
    EXPECT_FLOAT_EQ(bare->m_fScale, 1.0f);
    EXPECT_EQ(bare->getFileName(), nullptr);
    EXPECT_EQ(bare->getFrameName(), nullptr);

    // Numbers stored as integer and real read the same as texts; a present 0 is kept.
    ParticleInfo* typed = centre_->getParticleInfo("typed");
    ASSERT_NE(typed, nullptr);
    // The default is 1, so the 0 must come from the entry.
    EXPECT_EQ(typed->m_iRepeatTime, 0);
    EXPECT_FLOAT_EQ(typed->m_fAngle, -45.0f);
    EXPECT_FLOAT_EQ(typed->m_fScale, 1.0f);
}

TEST_F(GameConfigParticleTest, UnknownNullAndMalformedEntriesGiveNull) {
    EXPECT_EQ(centre_->getParticleInfo("absent"), nullptr);
    EXPECT_EQ(centre_->getParticleInfo(nullptr), nullptr);
    // Starts after the two lookups above, so the single message counted belongs to notADict.
    eng::LogCapture capture;
    EXPECT_EQ(centre_->getParticleInfo("notADict"), nullptr);
    EXPECT_EQ(capture.count(), 1u);
}

TEST(GameConfigParticleFileTest, MissingFileGivesAnEmptyList) {
    // Declared before the centre, because the message about the missing file is logged while the
    // centre is being built.
    eng::LogCapture capture;
    gameconfig::DataCentre centre("");
    ParticleConfig* config = centre->getParticleConfig();
    // A missing file still leaves a configuration with an empty dictionary; before Create, as the
    // next test shows, there is none at all.
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->getInfoDic(), nullptr);
    EXPECT_EQ(config->getInfoDic()->count(), 0u);
    EXPECT_EQ(centre->getParticleInfo("full"), nullptr);
    EXPECT_GE(capture.count(), 1u);
}

TEST(GameConfigParticleFileTest, NoConfigurationBeforeCreate) {
    gameconfig::DataCentre centre("", false);
    EXPECT_EQ(centre->getParticleConfig(), nullptr);
    EXPECT_EQ(centre->getParticleInfo("full"), nullptr);
}

TEST(GameConfigParticleFileTest, ShippedListHasASampleEntry) {
    gameconfig::DataCentre centre("", false);
    // The search path has to point to the shipped resources before Create reads the list.
    eng::FileUtils::getInstance()->setSearchPaths({VULD_TEST_RESOURCE_DIR});
    ASSERT_TRUE(centre->Create());
    ParticleInfo* sample = centre->getParticleInfo("sample_hit");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->getFileName()->str(), "sample_hit");
    EXPECT_EQ(sample->m_iRepeatTime, 1);
}

}  // namespace
