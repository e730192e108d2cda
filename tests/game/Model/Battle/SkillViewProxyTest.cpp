/*
 * Drives the skill range preview through its whole cycle: CountSkillPoints reads the area of a
 * skill and decides between rectangle and lattice, UpdateX places it on a target cell, and Close
 * drops the points. The fixture supplies the area rows and a battle proxy whose three rows limit
 * the valid targets. A rectangle is reported as two corner cells, a lattice as one point per
 * offset, and a target off the board as an empty list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Battle/SkillViewProxy.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "game/Config/DataCentreFixture.h"
#include "support/EngineFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Skills over point areas: 3300 a five-cell lattice, 3301 three cells (a 3 x 2 rectangle from (-1, 0)),
// 3302 one cell, 3303 two cells twelve columns apart (full width), 3304 no area.
const char* const kAreaRows =
    "DELETE FROM Skill; DELETE FROM Area;"
    "INSERT INTO Area VALUES ('40', '1', 'lattice', '0', '0', '1', '0', '-1', '0', '0', '1', '0', '-1', '', '', '13');"
    "INSERT INTO Area VALUES ('41', '1', 'three', '-1', '0', '0', '0', '1', '1', '', '', '', '', '', '', '9');"
    "INSERT INTO Area VALUES ('42', '1', 'one', '2', '1', '', '', '', '', '', '', '', '', '', '', '5');"
    "INSERT INTO Area VALUES ('43', '1', 'wide', '0', '0', '11', '3', '', '', '', '', '', '', '', '', '7');"
    "INSERT INTO Area VALUES ('44', '1', 'empty', '', '', '', '', '', '', '', '', '', '', '', '', '3');"
    "INSERT INTO Skill (skill_ID, skill_areaID) VALUES ('3300','40'), ('3301','41'), ('3302','42'), ('3303','43'),"
    " ('3304','0'), ('3305','44');";

class GameSkillViewTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mvc::Facade::destroyInstance();
        centre_ = std::make_unique<gameconfig::DataCentre>(kAreaRows);
        auto* battle = new HBattleProxy();
        mvc::Facade::getInstance()->registerProxy(battle);
        // Rows 0 to 2 are in use, which is why the tests below treat rows 3 and 4 as off the
        // board.
        battle->getBattle()->settopY(0);
        battle->getBattle()->setbattleHeight(3);
    }
    void TearDown() override {
        // Torn down in the reverse order of SetUp: the facade with its battle proxy goes while the
        // data centre still exists.
        mvc::Facade::destroyInstance();
        centre_.reset();
        EngineFixture::TearDown();
    }
    static Texts texts(eng::Array* points) {
        Texts out;
        // A missing array gets a marker text, so a failed comparison tells it apart from an empty
        // array, which gives Texts{}.
        if (!points) return {"<null>"};
        for (eng::Ref* object : *points) out.push_back(static_cast<eng::String*>(object)->str());
        return out;
    }
    std::unique_ptr<gameconfig::DataCentre> centre_;
    SkillViewProxy view_;
};

TEST_F(GameSkillViewTest, ARectangleFollowsTheTargetCell) {
    EXPECT_EQ(view_.getAreaPoints(), nullptr);  // inactive
    view_.CountSkillPoints(3304, 0);            // no area: nothing
    view_.CountSkillPoints(3305, 0);            // an area without cells: nothing
    EXPECT_FALSE(view_.isActive());
    view_.CountSkillPoints(3301, 0);
    ASSERT_TRUE(view_.isActive());
    // The cells (-1,0), (0,0) and (1,1) span columns -1 to 1 and rows 0 to 1, hence 3 by 2 with an
    // x offset of -1.
    EXPECT_EQ(view_.getRectWidth(), 3);
    EXPECT_EQ(view_.getRectHeight(), 2);
    EXPECT_EQ(view_.getOffset().x, -1.0f);
    view_.UpdateX(5, 1);
    // The first corner is target plus offset, (5 - 1, 1 + 0) = (4, 1); the second adds the size
    // less one, (4 + 2, 1 + 1) = (6, 2).
    EXPECT_EQ(texts(view_.getAreaPoints()), (Texts{"{4.000000,1.000000}", "{6.000000,2.000000}"}));
    view_.UpdateX(5, 1);  // the same cell changes nothing
    EXPECT_EQ(view_.getAreaPoints()->count(), 2u);
    view_.UpdateX(6, 1);
    EXPECT_EQ(texts(view_.getAreaPoints()), (Texts{"{5.000000,1.000000}", "{7.000000,2.000000}"}));
    // One column past the last (0 to 11), one before the first, and one row past the last: each
    // empties the list, but the view stays active and returns an array, not null.
    for (const auto& off : {std::pair<int, int>{12, 1}, {-1, 1}, {5, 3}}) {
        view_.UpdateX(off.first, off.second);
        EXPECT_EQ(texts(view_.getAreaPoints()), Texts{}) << off.first << "," << off.second;
    }
    view_.Close();
    EXPECT_EQ(view_.getAreaPoints(), nullptr);
    EXPECT_EQ(view_.getLatticePoints(), nullptr);

    view_.CountSkillPoints(3302, 0);  // one cell: no offset
    // The only cell of this area is (2, 1), yet it is not applied as an offset: the target (3, 0)
    // comes back unshifted, as both corners.
    EXPECT_EQ(view_.getOffset().x, 0.0f);
    EXPECT_EQ(view_.getRectWidth(), 1);
    view_.UpdateX(3, 0);
    EXPECT_EQ(texts(view_.getAreaPoints()), (Texts{"{3.000000,0.000000}", "{3.000000,0.000000}"}));
}

TEST_F(GameSkillViewTest, AFullWidthRectangleChangesOnlyWithTheRow) {
    view_.CountSkillPoints(3303, 0);
    ASSERT_TRUE(view_.isFullWidth());
    EXPECT_EQ(view_.getRectWidth(), 12);
    // Rows 0 to 3 of the area would make 4; the result is the battle height of 3 set in SetUp.
    EXPECT_EQ(view_.getRectHeight(), 3);  // capped
    view_.UpdateX(4, 1);
    ASSERT_EQ(view_.getAreaPoints()->count(), 2u);
    const Texts first = texts(view_.getAreaPoints());
    view_.UpdateX(9, 1);  // same row: unchanged
    EXPECT_EQ(texts(view_.getAreaPoints()), first);
    view_.UpdateX(40, 2);  // a column off the board does not matter for a full row
    EXPECT_EQ(view_.getAreaPoints()->count(), 2u);
    view_.UpdateX(4, 3);  // a row not in use
    EXPECT_EQ(texts(view_.getAreaPoints()), Texts{});
}

TEST_F(GameSkillViewTest, ALatticeSetsOneCellPerOffset) {
    view_.CountSkillPoints(3300, 0);
    ASSERT_TRUE(view_.isActive());
    EXPECT_FALSE(view_.isRect());
    ASSERT_NE(view_.getLatticePoints(), nullptr);
    EXPECT_EQ(view_.getLatticePoints()->count(), 5u);
    view_.UpdateX(3, 1);
    // The points keep the order of the area row: offsets (0,0), (1,0), (-1,0), (0,1) and (0,-1),
    // each added to the target (3, 1).
    EXPECT_EQ(texts(view_.getAreaPoints()),
              (Texts{"{3.000000,1.000000}", "{4.000000,1.000000}", "{2.000000,1.000000}", "{3.000000,2.000000}",
                     "{3.000000,0.000000}"}));
    view_.UpdateX(3, 1);
    EXPECT_EQ(view_.getAreaPoints()->count(), 5u);
    view_.UpdateX(3, 4);
    EXPECT_EQ(texts(view_.getAreaPoints()), Texts{});
}

}  // namespace
