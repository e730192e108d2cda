/*
 * Prepares the package that the client starts on, takes the client through its log-in and builds
 * the server messages of a scripted battle. SetUp adds rows and pictures to the package, then
 * launchAndLogIn starts the program and brings it to the hall. The script functions put steps on a
 * FixtureGameServer in the order they are to be played, and the message builders return finished
 * byte strings, so a test can lay out its whole script before the client connects. After that
 * waitSent and sendMarker run frames until the client's requests have reached the server, and
 * hexFrames and hexOf turn received and expected messages into comparable text.
 */
#include "app/BattleReplayFixture.h"

#include <algorithm>
#include <cstdio>

#include "Net/HSocketProxy.h"
#include "game/Command/Objects/ArrivalFixture.h"
#include "game/Model/Objects/ThingFixture.h"
#include "net/ConnectedProxy.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/PlaceholderNames.h"
#include "support/ScreenPicture.h"
#include "support/SolidPicture.h"
#include "support/TestDatabase.h"

namespace testsupport {

namespace {

// Rows of the battle over the shipped sample rows (see the fixture's header).
const char* const kBattleRows =
    "INSERT INTO monster VALUES ('Boss', '2002', 'fighter', '1', '1', '40', '4', '0', '0', '0', '0', '0',"
    " '0', '0', '3002', '0', '240', '', 'walk', '0');"
    "INSERT INTO monster VALUES ('Footman', '2003', 'fighter', '1', '1', '30', '5', '0', '0', '0', '0', '0',"
    " '0', '0', '3001', '0', '240', '', 'walk', '0');"
    "INSERT INTO Skill VALUES ('3002', 'Bolt', 'Bolt', '0', '0', '1', '1', '0', '0', '0', '0', '1', '0', '2', '0',"
    " '0', '0', '0', '1', '0', 'bolt', '0', '0', '0', '0');"
    "INSERT INTO Skill VALUES ('3003', 'Blast', 'Blast', '0', '0', '1', '1', '0', '0', '0', '0', '1', '0', '2', '0',"
    " '0', '0', '0', '1', '0', 'blast', '0', '0', '0', '0');"
    "INSERT INTO Skill VALUES ('3004', 'Heal', 'Heal', '0', '0', '1', '1', '0', '0', '0', '0', '1', '0', '2', '0',"
    " '0', '0', '0', '1', '0', 'heal', '0', '0', '0', '0');"
    "INSERT INTO Skill VALUES ('3005', 'Ghost', 'Ghost', '0', '0', '1', '1', '0', '0', '0', '0', '1', '0', '2', '0',"
    " '0', '0', '0', '1', '0', 'ghost', '0', '0', '0', '0');"
    "INSERT INTO MagicItemInfo VALUES ('sample_strike', '3', 'behit', 'sample_hit', '0', '{0,0}', '1.0', '300', '');"
    "INSERT INTO MagicItemInfo VALUES ('bolt', '1', 'fly', 'sample_fly', '0', '{0,0}', '120', '500', '');"
    "INSERT INTO MagicItemInfo VALUES ('bolt', '1', 'behit', 'sample_hit', '0', '{0,0}', '1.0', '300', '');"
    "INSERT INTO MagicItemInfo VALUES ('blast', '2', 'behit', 'sample_hit', '0', '{0,0}', '1.0', '300', '');"
    "INSERT INTO MagicItemInfo VALUES ('heal', '3', 'hold', 'sample_hold', '0', '{0,10}', '1.0', '400', '');"
    "INSERT INTO MagicItemInfo VALUES ('heal', '3', 'behit', 'sample_hit', '0', '{0,0}', '1.0', '300', '');"
    "INSERT INTO MagicItemInfo VALUES ('poison', '4', 'bind', 'sample_hit', '0', '{0,0}', '1.0', '600000', '1');"
    "INSERT INTO MagicItemInfo VALUES ('sample_rock', '4', 'bind', 'sample_hit', '0', '{0,0}', '1.0', '600000', '');"
    "INSERT INTO AnimateItemInfo VALUES ('fighter', '1', '80', '80', '1.0', '{0,40}', '{0,90}', '{0,100}', 'fighter',"
    " '1', '{0.5,0}', '{0,0}', 'stand', '0', 'fighter_stand', '1', '8', '');"
    "INSERT INTO AnimateItemInfo VALUES ('fighter', '1', '80', '80', '1.0', '{0,40}', '{0,90}', '{0,100}', 'fighter',"
    " '1', '{0.5,0}', '{0,0}', 'walk', '0', 'fighter_walk', '1', '8', '');"
    "INSERT INTO AnimateItemInfo VALUES ('fighter', '1', '80', '80', '1.0', '{0,40}', '{0,90}', '{0,100}', 'fighter',"
    " '1', '{0.5,0}', '{0,0}', 'atk', '0', 'fighter_atk', '0', '12', '3,7');"
    "INSERT INTO Status VALUES ('2', 'Poison', 'Poison', '2', '1', 'poison_icon.png', '0', '0', '0', '0', '0',"
    " 'poison', '0');";

// Writes the low bytes of value into the record, lowest first: 2001 (0x7D1) at offset 580 becomes
// D1 07 00 00, and -1 becomes four FF bytes. The record must already reach offset + bytes, because
// indexing does not make a string longer.
void put(std::string& record, std::size_t offset, int value, int bytes = 4) {
    for (int i = 0; i < bytes; ++i) record[offset + i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
}

}  // namespace

void BattleReplayFixture::SetUp() {
    // The rows and pictures below go into package_, which belongs to the base, so the base's SetUp
    // has to run before them.
    StartFlowFixture::SetUp();
    std::string error;
    // A fatal assertion returns from SetUp, so when the rows cannot be added nothing after this
    // line is prepared, and the SQL error is the message shown.
    ASSERT_TRUE(TestDatabase::runSql(package_.file("Images/Data/VULDSqlite.db"), kBattleRows, &error)) << error;
    // The board's background, the control bar, the result screen and the card backs.
    art("sample_map_small.png", 960, 640, 0x1e2a1e);
    art("battle_tool_background.png", 960, 174, 0x3c3c3c);
    art("battle_tool_endbout.png", 110, 60, 0x969696);
    art("MapGame_ActorInfo.png", 260, 60, 0x505050);
    art("battle_tool_auto_n.png", 60, 60, 0x6e6e6e);
    art("battle_tool_auto_s.png", 60, 60, 0xaaaaaa);
    art("battle_tool_other.png", 60, 60, 0x6e6e6e);
    art("battle_ResultUI_Bg.jpg", 700, 460, 0x2a2a3a);
    art("battle_ResultUI_Win.png", 300, 80, 0xc0a030);
    art("battle_ResultUI_Ok_Btn.png", 160, 60, 0x30a050);
    art("battle_ResultUI_Pro1.png", 300, 20, 0x202020);
    art("battle_ResultUI_Pro2.png", 300, 20, 0x40c040);
    art("card_kapaibeimianxiao.jpg", 120, 160, 0x604830);
    art("card_frame_small.png", 120, 160, 0xb09060);
    art("sample_card.png", 100, 130, 0x9090c0);
    // Missing pictures stand in as the program draws them: labelled placeholders.
    eng::TextureCache::setPlaceholderForMissing(true);
    eng::usePictureNamesOnPlaceholders();
    ScreenPicture::begin();
}

// The placeholder settings are not members of the fixture and would outlast it. Both are switched
// off here to keep them out of tests that run later in the same process.
void BattleReplayFixture::TearDown() {
    StartFlowFixture::TearDown();
    eng::TextureCache::setPlaceholderForMissing(false);
    eng::usePictureNamesOnPlaceholders(false);
}

// Splits 0xRRGGBB into its channels by shifting and cutting to eight bits: 0x1e2a1e gives 0x1e,
// 0x2a and 0x1e.
void BattleReplayFixture::art(const std::string& name, int width, int height, uint32_t rgb) {
    writeSolidPng(package_.file(name), width, height, static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                  static_cast<uint8_t>(rgb));
}

// The counter goes up before it is formatted, so a test's first picture gets 01, as in 01-login.
// Two digits keep a folder listing in step order up to 99 pictures.
void BattleReplayFixture::saveStep(const std::string& name) {
    char number[16];
    std::snprintf(number, sizeof(number), "%02d-", ++step_);
    ScreenPicture::save(number + name);
}

void BattleReplayFixture::logInScript(FixtureGameServer& server) {
    server.loginHandshake({{"Kai", 7, {0, 0, 0}}});
    // The arrival carries kHero, the same uid that join() later places in the battle, so both
    // parts of a script speak of one hero.
    server.sendFrame(arrival::ArrivalTest::context(1, kHero, 1)
                         .raw(thingtest::ThingTest::heroRecord({{4, 7}, {29, 1}, {149, 1}}).bytes())
                         .bytes());
    // Entering the hall asks for the lucky-draw state.
    server.expectFrame(luckyDraw());
}

// An assertion that fails in here ends only this function. The calling test goes on unless it
// looks for the fatal failure itself.
void BattleReplayFixture::launchAndLogIn(FixtureGameServer& server, bool byTouch) {
    // The server list and the picture are written before launch(), so they are in the package when
    // the program starts. The list contains server.port(), which therefore has to be the server's
    // final port by now.
    if (byTouch) {
        // The package's server list names the fixture server, and its entry has a picture to touch.
        ASSERT_TRUE(package_.write("update/serverlist.xml",
                                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<serverlist><server siteid=\"1\" ver=\"0\""
                                   " id=\"1\" serverid=\"1\" name=\"Fixture\" url=\"127.0.0.1\" state=\"1\" port=\"" +
                                       std::to_string(server.port()) +
                                       "\" adurl=\"\" patchurl=\"\" debug=\"0\" apiurl=\"\"/></serverlist>\n"));
        writeSolidPng(package_.file("Login_server_btn_1.png"), 240, 60, 0x30, 0x60, 0x90);
    }
    launch();
    // One recorder serves both waits. It exists before LOGIN_C is sent, so a hall that opens
    // during the send itself is counted too.
    NotificationRecorder recorder({"ShowHLoginLayer_E", "ShowHGameHallLayer_E"});
    ASSERT_TRUE(runUntil([&] { return recorder.count("ShowHLoginLayer_E") > 0; }));
    if (byTouch) {
        stepper_.seconds(0.3f);
        saveStep("login");
        // The player touches the server's entry; the site service hears the choice.
        eng::Node* entry = NodeQuery::find(world_, [](eng::Node* node) {
            // The entry is recognised by its looks: a sprite with tag 0 that has a parent and is
            // 240 wide, the width of the picture written above. Changing that picture's width
            // means changing this number as well.
            return node->getTag() == 0 && dynamic_cast<eng::Sprite*>(node) && node->getParent() &&
                   node->getContentSize().width == 240.0f;
        });
        ASSERT_NE(nullptr, entry);
        tapNode(entry);
        ASSERT_NE(site_.calls.end(), std::find(site_.calls.begin(), site_.calls.end(), "selectServer"));
        // The touch has to bring the list's url and port into HConfig. These are the same two
        // values that the other branch sets by hand, so both ways go on from the same state.
        EXPECT_EQ("127.0.0.1", HConfig::getInstance()->GetServerIP());
        EXPECT_EQ(server.port(), HConfig::getInstance()->GetServerPort());
    } else {
        HConfig::getInstance()->SetServerIP("127.0.0.1", server.port());
    }
    // The publisher's log-in answers for the chosen server.
    facade()->sendNotification("LOGIN_C");
    // When the hall does not open in time, the server's own failures are printed, since a script
    // step that did not match is a likely reason.
    ASSERT_TRUE(runUntil([&] { return recorder.count("ShowHGameHallLayer_E") > 0; }))
        << ::testing::PrintToString(server.failures());
}

std::string BattleReplayFixture::resources() {
    // The block starts as zeros, so only the fields that differ from zero are written. The loop
    // fills offsets 16, 20, 24 and 28 with -1; card 1001 and the monsters 2001 and 2002 go in at
    // their own offsets.
    std::string block(1756, '\0');
    for (int p = 0; p < 4; ++p) put(block, 16 + 4 * p, -1);
    put(block, 576, 1);
    put(block, 580, 2001);
    put(block, 584, 2002);
    put(block, 96, 1001);
    return battle(32).raw(block).bytes();
}

std::string BattleReplayFixture::join(uint32_t side1) {
    // The four uids at the end are slots in a fixed order: the hero, an empty one, side1, another
    // empty one. kNone fills a slot that nobody takes.
    return battle(1).i32(1).i32(30000).i32(3).i32(600).u32(kHero).u32(kNone).u32(side1).u32(kNone).bytes();
}

// Fills an 88-byte record at fixed offsets and leaves the rest zero. The last number given to
// context() goes with the kind of record: 1 for the hero in logInScript, 2 here and 3 in
// terrain().
std::string BattleReplayFixture::monster(uint32_t uid, int monsterId, int x, int y, int side, int hp, int attack) {
    std::string record(88, '\0');
    put(record, 0, monsterId);
    put(record, 36, hp);
    put(record, 48, attack);
    put(record, 52, side);
    put(record, 56, 1);
    // The cell's two numbers are two bytes each and lie side by side. Written with the default
    // four bytes, y at 66 would run on into offset 68.
    put(record, 64, x, 2);
    put(record, 66, y, 2);
    return arrival::ArrivalTest::context(2, uid, 2).raw(record).bytes();
}

std::string BattleReplayFixture::terrain(uint32_t uid, int terrainId, int x, int y) {
    return arrival::ArrivalTest::context(2, uid, 3).raw(arrival::ArrivalTest::terrainRecord(terrainId, x, y)).bytes();
}

void BattleReplayFixture::footmanWinsScript(FixtureGameServer& server) {
    using F = BattleReplayFixture;
    F::battleStartScript(server);
    // Sends one group as begin, messages and end in a single batch, then expects the client's
    // answer with the same index. The indexes passed below are 1, 2 and 3, and the tests compare
    // the answers against that order.
    auto group = [&server](int index, std::vector<std::string> messages) {
        std::vector<std::string> frames{F::groupBegin(index)};
        frames.insert(frames.end(), messages.begin(), messages.end());
        frames.push_back(F::groupEnd());
        server.sendFrames(frames);
        server.expectFrame(F::groupAnswer(index));
    };
    // Message 14 carries the side that acts next: 0 before the footman's groups, 1 before the
    // boss's.
    server.sendFrames({F::battle(14).i32(0).bytes(), F::battle(3).bytes()});
    group(1, {F::monster(kFootman, 2003, 1, 0, 0), F::move(kFootman, 2, 0)});
    server.sendFrames({F::battle(4).bytes(), F::battle(14).i32(1).bytes()});
    // The last argument of attack() and damage() is the check id that ties the two together, 21
    // here and 22 in group 3. The HP sent must agree with the damage: the footman arrives with 30,
    // loses 10 and is left with 20.
    group(2, {F::attack(F::kBoss, 3002, kFootman, 2, 0, 21), F::damage(kFootman, F::kBoss, 10, 21),
              F::hp(kFootman, 20)});
    server.sendFrames({F::battle(14).i32(0).bytes(), F::battle(3).bytes()});
    // The footman ends at (10, 0), next to the cell (11, 0) it strikes at. The boss arrived with
    // 40 HP and takes 40, so its HP is sent as 0 before its death.
    group(3, {F::move(kFootman, 10, 0), F::attack(kFootman, 3001, F::kBoss, 11, 0, 22),
              F::damage(F::kBoss, kFootman, 40, 22), F::hp(F::kBoss, 0), F::die(F::kBoss)});
    MessageBuilder prize = F::battle(11);
    // The prize is 24 numbers long; the first two are 120 and 300 and the other 22 are zero.
    for (int i = 0; i < 24; ++i)
        prize.i32(i == 0 ? 120 : i == 1 ? 300 : 0);
    server.sendFrames({F::battle(4).bytes(), F::battle(10).i32(1).bytes(), prize.bytes()});
}

void BattleReplayFixture::battleStartScript(FixtureGameServer& server, int drawNo) {
    server.sendFrame(resources());
    server.expectFrame(battle(32).bytes());
    // The boss's record goes ahead of the join, which refers to it by uid. Its 40 HP and attack 4
    // repeat the numbers of its row in kBattleRows.
    server.sendFrame(monster(kBoss, 2002, 11, 1, 1, 40, 4));
    server.sendFrame(join());
    server.sendFrame(draw(1001, drawNo));
}

void BattleReplayFixture::tapNode(eng::Node* node) {
    ASSERT_NE(nullptr, node);
    touch_.tap(NodeQuery::worldPosition(node));
    // The tap is followed by two frames so that the program has run on it before the caller looks
    // at the result.
    stepper_.frames(2);
}

// The count covers everything since the connection, log-in frames included. More frames than asked
// for also satisfy it, so callers compare the exact frames afterwards.
bool BattleReplayFixture::waitSent(FixtureGameServer& server, std::size_t count, double seconds) {
    return stepper_.waitFor([&server, count] { return server.frameCount() >= count; }, seconds);
}

bool BattleReplayFixture::sendMarker(FixtureGameServer& server) {
    auto* socket = dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME));
    if (!socket) return false;
    // The marker has the same bytes as the lucky-draw request of the log-in. The search therefore
    // starts at the number of frames held before the send; from the beginning it would find the
    // old request at once.
    const std::size_t from = server.frameCount();
    const std::string bytes = marker();
    socket->SendData(bytes.data(), static_cast<int>(bytes.size()));
    return stepper_.waitFor([&server, from, &bytes] {
        const std::vector<std::string> frames = server.frames();
        return std::find(frames.begin() + static_cast<std::ptrdiff_t>(from), frames.end(), bytes) !=
               frames.end();
    });
}

// A start at or past the end gives an empty list, so callers that take an element wait for the
// frame first.
std::vector<std::string> BattleReplayFixture::hexFrames(const FixtureGameServer& server, std::size_t from) {
    std::vector<std::string> frames = server.frames();
    std::vector<std::string> out;
    for (std::size_t i = from; i < frames.size(); ++i) out.push_back(hex(frames[i]));
    return out;
}

std::vector<std::string> BattleReplayFixture::hexOf(const std::vector<std::string>& messages) {
    std::vector<std::string> out;
    for (const std::string& message : messages) out.push_back(hex(message));
    return out;
}

}  // namespace testsupport
