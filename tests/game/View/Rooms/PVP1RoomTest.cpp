/*
 * Takes the 1v1 room from the hall's mode chooser through matching, battle and deck change to
 * leaving, with the test in the part of the server. Room headers carry a state that opens or
 * closes the matching panel, while taps on the start toggle send the ready and cancel requests.
 * The screen can be rebuilt at any time, so tests fetch the layer again from the room mediator
 * after a rebuild. Decks, energy and the clock are set through the same objects the screen reads,
 * then restored or replaced for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Rooms/CreateRoomVO.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/View/Hall/HGamePVPInviteLayer.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/HPVPRoomLayer.h"
#include "Game/View/Rooms/HPVPRoomMediator.h"
#include "Game/View/Rooms/HPVPZoneMediator.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "engine/base/Clock.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/PlaceholderNames.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"
#include "game/Command/Rooms/ZoneFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"
#include "support/TextList.h"

using testsupport::LabelQuery;
using testsupport::NodeQuery;
using zonetest::MessageBuilder;
using zonetest::Names;

namespace {

// The id given in the join reply. A header for another id, such as kRoomId + 1, must leave the
// screen alone.
constexpr uint16_t kRoomId = 21;

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

// The hero logged in at the fixture server and inside the player zone, with energy, a score of 1500,
// the 1v1 room registered with the room-screen factory, its texts and its two panels as pictures (the
// buttons draw as labelled placeholders).
class GameOneVersusOneRoom : public zonetest::ZoneFixture {
protected:
    void SetUp() override {
        ZoneFixture::SetUp();
        // A failed base set-up has no server or hero to go on with.
        if (HasFatalFailure()) return;
        eng::usePictureNamesOnPlaceholders();
        picture("pvp_1v1_bg.png", 560, 360, 0x2a3550);
        picture("pvp_matching_bg.png", 360, 140, 0x5a3c28);
        // The texts have to be in place before a screen is built, because its labels are filled
        // from them.
        writeTexts();
        // Cleared first, so that the 1v1 screen is the only one registered, whatever an earlier
        // test left in the factory.
        HRoomScreenFactory::clear();
        HRoomScreenFactory::registerScreen(RoomScreenKind::OneVersusOne, &HPVPRoomMediator::makeScreen);
        Hero::getInstance()->setNoSaveData(2, 5);
        Hero::getInstance()->setPropNum(46, 1500);
        sendPointer("REQ_ENTER_ZONE", 1);
        recv(zone(1).u16(1));
        // Takes the enter request out of the queue and checks it. Together with the clear below,
        // each test starts with nothing sent and nothing heard.
        ASSERT_EQ(Names{zone(1).u16(1).bytes()}, sent(1));
        heard().clear();
    }
    void TearDown() override {
        // The switch is global, so it is turned off again for the tests that follow.
        eng::usePictureNamesOnPlaceholders(false);
        ZoneFixture::TearDown();
    }

    void writeTexts() {
        std::string body;
        // Each text is its key with a "#" in front, so a test sees which key was used and does not
        // depend on any wording.
        for (const char* key : {"Matching", "ScoreTime", "ScoreDoubleTime", "BattleTip", "DefaultDeckError"})
            body += std::string("<key>") + key + "</key><string>#" + key + "</string>\n";
        ASSERT_TRUE(testsupport::writeTextList(writablePath() + "LocalizedString.plist", body));
        // The file was written behind the engine's back: remembered file lookups are dropped
        // first, then the getter is reset so that it reads the new list. In the other order the
        // getter could still be led to the old file.
        eng::FileUtils::getInstance()->purgeCachedEntries();
        HLocalizedStringGetter::reset();
    }

    // The room header of the 1v1 room (14,3 or 14,4): capacity 1, one player, the state, type 0.
    static MessageBuilder& roomHeader(MessageBuilder& message, uint8_t state) {
        // Appends to the message it is given and returns that same message, so a caller can chain
        // the fields that follow, as joinRoom() does.
        return header(message, "Duel", 1, 1, state).u8(0);
    }
    // The server's answer to the create request: the room joined, with its context (master, type2 0).
    void joinRoom() {
        MessageBuilder joined = zone(4).u16(kRoomId);
        roomHeader(joined, 0).u32(501).u8(0);
        recv(joined);
    }
    // Changes the state of a room that already exists. In the tests state 0 ends the matching, 1
    // and 2 run it, and 3 closes the panel without touching the toggle.
    void headerUpdate(uint16_t roomId, uint8_t state) {
        MessageBuilder changed = zone(7).u16(roomId);
        roomHeader(changed, state);
        recv(changed);
    }
    // Opens the room the way a player does: the hall's mode chooser, 1v1, and the server's join reply.
    HPVPRoomLayer* openRoom() {
        HGamePVPChooseModeLayer* chooser = HGamePVPChooseModeLayer::create();
        root()->addChild(chooser, 5);
        chooser->showUI();
        tapNode(NodeQuery::byTagPath(chooser, {10, 11, 1}));
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value. The room name and the password are fields of 32 bytes each.
        EXPECT_EQ(Names{MessageBuilder::message(14, 3).text("1V1房间", 32).text("", 32).u8(1).u8(0).u8(0).bytes()},
                  sent(1));
        joinRoom();
        // Null when the join reply opened no screen, so each test checks the result before using
        // it.
        return screen();
    }
    // Asks the mediator each time. A rebuild can replace the layer, and once the room is left
    // there is no mediator and the result is null.
    HPVPRoomLayer* screen() const {
        auto* mediator = dynamic_cast<HPVPRoomMediator*>(facade()->retrieveMediator(HAbstractRoomMediator::NAME));
        return mediator ? mediator->getPVPRoomLayer() : nullptr;
    }
    eng::Node* menuItem(HPVPRoomLayer* layer, int tag) const {
        return NodeQuery::byTagPath(layer, {HPVPRoomLayer::kPanelTag, HPVPRoomLayer::kMenuTag, tag});
    }
    eng::MenuItemToggle* toggle(HPVPRoomLayer* layer) const { return layer->getStartToggle(); }
    // The seconds shown in the matching panel, which can be read while the panel is folded up as
    // well.
    std::string timerText(HPVPRoomLayer* layer) const {
        return LabelQuery::textOf(layer->getMatchingPanel()->getChildByTag(HPVPRoomLayer::kTimerLabelTag));
    }
    std::string panelText(HPVPRoomLayer* layer, int tag) const {
        return LabelQuery::textOf(layer->getPanel()->getChildByTag(tag));
    }
    void tapStart(HPVPRoomLayer* layer) { tapNode(menuItem(layer, HPVPRoomLayer::kStartTag)); }
    // Value 1 is ready and 0 takes it back.
    static std::string roomStart(uint8_t value) { return MessageBuilder::message(5, 5).u16(4380).u8(value).bytes(); }
};

TEST_F(GameOneVersusOneRoom, CreateMatchRebuildCancelBattleAndLeave) {
    HPVPRoomLayer* layer = openRoom();
    ASSERT_NE(nullptr, layer);
    EXPECT_TRUE(layer->isShowUI());
    EXPECT_EQ(layer->getDelegate(),
              dynamic_cast<HRoomWndDelegate*>(facade()->retrieveMediator(HAbstractRoomMediator::NAME)));
    run(1.0f);
    EXPECT_EQ("1500", panelText(layer, kRoomScoreLabelTag));
    EXPECT_EQ("Main", panelText(layer, HPVPRoomLayer::kDeckNameTag));
    EXPECT_NE(nullptr, LabelQuery::findByText(layer, "#Matching"));
    // The matching panel exists from the start and is only folded to a height of 0.
    EXPECT_EQ(0.0f, layer->getMatchingPanel()->getScaleY());
    EXPECT_EQ(HPVPRoomLayer::kStartFace, toggle(layer)->getSelectedIndex());
    testsupport::ScreenPicture::save("1v1-room");

    // Start: one ready request, and none from a second tap before the server answers.
    tapStart(layer);
    EXPECT_EQ(Names{roomStart(1)}, sent(1));
    EXPECT_EQ(2, joinType());
    // The face changes with the press, before the server answers. Until then the toggle is
    // blocked, so the second tap sends neither another start nor a cancel.
    EXPECT_EQ(HPVPRoomLayer::kCancelFace, toggle(layer)->getSelectedIndex());
    tapStart(layer);
    EXPECT_TRUE(nothingSent());

    // The server matches: the panel opens and counts seconds.
    headerUpdate(kRoomId, 1);
    // A little more than three seconds, so that rounding in the frame steps cannot lose the third
    // tick.
    run(3.05f);
    EXPECT_EQ(1.0f, layer->getMatchingPanel()->getScaleY());
    EXPECT_EQ("3", timerText(layer));
    testsupport::ScreenPicture::save("1v1-matching");

    // Rebuilt while matching: still matching, and the counter goes on from where it was.
    facade()->sendNotification("ROOM_CONTEXT_UPDATE_E");
    // The notification rebuilds the screen, so the old pointer must not be used any further.
    layer = screen();
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(1.0f, layer->getMatchingPanel()->getScaleY());
    EXPECT_EQ("3", timerText(layer));
    EXPECT_EQ(HPVPRoomLayer::kCancelFace, toggle(layer)->getSelectedIndex());
    // Two more ticks on top of the 3 carried over give 5; a counter started anew would show 2.
    run(2.05f);
    EXPECT_EQ("5", timerText(layer));
    testsupport::ScreenPicture::save("1v1-rebuilt-matching");

    // Cancel, and the server's state 0 closes the panel.
    tapStart(layer);
    EXPECT_EQ(Names{roomStart(0)}, sent(1));
    headerUpdate(kRoomId, 0);
    // Time for the panel to fold up.
    run(0.2f);
    EXPECT_EQ(0.0f, layer->getMatchingPanel()->getScaleY());
    EXPECT_EQ(HPVPRoomLayer::kStartFace, toggle(layer)->getSelectedIndex());
    // Two more seconds show that the counter was stopped and not merely set to 0.
    run(2.0f);
    EXPECT_EQ("0", timerText(layer));

    // Started again; the battle's start and end each let the toggle take presses again.
    for (const char* battle : {"BATTLE_START", "BATTLE_OUT"}) {
        tapStart(layer);
        EXPECT_EQ(Names{roomStart(1)}, sent(1)) << battle;
        // No room header arrives in between; the battle notification alone has to release the
        // toggle. Its face is still the cancel one, so the next tap sends 0.
        facade()->sendNotification(battle);
        tapStart(layer);
        EXPECT_EQ(Names{roomStart(0)}, sent(1)) << battle;
        // Back to state 0, which turns the toggle to its start face for the next round.
        headerUpdate(kRoomId, 0);
    }
    testsupport::ScreenPicture::save("1v1-after-battle");

    // The deck: the chooser opens over the room, and the server's deck change is shown.
    tapNode(menuItem(layer, HPVPRoomLayer::kChangeDeckTag));
    // The deck chooser asks for the decks when it opens, so this notification shows that it did.
    EXPECT_EQ(1u, heard().count("DECK_GET_DECKITEMS"));
    auto* part = dynamic_cast<CardPart*>(Hero::getInstance()->getPart(PART_ID_CARD));
    ASSERT_NE(nullptr, part);
    Deck* other = Deck::create();
    other->setID(5);
    other->setName(eng::String::create("Second"));
    other->addCard(Card::create(1001, 10));
    part->getDecks()->addObject(other);
    // Property 11 is the id of the deck in use, here the new deck 5. The screen takes up the name
    // with the notification that follows.
    Hero::getInstance()->setPropNum(11, 5);
    facade()->sendNotification("DECK_REAL_UPDATE");
    EXPECT_EQ("Second", panelText(layer, HPVPRoomLayer::kDeckNameTag));
    EXPECT_TRUE(nothingSent());

    // Close: leave the room and the zone, once; the server's replies take both away.
    eng::Node* close = menuItem(layer, HPVPRoomLayer::kCloseTag);
    tapNode(close);
    // The room is left before the zone, and both requests come from a single press.
    EXPECT_EQ((Names{zone(5).bytes(), zone(2).bytes()}), sent(2));
    // No reply has been handled yet, so the screen and this button still exist and a second press
    // is possible.
    tapNode(close);
    EXPECT_TRUE(nothingSent());
    recv(zone(5));
    // The room's reply removes the room mediator and proxy only; the zone stays until its own
    // reply.
    EXPECT_EQ(nullptr, screen());
    EXPECT_EQ(nullptr, roomProxy());
    recv(zone(2));
    EXPECT_EQ(nullptr, zoneProxy());
    // Leaving also clears the join type that the starts had set to 2.
    EXPECT_EQ(0, joinType());
}

TEST_F(GameOneVersusOneRoom, RoomHeadersMoveTheMatchingPanel) {
    struct Case {
        const char* what;
        uint16_t roomId;
        uint8_t state;
        float panelScale;
        unsigned face;
        bool counting;
    };
    // From matching (state 1, cancel face).
    const Case cases[] = {
        {"state 2 keeps matching", kRoomId, 2, 1.0f, HPVPRoomLayer::kCancelFace, true},
        {"state 0 closes and resets the toggle", kRoomId, 0, 0.0f, HPVPRoomLayer::kStartFace, false},
        {"state 3 closes and keeps the toggle", kRoomId, 3, 0.0f, HPVPRoomLayer::kCancelFace, false},
        {"another room changes nothing", kRoomId + 1, 0, 1.0f, HPVPRoomLayer::kCancelFace, true},
    };
    HPVPRoomLayer* layer = openRoom();
    ASSERT_NE(nullptr, layer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set by hand, since no tap came before the header: each case has to begin with the cancel
        // face whatever the last one left.
        toggle(layer)->setSelectedIndex(HPVPRoomLayer::kCancelFace);
        headerUpdate(kRoomId, 1);
        // Brings the counter to 2, so that a restart and a continuation give different numbers
        // below.
        run(2.05f);
        headerUpdate(c.roomId, c.state);
        run(1.0f);
        EXPECT_EQ(c.panelScale, layer->getMatchingPanel()->getScaleY());
        EXPECT_EQ(c.face, toggle(layer)->getSelectedIndex());
        EXPECT_EQ(c.counting, layer->isMatching());
        // State 2 starts the count again, so one second later it shows 1. The header of another
        // room does not touch it, so 2 goes on to 3. A closed panel shows 0.
        EXPECT_EQ(c.counting ? (c.roomId == kRoomId ? "1" : "3") : "0", timerText(layer));
    }
    // The last case leaves the matching running; this ends it.
    headerUpdate(kRoomId, 0);
}

TEST_F(GameOneVersusOneRoom, MatchingCounterWrapsAtNinetyNine) {
    HPVPRoomLayer* layer = openRoom();
    ASSERT_NE(nullptr, layer);
    // State 2 opens the matching directly, without state 1 before it.
    headerUpdate(kRoomId, 2);
    run(98.05f);
    EXPECT_EQ("98", timerText(layer));
    // The tick that would reach 99 shows 0, so 98 is the highest number seen.
    run(1.0f);
    EXPECT_EQ("0", timerText(layer));
    run(1.0f);
    EXPECT_EQ("1", timerText(layer));
}

TEST_F(GameOneVersusOneRoom, RefusedStartsSendNothingAndSetTheToggleBack) {
    struct Case {
        const char* what;
        int energy;
        bool thinDeck;
        Names toasts;
        bool deckChooser;
    };
    const Case cases[] = {
        {"no energy", 0, false, {"#BattleTip"}, false},
        {"a thin deck", 5, true, {"#DefaultDeckError"}, true},
    };
    HPVPRoomLayer* layer = openRoom();
    ASSERT_NE(nullptr, layer);
    auto* part = dynamic_cast<CardPart*>(Hero::getInstance()->getPart(PART_ID_CARD));
    ASSERT_NE(nullptr, part);
    Deck* thinDeck = Deck::create();
    // Added under its own id 4, next to the hero's usual deck 3, so a case picks its deck through
    // property 11 alone.
    thinDeck->setID(4);
    thinDeck->setName(eng::String::create("Thin"));
    // Fewer than half of what the level's deck holds.
    thinDeck->addCard(Card::create(1001, 3));
    Hero::getInstance()->setPropNum(33, 1);
    part->getDecks()->addObject(thinDeck);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One condition is broken at a time: the first case has a good deck without energy, the
        // second has energy with a thin deck.
        Hero::getInstance()->setNoSaveData(2, c.energy);
        Hero::getInstance()->setPropNum(11, c.thinDeck ? 4 : 3);
        // Opening the room and the case before have left notifications behind, which would spoil
        // the search for the deck chooser below.
        heard().clear();
        tapStart(layer);
        EXPECT_TRUE(nothingSent());
        EXPECT_EQ(c.toasts, toasts());
        const Names names = heardNames();
        // Only the thin deck opens the chooser, where another deck can be picked; it would not
        // help against missing energy.
        EXPECT_EQ(c.deckChooser, std::find(names.begin(), names.end(), "DECK_GET_DECKITEMS") != names.end());
        EXPECT_EQ(HPVPRoomLayer::kStartFace, toggle(layer)->getSelectedIndex());
        // Nothing was sent, so no answer will release the toggle; it has to stay usable after a
        // refusal.
        EXPECT_TRUE(toggle(layer)->isEnabled());
    }
    testsupport::ScreenPicture::save("1v1-refused");
}

TEST_F(GameOneVersusOneRoom, StartsWithTheDefaultDeckOrTheServersOwn) {
    struct Case {
        const char* what;
        int deckId;
        int copies;
        bool autoDeck;
    };
    // The hero's level row of the shipped table holds decks of 10 to 20 cards.
    const Case cases[] = {
        {"a valid deck of the player's own", 6, 20, false},
        {"the first deck, not yet full", 0, 12, true},
        {"the first deck, too thin", 0, 3, true},
    };
    Hero::getInstance()->setPropNum(33, 1);
    HPVPRoomLayer* layer = openRoom();
    ASSERT_NE(nullptr, layer);
    auto* part = dynamic_cast<CardPart*>(Hero::getInstance()->getPart(PART_ID_CARD));
    ASSERT_NE(nullptr, part);
    // The extra request that goes ahead of the start when the deck in use has id 0.
    const std::string autoDeck = MessageBuilder::message(5, 5).u16(4364).bytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deck* deck = Deck::create();
        deck->setID(c.deckId);
        deck->setName(eng::String::create("Pick"));
        deck->addCard(Card::create(1001, c.copies));
        // Every deck is put at the front, the one with id 6 too. Since that one brings no extra
        // request, the id 0 decides and not the place in the list.
        part->getDecks()->insertObject(deck, 0);
        Hero::getInstance()->setPropNum(11, c.deckId);
        tapStart(layer);
        // For id 0 even 3 cards start the match, while the same number is refused for the player's
        // own deck in the test above.
        const Names expected = c.autoDeck ? Names{autoDeck, roomStart(1)} : Names{roomStart(1)};
        EXPECT_EQ(expected, sent(expected.size()));
        // Ends the start just sent, so that the next case taps a toggle on its start face.
        headerUpdate(kRoomId, 0);
        // Two cases share the id 0; a deck left behind would make the lookup by id ambiguous.
        part->getDecks()->removeObject(deck);
    }
}

TEST_F(GameOneVersusOneRoom, ScoreRuleFollowsTheLocalHour) {
    struct Case {
        int hour;
        int minute;
        const char* text;
    };
    // The hours 11, 23 and 0 count double, 13 and 18 do not. The case 0:05 shows that the double
    // time goes on past midnight.
    const Case cases[] = {{11, 30, "#ScoreDoubleTime"}, {13, 0, "#ScoreTime"}, {0, 5, "#ScoreDoubleTime"},
                          {23, 59, "#ScoreDoubleTime"}, {18, 59, "#ScoreTime"}};
    auto at = [](int hour, int minute, int second) {
        // Keeps today's date and replaces only the time of day. The value -1 for tm_isdst lets the
        // conversion find out itself whether daylight saving applies; a wrong flag could move the
        // hour by one. The test clock takes microseconds, hence the factor.
        std::tm day = eng::Clock::localTime(static_cast<std::time_t>(eng::Clock::microseconds() / 1000000));
        day.tm_hour = hour;
        day.tm_min = minute;
        day.tm_sec = second;
        day.tm_isdst = -1;
        eng::Clock::setTestTime(static_cast<int64_t>(eng::Clock::makeTime(day)) * 1000000);
    };
    HPVPRoomLayer* layer = openRoom();
    ASSERT_NE(nullptr, layer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        at(c.hour, c.minute, 0);
        // Rebuilds the labels at once, so that the case need not wait for the periodic update.
        layer->ResetGameUI(nullptr);
        EXPECT_EQ(c.text, panelText(layer, HPVPRoomLayer::kScoreRuleLabelTag));
    }
    // The label follows the hour every ten seconds.
    at(10, 59, 55);
    layer->ResetGameUI(nullptr);
    EXPECT_EQ("#ScoreTime", panelText(layer, HPVPRoomLayer::kScoreRuleLabelTag));
    // From 10:59:55 this passes 11:00:00 and one ten-second update, so the label changes without a
    // rebuild.
    run(10.05f);
    EXPECT_EQ("#ScoreDoubleTime", panelText(layer, HPVPRoomLayer::kScoreRuleLabelTag));
    testsupport::ScreenPicture::save("1v1-double-score");
}

// Calls the zone mediator directly, without a screen, to fix the layout of the create and find
// requests.
TEST_F(GameOneVersusOneRoom, ZoneMediatorRoomRequests) {
    auto* zoneMediator = new HPVPZoneMediator();
    facade()->registerMediator(zoneMediator);
    CreateRoomVO* vo = CreateRoomVO::create();
    vo->setRoomName(eng::String::create("Mine"));
    vo->setRoomPassword(eng::String::create("pw"));
    vo->setCapacityFlag(1);
    vo->setType(1);
    vo->setTypeEx(0);
    zoneMediator->CreateRoomWithVO(vo);
    // The two bytes of the room id differ, so a swapped byte order would show in the comparison.
    zoneMediator->FindRoom(0x0102, "pw");
    // Capacity, type and extended type follow the two texts in this order. The capacity and type
    // are both 1, so only the final 0 stands out.
    EXPECT_EQ((Names{MessageBuilder::message(14, 3).text("Mine", 32).text("pw", 32).u8(1).u8(1).u8(0).bytes(),
                     MessageBuilder::message(14, 4).u16(0x0102).text("pw", 32).bytes()}),
              sent(2));
    // Quick start and search ask nothing in the player zone.
    zoneMediator->QuickStartWithVO(vo);
    // The same filled request object as above is used, so the silence comes from the calls and not
    // from missing data.
    zoneMediator->SearchWithVO(vo);
    EXPECT_TRUE(nothingSent());
}

}  // namespace
