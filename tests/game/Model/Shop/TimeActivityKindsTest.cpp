/*
 * Checks how timed activities read their progress messages and decide whether a prize is ready. An
 * activity is cloned from the prototype of its client type, receive hands it a status and a body,
 * record prints the fields it stored, and prizeReadyWith judges them against a configuration row.
 * Most of the rules sit in one large table; the later tests cover what needs several messages in a
 * row or a missing record. Objects come from the autorelease pool, which is drained after each
 * test, so none may be kept beyond it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Model/Shop/TimeActivityKinds.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/Model/Shop/TimedActivityEvents.h"
#include "support/MessageBuilder.h"

namespace {

using testsupport::MessageBuilder;

// Builds the configuration row from text cells, as a database query would give it. The before cell
// matters to the designated pack kind, where it decides if the targets must be met in order.
ActivityInfo* row(int clientType, const std::string& targets, int before = 0) {
    SqlRow cells;
    cells["timeActivity_templeID"].strValue = "1301";
    cells["timeActivity_clientType"].strValue = std::to_string(clientType);
    cells["timeActivity_before"].strValue = std::to_string(before);
    cells["timeActivity_targets"].strValue = targets;
    return ActivityInfo::initWithDictionary(cells);
}

// A live activity as the proxy makes it: a clone of the client type's prototype.
TimeActivity* liveActivity(int clientType) {
    // Null for a client type that has no activity, so callers that pass an unsure type must check.
    // The configuration is set on the prototype before cloning, so that the clone is made from an
    // initialised object.
    TimeActivity* prototype = TimeActivity::createForClientType(clientType);
    if (!prototype) return nullptr;
    prototype->initConfig(nullptr);
    auto* activity = static_cast<TimeActivity*>(prototype->clone());
    activity->setActivityID(7);
    return activity;
}

// The body is copied because the buffer wants a pointer to writable bytes, and an empty body is
// passed as null with length 0. Both live just for this call, so an activity has to copy what it
// wants to keep.
void receive(ITimeActivity* activity, int status, const std::string& body) {
    std::string bytes = body;
    ByteArray buffer(bytes.empty() ? nullptr : &bytes[0], static_cast<int>(bytes.size()), true);
    activity->onReceive(status, &buffer);
}

// Tells a missing dictionary, printed as null, from an empty one, printed as braces. A value that
// is not an Integer shows as a question mark rather than ending the test. Entries appear in the
// dictionary's own order.
std::string ints(const eng::Dictionary* params) {
    if (!params) return "null";
    std::string out = "{";
    for (const auto& entry : *params) {
        if (out.size() > 1) out += ",";
        auto* value = dynamic_cast<eng::Integer*>(entry.object);
        out += std::to_string(entry.intKey) + ":" + (value ? std::to_string(value->getValue()) : "?");
    }
    return out + "}";
}

// Same convention for lists: null for no list, empty brackets for an empty one. A raid that has
// had no player list prints null, while one told of 0 players prints [].
std::string texts(const eng::Array* list) {
    if (!list) return "null";
    std::string out = "[";
    for (eng::Ref* entry : *list) {
        if (out.size() > 1) out += ",";
        auto* text = dynamic_cast<eng::String*>(entry);
        out += text ? text->str() : "?";
    }
    return out + "]";
}

// The kind's own fields as text.
std::string record(ITimeActivity* a) {
    // Shared form for the kinds that keep a step and one number. The casts below are tried in turn
    // and the first match wins; a class with no fields of its own to show ends at the dash.
    auto step = [](int s, const char* name, int v) {
        return "step " + std::to_string(s) + " " + name + " " + std::to_string(v);
    };
    if (auto* k = dynamic_cast<OpenCardPackageAct*>(a))
        return step(k->getBufStep(), "packs", k->getFinishNum());
    if (auto* k = dynamic_cast<ForgetItemsAct*>(a)) return step(k->getBufStep(), "quality", k->getQuality());
    if (auto* k = dynamic_cast<ImprovedEuipmentAct*>(a))
        return step(k->getBufStep(), "level", k->getEquipLevel());
    if (auto* k = dynamic_cast<PlayRaidsAct*>(a))
        return step(k->getBufStep(), "kill", k->getIsFirstKill()) + " players " + texts(k->getPlayerList());
    if (auto* k = dynamic_cast<ClearTownAct*>(a)) return step(k->getBufStep(), "floor", k->getTownFloor());
    if (auto* k = dynamic_cast<ContinueLoginAct*>(a))
        return step(k->getBufStep(), "status", k->getBufStatus());
    if (auto* k = dynamic_cast<GoldCostAct*>(a)) return step(k->getBufStep(), "gold", k->getCurCost());
    if (auto* k = dynamic_cast<OpenKingCardAct*>(a))
        return "total " + std::to_string(k->getTotalStatus()) + " finished " +
               std::to_string(k->getFinishNum()) + " " + ints(k->getParamDic());
    if (auto* k = dynamic_cast<CardPackageDiscountAct*>(a)) return ints(k->getParamDic());
    if (auto* k = dynamic_cast<OpenDesignatedCardPackageAct*>(a)) return ints(k->getParamDic());
    if (auto* k = dynamic_cast<TearCardPackageAct*>(a)) return ints(k->getParamDic());
    if (auto* k = dynamic_cast<LandingRewardAct*>(a)) return ints(k->getParamDic());
    return "-";
}

// byte step; byte skipped; i32 value.
std::string stepped(int step, int32_t value) {
    // The second byte is filler the activity must skip. It is 0xEE and not 0, so reading it as
    // part of the value would give a visibly wrong number.
    return MessageBuilder().u8(static_cast<uint8_t>(step)).u8(0xEE).i32(value).bytes();
}
// byte skipped; byte count; the words.
std::string counted(int count, const std::vector<uint32_t>& words) {
    // The count is given apart from the words, so a test can announce more words than it sends, or
    // fewer.
    MessageBuilder body;
    body.u8(0xEE).u8(static_cast<uint8_t>(count));
    for (uint32_t word : words)
        body.u32(word);
    return body.bytes();
}
// The -5 stands in a field that is skipped. Were it taken for the status, the expected 1 or 0
// would not come out.
std::string login(int step, int32_t status) {
    return MessageBuilder().u8(static_cast<uint8_t>(step)).u8(0xEE).i32(-5).i32(status).bytes();
}
// The count is in pairs, not in halves: a count of 2 goes with 3001, 2, 3002, 0 and is stored as
// 3001:2 and 3002:0.
std::string tear(int count, const std::vector<uint16_t>& pairs) {
    MessageBuilder body;
    body.u8(0xEE).i32(-5).u8(static_cast<uint8_t>(count));
    for (uint16_t half : pairs)
        body.u16(half);
    return body.bytes();
}

// Bit 15 of a designated word marks its target as already taken, which leaves the bits below it
// for the number of packs opened.
constexpr uint32_t kTaken = 0x8000u;
uint32_t designated(uint32_t parameter, uint32_t opened) {
    // The parameter goes into the high half. Parameter 1 with 5 opened gives 65536 + 5 = 65541,
    // and with the taken bit 65541 + 32768 = 98309, the numbers in the table below.
    return (parameter << 16) | opened;
}

class GameTimeActivityKinds : public ::testing::Test {
protected:
    // Rows, prototypes and clones made during a test are released here, after the test body has
    // finished with its raw pointers.
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }
    timedactivitytest::Events events_;
};

TEST_F(GameTimeActivityKinds, ProgressIsStoredAndJudgedByTheKindsRule) {
    // The step picks the target by position. At step 0 the value 5 meets the target 5; at step 1
    // the value 9 falls short of 10; at step 2 there is no target left, so even 50 is not ready.
    const std::string packs = "{{1,5,{(2,3001)}},{1,10}}";
    // Three floors, so step 1 is judged against 10: floor 10 is ready and floor 9 is not. Step 3
    // lies past the end and means there is nothing left to claim.
    const std::string floors = "{{8,5,{(2,3001)}},{8,10},{8,15}}";
    // Both targets need 5 packs. With before set to 1 the scan stops at a word whose parameter is
    // 0; with before 0 it passes over that word and can still find the second target ready.
    const std::string designatedPacks = "{{17,3001,5,{(2,3001)}},{17,3002,5}}";
    struct Case {
        const char* what;
        int clientType;
        std::string targets;
        int before;
        int status;
        std::string body;
        std::string record;
        bool ready;
        bool update;
    };
    // King card counts include the head word, so a count of 3 brings two card words, stored from
    // key 0. The head holds the finished number low and the total status in its top two bits:
    // 0xC0000004 reads as total 3, finished 4. A pack discount word holds its key in the high half
    // and keeps the low byte, so 0x0203 under key 1 becomes 1:3; the zero word and the one with
    // the top bit set leave no entry.
    const Case cases[] = {
        {"packs reached", 1, packs, 0, 5, stepped(0, 5), "step 0 packs 5", true, true},
        {"packs short of the second target", 1, packs, 0, 6, stepped(1, 9), "step 1 packs 9", false, true},
        {"packs past the last target", 1, packs, 0, 8, stepped(2, 50), "step 2 packs 50", false, true},
        {"packs: the value cut short reads 0", 1, packs, 0, 5, std::string("\x01\xEE\x05", 3),
         "step 1 packs 0", false, true},
        {"packs: bytes after the payload are left", 1, packs, 0, 5, stepped(0, 5) + "\x01\x02\x03",
         "step 0 packs 5", true, true},
        {"quality equal", 2, "{{2,3},{2,4}}", 0, 5, stepped(0, 3), "step 0 quality 3", true, true},
        {"quality above is not equal", 2, "{{2,3},{2,4}}", 0, 5, stepped(0, 4), "step 0 quality 4", false,
         true},
        {"equipment level reached", 3, "{{3,10}}", 0, 5, stepped(0, 12), "step 0 level 12", true, true},
        {"equipment level short", 3, "{{3,10}}", 0, 5, stepped(0, 9), "step 0 level 9", false, true},
        {"king card word waiting", 4, "", 0, 5, counted(3, {5, 0, 7}), "total 0 finished 5 {0:0,1:7}", true,
         true},
        {"king card word with bit 30 set", 4, "", 0, 5, counted(2, {5, 0x40000001u}),
         "total 0 finished 5 {0:1073741825}", false, true},
        {"king cards all four, not yet taken", 4, "", 0, 5, counted(1, {4}), "total 0 finished 4 {}", true,
         true},
        {"king cards all four, taken", 4, "", 0, 5, counted(1, {0xC0000004u}), "total 3 finished 4 {}", false,
         true},
        {"king cards: count 0 reads the head and no card word", 4, "", 0, 5, counted(0, {4, 9, 9}),
         "total 0 finished 4 {}", true, true},
        {"king cards: words announced beyond the body read 0", 4, "", 0, 5, counted(3, {1}),
         "total 0 finished 1 {0:0,1:0}", false, true},
        {"raid first kill", 6, "", 0, 5, stepped(1, 1), "step 1 kill 1 players null", true, true},
        {"raid not yet", 6, "", 0, 5, stepped(0, 1), "step 0 kill 1 players null", false, true},
        {"tower floor reached", 8, floors, 0, 5, stepped(1, 10), "step 1 floor 10", true, true},
        {"tower floor short", 8, floors, 0, 5, stepped(1, 9), "step 1 floor 9", false, true},
        {"tower all floors done", 8, floors, 0, 5, stepped(3, 99), "step 3 floor 99", false, true},
        {"tower without targets", 8, "", 0, 5, stepped(0, 5), "step 0 floor 5", false, true},
        {"login day ready", 9, "{{9,1},{9,2}}", 0, 5, login(1, 1), "step 1 status 1", true, true},
        {"login day not ready", 9, "{{9,1},{9,2}}", 0, 5, login(1, 0), "step 1 status 0", false, true},
        {"pack discounts", 14, "", 0, 5, counted(3, {(1u << 16) | 0x0203u, 0, 0x80000005u}), "{1:3}", false,
         false},
        {"gold spent", 16, "{{16,100}}", 0, 5, stepped(0, 100), "step 0 gold 100", true, true},
        {"nothing spent on a free target", 16, "{{16,0}}", 0, 5, stepped(0, 0), "step 0 gold 0", false, true},
        {"designated packs reached", 17, designatedPacks, 1, 5, counted(1, {designated(1, 5)}), "{0:65541}",
         true, true},
        {"designated: a taken target is passed over", 17, designatedPacks, 1, 5,
         counted(2, {designated(1, kTaken | 5), designated(2, 5)}), "{0:98309,1:131077}", true, true},
        {"designated: no parameter ends the ordered scan", 17, designatedPacks, 1, 5,
         counted(2, {designated(0, 5), designated(2, 5)}), "{0:5,1:131077}", false, true},
        {"designated: no parameter is passed over out of order", 17, designatedPacks, 0, 5,
         counted(2, {designated(0, 5), designated(2, 5)}), "{0:5,1:131077}", true, true},
        {"designated: all taken", 17, designatedPacks, 0, 5,
         counted(2, {designated(1, kTaken | 5), designated(2, kTaken | 5)}), "{0:98309,1:163845}", false,
         true},
        {"timed packs", 19, "{{19,3001,2}}", 0, 5, tear(2, {3001, 2, 3002, 0}), "{3001:2,3002:0}", false,
         true},
        {"landing reward ready", 22, "", 0, 5, MessageBuilder().i32(1).i32(7).bytes(), "{0:1,1:7}", true,
         true},
        {"landing reward other value", 22, "", 0, 5, MessageBuilder().i32(2).i32(7).bytes(), "{0:0,1:7}",
         false, true},
        {"card bag change", 51, "", 0, 5, stepped(1, 1), "-", false, false},
        {"plain activity", 5, "", 0, 5, stepped(1, 1), "-", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One event log serves the whole table, so it is emptied first and then holds this case's
        // events alone.
        events_.clear();
        TimeActivity* activity = liveActivity(c.clientType);
        ASSERT_NE(activity, nullptr);
        receive(activity, c.status, c.body);
        EXPECT_EQ(record(activity), c.record);
        // Asked after the record has been compared, with a row built for this case. The answer
        // comes from the stored values, since the row carries targets and no progress.
        EXPECT_EQ(activity->prizeReadyWith(row(c.clientType, c.targets, c.before)), c.ready);
        EXPECT_EQ(events_.lines(),
                  c.update ? std::vector<std::string>{"update"} : std::vector<std::string>{});
        EXPECT_EQ(activity->getStatus(), 0) << "progress never changes the status";
        // Holds even in the cases where the rule above says ready: judging a row and being allowed
        // to claim are separate, and a progress message alone does not open the claim.
        EXPECT_FALSE(activity->canPrize());
    }
}

TEST_F(GameTimeActivityKinds, ClientTypesWithoutAClassGetAPlainActivityOrNone) {
    // These types must give null rather than a plain object, which is why liveActivity checks for
    // it.
    for (int type : {7, 10, 11, 12, 13, 15, 18, 20, 21, 132})
        EXPECT_EQ(TimeActivity::createForClientType(type), nullptr) << type;
    for (int type : {0, 5, 50, 134}) {
        TimeActivity* activity = TimeActivity::createForClientType(type);
        ASSERT_NE(activity, nullptr) << type;
        // Compares the exact class. A dynamic_cast would also accept one of the special kinds and
        // hide a wrong mapping.
        EXPECT_EQ(typeid(*activity), typeid(TimeActivity)) << type;
    }
}

TEST_F(GameTimeActivityKinds, RulesReadTheCurrentValuesEachTime) {
    auto* activity = static_cast<OpenCardPackageAct*>(liveActivity(1));
    ActivityInfo* packs = row(1, "{{1,5},{1,10}}");
    // Step 0 with 5 packs meets the target 5. The next message keeps the 5 but moves to step 1,
    // where the target is 10, so the same row must now give false.
    receive(activity, 5, stepped(0, 5));
    EXPECT_TRUE(activity->prizeReadyWith(packs));
    receive(activity, 5, stepped(1, 5));
    EXPECT_FALSE(activity->prizeReadyWith(packs));
    EXPECT_FALSE(activity->prizeReadyWith(nullptr));
    // A row whose target at the step is of another kind counts as not reached.
    EXPECT_FALSE(activity->prizeReadyWith(row(1, "{{8,1},{8,1}}")));
}

TEST_F(GameTimeActivityKinds, DictionariesKeepOlderKeysExceptAnEmptyDiscountList) {
    TimeActivity* king = liveActivity(4);
    // The first message stores 11 and 12 under keys 0 and 1. The second brings one word, which
    // replaces key 0 and leaves 12 where it was.
    receive(king, 5, counted(3, {0, 11, 12}));
    receive(king, 5, counted(2, {0, 21}));
    EXPECT_EQ(record(king), "total 0 finished 0 {0:21,1:12}");

    TimeActivity* discount = liveActivity(14);
    // Discounts are merged by pack key, so 4:80 is still there after 5:70 arrives. A message with
    // count 0 is the exception and empties the dictionary.
    receive(discount, 5, counted(1, {(4u << 16) | 80u}));
    receive(discount, 5, counted(1, {(5u << 16) | 70u}));
    EXPECT_EQ(record(discount), "{4:80,5:70}");
    receive(discount, 5, counted(0, {}));
    EXPECT_EQ(record(discount), "{}");
}

TEST_F(GameTimeActivityKinds, RaidPlayerListIsReplacedAndTellsNobody) {
    TimeActivity* raid = liveActivity(6);
    // Status 12 brings the names of players instead of progress, so step and kill stay 0. Each
    // name fills a 32-byte field, and a new list takes the place of the old one instead of being
    // added to it.
    receive(raid, 12, MessageBuilder().u8(2).eucText("ユキ", 32).eucText("Kai", 32).bytes());
    EXPECT_EQ(record(raid), "step 0 kill 0 players [ユキ,Kai]");
    receive(raid, 12, MessageBuilder().u8(1).eucText("Ren", 32).bytes());
    EXPECT_EQ(record(raid), "step 0 kill 0 players [Ren]");
    receive(raid, 12, MessageBuilder().u8(0).bytes());
    EXPECT_EQ(record(raid), "step 0 kill 0 players []");
    // A name announced but missing reads empty.
    receive(raid, 12, MessageBuilder().u8(2).eucText("Ren", 32).bytes());
    EXPECT_EQ(record(raid), "step 0 kill 0 players [Ren,]");
    EXPECT_TRUE(events_.lines().empty());
    EXPECT_EQ(raid->getStatus(), 0);
}

TEST_F(GameTimeActivityKinds, ProgressWithoutATimeRecordOrBodyIsIgnored) {
    for (int type : {1, 4, 6, 9, 14, 17, 19, 22}) {
        SCOPED_TRACE(type);
        TimeActivity* detached = liveActivity(type);
        // Taken before the time record is removed. The second activity below is a fresh clone of
        // the same type, so the same text serves as its starting point too.
        const std::string before = record(detached);
        detached->setActVO(nullptr);
        // This body would change several of these kinds if it were read, so an unchanged record
        // shows that the message was dropped. Status 12 is tried as well because it is handled
        // apart from progress.
        receive(detached, 5, counted(2, {1, 2}));
        receive(detached, 12, MessageBuilder().u8(1).text("Ren", 32).bytes());
        EXPECT_EQ(record(detached), before);
        TimeActivity* bodiless = liveActivity(type);
        bodiless->onReceive(5, nullptr);
        EXPECT_EQ(record(bodiless), before);
    }
    // The log is not cleared between types, so one check at the end covers them all.
    EXPECT_TRUE(events_.lines().empty());
}

}  // namespace
