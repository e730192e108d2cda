/*
 * Builds the world a card test runs in: a temporary folder of plain grey pictures and made-up
 * texts, a small database of cards, monsters, skills and effects, and a config centre created on
 * top of it. SetUp starts the screen, writes the files, puts their folder into the search path,
 * empties the caches and only then opens the database and creates the centre, so files and rows
 * are in place before they are asked for. TearDown goes the other way, screen first and database
 * last. Tests that wait for work outside the frame loop use stepUntil.
 */
#include "game/View/Cards/CardFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <chrono>
#include <thread>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/View/Cards/HCardCache.h"
#include "Update/AsyTextureManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "support/PictureFiles.h"
#include "support/TextList.h"

namespace cardtest {

namespace {

// Rows refer to each other by id: card 7101 names monster 8101, which names skill 3201, while card
// 7103 names monster 8999, which has no row on purpose. The Effect rows give no column list, so
// their values must follow the table's own column order.
const char* const kSql =
    "INSERT INTO Card (card_name, card_ID, card_resID, card_type, card_quality, card_cdTime, card_monsterID, "
    "card_skillID, card_returanRate, card_abilities) VALUES "
    "('Knight', '7101', 'art7101', '1', '2', '3', '8101', '0', '0', '{12,0,11,13}'),"
    "('Fireball', '7102', 'art7102', '2', '6', '1', '0', '3202', '40', ''),"
    "('Ghost', '7103', 'art7101', '1', '1', '2', '8999', '0', '0', ''),"
    "('Scout', '7104', 'art7101', '1', '3', '2', '8104', '0', '0', ''),"
    "('Oddity', '7105', 'art7101', '1', '9', '2', '8105', '0', '0', ''),"
    "('Fizzle', '7106', 'art7101', '2', '0', '1', '0', '3203', '0', ''),"
    "('Blank', '7107', 'noart', '1', '1', '2', '8101', '0', '0', ''),"
    "('Rampart', '7108', 'art7101', '1', '0', '4', '8108', '0', '0', ''),"
    "('Riddle', '7109', 'art7101', '2', '1', '1', '0', '3204', '0', '');"
    "INSERT INTO monster (monster_name, monster_ID, monster_type, monster_phyle, monster_HP, monster_attack, "
    "monster_attackType, monster_ability1, monster_ability2, monster_ability3, monster_ability4, "
    "monster_ability5, monster_normalSkillID, monster_unique) VALUES "
    "('Knight', '8101', '1', '1', '12', '5', '2', '11', '14', '0', '0', '0', '3201', '0'),"
    "('Scout', '8104', '1', '101', '7', '4', '1', '0', '0', '0', '0', '0', '0', '1'),"
    "('Oddity', '8105', '1', '42', '7', '4', '9', '0', '0', '0', '0', '0', '0', '0'),"
    "('Rampart', '8108', '2', '1', '30', '0', '0', '0', '0', '0', '0', '0', '0', '0');"
    "INSERT INTO Skill (skill_ID, skill_skillName, skill_des, skill_lsEffect, skill_jobID) VALUES "
    "('3201', 'Slash', 'Hits the cell ahead', '1', '0'),"
    "('3202', 'Blaze', 'Burns a row', '1', '2'),"
    "('3203', 'Dud', 'Does nothing', '0', '3'),"
    "('3204', 'Odd', 'Of no job', '1', '9');"
    "INSERT INTO Effect VALUES ('1', 'type', '11', 'Keen', 'Attack +5', '', '');"
    "INSERT INTO Effect VALUES ('1', 'type', '12', 'Ward', 'Blocks a spell', '', '');"
    "INSERT INTO Effect VALUES ('1', 'type', '13', 'Keen', 'Attack +9', '', '');"
    "INSERT INTO Effect VALUES ('1', 'type', '14', 'Keen', 'Attack +7', '', '');";

// Each key gets its own name with a leading '#' as text, so a test can tell from a label which key
// was looked up. A key must be spelled exactly as the caller spells it.
const char* const kKeys[] = {"Unknown", "Mankind", "Souls", "Soldier", "Ranger", "Master", "Pastor",
                             "WithoutLimiting", "Soldier2", "Skill", "Wall", "Ability", "JP_WU", "TouchedColse",
                             "State", "SummonerName", "changdi", "proficient", "GetCard", "Zhang", "Exit", "WildBeast", "Gnome", "Troll", "Wizard", "Orc",
                             "Ej", "longzu", "tianshi", "emo", "All", "Normal", "Well", "Rare", "Epic", "Legend",
                             "Guards", "JueXing", "AllQuality", "ShowAll", "DeckManager", "Untitled", "CurrentDeck",
                             "DeckLess", "OrrLess", "DeckInfo", "InputUnlawful", "AutoDeckTip", "Experience", "Silver",
                             "BonusRate", "ExperienceBonus", "SilverBonus"};

}  // namespace

// ASSERT_TRUE leaves only this function when writing fails. The test is marked as failed, but the
// caller goes on with its next picture.
void CardFixture::writePicture(const std::string& path, int width, int height, uint8_t grey) {
    ASSERT_TRUE(testsupport::writeFilledPng(path, width, height, grey, grey, grey, grey));
}

void CardFixture::SetUp() {
    commonui::ScreenFixture::SetUp();
    struct Picture {
        std::string name;
        int width;
        int height;
    };
    std::vector<Picture> list = {{"card_frame_small.png", 120, 160},  {"card_frame_detail.png", 240, 320},
                                 {"art7101.jpg", 100, 130},           {"art7102.jpg", 100, 130},
                                 {"card_kapaibeimianxiao.jpg", 120, 160}, {"card_kapaibeimian.jpg", 240, 320},
                                 {"card_kapaikuangda_2.png", 260, 60}, {"card_tbshijian.png", 20, 20},
                                 {"card_dakuangshuzidi.png", 60, 30}, {"card_dakuangshuzidi_1.png", 60, 30},
                                 {"card_tbxueliang.png", 20, 20},     {"card_timeIcon.png", 20, 20},
                                 {"card_icon_separator.png", 440, 6}, {"battle_card_send.png", 60, 80},
                                 {"card_tbrenlei.png", 30, 30},       {"card_tbrenlei_hero.png", 30, 30},
                                 {"card_ajyichu.png", 80, 40},        {"card_ajtaopaitianjia.png", 80, 40}};
    for (const char* icon : {"card_tbzhanshi.png", "card_tbyouxia.png", "card_tbfashi.png", "card_tbmushi.png",
                             "card_tbwugong.png", "card_tbyuancheng.png", "card_tbhuoyan.png"})
        list.push_back({icon, 30, 30});
    // One buffer serves all the numbered names, because Picture holds a std::string and so takes
    // its own copy at each push_back.
    char name[64];
    for (int i = 1; i <= 7; ++i) {
        std::snprintf(name, sizeof name, "card_xing_%d.png", i);
        list.push_back({name, 29, 28});
    }
    for (int i = 0; i <= 9; ++i) {
        std::snprintf(name, sizeof name, "kapaishuzi_%d.png", i);
        list.push_back({name, 14, 20});
    }
    for (int i = 0; i <= 3; ++i) {
        std::snprintf(name, sizeof name, "card_effect_2_%d.png", i);
        list.push_back({name, 60, 80});
    }
    for (int i = 1; i <= 5; ++i) {
        std::snprintf(name, sizeof name, "card_newSign_%d.png", i);
        list.push_back({name, 24, 24});
    }
    for (const Picture& p : list) writePicture(pictures_.path() + "/" + p.name, p.width, p.height);

    std::string body;
    for (const char* key : kKeys) body += std::string("<key>") + key + "</key><string>#" + key + "</string>\n";
    // The %d is kept as it is here. It is a placeholder for whoever formats the text later.
    body += "<key>TPProficientOfCardInfo</key><string>Mastery %d</string>\n";
    body += "<key>HeroName</key><string>Name</string><key>HeroLevel</key><string>Lv</string>"
            "<key>PrizeScore</key><string>Score</string>\n";
    // A fatal failure here or at the database check ends SetUp and skips the test body, but gtest
    // still runs TearDown, which may then find centre_ null.
    ASSERT_TRUE(testsupport::writeTextList(pictures_.path() + "/LocalizedString.plist", body));

    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    // First in the list, so the test's own pictures and texts are tried before the folders that
    // were already there. The cached lookups are purged afterwards, since they may stem from the
    // old list.
    paths.insert(paths.begin(), pictures_.path());
    files->setSearchPaths(paths);
    files->purgeCachedEntries();
    // Texts and cards are cached statically and would otherwise carry over from the test before.
    HLocalizedStringGetter::reset();
    HCardCache::purgeAllCards();
    db_ = std::make_unique<testsupport::TestDatabase>(kSql);
    ASSERT_TRUE(db_->ok());
    // The fixture keeps the reference that comes with new and gives it back in TearDown.
    centre_ = new ConfigDataCenter();
    centre_->Create();
}

void CardFixture::TearDown() {
    HLocalizedStringGetter::reset();
    HCardCache::purgeAllCards();
    AsyTextureManager::purgeAsyTextureManager();
    commonui::ScreenFixture::TearDown();
    // Drained once while the centre still exists, so that pooled objects of the closed screen go
    // before it, and once more after its release for whatever that release put into the pool.
    eng::AutoreleasePool::getInstance()->drain();
    if (centre_) centre_->release();
    eng::AutoreleasePool::getInstance()->drain();
    // Last, so that the database outlives the centre and every object drained above.
    db_.reset();
}

// Asks done() before each frame, so a condition that already holds costs no frame. After 120
// frames of 1/60 s, two seconds of game time, it is asked one last time.
bool CardFixture::stepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 120; ++i) {
        if (done()) return true;
        run(1.0f / 60.0f);
        // Frames run faster than real time, so background work could still be busy when all of
        // them are spent. From the twelfth frame on each pass also sleeps 5 ms, at most 109 x 5 =
        // 545 ms in all.
        if (i > 10) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

void CardFixture::forgetFaces() {
    eng::TextureCache::getInstance()->removeAllTextures();
}

}  // namespace cardtest
