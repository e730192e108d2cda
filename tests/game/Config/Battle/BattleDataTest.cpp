/*
 * Runs the battle getters of ConfigDataCenter against small tables written here and compares the
 * records they build, cell by cell. SQL texts go into a gameconfig::DataCentre; tests call the
 * getters through its arrow operator and change rows through db() when a lookup has to meet
 * altered data. Cards come first, then the other battle tables, and last a centre whose database
 * handle is taken away. A lookup without a matching row is expected to give null, or 0 where the
 * getter returns a number. The handle is static in ConfigDataCenter, so a test that clears it has
 * to put it back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Config/Battle/ActorLevelInfo.h"
#include "Game/Config/Battle/AnimateItemInfo.h"
#include "Game/Config/Battle/AnimateStatusInfo.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Battle/EffectInfo.h"
#include "Game/Config/Battle/MagicEffectInfo.h"
#include "Game/Config/Battle/MagicItemInfo.h"
#include "Game/Config/Battle/MapInfo.h"
#include "Game/Config/Battle/MonsterInfo.h"
#include "Game/Config/Battle/RobotInfo.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "Game/Config/Battle/SoundInfo.h"
#include "Game/Config/Battle/StatusInfo.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Battle/TopographyInfo.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"

namespace {

using gameconfig::texts;
using Texts = std::vector<std::string>;

// A card of the player's collection as the sorting sees it.
class TestCard : public eng::Ref {
public:
    // The reference from new is handed to autorelease, so callers never release a card themselves.
    // The constructor is private to keep cards from being made without this step.
    static TestCard* create(int id) {
        TestCard* card = new TestCard(id);
        card->autorelease();
        return card;
    }
    int getID() const { return id_; }

private:
    explicit TestCard(int id) : id_(id) {}
    int id_;
};

// A null array gives an empty list, so tests that care about the difference compare the pointer as
// well. The cast is unchecked: the array must hold TestCard objects and nothing else.
std::vector<int> cardIds(eng::Array* cards) {
    std::vector<int> ids;
    for (std::size_t i = 0; cards && i < cards->count(); ++i) {
        ids.push_back(static_cast<TestCard*>(cards->objectAtIndex(i))->getID());
    }
    return ids;
}

// Keeps the order of the list, which matters to tests that check whether an array was reordered.
eng::Array* cardArray(std::initializer_list<int> ids) {
    eng::Array* cards = eng::Array::create();
    for (int id : ids)
        cards->addObject(TestCard::create(id));
    return cards;
}

// Thirteen rows in all, which CardArraysListRowsOrNull counts, so a card added here changes that
// number. The two rows without a column list must give a value for each column of Card in table
// order; a new column in the table means a new value in both. The numbers are stored as quoted
// text, so a query has to convert them before it can compare them by size. The leading DELETE
// clears the sample rows.
const char* const kCards =
    "DELETE FROM Card;"
    // Every column, in table order.
    "INSERT INTO Card VALUES ('Fox', '10', 'res_fox', '1', '2', '3', '200', '300', 'a swift fox', '11', '40',"
    " '7', 'fox.png', '1', '5', '50', '8', '{4,5,6}');"
    "INSERT INTO Card VALUES ('Fox again', '10', '', '', '9', '', '', '', '', '', '', '', '', '', '', '', '',"
    " '');"
    // Upgrade chains: 10 (q2) -> 11 (q3) -> 12 (q4, end); 20 (q1, end); 30 (q1) <-> 31 (q1).
    "INSERT INTO Card (card_ID, card_quality, card_nextCardID) VALUES ('11', '3', '12');"
    "INSERT INTO Card (card_ID, card_quality, card_nextCardID) VALUES ('12', '4', '0');"
    "INSERT INTO Card (card_ID, card_quality, card_nextCardID) VALUES ('20', '1', '0');"
    "INSERT INTO Card (card_ID, card_quality, card_nextCardID) VALUES ('30', '1', '31');"
    "INSERT INTO Card (card_ID, card_quality, card_nextCardID) VALUES ('31', '1', '30');"
    // Sorting: quality desc, cooldown asc, id asc, all as numbers.
    "INSERT INTO Card (card_ID, card_quality, card_cdTime) VALUES ('101', '3', '2');"
    "INSERT INTO Card (card_ID, card_quality, card_cdTime) VALUES ('102', '5', '4');"
    "INSERT INTO Card (card_ID, card_quality, card_cdTime) VALUES ('103', '5', '1');"
    "INSERT INTO Card (card_ID, card_quality, card_cdTime) VALUES ('104', '5', '1');"
    "INSERT INTO Card (card_ID, card_quality, card_cdTime) VALUES ('105', '10', '9');"
    "INSERT INTO Card (card_ID, card_quality, card_cdTime) VALUES ('9', '3', '2');";

// GoogleTest builds a new fixture object for each test, so kCards is applied again every time and
// a test may empty the table without disturbing the next one.
class GameConfigCardTest : public ::testing::Test {
protected:
    gameconfig::DataCentre centre_{kCards};
};

// Most numeric cells of the first row hold a value of their own, such as 200, 300, 11 and 40, so
// two columns read in the wrong order show up as a mismatch.
TEST_F(GameConfigCardTest, CardRowFillsEveryColumnKind) {
    EXPECT_EQ(centre_->getCardInfoOf(999), nullptr);
    CardInfo* card = centre_->getCardInfoOf(10);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->getName(), nullptr);
    EXPECT_EQ(card->getName()->str(), "Fox");  // the first of two rows
    EXPECT_EQ(card->m_iCardID, 10);
    EXPECT_EQ(card->m_strResID, "res_fox");
    EXPECT_EQ(card->m_iType, 1);
    // The second row of card 10 has quality 9, so 2 also shows that no cell of that row overwrote
    // the first.
    EXPECT_EQ(card->m_iQuality, 2);
    EXPECT_EQ(card->m_iCdTime, 3);
    EXPECT_EQ(card->m_iMonsterID, 200);
    EXPECT_EQ(card->m_iSkillID, 300);
    EXPECT_EQ(card->m_strDes, "a swift fox");
    EXPECT_EQ(card->m_iNextCardID, 11);
    EXPECT_EQ(card->m_iHeChengRate, 40);
    EXPECT_EQ(card->m_iReturanRate, 7);
    EXPECT_EQ(card->m_strFile, "fox.png");
    EXPECT_EQ(card->m_iForBuilding, 1);
    EXPECT_EQ(card->m_iAuctionFloor, 5);
    EXPECT_EQ(card->m_iAuctionCeiling, 50);
    EXPECT_EQ(card->m_iFlag, 8);
    // The cell is '{4,5,6}': the braces go, and the commas split the rest into three texts, not
    // numbers.
    EXPECT_EQ(texts(card->getAbilitys()), (Texts{"4", "5", "6"}));

    // Empty cells read as 0 and empty texts; an empty list gives no piece.
    CardInfo* sparse = centre_->getCardInfoOf(20);
    // Card 20 was inserted with id, quality and next card only, so the name, the cooldown and the
    // ability list come from the defaults of their columns.
    ASSERT_NE(sparse, nullptr);
    EXPECT_EQ(sparse->getName()->str(), "");
    EXPECT_EQ(sparse->m_iCdTime, 0);
    // The list itself exists even when it has no pieces, so a reader of abilities can loop over it
    // without a null check.
    ASSERT_NE(sparse->getAbilitys(), nullptr);
    EXPECT_EQ(sparse->getAbilitys()->count(), 0u);
}

TEST_F(GameConfigCardTest, CardArraysListRowsOrNull) {
    eng::Array* all = centre_->getAllCardInfo();
    ASSERT_NE(all, nullptr);
    // Rows are counted, not cards: both rows of card 10 are listed, which makes thirteen entries
    // for twelve different ids.
    EXPECT_EQ(all->count(), 13u);
    eng::Array* contest = centre_->GetCardForFiveStarContest();
    ASSERT_NE(contest, nullptr);
    ASSERT_EQ(contest->count(), 1u);
    EXPECT_EQ(static_cast<CardInfo*>(contest->objectAtIndex(0))->m_iCardID, 10);

    centre_.db().exec("DELETE FROM Card;");
    // An empty table gives null and not an empty array, so callers of both getters have to test
    // the pointer before they count.
    EXPECT_EQ(centre_->getAllCardInfo(), nullptr);
    EXPECT_EQ(centre_->GetCardForFiveStarContest(), nullptr);
}

// The lookup starts at the given card and follows card_nextCardID upwards until a card has the
// wanted quality. It never goes down, and a next card of 0 ends the chain.
TEST_F(GameConfigCardTest, QualityLookupFollowsTheUpgradeChain) {
    struct Case {
        int card;
        int quality;
        int expected;  // 0: null
    };
    // For {10, 4} the walk is 10 (quality 2), 11 (quality 3), 12 (quality 4), so 12 is returned.
    // For {10, 5} it reaches 12 as well, finds next card 0 there and gives null.
    const Case cases[] = {
        {10, 2, 10},              // the card itself
        {10, 4, 12},              // two steps up the chain
        {10, 3, 11}, {10, 1, 0},  // below the card: null
        {10, 5, 0},               // the chain ends below
        {20, 2, 0},               // no next card
        {999, 1, 0},              // no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("card " + std::to_string(c.card) + " quality " + std::to_string(c.quality));
        CardInfo* found = centre_->getCardInfoWithCardIDAndQuality(c.card, c.quality);
        if (c.expected == 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            // Has to be an ASSERT, because the next line reads through the pointer. A null here
            // ends the test and the remaining cases do not run.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->m_iCardID, c.expected);
        }
    }
}

// Cards 30 and 31 name each other as next card and both have quality 1, so a search for quality 2
// never reaches a 0 that would stop it. The lookup has to notice that it is back where it was, log
// once and give null; without that it would loop for ever.
TEST_F(GameConfigCardTest, QualityLookupEndsOnAChainThatComesBack) {
    eng::LogCapture capture;
    EXPECT_EQ(centre_->getCardInfoWithCardIDAndQuality(30, 2), nullptr);
    EXPECT_EQ(capture.count(), 1u);
}

// The given array is put into order by quality, cooldown and id as the Card table has them;
// TestCard carries nothing but its id, so the other two values must come from the rows.
TEST_F(GameConfigCardTest, CardsAreSortedByTheCardTable) {
    struct Case {
        std::vector<int> in;
        std::vector<int> out;
    };
    // In the first case 103 and 102 share quality 5, and cooldown 1 puts 103 before 102 with 4;
    // 101 has quality 3 and goes last. In the second case 105 leads with quality 10, which as text
    // would sort below both 5 and 3. Cards 103 and 104 tie on quality 5 and cooldown 1, 9 and 101
    // on quality 3 and cooldown 2, and the id decides both ties.
    const Case cases[] = {
        // Qualities 3, 5, 5 with cooldowns 2, 4, 1.
        {{101, 102, 103}, {103, 102, 101}},
        // Equal quality and cooldown: the smaller id first; numbers compare as numbers (10 > 5, 9 < 101).
        {{104, 103, 105, 101, 9}, {105, 103, 104, 9, 101}},
        // A card without a row is dropped.
        {{101, 777, 102}, {102, 101}},
    };
    for (const Case& c : cases) {
        eng::Array* cards = eng::Array::create();
        for (int id : c.in)
            cards->addObject(TestCard::create(id));
        eng::Array* sorted = centre_->getCardInfosFromArray<TestCard>(cards);
        // The result is the argument itself, sorted in place. Cards without a row leave the
        // caller's own array: in the last case it shrinks from three entries to two.
        EXPECT_EQ(sorted, cards);
        EXPECT_EQ(cardIds(cards), c.out);
    }

    // Fewer than two cards come back as they are, even without rows.
    eng::Array* single = cardArray({777});
    EXPECT_EQ(centre_->getCardInfosFromArray<TestCard>(single), single);
    EXPECT_EQ(cardIds(single), (std::vector<int>{777}));
    // Null in gives null out, so a null result can mean that there was no array or that none of
    // its cards has a row.
    EXPECT_EQ(centre_->getCardInfosFromArray<TestCard>(nullptr), nullptr);

    // No card with a row: null and the array untouched.
    eng::Array* unknown = cardArray({778, 777});
    EXPECT_EQ(centre_->getCardInfosFromArray<TestCard>(unknown), nullptr);
    // The order 778, 777 is not the id order, so an array that had been sorted before the lookup
    // gave up would be noticed here.
    EXPECT_EQ(cardIds(unknown), (std::vector<int>{778, 777}));
}

// The caller supplies the whole statement, and the getter collects the card_ID cells as texts
// without sorting them again. Quality 5 belongs to 102, 103 and 104, and the descending order of
// the statement makes that 104, 103, 102.
TEST_F(GameConfigCardTest, FilterStatementGivesTheCardIdsInRowOrder) {
    eng::Array* ids = centre_->GetfilterCardsofQuanlityAndRace(
        "select card_ID from Card where cast(card_quality as int) = 5 order by cast(card_ID as int) desc");
    EXPECT_EQ(texts(ids), (Texts{"104", "103", "102"}));
    // No matching row gives null rather than an empty array, the same answer as for a null
    // statement below.
    EXPECT_EQ(centre_->GetfilterCardsofQuanlityAndRace("select card_ID from Card where card_quality = '77'"),
              nullptr);
    EXPECT_EQ(centre_->GetfilterCardsofQuanlityAndRace(nullptr), nullptr);
}

// The tables are cleared first so that the rows below are all a getter can find. Inserts without a
// column list depend on the number and order of the columns of their table. Two rows of actor
// share the key 1, 2, 3 and differ in the last cell, which lets a test see which of them is taken.
const char* const kBattleTables =
    "DELETE FROM monster; DELETE FROM Skill; DELETE FROM Status; DELETE FROM Effect; DELETE FROM mapinfo;"
    "DELETE FROM Topography; DELETE FROM sound; DELETE FROM StringRes; DELETE FROM ActorLevelInfo;"
    "DELETE FROM actor; DELETE FROM fashion; DELETE FROM robot; DELETE FROM AnimateItemInfo;"
    "DELETE FROM MagicItemInfo; DELETE FROM Goods; DELETE FROM Equipment;"
    "INSERT INTO monster VALUES ('Wolf', '5', 'wolf_anim', '1', '2', '30', '4', '1', '2', '11', '12', '13', "
    "'14',"
    " '15', '60', '1', '3', ' a u  ra ', 'run', '1');"
    "INSERT INTO Skill VALUES ('7', 'Bite', 'bites', '1', '2', '3', '4', '5', '6', '1', '8', '1', '2', '9', "
    "'1',"
    " '4', '3', '50', '1', '2', 'bite_view', '3', '1', '-1', '2');"
    "INSERT INTO Status VALUES ('3', 'Stun', 'cannot act', '2', '5', 'stun.png', '1', '2', '3', '4', '5',"
    " 'stun_view', '1');"
    "INSERT INTO Effect VALUES ('1', 'damage', '9', 'Burn', 'burns', 'src', 'dst');"
    "INSERT INTO mapinfo VALUES ('4', 'Plain', 'plain.png', 'plain.xml', 'plain_s.png', '12');"
    "INSERT INTO Topography VALUES ('Rock', '6', 'rock_anim', '3', '{1,2}', '2', 'a rock');"
    "INSERT INTO sound VALUES ('Hit', '8', 'sound/hit.ogg', '1');"
    "INSERT INTO StringRes VALUES ('2', 'Hello', '{10,20}');"
    "INSERT INTO ActorLevelInfo VALUES ('3', '100', '500', '2', '25', '7', '9');"
    "INSERT INTO actor VALUES ('1', '2', '3', 'body_3');"
    "INSERT INTO actor VALUES ('1', '2', '3', 'body_3_second');"
    "INSERT INTO fashion VALUES ('3', '4');"
    // Robot goods: 900 is equipment, 901 a goods without an equipment row, 0 nothing.
    "INSERT INTO robot VALUES ('1', '5', '2', '40', 'Bot', '3', '2', '0', '1', '2', '3', '900', '901', '0',"
    " '900');"
    "INSERT INTO Goods (Goods_ID, Goods_subClass) VALUES ('900', '1');"
    "INSERT INTO Goods (Goods_ID, Goods_subClass) VALUES ('901', '1');"
    "INSERT INTO Equipment (Equipment_goodsID, Equipment_modelIDNoJobA, Equipment_modelIDJob2A,"
    " Equipment_modelIDJob2B) VALUES ('900', '70', '72', '73');"
    // An item with three status rows (one name twice).
    "INSERT INTO AnimateItemInfo VALUES ('hero', '2', '80', '90', '1.5', '{1,2}', '{3,4}', '{5,6}', "
    "'hero_swf',"
    " '2.7', '{0.5,0}', '{7,8}', 'stand', 'left', 'stand.png', '1', '8', '1,2,3');"
    "INSERT INTO AnimateItemInfo VALUES ('hero', '2', '80', '90', '1.5', '{1,2}', '{3,4}', '{5,6}', "
    "'hero_swf',"
    " '2.7', '{0.5,0}', '{7,8}', 'walk', 'right', 'walk.png', 'false', '10', '');"
    "INSERT INTO AnimateItemInfo VALUES ('hero', '2', '80', '90', '1.5', '{1,2}', '{3,4}', '{5,6}', "
    "'hero_swf',"
    " '2.7', '{0.5,0}', '{7,8}', 'stand', 'up', 'stand2.png', '0', '6', '9');"
    "INSERT INTO MagicItemInfo VALUES ('fire', '3', 'fly', 'fire_fly', '4', '{1,-1}', '2.5', '3', '1,2');"
    "INSERT INTO MagicItemInfo VALUES ('fire', '3', 'hit', 'fire_hit', '5', '{0,0}', '', '1', '');";

// The rows are written anew for each test, so the UPDATE and DELETE statements in the tests below
// stay without effect on the others.
class GameConfigBattleDataTest : public ::testing::Test {
protected:
    gameconfig::DataCentre centre_{kBattleTables};
};

// Runs one check over ten getters that take a single number: the key in kBattleTables must give a
// record and a key far from it must give null.
TEST_F(GameConfigBattleDataTest, EveryKeyedGetterFindsItsRowOrNull) {
    struct Case {
        const char* name;
        // The getters return different record types. Each lambda converts its result to the common
        // base eng::Ref, which lets them share one table of cases; only null or not null is
        // compared.
        std::function<eng::Ref*(ConfigDataCenter*, int)> get;
        int key;
    };
    const Case cases[] = {
        {"monster", [](ConfigDataCenter* c, int k) { return c->getMonsterInfoOf(k); }, 5},
        {"skill", [](ConfigDataCenter* c, int k) { return c->getSkillInfoOf(k); }, 7},
        {"status", [](ConfigDataCenter* c, int k) { return c->getStatusInfoOfID(k); }, 3},
        {"effect", [](ConfigDataCenter* c, int k) { return c->getEffectInfoOf(k); }, 9},
        {"map", [](ConfigDataCenter* c, int k) { return c->getMapInfo(k); }, 4},
        {"terrain", [](ConfigDataCenter* c, int k) { return c->getTopographyInfoByID(k); }, 6},
        {"sound", [](ConfigDataCenter* c, int k) { return c->getSoundInfoOfID(k); }, 8},
        {"text", [](ConfigDataCenter* c, int k) { return c->getStringResInfoOf(k); }, 2},
        {"robot", [](ConfigDataCenter* c, int k) { return c->getRobotInfoOfID(k); }, 1},
        {"level", [](ConfigDataCenter* c, int k) { return c->getActorLevelInfo(k); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(c.get(centre_.centre(), c.key), nullptr);
        // No row uses a key of 1000 or more in these lookups; for the monster this asks for 1005.
        EXPECT_EQ(c.get(centre_.centre(), c.key + 1000), nullptr);
    }
}

// The long rows of monster and Skill are checked at chosen columns from start to end, so that a
// column skipped or read twice moves a later value and fails.
TEST_F(GameConfigBattleDataTest, MonsterAndSkillRowsAreReadInColumnOrder) {
    MonsterInfo* monster = centre_->getMonsterInfoOf(5);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->getstrName()->str(), "Wolf");
    EXPECT_EQ(monster->getstrAnimation()->str(), "wolf_anim");
    EXPECT_EQ(monster->m_iPhyle, 2);
    EXPECT_EQ(monster->m_iHP, 30);
    // The five ability cells 11 to 15 go into one array. Checking index 0 and index 4, and then
    // the 60 of the following column, shows that the run is neither shifted nor cut short.
    EXPECT_EQ(monster->m_iAbilitys[0], 11);
    EXPECT_EQ(monster->m_iAbilitys[4], 15);
    EXPECT_EQ(monster->m_iNormalSkillID, 60);
    EXPECT_EQ(monster->m_iSpeed, 3);
    EXPECT_EQ(monster->getAura()->str(), "aura");  // every blank removed
    EXPECT_EQ(monster->getMoveStyle()->str(), "run");
    EXPECT_EQ(monster->m_iIsTask, 1);
    ASSERT_NE(centre_->getAllMonsterInfo(), nullptr);
    EXPECT_EQ(centre_->getAllMonsterInfo()->count(), 1u);

    // The Skill row repeats small numbers such as 1 and 2 in several columns. The values 6, 9, 50
    // and -1 occur once in it and are the ones that pin the position of their columns.
    SkillInfo* skill = centre_->getSkillInfoOf(7);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getSkillName()->str(), "Bite");
    EXPECT_EQ(skill->getDes()->str(), "bites");
    EXPECT_EQ(skill->m_iJobID, 2);
    EXPECT_EQ(skill->m_iTargetType, 6);
    EXPECT_EQ(skill->m_iDamValue, 9);
    EXPECT_EQ(skill->m_iStatusVeracity, 50);
    EXPECT_EQ(skill->m_iAreaID, 1);
    EXPECT_EQ(skill->getSkillView()->str(), "bite_view");
    EXPECT_EQ(skill->m_iDamtypeForce, 3);
    // A negative cell keeps its sign.
    EXPECT_EQ(skill->m_iStartX, -1);
    EXPECT_EQ(skill->m_iEndX, 2);
}

TEST_F(GameConfigBattleDataTest, SmallTablesKeepTheirTextsAndLists) {
    StatusInfo* status = centre_->getStatusInfoOfID(3);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getImage()->str(), "stun.png");
    EXPECT_EQ(status->m_iEffect5, 5);
    EXPECT_EQ(status->getStatusView()->str(), "stun_view");
    EXPECT_EQ(status->m_iSubFlag, 1);

    // The key 9 is the third cell of the Effect row. The first cell, 1, is the type, so a lookup
    // on the wrong column would find nothing.
    EffectInfo* effect = centre_->getEffectInfoOf(9);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->m_iTypeID, 1);
    EXPECT_EQ(effect->getEffectDes()->str(), "burns");
    EXPECT_EQ(effect->getDestView()->str(), "dst");

    MapInfo* map = centre_->getMapInfo(4);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getImagePath()->str(), "plain.png");
    EXPECT_EQ(map->getTopographyPath()->str(), "plain.xml");
    EXPECT_EQ(map->m_iSoundID, 12);

    TopographyInfo* rock = centre_->getTopographyInfoByID(6);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->getAnimateItem()->str(), "rock_anim");
    // Takes the same braced list as the abilities of a card, '{1,2}', and gives two texts.
    EXPECT_EQ(texts(rock->getAbilities()), (Texts{"1", "2"}));
    EXPECT_EQ(rock->m_iLayout, 2);
    EXPECT_EQ(rock->getDesc()->str(), "a rock");

    EXPECT_EQ(centre_->getSoundInfoOfID(8)->getResPath()->str(), "sound/hit.ogg");
    // This cell is handed on as it is stored, braces included. It is not split like the ability
    // lists, nor turned into a point like the offsets of an animation.
    EXPECT_EQ(centre_->getStringResInfoOf(2)->getPositionDes()->str(), "{10,20}");
    ActorLevelInfo* level = centre_->getActorLevelInfo(3);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_iDeckCapacity, 25);
    EXPECT_EQ(level->m_iPvpSilver, 9);
}

// The actor lookup needs all three numbers to match. Of two rows with the same key the first is
// used, which is why body_3 is expected and not body_3_second.
TEST_F(GameConfigBattleDataTest, ActorAnimationAndWeaponModeLookups) {
    eng::String* name = centre_->getActorAnimateNameBySex(1, 2, 3);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->str(), "body_3");
    // One differing part is enough to miss: the third number here, the first one in the next call.
    EXPECT_EQ(centre_->getActorAnimateNameBySex(1, 2, 4), nullptr);
    EXPECT_EQ(centre_->getActorAnimateNameBySex(2, 2, 3), nullptr);

    EXPECT_EQ(centre_->getWeapoinModeOfFashionModeID(3), 4);
    // A fashion without a row gives 0, as the getter returns a plain number and has no null to
    // give.
    EXPECT_EQ(centre_->getWeapoinModeOfFashionModeID(5), 0);
}

// The shown resources are worked out from the four goods of the robot on the first call of
// getShowRes and then kept in that record.
TEST_F(GameConfigBattleDataTest, RobotShowResourcesAreComputedOnce) {
    RobotInfo* robot = centre_->getRobotInfoOfID(1);
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->getName()->str(), "Bot");
    // Points to kShowResCount numbers, one for each goods cell of the robot in the same order.
    // Goods 900 has the model columns 70, 72 and 73, and job 2 in band A selects 72; the cells 901
    // and 0 give 0.
    const int* shown = robot->getShowRes();
    // Job 2 at level 0 (band A); 901 and 0 are no equipment.
    EXPECT_EQ(std::vector<int>(shown, shown + RobotInfo::kShowResCount), (std::vector<int>{72, 0, 0, 72}));

    // Later calls keep the first result.
    centre_.db().exec("UPDATE Equipment SET Equipment_modelIDJob2A = '99';");
    const int* again = robot->getShowRes();
    // The same address shows that the stored numbers are handed out again and not a new array.
    EXPECT_EQ(again, shown);
    EXPECT_EQ(again[0], 72);
    // The stored result belongs to one record and not to the centre. A robot fetched again is a
    // new record, so it reads the changed Equipment row and gets 99.
    EXPECT_EQ(centre_->getRobotInfoOfID(1)->getShowRes()[0], 99);
}

// The three rows named hero become one item. Their leading cells are equal and describe the item;
// the status cells differ from row to row and end up in its dictionary, keyed by status name.
TEST_F(GameConfigBattleDataTest, AnimateItemCarriesEveryStatusRow) {
    EXPECT_EQ(centre_->getAnimateItemInfo("nobody"), nullptr);
    EXPECT_EQ(centre_->getAnimateItemInfo(nullptr), nullptr);
    AnimateItemInfo* item = centre_->getAnimateItemInfo("hero");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getName()->str(), "hero");
    EXPECT_EQ(item->m_iType, 2);
    EXPECT_EQ(item->m_iWidth, 80);
    EXPECT_EQ(item->m_iHeight, 90);
    EXPECT_FLOAT_EQ(item->m_fSpeed, 1.5f);
    EXPECT_EQ(item->m_attackOffset, eng::Point(1, 2));
    EXPECT_EQ(item->m_bloodOffset, eng::Point(3, 4));
    EXPECT_EQ(item->m_nameOffset, eng::Point(5, 6));
    EXPECT_EQ(item->getSwf()->str(), "hero_swf");
    EXPECT_FLOAT_EQ(item->m_fScale, 2.0f);  // read as a whole number
    // '{0.5,0}' keeps its fraction, unlike the scale cell '2.7' above, which loses its own.
    EXPECT_EQ(item->m_anchor, eng::Point(0.5f, 0));
    EXPECT_EQ(item->m_mount, eng::Point(7, 8));

    // "stand" twice: the later row replaces the earlier one.
    eng::Dictionary* statuses = item->getStatusDict();
    ASSERT_NE(statuses, nullptr);
    // Three rows but two names, stand and walk, so the dictionary has two entries.
    EXPECT_EQ(statuses->count(), 2u);
    EXPECT_EQ(item->getTempStatusName()->str(), "stand");
    auto* stand = dynamic_cast<AnimateStatusInfo*>(statuses->objectForKey("stand"));
    // dynamic_cast gives null both for a missing entry and for one of another type, so this single
    // check covers the two.
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->getDir()->str(), "up");
    EXPECT_EQ(stand->getFile()->str(), "stand2.png");
    EXPECT_FALSE(stand->m_bLoop);  // "0"
    EXPECT_EQ(stand->m_iFrameRate, 6);
    // The list of the later stand row. The earlier one had '1,2,3', so a merge of the two rows
    // would show here.
    EXPECT_EQ(texts(stand->getAttackParamArray()), (Texts{"9"}));
    auto* walk = dynamic_cast<AnimateStatusInfo*>(statuses->objectForKey("walk"));
    ASSERT_NE(walk, nullptr);
    EXPECT_FALSE(walk->m_bLoop);  // "false"
    // An empty cell gives an array without pieces, not a null pointer.
    EXPECT_EQ(walk->getAttackParamArray()->count(), 0u);
}

// Builds the row by hand and passes it straight to addAnimateStatus, so no database takes part. An
// empty text, "0" and "false" switch the loop off, while other texts such as "yes" switch it on.
TEST_F(GameConfigBattleDataTest, AnimateStatusParsesLoopFlagAndPlainList) {
    struct Case {
        const char* loop;
        bool expected;
    };
    const Case cases[] = {{"1", true}, {"yes", true}, {"0", false}, {"false", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        // A new item for each case, because all of them use the status name s and would otherwise
        // replace one another in a single dictionary.
        AnimateItemInfo* item = AnimateItemInfo::create();
        SqlRow row;
        // Three cells are filled in. The direction, file and frame rate columns are absent from
        // this row, and the status has to be added all the same.
        row["AnimateItemInfo_satusName"].strValue = "s";
        row["AnimateItemInfo_statusLoop"].strValue = c.loop;
        // There are no braces here, unlike the '{4,5,6}' cell of a card, whose pieces come out as
        // 4, 5 and 6.
        row["AnimateItemInfo_statusAttackParam"].strValue = "1,2,3";
        item->addAnimateStatus(row);
        auto* status = dynamic_cast<AnimateStatusInfo*>(item->getStatusDict()->objectForKey("s"));
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->m_bLoop, c.expected);
        // A plain list: the inner piece keeps its comma.
        EXPECT_EQ(texts(status->getAttackParamArray()), (Texts{"1", "2,", "3"}));
    }
}

// Unlike the lookup by name, the full listing does not join rows: the three hero rows give three
// items of the same name.
TEST_F(GameConfigBattleDataTest, AllAnimateItemsAreOnePerRowWithoutStatuses) {
    eng::Array* items = centre_->getAllAnimateItemInfo();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->count(), 3u);
    for (std::size_t i = 0; i < items->count(); ++i) {
        auto* item = dynamic_cast<AnimateItemInfo*>(items->objectAtIndex(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getName()->str(), "hero");
        // The dictionary exists but is empty. Code that needs the statuses has to fetch the item
        // by name with getAnimateItemInfo.
        EXPECT_EQ(item->getStatusDict()->count(), 0u);
    }
    centre_.db().exec("DELETE FROM AnimateItemInfo;");
    EXPECT_EQ(centre_->getAllAnimateItemInfo(), nullptr);
}

// Two rows named fire become one record with the sub-effects fly and hit, keyed by their own
// names, in the way an animation collects its statuses.
TEST_F(GameConfigBattleDataTest, MagicItemCarriesItsSubEffects) {
    EXPECT_EQ(centre_->getMagicItemInfo("ice"), nullptr);
    MagicItemInfo* magic = centre_->getMagicItemInfo("fire");
    ASSERT_NE(magic, nullptr);
    EXPECT_EQ(magic->getName()->str(), "fire");
    EXPECT_EQ(magic->m_iType, 3);
    eng::Dictionary* effects = magic->getEffectDict();
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->count(), 2u);
    auto* fly = dynamic_cast<MagicEffectInfo*>(effects->objectForKey("fly"));
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->getName()->str(), "fly");
    EXPECT_EQ(fly->getAnimateName()->str(), "fire_fly");
    EXPECT_EQ(fly->m_iSoundID, 4);
    // The offset cell '{1,-1}' becomes a point, and its minus sign is kept.
    EXPECT_EQ(fly->m_offset, eng::Point(1, -1));
    EXPECT_FLOAT_EQ(fly->m_fSpeed, 2.5f);
    EXPECT_EQ(fly->m_iLife, 3);
    EXPECT_EQ(texts(fly->getParamArray()), (Texts{"1", "2"}));
    auto* hit = dynamic_cast<MagicEffectInfo*>(effects->objectForKey("hit"));
    ASSERT_NE(hit, nullptr);
    // The speed cell of the hit row is empty and reads as 0, not as some speed of its own.
    EXPECT_FLOAT_EQ(hit->m_fSpeed, 0.0f);
}

// Stands outside the fixtures because it needs the sample rows: the empty SQL text leaves them in
// place, while kCards would delete them.
TEST(GameConfigBattleClosedTest, GettersFindNothingWithoutADatabase) {
    gameconfig::DataCentre centre("");
    // Takes the handle away from all getters at once, as it is a static of ConfigDataCenter. The
    // centre object stays alive, and the calls below have to cope with the missing database.
    ConfigDataCenter::setSqlLite(nullptr);
    EXPECT_EQ(centre->getCardInfoOf(1001), nullptr);
    EXPECT_EQ(centre->getAllCardInfo(), nullptr);
    EXPECT_EQ(centre->getWeapoinModeOfFashionModeID(1), 0);
    EXPECT_EQ(centre->getActorAnimateNameBySex(0, 0, 1), nullptr);
    EXPECT_EQ(centre->getKeywordsBeginWith("s"), nullptr);
    // Without a database no card has a row, so two cards end like the unknown ones in the sorting
    // test. Two are needed, since a single card would come back unchanged.
    EXPECT_EQ(centre->getCardInfosFromArray<TestCard>(cardArray({1001, 1002})), nullptr);
    // Puts the handle back before the centre is used again. Left at null, it would make the next
    // check fail.
    ConfigDataCenter::setSqlLite(centre.db().handle());
    // The shipped sample rows are there.
    EXPECT_NE(centre->getCardInfoOf(1001), nullptr);
}

}  // namespace
