/*
 * Fills the shared thing table with players, a monster, terrain and the hero, then checks lookup
 * by UID, actor ID and name, removal, and the clean-up after a battle. Players get their actor ID
 * and name from a binary record but their UID from a separate call.
 */
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/Monster.h"
#include "Game/Model/Objects/Player.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/Topography.h"
#include "Net/ByteArray.h"
#include "engine/base/String.h"
#include "game/Model/Objects/ThingFixture.h"

namespace {

using testsupport::MessageBuilder;
using thingtest::ThingTest;

Player* player(unsigned int uid, int actorId, const char* name) {
    std::string bytes(Actor::kPlayerRecordSize, '\0');
    // The actor ID is little-endian at offset 4, so 7 is stored as 07 00 00 00. The name follows
    // at offset 8, overwriting zeros without changing the record's length.
    for (int i = 0; i < 4; ++i) bytes[4 + static_cast<std::size_t>(i)] = static_cast<char>(actorId >> (8 * i));
    bytes.replace(8, std::string(name).size(), name);
    MessageBuilder record;
    record.raw(bytes);
    auto context = ThingTest::body(record);
    Player* p = Player::create();
    p->setPublicContext(context.get());
    p->setUID(uid);
    return p;
}

using GameThingTableTest = ThingTest;

TEST_F(GameThingTableTest, ThingsAreKeptByUidAndActorsAlsoByActorId) {
    ThingTable* table = ThingTable::getInstance();
    Player* kai = player(100, 7, "Kai");
    Player* mio = player(101, 8, "Mio");
    Monster* monster = Monster::create();
    monster->setUID(200);
    Topography* rock = Topography::create();
    rock->setUID(300);
    Hero* hero = Hero::getInstance();
    hero->setUID(1);
    for (IThing* thing : std::initializer_list<IThing*>{kai, mio, monster, rock, hero}) table->addThing(thing);

    EXPECT_EQ(table->getThing(100), kai);
    EXPECT_EQ(table->getThing(999), nullptr);
    EXPECT_EQ(table->getUserByActorID(8), mio);
    EXPECT_EQ(table->getActorByName("Kai"), kai);
    EXPECT_EQ(table->getActorByName("Nobody"), nullptr);

    table->removeThing(101);
    EXPECT_EQ(table->getThing(101), nullptr);
    // Removing by UID must clear the actor ID lookup too, or it would still return a removed
    // player.
    EXPECT_EQ(table->getUserByActorID(8), nullptr);
    // A second removal of the same UID must be harmless.
    table->removeThing(101);

    // Battles end: actors and monsters go, the hero and terrain stay.
    table->destoryAllActorMonsters();
    EXPECT_EQ(table->getThing(100), nullptr);
    EXPECT_EQ(table->getThing(200), nullptr);
    EXPECT_EQ(table->getThing(300), rock);
    EXPECT_EQ(table->getThing(1), hero);
}

}  // namespace
