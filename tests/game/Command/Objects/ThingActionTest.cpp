/*
 * Sends thing actions, message (5, 5) with a thing's UID and a code, and checks what each code
 * causes. Effects show in three places: notifications caught by the recorder, commands recorded by
 * the board visual, and values kept by the hero, the activity proxy or the visual's hit list.
 * SetUp places a hero and two monsters and then empties both recorders. Since take() and boardOf()
 * return only what came since their last call, they must be called after each message to keep
 * results apart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Model/Objects/CardManualPart.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Shop/HActivityProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Model/Objects/ThingTable.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/Command/Objects/ArrivalFixture.h"

namespace arrival {
namespace {

constexpr uint32_t kHero = 42;
constexpr uint32_t kMonster = 600;
constexpr uint32_t kTarget = 601;

class GameThingAction : public ArrivalTest {
protected:
    void SetUp() override {
        // The hero record that follows sets property 29 to 4. The upgrade case expects 4 in its
        // note although its message carries no number.
        ArrivalTest::SetUp();
        // The hero with its parts, and two monsters on the board.
        recv(context(1, kHero, 1).raw(thingtest::ThingTest::heroRecord({{4, 7}, {29, 4}}).bytes()));
        recv(context(2, kMonster, 2).raw(monsterRecord(2001, 3, 2)));
        recv(context(2, kTarget, 2).raw(monsterRecord(2001, 4, 2)));
        // Arrival itself causes notes and board commands; all three recorders are emptied so the
        // tests start from nothing.
        take();
        boardOf(kMonster);
        boardOf(kTarget);
    }
};

MessageBuilder boxes(MessageBuilder message) {
    // Forty-five numbers are read as 15 groups of three, so the expected notes show [1,2,3] as the
    // first group and [43,44,45] as the last.
    for (int i = 0; i < 45; ++i) message.i32(i + 1);
    return message;
}

MessageBuilder activeEntries(MessageBuilder message, int count) {
    // The count goes out as one byte, followed by that many bytes numbered from 1. The daily
    // activity case sends 50 and expects 40 entries, ending with 40, so the surplus is cut off.
    message.u8(static_cast<uint8_t>(count));
    for (int i = 0; i < count; ++i) message.u8(static_cast<uint8_t>(i + 1));
    return message;
}

TEST_F(GameThingAction, EveryCodeSendsItsNotificationOrBoardCommand) {
    struct Case {
        const char* what;
        MessageBuilder message;
        // In sending order; an empty list means that the message must not notify at all.
        Lines notes;
        // Checked for every case, also those about the hero, so a command that reaches the monster
        // by mistake fails the case.
        Lines board;  // of kMonster
    };
    // Many rows pair a good message with one whose count exceeds its body. Goods announces 1000
    // items, brings one and reports one; last week announces 0x7fffffff rows and reports none. The
    // activity count of 0x40000000 would wrap to 0 in 32 bits if multiplied by four. In property
    // messages (4149) the first number selects the form: 1 is a numeric value, 2 a text and 3 a
    // whole record. Missing thing 999 yields nothing in any column.
    const Case cases[] = {
        {"ignored", action(kMonster, 4097).i32(1), {}, {}},
        {"ignored 4346", action(kMonster, 4346), {}, {}},
        {"cell", action(kMonster, 4100).i16(4).i16(5), {}, {"1,1:(4,5)"}},
        {"back", action(kMonster, 4320).u8(2).u8(3), {}, {"1,1:(2,3)"}},
        {"move", action(kMonster, 4099).i32(1).i32(2), {}, {"3,0"}},
        {"attack", action(kMonster, 4110).u16(3001).u32(kTarget).i16(2).i16(2).u32(0).i32(9), {}, {"4,0"}},
        // Still an attack, without an effect: its landing releases a battle group that waits for it.
        {"attack of a missing skill", action(kMonster, 4110).u16(9999).u32(kTarget).i16(2).i16(2).u32(0).i32(9), {}, {"4,0"}},
        {"damage", action(kMonster, 4114).u32(kTarget).i32(0).u16(2).i32(30).i32(9), {}, {"6,0"}},
        {"cure", action(kMonster, 4116).u32(kTarget).i32(0).i32(30).i32(9), {}, {"6,0"}},
        {"effect", action(kMonster, 4334).i32(1).i32(1).u32(kTarget), {}, {"11,0:"}},
        {"effect count past the body", action(kMonster, 4334).i32(1).i32(1000000).u32(kTarget), {}, {"11,0:"}},
        {"upgrade of the hero", action(kHero, 4144), {"ACTOR_UPGRADE|:4"}, {}},
        {"upgrade of another", action(kMonster, 4144), {}, {}},
        {"property", action(kMonster, 4149).i32(1).i32(202).i32(11), {"THING_PROP_CHANGE|:600,202,11"}, {"1,4:11", "1,5:65280"}},
        {"property text", action(kHero, 4149).i32(2).i32(1).eucText("Kai", 8), {"THING_PROP_CHANGE|:42,1,0"}, {}},
        {"whole record", action(kHero, 4149).i32(3).raw(std::string(273, '\0')), {"THING_PROP_CHANGE|:42,-1,-1"}, {}},
        {"property of no thing", action(999, 4149).i32(1).i32(2).i32(3), {}, {}},
        {"smithy", action(kHero, 4163).u8(7), {"REV_WORKSKILL_MSG|:@6 07"}, {}},
        {"show resources", action(kHero, 4199).i16(1).i16(2).i16(3).i16(4), {"CHANGE_SHOW_RES|:42"}, {}},
        {"show resources of a monster", action(kMonster, 4199).i16(1).i16(2).i16(3).i16(4), {}, {}},
        {"task update", action(kHero, 4326).u8(1), {"TASK_UPDATE_E|:@6 01"}, {}},
        {"card pack", action(kHero, 4331).u8(2), {"KAIBAO_CS_EVENT|0:@6 02"}, {}},
        {"online prize", action(kHero, 4344).i32(5).i32(6), {"ONLINE_PRIZE|:5,6"}, {}},
        {"online prize result", boxes(action(kHero, 4345).i32(3)), {"ONLINE_PRIZE_RESULT|:3,15,[1,2,3],[43,44,45]"}, {}},
        {"ranking page",
         action(kHero, 4347).i32(1).i32(2).i32(3).i32(4).i32(5).i32(1).eucText("2026-12-28", 20)
             .i32(10).i32(1).eucText("Ann", 32).i16(6).u8(9).i32(1).i32(2).i32(3).u8(2).i16(7).i16(8),
         {"RankingChartUpdatePaiming_E|:1,5,1,2026-12-28,[1 Ann 10 2 8]"}, {}},
        {"ranking page longer than its body",
         action(kHero, 4347).i32(1).i32(2).i32(3).i32(4).i32(5).i32(99).eucText("t", 20),
         {"RankingChartUpdatePaiming_E|:1,5,0,t"}, {}},
        {"task finished", action(kHero, 4353).u16(77), {"TASK_FINISH|:77"}, {}},
        {"unsaved value", action(kHero, 4355).i32(2).i32(0).i32(17), {"ACTOR_NOSAVEDATA_CHANGE|:42,2,0,17"}, {}},
        {"port start", action(kHero, 4356).u8(3).i32(2).i32(60), {"MATOU_OPERATE|MATOU_OPERATE_TYPE_START:2,60"}, {}},
        {"port end", action(kHero, 4356).u8(4).i32(2).i32(1).i32(3).i32(4).i32(5).i32(6).i32(7).i32(8),
         {"MATOU_OPERATE|MATOU_OPERATE_TYPE_END:2,1,3,4,5,6,7,8"}, {}},
        {"port end of another result", action(kHero, 4356).u8(4).i32(2).i32(3).i32(3).i32(4).i32(5), {}, {}},
        {"port other op", action(kHero, 4356).u8(5), {}, {}},
        {"auto deck", action(kHero, 4364), {"DECK_AUTO_EDIT|"}, {}},
        {"room invite",
         action(kHero, 4368).u8(0).i32(5).eucText("Ann", 32).i32(1).i32(2).i32(3).u8(1).u8(4).u8(0).eucText("pw", 32),
         {"RoomInvite_ZoneMsg|:5,Ann,3,1,4,pw"}, {}},
        {"tower", action(kHero, 4385).i32(1).i32(2).i32(3).i32(4).u16(5).u16(6).u16(7),
         {"TOWER_SC_EVENT|:1,4,5,6,7", "HDialogWaitClose_E|"}, {}},
        {"last week",
         action(kHero, 4389).i32(2).i32(1).i32(0).i32(0).i32(0).eucText("Ann", 32).i32(9).i16(0).i16(0).i16(0).i16(4)
             .i32(2).i32(0).i32(0).i32(0).eucText("Bo", 32).i32(8).i16(0).i16(0).i16(0).i16(5),
         {"RankingChartUpdateWeekPaiming_E|:1,Ann,9,4", "RankingChartUpdateWeekPaiming_E|:2,Bo,8,5"}, {}},
        {"last week count past the body", action(kHero, 4389).i32(0x7fffffff).i32(1), {}, {}},
        {"activities", action(kHero, 4391).i32(2).i32(9).i32(2).i32(1).i32(5).i32(1).i32(6).i32(10).i32(0),
         {"FiveStarContest_Show|:9", "FiveStarContest_Show|:10"}, {}},
        {"activity pairs past the body", action(kHero, 4391).i32(1).i32(11).i32(0x40000000).i32(1).i32(2),
         {"FiveStarContest_Show|:11"}, {}},
        {"daily activity", activeEntries(action(kHero, 4393).u8(1).u16(300).u8(2).u16(400).u8(3), 50),
         {"UPDATE_ACTOR_ACTIVE|:40,300,2,400,3,1,40"}, {}},
        {"daily activity boxes", boxes(action(kHero, 4393).u8(3).u8(4)), {"ONLINE_PRIZE_RESULT|:4,15,[1,2,3],[43,44,45]"}, {}},
        {"daily activity other op", action(kHero, 4393).u8(2), {}, {}},
        {"album awards", action(kHero, 4399).raw(std::string(8, '\0')), {"UpdateHViewAwardsLayer_E|"}, {}},
        {"season prizes", [] {
             // Two texts of 64 bytes and a number, followed by arrays of 10, 10 and 20 numbers and
             // a closing 16-bit value.
             MessageBuilder m = action(kHero, 4437).eucText("from", 64).eucText("to", 64).i32(3);
             // The first element differs from the other nine, so the 5 in the expected note can
             // only be element 0.
             for (int i = 0; i < 10; ++i) m.i32(i == 0 ? 5 : 2);
             // Runs from 100 to 109. The note shows 109, the last element, which would change if
             // the array were read one place off.
             for (int i = 0; i < 10; ++i) m.i32(100 + i);
             // Shown as 1-20, its two ends; together with the final 6 this proves that the reader
             // is still in step after all three arrays.
             for (int i = 0; i < 20; ++i) m.i32(i + 1);
             return m.i16(6);
         }(),
         {"RANK_PRIZE_INFO|:from,to,3,5,109,1-20,6"}, {}},
        {"pack prices", action(kHero, 4438).i32(1).i32(2).i32(3).i32(4).i32(5), {"CardShopOpenForPrizeChange_E|"}, {}},
        {"arena", action(kHero, 4531).u8(0), {"JINGJISAI_MSG|:@6 00"}, {}},
        {"goods", action(kHero, 4532).i32(2).u8(1).u8(2).i32(2).i32(4001).i32(3).i32(1).i32(5).i32(6),
         {"RECV_USER_GOODS|:2,[2 4001 3 1 2],[1 5 6 1 2]"}, {}},
        {"goods count past the body", action(kHero, 4532).i32(1000).u8(1).u8(2).i32(2).i32(4001).i32(3),
         {"RECV_USER_GOODS|:1,[2 4001 3 1 2]"}, {}},
        {"no goods", action(kHero, 4532).i32(0).u8(1).u8(2), {}, {}},
        {"negative goods", action(kHero, 4532).i32(-3).u8(1).u8(2), {}, {}},
        {"world boss", action(kHero, 4536).u8(1), {}, {}},
        {"banner", action(kHero, 4700).u8(3), {"ShowBanner_E|:@6 03"}, {}},
        {"unlisted code", action(kMonster, 4999).u8(1), {}, {}},
        {"unlisted code of no thing", action(999, 4999).u8(1), {}, {}},
        {"short attack: zeros for the rest", action(kMonster, 4110).u16(3001), {}, {"4,0"}},
        {"status", action(kMonster, 4157).i16(1).i32(999).u32(kTarget).i32(1).i32(0), {}, {}},
    };
    // All cases share one fixture and run in list order, so what one leaves behind is there for
    // the next. The whole-record case, for example, overwrites the hero with zeros, and the
    // upgrade case that needs the hero's own value stands before it.
    for (const Case& c : cases) {
        recv(c.message);
        EXPECT_EQ(c.notes, take()) << c.what;
        // Fetched even when nothing is expected, because this call also marks the commands as seen
        // for the next case.
        Lines board = boardOf(kMonster);
        EXPECT_EQ(c.board, board) << c.what;
    }
}

TEST_F(GameThingAction, DamageAndCureAmountsAreNegatedWithoutOverflow) {
    struct Case {
        uint16_t code;
        int32_t amount;
        // What the visual must be told: damage with its sign turned, a cure just as it was sent.
        int hp;
    };
    // INT32_MIN has no positive counterpart in 32 bits, so negating it would overflow; damage of
    // that size must arrive as INT32_MAX. Negating INT32_MAX is fine, and a cure of INT32_MIN
    // passes through unchanged.
    const Case cases[] = {
        {4114, 30, -30},
        {4114, INT32_MAX, -INT32_MAX},
        {4114, INT32_MIN, INT32_MAX},
        {4116, 30, 30},
        {4116, INT32_MIN, INT32_MIN},
    };
    // Looked up once: the visual belongs to the acting monster, not to the target named in the
    // message.
    auto* item = static_cast<thingtest::RecordingMapItem*>(
        dynamic_cast<Creature*>(ThingTable::getInstance()->getThing(kMonster))->getMapItem());
    for (const Case& c : cases) {
        // Hits pile up on the visual, while the comparison below expects exactly one.
        item->hits.clear();
        MessageBuilder m = action(kMonster, c.code).u32(kTarget).i32(0);
        // Damage has a 16-bit field before the amount that a cure lacks. Leaving it out would
        // shift the amount by two bytes.
        if (c.code == 4114) m.u16(2);
        recv(m.i32(c.amount).i32(9));
        EXPECT_EQ(std::vector<int>{c.hp}, item->hits) << c.code << " " << c.amount;
    }
}

TEST_F(GameThingAction, ActivitiesAreKeptWithTheirValues) {
    // One activity, id 9, with three pairs: 1 to 5, 2 to 6 and 1 to 7.
    recv(action(kHero, 4391).i32(1).i32(9).i32(3).i32(1).i32(5).i32(2).i32(6).i32(1).i32(7));
    auto* activities =
        static_cast<HActivityProxy*>(mvc::Facade::getInstance()->retrieveProxy(HActivityProxy::NAME));
    ActivityVO* activity = activities->getActivity(9);
    ASSERT_NE(nullptr, activity);
    EXPECT_EQ(9, activity->getID());
    // Key 1 was sent twice, so three pairs leave two entries and the later 7 replaces the 5.
    EXPECT_EQ(2u, activity->getActivityDic()->count());
    EXPECT_EQ(7, static_cast<eng::Integer*>(activity->getActivityDic()->objectForKey(1))->getValue());
}

TEST_F(GameThingAction, PropertyWritesReachTheThing) {
    // Form 1 of the property message: property 62 becomes 1234.
    recv(action(kHero, 4149).i32(1).i32(62).i32(1234));
    EXPECT_EQ(1234, Hero::getInstance()->getPropNum(62));
    // Here the first number is the index and the last the value; the 1 between them does not
    // affect what is stored.
    recv(action(kHero, 4355).i32(2).i32(1).i32(5));
    EXPECT_EQ(5, Hero::getInstance()->getNoSaveData(2));
}

// Records the ids of "MESSAGE_BATTLESKILL_HIT".
class LandingNotes : public mvc::Mediator {
public:
    LandingNotes() : mvc::Mediator("LandingNotes") {}
    std::vector<std::string> listNotificationInterests() override { return {"MESSAGE_BATTLESKILL_HIT"}; }
    void handleNotification(mvc::Notification* note) override {
        // The body points to an int. -999 marks a note without a body and stays distinct from 0,
        // which a cut-off message legitimately reports.
        ids.push_back(note->getBody() ? *static_cast<int*>(note->getBody()) : -999);
    }
    std::vector<int> ids;
};

TEST_F(GameThingAction, AnAttackWithoutAttackerReportsItsLandingWhateverItShows) {
    auto* landings = new LandingNotes();
    mvc::Facade::getInstance()->registerMediator(landings);
    // No thing has this UID, so there is no creature to report the landing. The id is taken from
    // bytes 12 to 15 of the body, which are the upper half of the 32-bit field and the lower half
    // of the last number: 0 and 9 give 9 << 16, or 589824.
    recv(action(0xFFFFFFFFu, 4110).u16(3001).u32(kTarget).i16(2).i16(2).u32(0).i32(9));
    // Skill 9999 is missing, yet the landing must still be reported, or whatever waits for it
    // would not be released.
    recv(action(0xFFFFFFFFu, 4110).u16(9999).u32(kTarget).i16(2).i16(2).u32(0).i32(10));
    // The body ends after the skill id, so the landing id is read as 0.
    recv(action(0xFFFFFFFFu, 4110).u16(3001));
    // Announced with the 32 bits the battle queue reads for its wait: twelve bytes after the action code.
    EXPECT_EQ((std::vector<int>{9 << 16, 10 << 16, 0}), landings->ids);
    // With 0x00070000 in the field before it, the upper half is 7 and no longer 0: (12 << 16) | 7
    // is 786439.
    recv(action(0xFFFFFFFFu, 4110).u16(3001).u32(kTarget).i16(2).i16(2).u32(0x00070000u).i32(12));
    EXPECT_EQ((12 << 16) | 7, landings->ids.back());
    // Monster 600 exists, so the message handler must leave the report to it; the list stays at
    // the four ids from above.
    recv(action(kMonster, 4110).u16(3001).u32(kTarget).i16(2).i16(2).u32(0).i32(11));
    EXPECT_EQ(4u, landings->ids.size()) << "an attacker's hit is its creature's to report";
}

}  // namespace
}  // namespace arrival
