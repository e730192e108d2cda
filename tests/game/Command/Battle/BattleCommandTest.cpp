/*
 * Feeds battle messages and notifications to HBattleMgrCommand and checks the three places where
 * the result shows: the notifications sent on, the Battle and Map records, and the bytes that
 * reach the test server. A test builds a message with battle(), recv() passes it to the connected
 * proxy, BattleNotes collects what comes out until take() empties it, and sent() reads the
 * answers. The resource tests add a fixture database, files on disk and a local HTTP server.
 * Facade, hero, thing table, root node and download manager are shared by all tests, so SetUp and
 * TearDown must bring them back to a known state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Battle/BattleResourceLoader.h"
#include "Game/Command/Battle/HBattleMgrCommand.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Battle/HMapProxy.h"
#include "Game/Model/Battle/Map.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/Player.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/Model/Objects/Topography.h"
#include "Game/View/Battle/ItemManger.h"
#include "Net/ByteArray.h"
#include "Net/HMessageQueueProxy.h"
#include "Game/View/Battle/HBattleResultLayer.h"
#include "Game/View/Battle/HBattleResultMediator.h"
#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/Config/DataCentreFixture.h"
#include "net/ConnectedProxy.h"
#include "support/FixtureHttpServer.h"
#include "support/FrameStepper.h"
#include "support/MessageBuilder.h"

namespace {

using Lines = std::vector<std::string>;
using testsupport::hex;
using testsupport::MessageBuilder;

// Map 7 "arena_7.jpg" with sound 4; card 1 summons monster 2001 (figure "footman", normal skill 3001
// whose view "bolt" names the particle "spark", ability effect 81 with the views "flash" and "glow",
// aura "halo"); card 2 casts skill 3001; appearance 1 of sex 1: kinds 2, 1, 3, 0 with models 5, 6, 7, 8;
// fashion 9 has weapon mode 1.
const char* const kBattleRows =
    "DELETE FROM Card; DELETE FROM monster; DELETE FROM Skill; DELETE FROM mapinfo; DELETE FROM actor;"
    "DELETE FROM fashion; DELETE FROM AnimateItemInfo; DELETE FROM MagicItemInfo; DELETE FROM Effect;"
    "INSERT INTO mapinfo VALUES ('7', 'Arena', 'a.png', 'a.xml', 'arena_7.jpg', '4');"
    "INSERT INTO Card (card_name, card_ID, card_resID, card_type, card_monsterID, card_skillID) VALUES"
    " ('Footman','1','card_1','1','2001','0'), ('Bolt','2','card_2','2','0','3001');"
    "INSERT INTO monster (monster_name, monster_ID, monster_type, monster_animateItem, monster_normalSkillID,"
    " monster_ability1, monster_aura) VALUES ('Footman','2001','1','footman','3001','81','halo');"
    "INSERT INTO Skill (skill_ID, skill_skillView) VALUES ('3001','bolt');"
    "INSERT INTO MagicItemInfo (MagicItemInfo_name, MagicItemInfo_type, MagicItemInfo_effectName,"
    " MagicItemInfo_effectAnimateName) VALUES ('bolt','1','fly','spark');"
    "INSERT INTO Effect (effect_ID, effect_sourceView, effect_destView) VALUES ('81','flash','glow');"
    "INSERT INTO actor VALUES ('1','2','5','weapon_5'), ('1','1','6','body_6'), ('1','3','7','wing_7'),"
    " ('1','0','8','head_8'), ('1','1','9','robe_9'), ('1','3','70','staff_70');"
    "INSERT INTO fashion VALUES ('9','1');"
    "INSERT INTO AnimateItemInfo (AnimateItemInfo_name, AnimateItemInfo_satusName) VALUES"
    " ('footman','stand'), ('flash','stand'), ('glow','stand'), ('weapon_5','stand'), ('body_6','stand'),"
    " ('wing_7','stand'), ('head_8','stand'), ('robe_9','stand'), ('staff_70','stand');";

// The recorder hears just these names. A notification that is not listed leaves no line, so the
// exact comparisons in the tests say nothing about it; a new battle notification has to be added
// here before a test can expect it.
const char* const kBattleNotes[] = {
    "HDialogWaitOpen_E", "HDialogWaitClose_E", "BATTLE_DRAW_CARD", "BATTLE_ALLOW_PLAYCARD", "BATTLE_PRO_READY",
    "BATTLE_PLAYCARD_SUC", "BATTLE_CARD_TO_GRAVEYARD", "BATTLE_OUT", "BATTLE_RESULT", "BATTLE_PRIZE",
    "BATTLE_PRIZE_END", "BATTLE_PLAYCARD_START", "BATTLE_PLAYCARD_END", "BATTLE_SINGLEPLAYCARD_END",
    "BATTLE_DECK_NUM", "BATTLE_FAN_PAI", "BATTLE_FAN_PAI_RESULT", "BATTLE_FAN_PAI_END", "BATTLE_SHUFFLE",
    "BATTLE_SHOWMAP", "BATTLE_START", "BATTLE_RESOUCE_PREPARED"};

// Records the battle notifications as "name:body" (integers, lists of integers joined by ",", texts);
// "name" alone without a body.
class BattleNotes : public mvc::Mediator {
public:
    BattleNotes() : mvc::Mediator("BattleNotes") {}
    std::vector<std::string> listNotificationInterests() override {
        return std::vector<std::string>(std::begin(kBattleNotes), std::end(kBattleNotes));
    }
    // Turns one notification into one line, in order of arrival. A list body 55, 2, 3 of
    // BATTLE_DRAW_CARD becomes "BATTLE_DRAW_CARD:55,2,3". The type, if there is one, follows the
    // name without a separator, and a body of some other class adds nothing.
    void handleNotification(mvc::Notification* note) override {
        std::string line = note->getName() + note->getType();
        // The cast holds only for bodies that are engine objects. MESSAGE_FLY_CARD_END carries a
        // plain int pointer in these tests, so a name like that must stay out of kBattleNotes.
        auto* body = static_cast<eng::Ref*>(note->getBody());
        if (auto* list = dynamic_cast<ArrayVO*>(body)) {
            line += ":";
            for (int i = 0; i < list->count(); ++i) line += (i ? "," : "") + std::to_string(list->getInt(i));
        } else if (auto* number = dynamic_cast<eng::Integer*>(body)) {
            line += ":" + std::to_string(number->getValue());
        } else if (auto* text = dynamic_cast<eng::String*>(body)) {
            line += ":" + text->str();
        }
        lines_.push_back(line);
    }
    // Hands over the lines and leaves the recorder empty, so each call returns what came since the
    // one before. Tests also call it just to drop the lines of their preparation.
    Lines take() {
        Lines lines;
        lines.swap(lines_);
        return lines;
    }

private:
    Lines lines_;
};

MessageBuilder battle(uint16_t sub) {
    return MessageBuilder::message(16, sub);
}

// Builds the join message: map, wait time, board rows, seconds left, then the participants by
// seat. Seats 0 and 1 are team 0, seats 2 and 3 are team 1, and 0xFFFFFFFF marks an empty seat.
// The fixed 30000 and 600 are read back as getwaitTime() and getleftSecond().
MessageBuilder join(int mapId, int rows, std::vector<uint32_t> ids) {
    MessageBuilder message = battle(1).i32(mapId).i32(30000).i32(rows).i32(600);
    for (uint32_t id : ids) message.u32(id);
    return message;
}

// The actor records keep the actor database id at 4 and properties 53 and 54 at 81 and 85.
void putInt(std::string& record, std::size_t offset, int value) {
    // Lowest byte first: 9 is stored as 09 00 00 00. The cast to unsigned keeps the shift well
    // defined for negative values. The offset is not checked, so the record must hold at least
    // offset + 4 bytes.
    for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
}

// A connected proxy with the battle command, its proxies and the recorder around it. Tests speak
// to the command from both sides, with server messages through recv() and with notifications
// through the facade.
class GameBattleCommandTest : public testsupport::ConnectedProxyFixture {
protected:
    void SetUp() override {
        ConnectedProxyFixture::SetUp();
        centre_ = std::make_unique<gameconfig::DataCentre>(kBattleRows);
        ThingTable::getInstance()->clear();
        Hero* hero = Hero::getInstance();
        hero->setUID(0xFFFFFFFFu);
        // The hero outlives a test, and one test sets the type to 2. With 0 a join brings the
        // monster-battle prize screen, with 2 the player-battle one.
        hero->setJionBattleType(0);
        mvc::Facade* facade = mvc::Facade::getInstance();
        facade->registerProxy(new ThingTableProxy());
        facade->registerProxy(new HMapProxy());
        facade->registerProxy(new HMessageQueueProxy());
        // One command object answers to all these names and is registered by its address. It is a
        // member of the fixture, so it is still alive while TearDown takes the surroundings apart.
        for (const char* name :
             {"REV_CMD_ROOT_BATTLEMGR", "BATTLE_TURN_END", "BATTLE_PLAY_CARD", "BATTLE_RESOUCE_PREPARED",
              "BATTLE_MONSTER", "BATTLE_CAPITULATE", "BATTLE_OUT_CC", "MESSAGE_MOVE_END", "MESSAGE_SKILL_HIT",
              "MESSAGE_BATTLESKILL_HIT", "MESSAGE_FLY_CARD_END"})
            facade->registerCommand(name, &command_);
        notes_ = new BattleNotes();
        facade->registerMediator(notes_);
        // Delayed turn ends and auto play run as actions on this node, so it has to be part of the
        // running scene for step() to move them on.
        HBaseLayer::setRootNode(runScene());
    }
    // The prize screen the join registered with its mediator, if any.
    eng::Node* prizeScreen() {
        auto* mediator = dynamic_cast<HBattleResultMediator*>(
            mvc::Facade::getInstance()->retrieveMediator(HBattleResultMediator::NAME));
        if (!mediator) return nullptr;
        auto* screen = static_cast<HBattleResultLayer*>(mediator->getViewComponent());
        // A screen that is registered but no longer hangs directly on the root node counts as
        // none.
        return screen && screen->getParent() == HBaseLayer::getRootNode() ? screen : nullptr;
    }

    // Undoes SetUp in an order that matters: the actions stop while the root node can still be
    // reached, and the base fixture goes last because SetUp began with it. The download address
    // and manager are reset because some tests point them at a local server that ends with the
    // test.
    void TearDown() override {
        HBaseLayer::getRootNode()->stopAllActions();
        HBaseLayer::setRootNode(nullptr);
        ThingTable::getInstance()->clear();
        CCAppConfig::shareAppConfig()->setDownloadUrl(nullptr);
        CCDownloadManager::purgeSharedManager();
        centre_.reset();
        ConnectedProxyFixture::TearDown();
    }

    // Passes one whole message in a single call, so a message split over several reads is not
    // tried here. The bytes are copied into a buffer that lasts for the call.
    void recv(const MessageBuilder& message) {
        std::vector<char> bytes(message.bytes().begin(), message.bytes().end());
        proxy_->onRecv(bytes.data(), static_cast<int>(bytes.size()));
    }
    HBattleProxy* battleProxy() const { return HBattleMgrCommand::battleProxy(); }
    // Null while no battle proxy is registered, as after the battle is left. hand() and the tests
    // use the result without a check, so they need a battle proxy in place.
    Battle* battleRecord() const { return battleProxy() ? battleProxy()->getBattle() : nullptr; }
    // The result of the lookup is used unchecked; it relies on the HMapProxy that SetUp registers.
    Map* boardMap() const {
        return static_cast<HMapProxy*>(mvc::Facade::getInstance()->retrieveProxy(HMapProxy::NAME))->getMap();
    }
    // A player of actor database id `actorId` in the thing table.
    Player* player(unsigned uid, int actorId, int prop53 = 0, int prop54 = 0) {
        // The rest of the record is zero. The UID is set after the record has been read, so the
        // test's value is the one in force when addThing files the player.
        Player* thing = Player::create();
        std::string record(Actor::kPlayerRecordSize, '\0');
        putInt(record, 4, actorId);
        putInt(record, 81, prop53);
        putInt(record, 85, prop54);
        ByteArray context(record.data(), static_cast<int>(record.size()), true);
        thing->setPublicContext(&context);
        thing->setUID(uid);
        ThingTable::getInstance()->addThing(thing);
        return thing;
    }
    // Writes the same three fields at the same offsets as player(), so a hero and a player made
    // with equal arguments count as the same character. A join looks for the hero by these values,
    // not by UID.
    void heroIs(int actorId, int prop53 = 0, int prop54 = 0) {
        Hero* hero = Hero::getInstance();
        std::string record(Hero::kPrivateRecordSize, '\0');
        putInt(record, 4, actorId);
        putInt(record, 81, prop53);
        putInt(record, 85, prop54);
        ByteArray context(record.data(), static_cast<int>(record.size()), true);
        hero->setPrivateContext(&context);
    }
    // Steps frames until the server holds `count` more messages (or the wait's wall-clock bound passes).
    std::vector<std::string> sentAfterFrames(std::size_t count) {
        // The wait ends either way and sent() then returns what is there, so a caller has to
        // assert the size before it reads an element.
        testsupport::FrameStepper().waitFor([&] { return server_.frameCount() >= seen_ + count; });
        return sent(count);
    }
    // Joins the card numbers, the third value of each hand entry, with blanks: after draws 55,0,3
    // and 56,0,4 the text is "3 4". An empty hand gives "".
    std::string hand() const {
        std::string text;
        for (eng::Ref* object : *battleRecord()->gethandCards()) {
            auto* entry = static_cast<ArrayVO*>(object);
            text += (text.empty() ? "" : " ") + std::to_string(entry->getInt(2));
        }
        return text;
    }

    std::unique_ptr<gameconfig::DataCentre> centre_;
    HBattleMgrCommand command_;
    BattleNotes* notes_ = nullptr;
};

// One row of the message table: messages received in this order, and the full list of
// notifications they must give, with none left over.
struct MessageCase {
    const char* what;
    std::vector<MessageBuilder> messages;
    Lines notes;
    const char* hand;   // card numbers in the hand afterwards
    std::size_t grave;  // graveyard entries afterwards
};

TEST_F(GameBattleCommandTest, EveryBattleMessageBecomesItsNotification) {
    // The prize carries 24 integers, 10 to 240. Message and expected line grow in the same loop,
    // so their order and number agree.
    MessageBuilder prizeMessage = battle(11);
    std::string prizeText = "BATTLE_PRIZE:";
    for (int i = 1; i <= 24; ++i) {
        prizeMessage.i32(i * 10);
        prizeText += (i > 1 ? "," : "") + std::to_string(i * 10);
    }
    // Some rows need tracing. In "ready, one card not in the hand" the pairs are card 3 with state
    // 0 and card 9 with state 1; 3 is in the hand under id 55 and gives "55,0,3", 9 is unknown and
    // gives no line, and the bare BATTLE_PRO_READY closes the message. In "ready with a short last
    // pair" one byte is left for the second pair. The hand holds card 0 on purpose: if the cut
    // pair were read as zero, that card would get a line of its own.
    const std::vector<MessageCase> cases = {
        {"draw", {battle(2).u16(55).u8(2).i16(3)}, {"BATTLE_DRAW_CARD:55,2,3"}, "3", 0},
        {"draw with card number -1", {battle(2).u16(55).u8(0).i16(-1)}, {"BATTLE_DRAW_CARD:55,0,0"}, "0", 0},
        {"draw of card id 0", {battle(2).u16(0).u8(2).i16(3)}, {}, "", 0},
        {"short draw", {battle(2).u8(9)}, {}, "", 0},
        {"my turn", {battle(3)}, {"BATTLE_ALLOW_PLAYCARD:1"}, "", 0},
        {"their turn", {battle(4)}, {"BATTLE_ALLOW_PLAYCARD:0"}, "", 0},
        {"ready, one card not in the hand",
         {battle(2).u16(55).u8(2).i16(3), battle(6).u8(2).u16(3).u8(0).u16(9).u8(1)},
         {"BATTLE_DRAW_CARD:55,2,3", "BATTLE_PRO_READY:55,0,3", "BATTLE_PRO_READY"},
         "3",
         0},
        {"ready counting more pairs than it holds", {battle(6).u8(200)}, {}, "", 0},
        {"ready with a short last pair",
         {battle(2).u16(55).u8(2).i16(0), battle(6).u8(2).u16(9).u8(1).u8(0)},
         {"BATTLE_DRAW_CARD:55,2,0", "BATTLE_PRO_READY"},
         "0",
         0},
        {"card played (7)",
         {battle(2).u16(55).u8(0).i16(3), battle(2).u16(56).u8(0).i16(4), battle(7).u16(3).u16(55).u8(4).u8(1)},
         {"BATTLE_DRAW_CARD:55,0,3", "BATTLE_DRAW_CARD:56,0,4", "BATTLE_PLAYCARD_SUC:3"},
         "4",
         0},
        {"card played (27)",
         {battle(2).u16(55).u8(0).i16(3), battle(27).u16(3)},
         {"BATTLE_DRAW_CARD:55,0,3", "BATTLE_PLAYCARD_SUC:3"},
         "",
         0},
        {"graveyard (8)", {battle(8).u16(44).u8(0)}, {"BATTLE_CARD_TO_GRAVEYARD:44,0"}, "", 1},
        {"graveyard entry taken back",
         {battle(8).u16(44).u8(0), battle(8).u16(44).u8(1)},
         {"BATTLE_CARD_TO_GRAVEYARD:44,0", "BATTLE_CARD_TO_GRAVEYARD:44,1"},
         "",
         0},
        {"graveyard (18)", {battle(18).u16(45).u8(0)}, {"BATTLE_CARD_TO_GRAVEYARD:45,0"}, "", 1},
        {"result", {battle(10).i32(1)}, {"BATTLE_RESULT:1"}, "", 0},
        {"prize", {prizeMessage}, {prizeText, "BATTLE_PRIZE_END"}, "", 0},
        {"turn start", {battle(14).i32(1)}, {"BATTLE_PLAYCARD_START:1"}, "", 0},
        {"play end", {battle(15).i32(7)}, {"BATTLE_PLAYCARD_END:7"}, "", 0},
        {"single play end", {battle(16).i32(8)}, {"BATTLE_SINGLEPLAYCARD_END:8"}, "", 0},
        {"deck count", {battle(17).u8(23)}, {"BATTLE_DECK_NUM:23"}, "", 0},
        {"flip offer", {battle(22).u32(1).u32(2).u32(3).u32(4)}, {"BATTLE_FAN_PAI:1,2,3,4"}, "", 0},
        {"flip result",
         {battle(23).u32(5).u32(6).u32(7).u32(8).u32(9)},
         {"BATTLE_FAN_PAI_RESULT:5,6,7,8,9"},
         "",
         0},
        {"flip end", {battle(24)}, {"BATTLE_FAN_PAI_END"}, "", 0},
        {"shuffle", {battle(26).raw({1, 0, 1, 1, 0, 2})}, {"BATTLE_SHUFFLE:1,0,1,1,0,2"}, "", 0},
        {"unknown sub id", {battle(99).i32(5)}, {}, "", 0},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one battle record. Without this a card or graveyard entry of one row
        // would still be counted in the next.
        battleRecord()->clear();
        notes_->take();
        for (const MessageBuilder& message : c.messages) recv(message);
        EXPECT_EQ(c.notes, notes_->take());
        EXPECT_EQ(c.hand, hand());
        EXPECT_EQ(c.grave, battleRecord()->getgraveCards()->count());
    }
    // Checked once, after all rows and outside their trace, so a failure here does not tell which
    // message was answered.
    EXPECT_TRUE(nothingSent()) << "battle messages alone send nothing";
}

TEST_F(GameBattleCommandTest, TurnsSetWhoseTurnItIs) {
    // The turn is switched on first, so that the false after message 4 is a real change and not
    // just the starting value.
    recv(battle(3));
    EXPECT_TRUE(battleRecord()->getMyTurn());
    recv(battle(4));
    EXPECT_FALSE(battleRecord()->getMyTurn());
}

TEST_F(GameBattleCommandTest, RequestsGoOutByteForByte) {
    auto* facade = mvc::Facade::getInstance();
    // Two turn ends within 0.2 s: one request, 0.2 s after the second.
    facade->sendNotification("BATTLE_TURN_END");
    // The first turn end is due at 0.2 s, the second arrives at 0.1 s and moves it to 0.3 s. The
    // check at 0.25 s would catch a first timer still running; at 0.35 s the one request must be
    // out.
    step(0.1f);
    facade->sendNotification("BATTLE_TURN_END");
    step(0.15f);
    ASSERT_TRUE(nothingSent()) << "nothing before the delay";
    step(0.1f);
    Lines turnEnd = sentAfterFrames(1);
    ASSERT_EQ(1u, turnEnd.size());
    EXPECT_EQ(hex(battle(5).bytes()), hex(turnEnd[0]));
    // Half a second more gives a wrong second turn end time to go out. It would then stand first
    // among the requests read below and fail the comparison.
    for (int i = 0; i < 30; ++i) step(1.0f / 60.0f);

    ArrayVO* play = ArrayVO::create();
    // The list becomes the last three fields of the request: 513 as two bytes, 7 and 2 as one byte
    // each. 513 does not fit in one byte, so a shortened id would show.
    play->Add(513);
    play->Add(7);
    play->Add(2);
    facade->sendNotification("BATTLE_PLAY_CARD", play);
    facade->sendNotification("BATTLE_CAPITULATE");
    // Message 12 opens a group with a number and 13 closes it. With nothing to wait for in
    // between, the answer goes out at once and repeats the 41.
    recv(battle(12).i32(41));
    recv(battle(13));
    Lines requests = sent(3);
    ASSERT_EQ(3u, requests.size());
    EXPECT_EQ(hex(MessageBuilder::message(5, 5).u16(4296).u16(513).u8(7).u8(2).bytes()), hex(requests[0]));
    EXPECT_EQ(hex(battle(19).bytes()), hex(requests[1]));
    EXPECT_EQ(hex(battle(13).i32(41).bytes()), hex(requests[2])) << "an empty group is acknowledged";
}

TEST_F(GameBattleCommandTest, JoiningAMonsterBattlePlacesTheHeroAndReadsTheMap) {
    heroIs(3001, 2, 9);
    player(501, 3001, 2, 9);
    // A value left from an earlier battle; the join has to set the top row back to 0.
    battleRecord()->settopY(1);
    battleRecord()->setbattleHeight(3);
    // One seat is taken and three are empty, hence one creature. Three rows starting at 0 make 2
    // the bottom row.
    recv(join(7, 3, {501, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}));
    EXPECT_EQ((Lines{"HDialogWaitClose_E", "BATTLE_SHOWMAP", "BATTLE_START"}), notes_->take());
    Battle* record = battleRecord();
    EXPECT_EQ(7, record->getstaticMapID());
    EXPECT_EQ(30000, record->getwaitTime());
    EXPECT_EQ(3, record->getbattleHeight());
    EXPECT_EQ(0, record->gettopY());
    EXPECT_EQ(600, record->getleftSecond());
    EXPECT_EQ(0, record->getheroTeam());
    EXPECT_EQ(501, record->getheroUID());
    EXPECT_EQ(1u, record->getcreatures()->count());
    EXPECT_EQ("arena_7.jpg", boardMap()->getName()->str());
    EXPECT_EQ(4, boardMap()->getsoundID());
    EXPECT_EQ(0, boardMap()->gettopTileY());
    EXPECT_EQ(2, boardMap()->getbottomTileY());
    // The monster-battle prize screen waits hidden on the root node.
    auto* prize = dynamic_cast<HPVEBattlePrizeLayer*>(prizeScreen());
    // The cast is null both when there is no screen and when it is the other kind, so this has to
    // hold before the visibility is read.
    ASSERT_NE(prize, nullptr);
    EXPECT_FALSE(prize->isVisible());
}

TEST_F(GameBattleCommandTest, JoiningAPlayerBattleFindsTheHeroOnItsSideOnce) {
    // Chooses the player battle, which shows below in the kind of prize screen.
    Hero::getInstance()->setJionBattleType(2);
    heroIs(3001, 2, 9);
    player(501, 4000);
    player(502, 3001, 2, 8);  // another character of the same actor id on another server
    player(503, 3001, 2, 9);
    player(504, 3001, 2, 9);  // listed twice: the first counts
    // 501 differs in the actor id and 502 in property 54 (8, not 9), so seat 2 is the first match.
    // That makes the hero 503 on team 1, while all four, the second match included, are listed as
    // creatures.
    recv(join(7, 2, {501, 502, 503, 504}));
    Battle* record = battleRecord();
    EXPECT_EQ(1, record->getheroTeam());
    EXPECT_EQ(503, record->getheroUID());
    EXPECT_EQ(4u, record->getcreatures()->count());
    EXPECT_EQ(1, boardMap()->getbottomTileY());
    EXPECT_NE(dynamic_cast<HPVPBattlePrizeLayer*>(prizeScreen()), nullptr);
}

TEST_F(GameBattleCommandTest, BoardRowsOutsideOneToFourAreKeptOnTheBoard) {
    // Each pair is the number of rows sent and the number kept. 0 and -5 rise to 1, 9 falls to 4,
    // and the limits 1 and 4 stay as they are. The bottom row is one less, so 9 sent gives 3.
    const std::vector<std::pair<int, int>> rows = {{0, 1}, {-5, 1}, {1, 1}, {4, 4}, {9, 4}};
    for (const auto& [sent, kept] : rows) {
        SCOPED_TRACE(sent);
        // Map 99 has no row in kBattleRows. The joins follow one another without leaving, so each
        // must replace the height of the one before. Inside this loop the name sent is the number
        // of rows, not the fixture's method.
        recv(join(99, sent, {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}));
        EXPECT_EQ(kept, battleRecord()->getbattleHeight());
        EXPECT_EQ(kept - 1, boardMap()->getbottomTileY());
        EXPECT_EQ("senlin_01.jpg", boardMap()->getName()->str()) << "a map without record keeps the default";
    }
}

TEST_F(GameBattleCommandTest, LeavingEmptiesTheBattleAndTheNextBattleStartsAfresh) {
    heroIs(3001);
    player(501, 3001);
    recv(join(7, 3, {501, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}));
    recv(battle(2).u16(55).u8(0).i16(3));
    // A terrain on cell (4, 1), with its effect item in the item manager.
    ItemManger* items = new ItemManger();
    items->create();
    // The manager has to be known to the app before CreateToMap runs below, because that is where
    // the terrain gets its effect item.
    app_->setItemMgr(items);
    std::string terrain(Topography::kRecordSize, '\0');
    // Bytes 40 and 42 hold the column and the row of the cell. They must agree with the cell
    // passed to setTopographyUID.
    terrain[40] = 4;
    terrain[42] = 1;
    ByteArray terrainRecord(terrain.data(), static_cast<int>(terrain.size()), true);
    // As the thing table proxy files a terrain message.
    Topography* rock = Topography::create();
    rock->setPublicContext(&terrainRecord);
    rock->setUID(801);
    // The record comes first because getLoc() takes the cell from it, and the UID is set before
    // the thing is filed in the table.
    rock->CreateToMap(rock->getLoc());
    ThingTable::getInstance()->addThing(rock);
    battleRecord()->setTopographyUID(4, 1, 801);
    // Makes sure there is an item to lose; without it the count of 0 after leaving would prove
    // nothing.
    ASSERT_EQ(1u, items->getItems()->count());
    // This pointer is used only up to the battle-out message, which takes the proxy away.
    HBattleProxy* first = battleProxy();
    first->turnAI();  // auto play on: the root node runs the sequence
    mvc::Facade::getInstance()->sendNotification("BATTLE_TURN_END");
    eng::Node* root = HBaseLayer::getRootNode();
    // The turn end must really be waiting on the root node here, or its absence after leaving
    // would say nothing.
    ASSERT_NE(nullptr, root->getActionByTag(HBattleMgrCommand::kTurnEndTag));
    notes_->take();

    // From here on everything the first battle left behind must be gone: the proxy, the creature,
    // the terrain with its effect, and both actions on the root node.
    recv(battle(9));
    EXPECT_EQ((Lines{"BATTLE_OUT"}), notes_->take());
    EXPECT_EQ(nullptr, mvc::Facade::getInstance()->retrieveProxy(HBattleProxy::NAME));
    EXPECT_EQ(nullptr, ThingTable::getInstance()->getThing(501)) << "the battle's creatures leave the thing table";
    EXPECT_EQ(nullptr, ThingTable::getInstance()->getThing(801)) << "and so does its terrain";
    // The list is counted after one tick of the manager, which is when the item must have left it.
    items->onTick(1.0f / 60.0f);
    EXPECT_EQ(0u, items->getItems()->count()) << "the terrain's effect went with it";
    // Taken from the app before it is released, so the app does not keep a pointer to a manager
    // that may be gone.
    app_->setItemMgr(nullptr);
    items->release();
    EXPECT_EQ(nullptr, root->getActionByTag(HBattleMgrCommand::kTurnEndTag));
    EXPECT_EQ(nullptr, root->getActionByTag(HBattleProxy::kAutoPlayTag));
    // Half a second, well over the 0.2 s delay of a turn end, so one that had survived would have
    // been sent by now.
    for (int i = 0; i < 30; ++i) step(1.0f / 60.0f);
    ASSERT_TRUE(nothingSent()) << "the pending turn end died with the battle";

    player(601, 3001);
    // The hero now sits in seat 2, so team 1 and UID 601 must replace team 0 and 501. The hero
    // record written at the start still applies and matches player 601.
    recv(join(7, 3, {0xFFFFFFFFu, 0xFFFFFFFFu, 601, 0xFFFFFFFFu}));
    ASSERT_NE(nullptr, battleProxy());
    EXPECT_EQ(1, battleRecord()->getheroTeam());
    EXPECT_EQ(601, battleRecord()->getheroUID());
    EXPECT_EQ("", hand()) << "nothing of the first battle is left";
    EXPECT_EQ(1u, battleRecord()->getcreatures()->count());
}

TEST_F(GameBattleCommandTest, CreaturesJoinAndLeaveTheBoardList) {
    Player* creature = player(700, 1);
    mvc::Facade* facade = mvc::Facade::getInstance();
    facade->sendNotification("BATTLE_MONSTER", creature, "TYPE_ADD");
    // The same creature is announced twice, but the list must hold it once; a second entry would
    // still be there after the single removal below.
    facade->sendNotification("BATTLE_MONSTER", creature, "TYPE_ADD");
    EXPECT_EQ(1u, battleRecord()->getcreatures()->count()) << "once";
    facade->sendNotification("BATTLE_MONSTER", creature, "TYPE_MODIFY");
    EXPECT_EQ(1u, battleRecord()->getcreatures()->count());
    facade->sendNotification("BATTLE_MONSTER", creature, "TYPE_REMOVE");
    EXPECT_EQ(0u, battleRecord()->getcreatures()->count());
    // An add without a creature must be passed over and leave no empty entry in the list.
    facade->sendNotification("BATTLE_MONSTER", nullptr, "TYPE_ADD");
    EXPECT_EQ(0u, battleRecord()->getcreatures()->count());
}

TEST_F(GameBattleCommandTest, AReconnectionWithoutBattleStillSendsBattleOut) {
    // removeProxy hands the proxy back and the test deletes it, so the command finds no battle
    // when the notification comes.
    delete mvc::Facade::getInstance()->removeProxy(HBattleProxy::NAME);
    mvc::Facade::getInstance()->sendNotification("BATTLE_OUT_CC");
    EXPECT_EQ((Lines{"BATTLE_OUT"}), notes_->take());
    // Looking for the missing battle must not leave a new proxy behind.
    EXPECT_EQ(nullptr, mvc::Facade::getInstance()->retrieveProxy(HBattleProxy::NAME));
}

// The (16, 32) block: fields at their offsets from the byte after the sub id.
struct ResourceBlock {
    // All fields start as 0. That is not the "no participant" value of the four selectors, so
    // tests set those to -1 themselves.
    std::string bytes = std::string(HBattleMgrCommand::kResourceBlockSize, '\0');
    // Lowest byte first, like putInt. The offset is not checked and must leave room for four
    // bytes.
    void at(std::size_t offset, int32_t value) {
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
    }
    MessageBuilder message() const { return battle(32).raw(bytes); }
};

// Fills a block that touches each part of the layout, all as 4-byte integers: four selectors at
// 16, four models per participant at 32 + 16 * p, 120 cards at 96, the map at 576, four monsters
// at 580, 240 cards at 596 and 50 cards at 1556. The parts from 32 on join without gaps, for
// example 96 + 4 * 120 = 576. The files it asks for are those in kSampleFiles.
ResourceBlock sampleBlock() {
    ResourceBlock block;
    // -1 marks a seat without a participant; 0 and 2 are overwritten below, 1 and 3 stay empty.
    for (int p = 0; p < 4; ++p) block.at(16 + 4 * p, -1);
    block.at(16, 1);  // participant 0: sex 1, models 5, 6, 7, 8
    block.at(32, 5);
    block.at(36, 6);
    block.at(40, 7);
    block.at(44, 8);
    block.at(24, 1);  // participant 2: fashion 9 of weapon mode 1
    // Participant 2 has its models at 32 + 16 * 2 = 64. Three of them repeat those of participant
    // 0 and must not be listed twice.
    block.at(32 + 32, 5);
    block.at(32 + 36, 9);
    block.at(32 + 40, 7);
    block.at(32 + 44, 8);
    block.at(96 + 4 * 119, 1);  // last of the 120
    block.at(576, 7);
    block.at(580 + 12, 2001);   // last monster id
    block.at(596, 2);           // first of the 240
    block.at(1556 + 4 * 49, 1);  // last of the 50, a repeat
    // A negative card number in the list must be passed over and bring no file.
    block.at(1556, -3);
    return block;
}

// The 21 files of sampleBlock(): the map, two card pictures and nine animations with two files
// each. Neither the particle "spark" nor the aura "halo" is among them, although the rows name
// both.
const Lines kSampleFiles = {"arena_7.jpg",     "weapon_5.plist", "weapon_5.pvr.ccz", "body_6.plist",
                            "body_6.pvr.ccz",  "wing_7.plist",   "wing_7.pvr.ccz",   "head_8.plist",
                            "head_8.pvr.ccz",  "robe_9.plist",   "robe_9.pvr.ccz",   "staff_70.plist",
                            "staff_70.pvr.ccz", "footman.plist", "footman.pvr.ccz",  "flash.plist",
                            "flash.pvr.ccz",   "glow.plist",     "glow.pvr.ccz",     "card_1.jpg",
                            "card_2.jpg"};

TEST_F(GameBattleCommandTest, ABattleWithAllItsArtAnswersAtOnce) {
    // The content does not matter here; what counts is that each file is found, so that nothing
    // has to be downloaded.
    for (const std::string& name : kSampleFiles) ASSERT_TRUE(centre_->folder().write(name, "x"));
    recv(sampleBlock().message());
    const std::string loading = HLocalizedStringGetter::getStringByKey("InLoading");
    // No frame is stepped between the message and this check, so the wait window must open and
    // close and the battle be prepared within recv() itself.
    EXPECT_EQ((Lines{"HDialogWaitOpen_E:" + loading, "HDialogWaitClose_E", "BATTLE_RESOUCE_PREPARED"}),
              notes_->take());
    Lines answer = sent(1);
    ASSERT_EQ(1u, answer.size());
    // The answer is the bare sub id 32, without any of the block's content.
    EXPECT_EQ(hex(battle(32).bytes()), hex(answer[0]));
}

TEST_F(GameBattleCommandTest, TheLoaderNamesEveryFileOfTheBlockOnce) {
    BattleResourceLoader* loader = BattleResourceLoader::create();
    // The same reading the command does, on a loader of its own.
    loader->addMap(7);
    // The four models stand in the order they have in the block. The second set differs in one
    // model, 9, which is the fashion.
    int first[4] = {5, 6, 7, 8};
    int second[4] = {5, 9, 7, 8};
    loader->addEquipment(1, first);
    loader->addEquipment(1, second);
    loader->addCard(1);
    loader->addMonster(2001);
    loader->addCard(2);
    // From here on the calls must add nothing: a repeated card, then numbers that are 0 or
    // negative.
    loader->addCard(1);
    loader->addCard(0);
    loader->addCard(-3);
    loader->addMonster(0);
    Lines names = loader->getRes()->allKeys();
    // Both lists are sorted before the comparison, so the test does not depend on the order in
    // which the loader keeps its names.
    Lines sorted = names;
    std::sort(sorted.begin(), sorted.end());
    Lines expected = kSampleFiles;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, sorted) << "each file once; weapon mode 1 drops model 0 and names staff 70";
    // This test writes none of the files, so all of them count as missing.
    EXPECT_EQ(kSampleFiles.size(), loader->missingFiles().size());
}

// Sets one part of the block at a time and compares the paths requested from an HTTP server with
// the files that part stands for. The first and last slot of each card list are tried, so a list
// read from a wrong offset or one entry short shows up.
TEST_F(GameBattleCommandTest, EachFieldOfTheBlockAsksForItsOwnFiles) {
    // What monster 2001 needs: its own figure and the two views of effect 81. Card 1 summons that
    // monster and adds its picture, which sorts before the others and so goes in front.
    const Lines footman = {"flash.plist", "flash.pvr.ccz", "footman.plist", "footman.pvr.ccz", "glow.plist",
                           "glow.pvr.ccz"};
    Lines footmanCard = footman;
    footmanCard.insert(footmanCard.begin(), "card_1.jpg");
    const Lines hero = {"body_6.plist", "body_6.pvr.ccz", "head_8.plist",  "head_8.pvr.ccz",
                        "weapon_5.plist", "weapon_5.pvr.ccz", "wing_7.plist", "wing_7.pvr.ccz"};
    const struct {
        const char* what;
        // Offset in the block and value to put there; the rest of the block stays 0, apart from
        // the selectors.
        std::vector<std::pair<std::size_t, int32_t>> fields;
        Lines files;  // sorted
    } rows[] = {
        {"the map", {{576, 7}}, {"arena_7.jpg"}},
        {"participant 0", {{16, 1}, {32, 5}, {36, 6}, {40, 7}, {44, 8}}, hero},
        {"participant 3", {{28, 1}, {80, 5}, {84, 6}, {88, 7}, {92, 8}}, hero},
        {"a participant without selector", {{32, 5}, {36, 6}, {40, 7}, {44, 8}}, {}},
        {"first of the 120 cards", {{96, 2}}, {"card_2.jpg"}},
        {"last of the 120 cards", {{96 + 4 * 119, 1}}, footmanCard},
        {"a monster in slot 0", {{580, 2001}}, footman},
        {"a monster in slot 3", {{592, 2001}}, footman},
        {"first of the 240 cards", {{596, 2}}, {"card_2.jpg"}},
        {"last of the 240 cards", {{596 + 4 * 239, 2}}, {"card_2.jpg"}},
        {"first of the 50 cards", {{1556, 1}}, footmanCard},
        {"last of the 50 cards", {{1556 + 4 * 49, 2}}, {"card_2.jpg"}},
    };
    testsupport::FixtureHttpServer server;
    CCAppConfig::shareAppConfig()->setDownloadUrl(eng::String::create(server.baseUrl()));
    CCDownloadManager* manager = CCDownloadManager::shareDownloadManager();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ResourceBlock block;
        for (int p = 0; p < 4; ++p) block.at(16 + 4 * p, -1);
        for (const auto& [offset, value] : row.fields) block.at(offset, value);
        // The server keeps the requests of all rows, so this marks where those of the current row
        // begin.
        const std::size_t before = server.requestCount();
        notes_->take();
        recv(block.message());
        // Every missing file is asked for (none is on the server) and then the battle starts.
        ASSERT_TRUE(testsupport::FrameStepper().waitFor([&] {
            // The downloads move on when update() is called, so each round of the wait has to call
            // it, or the prepared notification would not come.
            manager->update();
            Lines notes = notes_->take();
            for (const std::string& note : notes)
                if (note == "BATTLE_RESOUCE_PREPARED") return true;
            return false;
        }));
        std::vector<testsupport::FixtureHttpServer::Request> requests = server.requests();
        Lines asked;
        // Cuts off the leading slash to get the bare file name.
        for (std::size_t i = before; i < requests.size(); ++i) asked.push_back(requests[i].path.substr(1));
        std::sort(asked.begin(), asked.end());
        // Works because the list has just been sorted. It also means that a file requested twice
        // goes unnoticed here.
        asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
        EXPECT_EQ(row.files, asked);
        // Reads the row's answer away, so it is not taken for that of the next row.
        sent(1);
    }
}

TEST_F(GameBattleCommandTest, AShortBlockLoadsWhatItHolds) {
    ASSERT_TRUE(centre_->folder().write("arena_7.jpg", "x"));
    ResourceBlock block;
    block.at(576, 7);
    // 600 bytes end right after the first entry of the 240 cards (596 to 599). The map and the
    // monsters are still whole, the remaining card lists are cut off.
    std::string shortBlock = block.bytes.substr(0, 600);
    // Sets the four selectors to -1. The length is given so that exactly four bytes are put in and
    // the size stays 600.
    for (int p = 0; p < 4; ++p) shortBlock.replace(16 + 4 * p, 4, std::string("\xff\xff\xff\xff", 4));
    recv(battle(32).raw(shortBlock));
    Lines notes = notes_->take();
    ASSERT_EQ(3u, notes.size());
    // The map is on disk, so nothing is left to fetch and the battle is prepared without a wait.
    EXPECT_EQ("BATTLE_RESOUCE_PREPARED", notes[2]);
    EXPECT_EQ(1u, sent(1).size());
}

TEST_F(GameBattleCommandTest, ADownloadThatNeverAnswersStartsTheBattleAfterFifteenSeconds) {
    testsupport::FixtureHttpServer server;
    // Holds back the answer for each file, so that none of the downloads can end before the
    // time-out.
    for (const std::string& name : kSampleFiles) server.setDelay("/" + name, testsupport::FixtureHttpServer::kMaxDelayMs);
    CCAppConfig::shareAppConfig()->setDownloadUrl(eng::String::create(server.baseUrl()));
    recv(sampleBlock().message());
    EXPECT_EQ(1u, notes_->take().size()) << "only the wait animation";
    CCDownloadManager* manager = CCDownloadManager::shareDownloadManager();
    // The one task shows that a download is under way, which gives the 0 after the time-out its
    // meaning.
    EXPECT_EQ(1u, manager->getTaskCount());
    // 840 frames of 1/60 s make 14 s of stepped time, just short of the limit. The 120 frames that
    // follow reach 16 s and pass it, so the test does not depend on the exact frame.
    for (int i = 0; i < 14 * 60; ++i) {
        step(1.0f / 60.0f);
        manager->update();
    }
    EXPECT_TRUE(notes_->take().empty()) << "still waiting after 14 s";
    for (int i = 0; i < 2 * 60; ++i) {
        step(1.0f / 60.0f);
        manager->update();
    }
    EXPECT_EQ((Lines{"HDialogWaitClose_E", "BATTLE_RESOUCE_PREPARED"}), notes_->take());
    EXPECT_EQ(0u, manager->getTaskCount()) << "the request went with the time-out";
    Lines answer = sent(1);
    ASSERT_EQ(1u, answer.size());
    EXPECT_EQ(hex(battle(32).bytes()), hex(answer[0]));
    // Lets the held answers go after the battle has started. The second of frames below gives them
    // time to arrive, and they must not prepare the battle again.
    server.releaseDelays();
    for (int i = 0; i < 60; ++i) {
        step(1.0f / 60.0f);
        manager->update();
    }
    EXPECT_TRUE(notes_->take().empty()) << "a late end sends nothing";
}

TEST_F(GameBattleCommandTest, AnimationEndsReleaseTheQueue) {
    // A group whose card flight waits for its end: the end of another card does not release it.
    recv(battle(12).i32(5));
    // The played card has id 55, and its flight is what the group now waits for. Message 13 closes
    // the group but cannot bring the answer yet.
    recv(battle(7).u16(3).u16(55).u8(4).u8(1));
    recv(battle(13));
    EXPECT_TRUE(nothingSent()) << "the group waits for the flight";
    // The body is a plain int that is read through its address, so the variable must live until
    // the call returns. Card 56 must leave the group waiting.
    int other = 56;
    mvc::Facade::getInstance()->sendNotification("MESSAGE_FLY_CARD_END", &other);
    int card = 55;
    mvc::Facade::getInstance()->sendNotification("MESSAGE_FLY_CARD_END", &card);
    Lines ack = sent(1);
    ASSERT_EQ(1u, ack.size());
    // The answer repeats number 5 of the group. It is read after both ends, so it is the count of
    // one that shows the wrong card brought no answer of its own.
    EXPECT_EQ(hex(battle(13).i32(5).bytes()), hex(ack[0]));
}

}  // namespace
