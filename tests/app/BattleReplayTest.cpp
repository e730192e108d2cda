/*
 * Plays scripted battles through the running client and checks both what it sends back and what
 * its board holds afterwards. The parameterised cases each hand a list of message groups to
 * replay(), which expects one answer for each group, and then look at cells, HP, statuses or
 * missing creatures. The long test plays the same full battle twice in one session, with the
 * result screen, the exit and the way back to the hall in between. Both close with a marker
 * request, so that a surplus or late frame shows up as a difference, and both search the log for
 * waits that were given up.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/View/Battle/IMapItem.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/View/Battle/HBattleResultLayer.h"
#include "HIGameApp.h"
#include "app/BattleReplayFixture.h"
#include "engine/ui/MenuItem.h"
#include "facade/Mediator.h"
#include "net/ConnectedProxy.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "support/ScreenPicture.h"
#include "support/ScriptPlayed.h"

namespace {

using testsupport::FixtureGameServer;
using Messages = std::vector<std::string>;
using testsupport::MessageBuilder;
using testsupport::hex;

// The case table lies outside the fixture and uses this constant, while code inside the fixture's
// classes sees the inherited kFootman. Both must keep the same value, or scripts and checks would
// speak of different creatures.
constexpr uint32_t kFootman = 0x40000002u;
constexpr uint32_t kRock = 0x40000003u;
// The cases give this uid the monster id 2999, which kBattleRows does not add, to get a creature
// without a figure.
constexpr uint32_t kStray = 0x40000004u;

using AB = testsupport::BattleReplayFixture;

class AppBattleReplay : public testsupport::BattleReplayFixture {
protected:
    // The result screen while it is on the root node.
    HBaseLayer* resultScreen() {
        // Gives null without a mediator, without a view component, and also when the mediator
        // still holds a screen that has no parent. Callers can thus use it both to wait for the
        // screen and to check that it has gone.
        mvc::Mediator* mediator = facade()->retrieveMediator("HBattleResultMediator");
        auto* screen = mediator ? static_cast<HBaseLayer*>(mediator->getViewComponent()) : nullptr;
        return screen && screen->getParent() ? screen : nullptr;
    }
    // The result screen's exit, by touch.
    void tapExit() {
        // A missing screen and a screen without its menu both end in the assertion below. The
        // first menu item found is taken as the exit, and tapNode() itself rejects a null one.
        eng::Node* menu = resultScreen() ? resultScreen()->getChildByTag(kBattleResultMenuTag) : nullptr;
        ASSERT_NE(nullptr, menu);
        tapNode(testsupport::NodeQuery::findFirst<eng::MenuItem>(menu));
    }
    // The summon of card 1: the card flies to (1, 0), the footman arrives there and steps to (2, 0).
    static Messages summon() {
        return {cardPlayed(1, 1001, 1, 0), monster(kFootman, 2003, 1, 0, 0), move(kFootman, 2, 0)};
    }
    // Plays the groups after the battle's start, each answered.
    void replay(const std::vector<Messages>& groups, const char* picture = nullptr) {
        // Builds the whole script first, then starts the server and logs the client in. Groups are
        // numbered from 1, as the client's answers repeat that number. A fatal failure in here
        // returns only from replay(), so the caller still runs what follows.
        eng::LogCapture log;
        FixtureGameServer server;
        logInScript(server);
        battleStartScript(server);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            Messages frames{groupBegin(static_cast<int>(g + 1))};
            frames.insert(frames.end(), groups[g].begin(), groups[g].end());
            frames.push_back(groupEnd());
            server.sendFrames(frames);
            server.expectFrame(groupAnswer(static_cast<int>(g + 1)));
        }
        server.start();
        launchAndLogIn(server);
        // This is 5 + 1 = 6, the frames sent before any group is answered. The first group's
        // answer is then frame 7 in waitSent()'s count and index 6 in hexFrames().
        const std::size_t before = kLogInFrames + 1;  // and the resources' answer
        // These checks are not fatal, so every group that gets no answer is reported by its
        // number.
        for (std::size_t g = 0; g < groups.size(); ++g)
            EXPECT_TRUE(waitSent(server, before + g + 1)) << "group " << g + 1 << " was not answered";
        // The picture is taken as soon as the last answer is in, ahead of the extra second below.
        if (picture) testsupport::ScreenPicture::save(picture);
        // The extra second gives a repeated or unwanted answer time to be sent. The marker then
        // goes out behind it on the same socket, so such a frame lands in front of the marker and
        // breaks the comparison.
        stepper_.seconds(1.0f);
        ASSERT_TRUE(sendMarker(server));
        Messages expected;
        for (std::size_t g = 0; g < groups.size(); ++g) expected.push_back(groupAnswer(static_cast<int>(g + 1)));
        expected.push_back(marker());
        // With two groups the list is answer 1, answer 2, marker. Comparing the full tail of the
        // traffic finds missing, doubled, swapped and additional frames in one check.
        EXPECT_EQ(hexOf(expected), hexFrames(server, before))
            << "each group answered once, in order, and nothing else";
        testsupport::expectScriptPlayed(server);
        // A group may also be answered because the client stopped waiting for one of its steps.
        // The answer alone would look right, so the log must hold no such line.
        for (const std::string& line : log.lines())
            EXPECT_EQ(std::string::npos, line.find("gave up waiting")) << line;
    }
};

// The cast gives null both when the table has nothing under the uid and when the thing there is
// not a Creature.
Creature* creature(uint32_t uid) { return dynamic_cast<Creature*>(ThingTable::getInstance()->getThing(uid)); }

// The cell of the creature's board item, as "x,y"; "gone" without the creature or its item.
std::string cellOf(uint32_t uid) {
    // The creature and its board item are tested separately, since a creature may be in the table
    // without an item on the board.
    Creature* thing = creature(uid);
    if (!thing || !thing->getMapItem()) return "gone";
    const eng::Point cell = thing->getMapItem()->getTilePos();
    return std::to_string(static_cast<int>(cell.x)) + "," + std::to_string(static_cast<int>(cell.y));
}

// Property 2 is the one that the fixture's hp() message names in front of the value, so after
// hp(kBoss, 35) this gives 35. A missing creature gives -1, which keeps it apart from one with 0
// HP.
int hpOf(uint32_t uid) {
    Creature* thing = creature(uid);
    return thing ? thing->getPropNum(2) : -1;
}

// Adds up the entries of the lists from STATUS_LIST_GOOD to STATUS_LIST_HARM, so a check need not
// know which list a status falls into. A missing creature gives 0 as well.
std::size_t statusesOf(uint32_t uid) {
    Creature* thing = creature(uid);
    std::size_t count = 0;
    for (int list = STATUS_LIST_GOOD; thing && list <= STATUS_LIST_HARM; ++list)
        if (auto* entries = dynamic_cast<eng::Array*>(thing->getStatusArray()->objectAtIndex(list)))
            count += entries->count();
    return count;
}

// The text in what serves twice, as the name of the saved picture and as the source of the test's
// name. An empty check is allowed and means that the answers alone decide the case.
struct GroupCase {
    const char* what;
    std::vector<Messages> groups;
    // What the board holds after the last group.
    std::function<void()> check;
};

class AppBattleGroups : public AppBattleReplay, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(AppBattleGroups, EndsInItsAnswerWithinTheBound) {
    replay(GetParam().groups, GetParam().what);
    // The server was local to replay() and is gone by now, so the checks read only the client's
    // own state.
    if (GetParam().check) GetParam().check();
}

// The table is built while the program loads, before any fixture exists, which is why it uses the
// static message builders only. Messages within one inner list share a group and its single
// answer. An attack and its damage carry the same check id, and no two cases share one. Damage and
// remaining HP are separate messages whose numbers have to agree: in the attack case the boss has
// 40, takes 5 and is sent 35; in the cure case the footman arrives with 20, gains 4 and is sent
// 24.
const GroupCase kGroups[] = {
    {"summon",
     {{AB::cardPlayed(1, 1001, 1, 0), AB::monster(kFootman, 2003, 1, 0, 0), AB::move(kFootman, 2, 0)}},
     [] { EXPECT_EQ("2,0", cellOf(kFootman)); }},
    {"move",
     {{AB::monster(kFootman, 2003, 1, 0, 0)},
      {AB::move(kFootman, 3, 0), AB::move(kFootman, 3, 1), AB::move(kFootman, 5, 1)}},
     [] { EXPECT_EQ("5,1", cellOf(kFootman)); }},
    {"attack",
     {{AB::monster(kFootman, 2003, 10, 0, 0)},
      {AB::attack(kFootman, 3001, AB::kBoss, 11, 0, 7), AB::damage(AB::kBoss, kFootman, 5, 7), AB::hp(AB::kBoss, 35)}},
     [] { EXPECT_EQ(35, hpOf(AB::kBoss)); }},
    {"damage",
     {{AB::monster(kFootman, 2003, 9, 0, 0)},
      {AB::attack(AB::kBoss, 3002, kFootman, 9, 0, 8), AB::damage(kFootman, AB::kBoss, 6, 8, 0x0100),
       AB::hp(kFootman, 24)}},
     [] { EXPECT_EQ(24, hpOf(kFootman)); }},
    {"cure",
     {{AB::monster(kFootman, 2003, 4, 0, 0, 20)},
      {AB::attack(kFootman, 3004, kFootman, 4, 0, 9), AB::cure(kFootman, kFootman, 4, 9), AB::hp(kFootman, 24)}},
     [] { EXPECT_EQ(24, hpOf(kFootman)); }},
    {"status",
     {{AB::monster(kFootman, 2003, 4, 0, 0)}, {AB::status(kFootman, 0, 2, AB::kBoss)}},
     [] { EXPECT_EQ(1u, statusesOf(kFootman)); }},
    {"status-removed",
     {{AB::monster(kFootman, 2003, 4, 0, 0)},
      {AB::status(kFootman, 0, 2, AB::kBoss)},
      {AB::status(kFootman, 1, 2, AB::kBoss, 0)}},
     [] { EXPECT_EQ(0u, statusesOf(kFootman)); }},
    {"death",
     {{AB::monster(kFootman, 2003, 9, 0, 0)},
      {AB::attack(AB::kBoss, 3002, kFootman, 9, 0, 10), AB::damage(kFootman, AB::kBoss, 30, 10), AB::hp(kFootman, 0),
       AB::die(kFootman)}},
     [] { EXPECT_EQ(nullptr, creature(kFootman)); }},
    {"terrain",
     {{AB::terrain(kRock, 1, 5, 1)}, {AB::action(kRock, 4098).bytes()}},
     [] { EXPECT_EQ(nullptr, creature(kRock)); }},
    // The cases that used to stall the queue.
    {"move-to-its-own-cell",
     {{AB::monster(kFootman, 2003, 4, 0, 0)}, {AB::move(kFootman, 4, 0)}},
     [] { EXPECT_EQ("4,0", cellOf(kFootman)); }},
    {"move-without-a-figure",
     {{AB::monster(kStray, 2999, 4, 1, 0)}, {AB::move(kStray, 6, 1)}},
     [] { EXPECT_EQ("6,1", cellOf(kStray)); }},
    {"attack-without-a-figure",
     {{AB::monster(kStray, 2999, 10, 1, 0)},
      {AB::attack(kStray, 3001, AB::kBoss, 11, 0, 11), AB::damage(AB::kBoss, kStray, 3, 11), AB::hp(AB::kBoss, 37)}},
     [] { EXPECT_EQ(37, hpOf(AB::kBoss)); }},
    {"attack-without-an-effect-record",
     {{AB::monster(kFootman, 2003, 10, 0, 0)},
      {AB::attack(kFootman, 3005, AB::kBoss, 11, 0, 12), AB::damage(AB::kBoss, kFootman, 3, 12)}},
     nullptr},
    {"area-effect-without-explosion",
     {{AB::monster(kFootman, 2003, 9, 0, 0)},
      {AB::attack(kFootman, 3003, AB::kBoss, 11, 0, 13), AB::damage(AB::kBoss, kFootman, 3, 13)}},
     nullptr},
    {"attack-queued-behind-a-move",
     {{AB::monster(kFootman, 2003, 4, 0, 0)},
      {AB::move(kFootman, 9, 0), AB::attack(kFootman, 3002, AB::kBoss, 11, 0, 14),
       AB::damage(AB::kBoss, kFootman, 3, 14), AB::move(kFootman, 8, 0)}},
     [] { EXPECT_EQ("8,0", cellOf(kFootman)); }},
    {"attack-with-a-skill-without-its-record",
     {{AB::monster(kFootman, 2003, 10, 0, 0)},
      {AB::attack(kFootman, 3999, AB::kBoss, 11, 0, 17), AB::damage(AB::kBoss, kFootman, 3, 17), AB::hp(AB::kBoss, 37)}},
     [] { EXPECT_EQ(37, hpOf(AB::kBoss)); }},
    // An attack of the battle itself (no attacker), waited for by its check id.
    {"attack-of-the-battle-itself",
     {{AB::attack(AB::kNone, 3002, AB::kBoss, 11, 0, 18), AB::damage(AB::kBoss, AB::kNone, 4, 18), AB::hp(AB::kBoss, 36)}},
     [] { EXPECT_EQ(36, hpOf(AB::kBoss)); }},
    // The move of a creature whose record follows in the same group.
    {"move-before-its-creature-arrives",
     {{AB::move(kFootman, 3, 0), AB::monster(kFootman, 2003, 1, 0, 0)}},
     [] { EXPECT_EQ("3,0", cellOf(kFootman)); }},
    // The caster dies in a second group while its bolt flies; the first group still ends.
    {"caster-dies-while-its-effect-flies",
     {{AB::monster(kFootman, 2003, 9, 0, 0)},
      {AB::attack(kFootman, 3002, AB::kBoss, 11, 0, 15), AB::damage(AB::kBoss, kFootman, 3, 15)},
      {AB::hp(kFootman, 0), AB::die(kFootman)}},
     [] { EXPECT_EQ(nullptr, creature(kFootman)); }},
    // A creature dies with a status effect on it.
    {"death-with-a-status-on",
     {{AB::monster(kFootman, 2003, 9, 0, 0)}, {AB::status(kFootman, 0, 2, AB::kBoss)}, {AB::die(kFootman)}},
     [] { EXPECT_EQ(nullptr, creature(kFootman)); }},
    // The target dies in a second group while the bolt flies at it.
    {"target-dies-while-an-effect-flies-at-it",
     {{AB::monster(kFootman, 2003, 9, 0, 0)},
      {AB::attack(AB::kBoss, 3002, kFootman, 9, 0, 16), AB::damage(kFootman, AB::kBoss, 3, 16)},
      {AB::die(kFootman)}},
     [] { EXPECT_EQ(nullptr, creature(kFootman)); }},
};

INSTANTIATE_TEST_SUITE_P(, AppBattleGroups, ::testing::ValuesIn(kGroups),
                         [](const ::testing::TestParamInfo<GroupCase>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // hyphens are dropped and the letter after each becomes a capital:
                             // move-to-its-own-cell turns into MoveToItsOwnCell. Two cases must
                             // not end up with the same name.
                             std::string name;
                             // The character before c is read only when c is not the first one,
                             // because the comparison with the start of the text comes first.
                             for (const char* c = info.param.what; *c; ++c)
                                 if (*c != '-') name += (c == info.param.what || c[-1] == '-') ? static_cast<char>(std::toupper(*c)) : *c;
                             return name;
                         });

// After the prize the player's exit asks to leave (16, 21) and the server ends the battle (16, 9).
void leaveScript(FixtureGameServer& server) {
    server.expectFrame(testsupport::BattleReplayFixture::battle(21).bytes());
    server.sendFrame(testsupport::BattleReplayFixture::battle(9).bytes());
}

// The script of both battles is complete before the server starts. The frame numbers work out as 5
// for the log-in, 4 answers and an exit for each battle, and one request for the next stage
// between them.
TEST_F(AppBattleReplay, ABattleOfSeveralTurnsPlaysToItsResultIsLeftAndASecondOneFollows) {
    FixtureGameServer server;
    logInScript(server);
    testsupport::BattleReplayFixture::footmanWinsScript(server);
    leaveScript(server);
    // The next stage's start.
    server.expectFrame(MessageBuilder::message(15, 3).i32(101).bytes());
    // The second battle uses the same uids as the first, so creatures left over from the first
    // would be mixed up with the new ones.
    testsupport::BattleReplayFixture::footmanWinsScript(server);
    leaveScript(server);
    server.start();
    eng::LogCapture log;
    launchAndLogIn(server);
    // One recorder counts over both rounds, which is why the wait below compares the count with
    // the round number.
    testsupport::NotificationRecorder out({"BATTLE_OUT"});
    const Messages answers{battle(32).bytes(), groupAnswer(1), groupAnswer(2), groupAnswer(3)};

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round == 1 ? "first battle" : "second battle");
        // The second battle follows the first's answers, its exit and the next stage's click.
        const std::size_t from = round == 1 ? kLogInFrames : kLogInFrames + answers.size() + 2;
        // The first battle's answers start at index 5, so 9 frames are awaited. The second's start
        // at 5 + 4 + 2 = 11, so 15 are awaited.
        ASSERT_TRUE(waitSent(server, from + answers.size()));
        // The result and its prize follow the last group's answer.
        ASSERT_TRUE(stepper_.waitFor([&] { return resultScreen() && resultScreen()->isShowUI(); }))
            << "the result screen was not shown";
        stepper_.seconds(0.5f);
        EXPECT_EQ(hexOf(answers), hexFrames(server, from)) << "the resources and the three groups answered in order";
        EXPECT_EQ(nullptr, creature(kBoss)) << "the boss died";
        // Cell and HP are what the script left behind: the move to (10, 0) in group 3 and the 20
        // HP sent in group 2.
        EXPECT_EQ("10,0", cellOf(kFootman));
        EXPECT_EQ(20, hpOf(kFootman));
        HBaseLayer* result = resultScreen();
        ASSERT_NE(nullptr, result);
        EXPECT_TRUE(result->isShowUI());
        testsupport::ScreenPicture::save(round == 1 ? "result" : "second-result");

        tapExit();
        ASSERT_TRUE(waitSent(server, from + answers.size() + 1));
        // The exit request comes straight after the four answers, at index 9 in the first round
        // and 15 in the second. The wait above makes sure that the element exists.
        EXPECT_EQ(hex(battle(21).bytes()), hexFrames(server, from + answers.size()).at(0));
        ASSERT_TRUE(runUntil([&] { return out.count("BATTLE_OUT") == static_cast<std::size_t>(round); }));
        EXPECT_EQ(nullptr, g_pGameApp->getMapLayer()) << "the board closed";
        // The half second lets the result screen and the battle's creatures go before they are
        // looked for.
        stepper_.seconds(0.5f);
        EXPECT_EQ(nullptr, resultScreen()) << "the result screen left with the battle";
        EXPECT_EQ(nullptr, creature(kFootman)) << "the battle's creatures left the thing table";
        EXPECT_FALSE(facade()->hasProxy("HBattleProxy")) << "the battle proxy went with the battle";
        mvc::Mediator* hall = facade()->retrieveMediator("HGameHallMediator");
        ASSERT_NE(nullptr, hall);
        EXPECT_TRUE(static_cast<HBaseLayer*>(hall->getViewComponent())->isShowUI()) << "back in the hall";
        testsupport::ScreenPicture::save(round == 1 ? "left" : "second-left");
        // The 101 sent here is the number in the request that the script expects between the
        // battles. After the second round nothing is clicked, since the script ends with that
        // battle's exit.
        if (round == 1) facade()->sendNotification("SCENE_TRIGGER_CLICK", eng::Integer::create(101));
    }
    testsupport::expectScriptPlayed(server);
    ASSERT_TRUE(sendMarker(server));
    // This is 5 + 2 * (4 + 1) + 1 = 16, everything up to the second exit. The marker is then the
    // 17th frame at index 16, and any other total means that the client sent something more or
    // less.
    const std::size_t sent = kLogInFrames + 2 * (answers.size() + 1) + 1;
    ASSERT_EQ(sent + 1, server.frameCount()) << "nothing else was sent";
    EXPECT_EQ(hex(marker()), hexFrames(server, sent).at(0));
    for (const std::string& line : log.lines()) EXPECT_EQ(std::string::npos, line.find("gave up waiting")) << line;
}

}  // namespace
