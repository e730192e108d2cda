#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/CommonUI/ScreenFixture.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

class ConfigDataCenter;

namespace cardtest {

// Card ids of the fixture database.
enum FixtureCard {
    kCreature = 7101,       // race 1, attack 5, HP 12, attack type 2, quality 2, cd 3, normal skill and abilities
    kSpell = 7102,          // skill of job 2, quality 6, proficiency 40
    kNoMonster = 7103,      // creature card whose monster record is missing
    kJobCreature = 7104,    // race 101 (a Ranger creature), unique
    kOutOfRange = 7105,     // race 42, attack type 9, quality 9: no race icon
    kDeadSkill = 7106,      // spell whose skill has lsEffect 0
    kNoArt = 7107,          // creature whose art file does not exist
    kWall = 7108,           // creature of monster type 2, no abilities
    kOddJob = 7109,         // spell whose skill names job 9
};

// The screen fixture plus static data with the cards above, the pictures a card face needs (frames, art,
// stars, icons, digits, glow frames) and texts for the keys the card widget and the result screens show
// (each text is its key with a leading '#', "Soldier2" -> "#Soldier2"; the table headings of a player
// battle are "Name", "Lv" and "Score").
class CardFixture : public commonui::ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of 1/60 s until done() or about two seconds; true when done() held.
    bool stepUntil(const std::function<bool()>& done);
    static void writePicture(const std::string& path, int width, int height, uint8_t grey = 200);
    const std::string& pictures() const { return pictures_.path(); }
    // Every card texture out of the texture cache and every saved face out of the writable directory.
    void forgetFaces();

    // More static data for one test.
    bool execSql(const std::string& sql) { return db_->exec(sql); }

    ConfigDataCenter* centre_ = nullptr;

private:
    testsupport::TempDir pictures_;
    std::unique_ptr<testsupport::TestDatabase> db_;
};

}  // namespace cardtest
