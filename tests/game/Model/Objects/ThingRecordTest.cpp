/*
 * Pins down the binary layout of the hero, player, monster and terrain records. Tables list
 * property number, byte offset and access; a record is filled with a distinct marker per listed
 * field, handed to the object and read back through its properties and named getters. Writes are
 * then checked in the object's own record bytes. Further tests cover text fields, records of the
 * wrong size and the order in which records arrive.
 */
#include <cstring>
#include <memory>

#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/Monster.h"
#include "Game/Model/Objects/Player.h"
#include "Game/Model/Objects/Topography.h"
#include "Game/Model/Objects/VirtualPlayer.h"
#include "Net/ByteArray.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "game/Model/Objects/ThingFixture.h"

namespace {

using testsupport::MessageBuilder;
using thingtest::ThingTest;

// The values are bits, so RW is R and W together and a single mask tests either right.
enum Access { R = 1, W = 2, RW = 3 };

// Ties a property number to the byte offset of its 32-bit value. Reading a property without R
// gives 0, and writing one without W leaves the record as it was.
struct Field {
    int id;
    int offset;
    int access;
};

// The part shared by hero and players. The gaps are the text fields: 17 bytes of name from offset
// 8 and 32 bytes of guild name from offset 93, which end where the sex field (25) and the next
// part (125) begin.
const Field kActorFields[] = {{31, 0, R},   {50, 4, R},   {32, 25, W},  {33, 29, RW}, {34, 33, RW}, {35, 37, W},
                              {36, 41, RW}, {3, 45, RW},  {37, 49, RW}, {40, 53, RW}, {43, 57, RW}, {46, 61, RW},
                              {47, 65, RW}, {51, 77, RW}, {53, 81, R},  {54, 85, R}};
const Field kHeroFields[] = {{83, 125, RW},  {84, 129, RW},  {86, 137, RW}, {103, 141, R},  {104, 145, R},
                             {11, 149, RW},  {93, 153, RW},  {94, 157, RW}, {95, 161, RW},  {96, 165, RW},
                             {97, 169, RW},  {98, 173, RW},  {99, 177, RW}, {100, 181, RW}, {101, 185, RW},
                             {102, 189, RW}, {106, 193, RW}, {87, 197, RW}, {88, 201, RW},  {66, 217, RW},
                             {67, 221, RW},  {68, 225, RW},  {69, 229, RW}, {70, 233, RW},  {71, 237, RW},
                             {72, 241, RW},  {73, 245, RW},  {107, 249, RW}, {59, 253, RW}, {62, 257, RW},
                             {108, 261, RW}};
// This part starts at 125 like the hero's, so the same bytes carry different properties: offset
// 125 is property 83 for the hero and 56 for a player.
const Field kPlayerFields[] = {{56, 125, RW}, {55, 129, RW}, {2, 133, RW}, {6, 137, W},
                               {10, 141, RW}, {14, 145, RW}, {15, 149, RW}};

// Every 32-bit field holds its own marker so a read from the wrong offset shows.
int marker(int offset) {
    // For example, offset 29 gives 1000203 and offset 33 gives 1000231. No marker is 0, so a field
    // that was not read cannot pass for one that was.
    return 1000000 + offset * 7;
}

void putInt(std::string& bytes, int offset, int value) {
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(offset + i)] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
}

int intAt(const unsigned char* record, int offset) {
    uint32_t bits = 0;
    // The record is unsigned, so bytes of 0x80 and above are not sign-extended before the shift.
    // That lets negative values such as -77 come back intact.
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(record[offset + i]) << (8 * i);
    return static_cast<int>(bits);
}

// A record of `size` bytes with the marker of every listed field.
std::string markedRecord(int size, const std::vector<Field>& fields) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    for (const Field& field : fields) putInt(bytes, field.offset, marker(field.offset));
    return bytes;
}

MessageBuilder raw(const std::string& bytes) {
    MessageBuilder message;
    message.raw(bytes);
    return message;
}

template <class Thing>
void checkFields(Thing* thing, unsigned char* record, const std::vector<Field>& fields, const char* what) {
    for (const Field& field : fields) {
        SCOPED_TRACE(std::string(what) + " property " + std::to_string(field.id));
        EXPECT_EQ(thing->getPropNum(field.id), field.access & R ? marker(field.offset) : 0);
        thing->setPropNum(field.id, -77);
        // A write to a read-only property must leave the marker in place, which tells an ignored
        // write from one that landed.
        EXPECT_EQ(intAt(record, field.offset), field.access & W ? -77 : marker(field.offset));
        if ((field.access & RW) == RW) {
            EXPECT_EQ(thing->getPropNum(field.id), -77);
        }
    }
}

std::vector<Field> join(std::initializer_list<const std::vector<Field>*> parts) {
    std::vector<Field> all;
    for (const std::vector<Field>* part : parts) all.insert(all.end(), part->begin(), part->end());
    return all;
}

const std::vector<Field> kActor(std::begin(kActorFields), std::end(kActorFields));
const std::vector<Field> kHero(std::begin(kHeroFields), std::end(kHeroFields));
const std::vector<Field> kPlayer(std::begin(kPlayerFields), std::end(kPlayerFields));

// Adds robot row 7, whose name the monster test expects in place of the one in the record.
class GameThingRecordTest : public ThingTest {
protected:
    std::string extraSql() const override {
        return "INSERT INTO robot VALUES ('7', '2001', '1', '30', 'Robot Seven', '1', '2', '1', '0', '0', '0', "
               "'0', '0', '0', '0');";
    }
};

TEST_F(GameThingRecordTest, HeroReadsAndWritesEveryPropertyAtItsOffset) {
    Hero* hero = Hero::getInstance();
    const std::vector<Field> fields = join({&kActor, &kHero});
    auto context = body(raw(markedRecord(Hero::kPrivateRecordSize, fields)));
    hero->setPrivateContext(context.get());

    // The named getters must find the same offsets as the numbered properties. They are checked
    // first because checkFields overwrites the markers.
    EXPECT_EQ(hero->getUserDBID(), marker(0));
    EXPECT_EQ(hero->getActorDBID(), marker(4));
    EXPECT_EQ(hero->getSex(), marker(25));
    EXPECT_EQ(hero->getLevel(), marker(29));
    EXPECT_EQ(hero->getOccupation(), marker(33));
    EXPECT_EQ(hero->getRoomID(), marker(41));
    EXPECT_EQ(hero->getVipLevel(), marker(77));
    EXPECT_EQ(hero->getExp(), marker(125));
    EXPECT_EQ(hero->getSliver(), marker(129));
    EXPECT_EQ(hero->getZhuBaoLevel(), marker(153));
    EXPECT_EQ(hero->getTieJianLevel(), marker(157));
    EXPECT_EQ(hero->getMoFaShangDianLevel(), marker(161));
    EXPECT_EQ(hero->getMaTouLevel(), marker(169));
    EXPECT_EQ(hero->getMapID(), marker(185));
    EXPECT_EQ(hero->getPower(), marker(189));
    EXPECT_EQ(hero->getGold(), marker(257));
    // The hero record has no life field.
    EXPECT_EQ(hero->getPropNum(2), 0);

    checkFields(hero, hero->getProperty(), fields, "hero");
    // Property 31 is read-only through setPropNum, but its named setter does write it.
    hero->setUserDBID(5);
    hero->setRoomID(6);
    EXPECT_EQ(hero->getPropNum(31), 5);
    EXPECT_EQ(hero->getPropNum(36), 6);
}

TEST_F(GameThingRecordTest, PlayersReadAndWriteEveryPropertyAtItsOffset) {
    const std::vector<Field> fields = join({&kActor, &kPlayer});
    std::string bytes = markedRecord(Actor::kPlayerRecordSize, fields);
    // The position follows the last listed field, which ends at 153: two 16-bit values, low byte
    // first, so setting one byte of each is enough.
    bytes[153] = 9;  // x
    bytes[155] = 2;  // y
    // Real and computer players read the same record layout, so one set of bytes serves both.
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind ? "computer player" : "player");
        auto context = body(raw(bytes));
        if (kind == 0) {
            Player* player = Player::create();
            player->setPublicContext(context.get());
            EXPECT_EQ(player->getTeam(), marker(141));
            EXPECT_EQ(player->getLoc().x, 9);
            EXPECT_EQ(player->getLoc().y, 2);
            checkFields(player, player->getProperty(), fields, "player");
        } else {
            VirtualPlayer* player = VirtualPlayer::create();
            player->setPublicContext(context.get());
            EXPECT_EQ(player->getTeam(), marker(141));
            EXPECT_EQ(player->getLoc().x, 9);
            checkFields(player, player->getProperty(), fields, "computer player");
        }
    }
}

TEST_F(GameThingRecordTest, NamesAreConvertedWithinTheirFieldsAndSetPropStrKeepsTheZeroByte) {
    struct Case {
        const char* what;
        std::string nameField;   // 17 bytes as sent
        std::string clanField;   // 32 bytes as sent
        std::string name;
        std::string clan;
    };
    const std::string eucName = MessageBuilder::toEucJp("勇者アキラ");
    const std::string fullName(17, 'N');
    const std::string fullClan(32, 'C');
    const Case cases[] = {
        {"japanese", eucName + std::string(17 - eucName.size(), '\0'),
         MessageBuilder::toEucJp("ギルド") + std::string(32 - MessageBuilder::toEucJp("ギルド").size(), '\0'),
         "勇者アキラ", "ギルド"},
        // No zero byte: the text stops at the field's end, not in the next field.
        {"full fields", fullName, fullClan, fullName, fullClan},
        {"empty", std::string(17, '\0'), std::string(32, '\0'), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes(Actor::kPlayerRecordSize, '\0');
        // The replaced lengths equal the field widths, 17 and 32, so the record keeps its size and
        // the later offsets stay valid.
        bytes.replace(8, 17, c.nameField);
        bytes.replace(93, 32, c.clanField);
        // The filler bytes are the letter A in four places. A name read past its 17 bytes would
        // pick them up and fail the comparison in the row with full fields.
        putInt(bytes, 25, 0x41414141);  // the sex field follows the name
        bytes[125] = 'X';               // the player part follows the guild name
        auto context = body(raw(bytes));
        Player* player = Player::create();
        player->setPublicContext(context.get());
        EXPECT_EQ(player->getName()->str(), c.name);
        EXPECT_EQ(player->getClanName()->str(), c.clan);
        // Having a guild follows from the guild name alone: an empty field means none.
        EXPECT_EQ(player->getHasClan(), !c.clan.empty());
    }

    Player* player = Player::create();
    // A sentinel right behind the name field, to show that the long name below does not spill
    // over.
    player->getProperty()[25] = 'S';
    player->SetPropStr(1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // A name set here keeps 16 of the 17 bytes and ends in a zero byte, so 26 letters are cut
    // after P. A received name may use all 17, as the full row above shows.
    EXPECT_EQ(player->getName()->str(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(player->getProperty()[8 + 16], 0);
    EXPECT_EQ(player->getProperty()[25], 'S');
    // Seven characters of three bytes do not fit in 16. A cut at 16 would split the sixth
    // character, so the text ends after 15 bytes.
    player->SetPropStr(1, "勇者アキラさん");  // 21 bytes: five whole characters fit
    EXPECT_EQ(player->getName()->str(), "勇者アキラ");
    // Property 2 is not a text property, so the name stays.
    player->SetPropStr(2, "ignored");
    EXPECT_EQ(player->getName()->str(), "勇者アキラ");
}

TEST_F(GameThingRecordTest, HeroRecordKeepsItsFullSizeWhicheverRecordComesFirst) {
    // A public record for the hero's UID overwrites only the shared prefix.
    Hero* hero = Hero::getInstance();
    // The keys are offsets: 0 is the user id, 29 the level, 129 the silver, 257 the gold and 261
    // property 108, the last field in the hero's table.
    auto privateRecord = body(heroRecord({{0, 11}, {29, 4}, {257, 900}, {129, 300}, {261, 5}}));
    hero->setPrivateContext(privateRecord.get());
    std::string publicBytes(Actor::kPublicRecordSize, '\0');
    putInt(publicBytes, 0, 12);
    putInt(publicBytes, 29, 5);
    auto publicRecord = body(raw(publicBytes));
    hero->setPublicContext(publicRecord.get());
    // User id and level come from the public record, while gold, silver and property 108 lie
    // behind its end and keep their private values.
    EXPECT_EQ(hero->getUserDBID(), 12);
    EXPECT_EQ(hero->getLevel(), 5);
    EXPECT_EQ(hero->getGold(), 900);
    EXPECT_EQ(hero->getSliver(), 300);
    EXPECT_EQ(hero->getPropNum(108), 5);

    // A hero whose public record arrives before any private one.
    struct FreshHero : Hero {};
    // A second hero beside the singleton, needed because the shared one has already read a private
    // record. It is made with plain new, so the test releases it itself at the end.
    FreshHero* fresh = new FreshHero();
    auto firstPublic = body(raw(publicBytes));
    fresh->setPublicContext(firstPublic.get());
    // Reading gold at offset 257 must work even though just the shorter public record has arrived:
    // the storage has the full private size from the start and the rest reads as 0.
    EXPECT_EQ(fresh->getGold(), 0);
    auto thenPrivate = body(heroRecord({{257, 42}, {261, 7}}));
    fresh->setPrivateContext(thenPrivate.get());
    EXPECT_EQ(fresh->getGold(), 42);
    EXPECT_EQ(fresh->getPropNum(108), 7);
    fresh->setPropNum(108, 8);
    EXPECT_EQ(intAt(fresh->getProperty(), 261), 8);
    EXPECT_EQ(Hero::getInstance(), hero);
    fresh->release();
}

TEST_F(GameThingRecordTest, ShortRecordsChangeNothing) {
    eng::LogCapture log;
    Hero* hero = Hero::getInstance();
    auto full = body(heroRecord({{257, 900}}));
    hero->setPrivateContext(full.get());
    // One byte too short and filled with 0x01, so even a partial read would show up as 16843009 in
    // place of the old value.
    auto shortPrivate = body(raw(std::string(Hero::kPrivateRecordSize - 1, '\x01')));
    hero->setPrivateContext(shortPrivate.get());
    EXPECT_EQ(hero->getGold(), 900);

    Player* player = Player::create();
    auto shortPublic = body(raw(std::string(Actor::kPlayerRecordSize - 1, '\x01')));
    player->setPublicContext(shortPublic.get());
    EXPECT_EQ(player->getPropNum(33), 0);
    // The length is checked before anything is consumed, so the reading position does not move.
    EXPECT_EQ(shortPublic->getPosition(), 0);

    Monster* monster = Monster::create();
    auto shortMonster = body(raw(std::string(Monster::kRecordSize - 1, '\x01')));
    monster->setPublicContext(shortMonster.get());
    EXPECT_EQ(monster->getPropNum(2), 0);

    Topography* terrain = Topography::create();
    auto shortTerrain = body(raw(std::string(Topography::kRecordSize - 1, '\x01')));
    terrain->setPublicContext(shortTerrain.get());
    EXPECT_EQ(terrain->getMonsterID(), 0);
    // Four short records were offered, one per type, and each must leave at least one log line.
    EXPECT_GE(log.count(), 4u);
}

TEST_F(GameThingRecordTest, MonsterReadsItsRecordAndTakesARobotsName) {
    // Monsters use some of the same property numbers as players at other offsets: property 2 is at
    // 36 here and at 133 there.
    const std::vector<Field> fields = {{201, 0, R},   {2, 36, RW},   {3, 40, RW},   {10, 52, RW},
                                       {217, 56, RW}, {221, 60, RW}, {216, 68, RW}, {14, 72, RW},
                                       {15, 76, RW},  {223, 80, RW}, {215, 84, RW}};
    std::string bytes = markedRecord(Monster::kRecordSize, fields);
    const std::string name = MessageBuilder::toEucJp("スライム");
    // The name field runs from offset 4 to the life value at 36. The bytes behind the shorter name
    // are zero and end it.
    bytes.replace(4, name.size(), name);
    putInt(bytes, 48, 123);        // attack: property 202
    bytes[64] = 3;                 // x
    bytes[66] = 1;                 // y
    // A robot id of 0 keeps the table lookup out of the way, so the name must come from the
    // record. That is also why the loop below skips property 223: its marker has been overwritten.
    putInt(bytes, 80, 0);          // a plain monster first
    auto context = body(raw(bytes));
    Monster* monster = Monster::create();
    monster->setPublicContext(context.get());
    EXPECT_EQ(monster->getName()->str(), "スライム");
    EXPECT_EQ(monster->getMonsterID(), marker(0));
    EXPECT_EQ(monster->getLoc().x, 3);
    EXPECT_EQ(monster->getLoc().y, 1);
    EXPECT_EQ(monster->getPropNum(202), 123);  // the attack is readable
    EXPECT_EQ(monster->getPropNum(223), 0);
    for (const Field& field : fields) {
        if (field.id == 223) continue;
        SCOPED_TRACE(field.id);
        EXPECT_EQ(monster->getPropNum(field.id), marker(field.offset));
        monster->setPropNum(field.id, -5);
        EXPECT_EQ(monster->getPropNum(field.id), field.access & W ? -5 : marker(field.offset));
    }

    // A robot takes its table row's name; a robot without a row keeps the record's name.
    putInt(bytes, 80, 7);
    auto robotRecord = body(raw(bytes));
    Monster* robot = Monster::create();
    robot->setPublicContext(robotRecord.get());
    EXPECT_EQ(robot->getRobotID(), 7);
    EXPECT_EQ(robot->getName()->str(), "Robot Seven");
    // The same object now reads a robot id without a row. It must go back to the name in the
    // record and not keep "Robot Seven" from the first read.
    putInt(bytes, 80, 99);
    auto unknownRobot = body(raw(bytes));
    robot->setPublicContext(unknownRobot.get());
    EXPECT_EQ(robot->getName()->str(), "スライム");
    robot->SetPropStr(1, "Renamed");
    EXPECT_EQ(robot->getName()->str(), "Renamed");
}

TEST_F(GameThingRecordTest, TerrainReadsItsFieldsAndHalvesItsTurns) {
    // The fields in order are the id, a 32-byte name, property 10, x and y as 16-bit values,
    // property 216 and one more 32-bit value, 52 bytes together.
    auto context = body(MessageBuilder().i32(1).eucText("岩", 32).i32(1).u16(4).u16(2).u32(55).u32(5));
    Topography* terrain = Topography::create();
    // Before a record has arrived this property reads -1, not 0.
    EXPECT_EQ(terrain->getPropNum(216), -1);
    terrain->setPublicContext(context.get());
    EXPECT_EQ(terrain->getMonsterID(), 1);
    EXPECT_EQ(terrain->getName()->str(), "岩");
    EXPECT_EQ(terrain->getPropNum(10), 1);
    EXPECT_EQ(terrain->getLoc().x, 4);
    EXPECT_EQ(terrain->getLoc().y, 2);
    EXPECT_EQ(terrain->getPropNum(216), 55);
    EXPECT_EQ(terrain->getThingClass(), 4u);

    struct Case {
        int stored;
        int read;
    };
    // Property 229 is stored whole and read as half, rounded up: 5 gives 3 and 1 gives 1, while -1
    // gives 0. For 2147483647 the answer is 1073741824; adding 1 before halving would overflow a
    // 32-bit int.
    for (const Case& c : {Case{5, 3}, Case{0, 0}, Case{6, 3}, Case{1, 1}, Case{-1, 0}, Case{2147483647, 1073741824}}) {
        terrain->setPropNum(229, c.stored);
        EXPECT_EQ(terrain->getPropNum(229), c.read) << c.stored;
    }
    terrain->setPropNum(10, 0);
    EXPECT_EQ(terrain->getPropNum(10), 0);
    // Property 33 is the level of an actor. Terrain has no such field and answers 0.
    EXPECT_EQ(terrain->getPropNum(33), 0);
}

}  // namespace
