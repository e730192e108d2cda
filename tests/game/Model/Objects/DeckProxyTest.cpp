/*
 * Exercises deck editing on HCardPartProxy, and the contest deck of EditCardsHelper, over a small
 * card database and a hero whose record is built by hand. A test acts on the proxy and then
 * compares two outputs: the notifications kept by the recorder and the request frames handed to
 * the connection. Reading either output also empties it, so a check covers what happened since the
 * previous one, and leftovers show up in the next. The expected frames are built here byte by
 * byte, which makes these tests the description of the request layouts as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Rooms/EditCardsHelper.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"
#include "game/Config/DataCentreFixture.h"
#include "game/Model/Objects/ThingFixture.h"
#include "net/ConnectedProxy.h"
#include "support/MessageBuilder.h"

namespace {

using Lines = std::vector<std::string>;
using testsupport::hex;
using testsupport::MessageBuilder;
using thingtest::ThingTest;

// Cards 1 to 3 share the name "Footman"; 4 is bound to job 2 (race 101), 5 to job 4 (race 103); 6 is a
// spell of job 2, 7 of job 3; 8 a creature of race 99; 9 a creature without a monster row. The hero is at
// level row 4 (deck capacity 8, half 4), job 2, default deck 5.
const char* const kDeckRows =
    "DELETE FROM Card; DELETE FROM monster; DELETE FROM Skill; DELETE FROM ActorLevelInfo; DELETE FROM StringRes;"
    "INSERT INTO Card (card_name, card_ID, card_type, card_monsterID, card_skillID) VALUES"
    " ('Footman','1','1','2001','0'), ('Footman','2','1','2001','0'), ('Footman','3','1','2001','0'),"
    " ('Knight','4','1','2101','0'), ('Priest','5','1','2103','0'), ('Volley','6','2','0','3001'),"
    " ('Fireball','7','2','0','3002'), ('Beast','8','1','2002','0'), ('Ghost','9','1','9999','0');"
    "INSERT INTO monster (monster_name, monster_ID, monster_phyle) VALUES ('Footman','2001','1'),"
    " ('Beast','2002','99'), ('Knight','2101','101'), ('Priest','2103','103');"
    "INSERT INTO Skill (skill_ID, skill_jobID) VALUES ('3001','2'), ('3002','3');"
    "INSERT INTO ActorLevelInfo (ActorLevelInfo_level, ActorLevelInfo_deckCapacity) VALUES ('4','8');"
    "INSERT INTO StringRes VALUES ('30467','full',''), ('30468','job',''), ('30470','all owned',''),"
    " ('30471','three',''), ('30472','fourth',''), ('90115','too few','');";

// The client requests in these tests share this start: the pair 5, 5 and then a 16-bit action
// code. The fields of the particular request are appended by the caller.
MessageBuilder action(uint16_t code) {
    return MessageBuilder::message(5, 5).u16(code);
}
// After the code come the deck id in one byte, the name in a 16-byte field and the number of
// entries in one byte, then three bytes per entry: a 16-bit card id and its copies. The number
// counts entries, not cards: {{4, 1}, {1, 3}} is four cards but sends 2.
MessageBuilder saveRequest(int deck, const std::string& name, const std::vector<std::pair<int, int>>& entries) {
    MessageBuilder m = action(4299).u8(static_cast<uint8_t>(deck)).text(name, 16).u8(static_cast<uint8_t>(entries.size()));
    for (const auto& [id, copies] : entries) m.u16(static_cast<uint16_t>(id)).u8(static_cast<uint8_t>(copies));
    return m;
}
std::string defaultRequest(int deck) {
    return action(4301).u8(static_cast<uint8_t>(deck)).bytes();
}

// Borrows the static helpers of ThingTest but derives from the connected fixture, because the
// tests need the frames that were sent. The hero and the thing table are process-wide, so both
// SetUp and TearDown put them back to an empty state.
class GameDeckProxyTest : public testsupport::ConnectedProxyFixture {
protected:
    void SetUp() override {
        ConnectedProxyFixture::SetUp();
        centre_ = std::make_unique<gameconfig::DataCentre>(kDeckRows);
        containers_ = std::make_unique<CContainerMgr>();
        ThingTable::getInstance()->clear();
        resetHero();
        // The keys are byte offsets in the hero record: 29 holds the level, 33 the job and 149 the
        // default deck id.
        ThingTest::heroArrives(1, ThingTest::heroRecord({{29, 4}, {33, 2}, {149, 5}}));
        cards_ = new HCardPartProxy();
        mvc::Facade::getInstance()->registerProxy(cards_);
        recorder_ = new thingtest::NoteRecorder(
            {"SELECT_DECK_ADD_NEW_CARD", "SELECT_DECK_CARD_CHANGE", "SELECT_DECK_DELETE_CARD", "SELECT_DECK_CHANGE",
             "DECK_CREATE_UPDATE_ID", "DECK_REAL_UPDATE", "DECK_DEL_DECK_BY_ID", "AutoCard_E", "FLOAT_MESSAGE",
             "JINGJISAI__DECK_ADD_NEW_CARD", "JINGJISAI_DECK_CARD_CHANGE", "JINGJISAI_DECK_DELETE_CARD"},
            [this](mvc::Notification* note) {
                // The recorder appends its "<name>|<type>" line before it runs this probe, so the
                // last line belongs to the note at hand. The probe adds the body as text while the
                // body still exists.
                std::string& line = recorder_->notes.back();
                if (note->getName() == "FLOAT_MESSAGE") {
                    line += ":" + static_cast<eng::String*>(note->getBody())->str();
                } else if (note->getName() == "DECK_DEL_DECK_BY_ID") {
                    // This body is a plain int, not an eng::Ref, so it has to be picked out by
                    // name before the casts below; a dynamic_cast through it would read a type
                    // from memory that holds none.
                    line += ":" + std::to_string(*static_cast<int*>(note->getBody()));
                } else if (auto* card = dynamic_cast<Card*>(static_cast<eng::Ref*>(note->getBody()))) {
                    // A card with id 1 and two copies adds ":1x2". A null body fails both casts
                    // and leaves the line bare, as in "SELECT_DECK_CHANGE|".
                    line += ":" + std::to_string(card->getID()) + "x" + std::to_string(card->getNum());
                } else if (auto* deck = dynamic_cast<Deck*>(static_cast<eng::Ref*>(note->getBody()))) {
                    line += ":deck " + std::to_string(deck->getID());
                }
            });
        mvc::Facade::getInstance()->registerMediator(recorder_);
        // Five copies of each Footman exceed what a deck may hold, so the copy rules stop them
        // before ownership does; card 4 with its single copy shows the opposite. Card 4 is also
        // the one with flag 1, which the addition test looks for in the deck.
        for (const auto& [id, count] : std::vector<std::pair<int, int>>{
                 {1, 5}, {2, 5}, {3, 5}, {4, 1}, {5, 1}, {6, 2}, {7, 1}, {8, 1}, {9, 1}})
            cards_->addCardID(id, count, id == 4 ? 1 : 0);
        // Both decks exist before a test starts, and the final take() drops the notes their
        // creation caused. Deck 5 is the hero's default, deck 6 is not.
        deck(5, "Main", {});
        deck(6, "Spare", {});
        take();
    }
    // Runs backwards through SetUp: the hero and the things are cleared while the container
    // manager and the data centre still exist, and the base fixture goes last.
    void TearDown() override {
        ThingTable::getInstance()->clear();
        resetHero();
        containers_.reset();
        centre_.reset();
        ConnectedProxyFixture::TearDown();
    }
    // The hero is a singleton, so its board item, statuses, UID and record would otherwise carry
    // over into the next test.
    static void resetHero() {
        Hero* hero = Hero::getInstance();
        hero->setMapItem(nullptr);
        hero->setStatusArray(nullptr);
        hero->setUID(0xFFFFFFFFu);
        std::unique_ptr<ByteArray> zero = ThingTest::body(ThingTest::heroRecord({}));
        hero->setPrivateContext(zero.get());
    }
    // Feeds a deck in through UpdateDeckID, the way a server list arrives. An unknown id creates
    // the deck, while a known one has its cards replaced and keeps its name.
    void deck(int id, const std::string& name, const std::vector<std::pair<int, int>>& entries) {
        eng::Array* list = eng::Array::create();
        for (const auto& [card, copies] : entries) list->addObject(Card::create(card, copies));
        cards_->UpdateDeckID(id, name, 0, list);
    }
    // Swapping with an empty list hands the lines over and clears the recorder in one step.
    Lines take() {
        Lines lines;
        lines.swap(recorder_->notes);
        return lines;
    }
    std::vector<std::string> hexes(std::size_t count) {
        std::vector<std::string> out;
        for (const std::string& frame : sent(count)) out.push_back(hex(frame));
        return out;
    }

    std::unique_ptr<gameconfig::DataCentre> centre_;
    std::unique_ptr<CContainerMgr> containers_;
    // Both pointers are registered with the facade and are not deleted by this fixture.
    HCardPartProxy* cards_ = nullptr;
    thingtest::NoteRecorder* recorder_ = nullptr;
};

TEST_F(GameDeckProxyTest, TheAdditionRuleRefusesWithItsTextsAndSavesEveryAddition) {
    // Without a selected deck the call returns 0 and posts nothing, not even a message for the
    // player.
    EXPECT_EQ(cards_->insertCardToSelectDeck(1, -1, 8), 0);  // no deck selected
    EXPECT_EQ(take(), Lines{});
    cards_->SetSelectDeck(cards_->getDeck(6));
    take();
    struct Case {
        int card, index, limit;
        int result;
        Lines notes;
    };
    // The rows build on one another in the same deck, so their order matters. The accepted ones
    // bring the total to 1, 2, 3, then 4 with card 4, 5 with card 8 and 6 with card 9. Card 2 is
    // refused although the deck holds none of it, because the three copies of card 1 already use
    // up the shared name.
    const Case cases[] = {
        {1, -1, 8, 1, {"SELECT_DECK_ADD_NEW_CARD|-1:1x1"}},
        {1, -1, 8, 1, {"SELECT_DECK_CARD_CHANGE|ADD:(0,-1):1x2"}},
        {1, 4, 8, 1, {"SELECT_DECK_CARD_CHANGE|ADD:(0,4):1x3"}},
        {1, -1, 8, 0, {"FLOAT_MESSAGE|:three"}},      // a 4th copy
        {2, -1, 8, 0, {"FLOAT_MESSAGE|:fourth"}},     // a 4th card of the name, new entry
        {7, -1, 8, 0, {"FLOAT_MESSAGE|:job"}},        // a spell of job 3
        {5, -1, 8, 0, {"FLOAT_MESSAGE|:job"}},        // race 103: job 4 only
        {4, 0, 8, 1, {"SELECT_DECK_ADD_NEW_CARD|0:4x1"}},  // race 101: job 2, inserted first
        {4, -1, 8, 0, {"FLOAT_MESSAGE|:all owned"}},  // its one owned copy is in the deck
        {8, 99, 8, 1, {"SELECT_DECK_ADD_NEW_CARD|99:8x1"}},  // race 99: any job; index beyond appends
        {9, -1, 8, 1, {"SELECT_DECK_ADD_NEW_CARD|-1:9x1"}},  // no monster row: passes
        {6, -1, 8, 0, {"FLOAT_MESSAGE|:full"}},       // 6 cards, limit 6 below
        {42, -1, 8, 0, {}},                           // not owned
    };
    int saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Card 6 meets every other rule, so the limit is lowered to the six cards already in the
        // deck to reach the capacity refusal.
        const int limit = c.card == 6 ? 6 : c.limit;
        EXPECT_EQ(cards_->insertCardToSelectDeck(c.card, c.index, limit), c.result);
        EXPECT_EQ(take(), c.notes);
        // The result is 1 for an accepted card and 0 for a refusal, so the sum counts the saves to
        // expect.
        saves += c.result;
    }
    Deck* spare = cards_->getDeck(6);
    // Six cards in four entries: 4x1, 1x3, 8x1 and 9x1. Card 4 stands first because it was
    // inserted at index 0.
    EXPECT_EQ(spare->getCardTotal(), 6);
    ASSERT_EQ(spare->getCardClassNum(), 4);
    EXPECT_EQ(spare->getCardByIndex(0)->getID(), 4);
    EXPECT_EQ(spare->getCardByIndex(0)->getFlag(), 1);  // copied from the owned card
    EXPECT_EQ(spare->getCardByIndex(3)->getID(), 9);
    // Every addition saved the whole deck; from half the capacity (4 of 8 cards) on, each save also
    // asked the server to make the valid, non-default deck the default.
    EXPECT_EQ(saves, 6);
    const std::vector<std::pair<int, int>> four = {{4, 1}, {1, 3}};
    // Nine frames are six saves and three default requests. The first three saves hold 1 to 3
    // cards, below the half of 4, and go out alone. The request repeats after later saves because
    // nothing answers it here and deck 5 stays the default.
    EXPECT_EQ(hexes(9), (std::vector<std::string>{
                            hex(saveRequest(6, "Spare", {{1, 1}}).bytes()),
                            hex(saveRequest(6, "Spare", {{1, 2}}).bytes()),
                            hex(saveRequest(6, "Spare", {{1, 3}}).bytes()),
                            hex(saveRequest(6, "Spare", four).bytes()),
                            hex(defaultRequest(6)),
                            hex(saveRequest(6, "Spare", {{4, 1}, {1, 3}, {8, 1}}).bytes()),
                            hex(defaultRequest(6)),
                            hex(saveRequest(6, "Spare", {{4, 1}, {1, 3}, {8, 1}, {9, 1}}).bytes()),
                            hex(defaultRequest(6)),
                        }));
}

TEST_F(GameDeckProxyTest, RemovingACopySavesAndTheLastCopyTakesTheEntryOut) {
    deck(6, "Spare", {{1, 2}, {8, 1}});
    cards_->SetSelectDeck(cards_->getDeck(6));
    take();
    cards_->delCardFromSelectDeck(1);
    // The double colon comes from a type of "DEL:" followed by the recorder's own separator. The
    // card in the body already shows the copies that remain, here 1 of 2.
    EXPECT_EQ(take(), (Lines{"SELECT_DECK_CARD_CHANGE|DEL::1x1"}));
    cards_->delCardFromSelectDeck(8);
    // Taking the last copy posts a different note, whose card is still readable with a count of 0.
    // Neither save is followed by a default request, since 2 and 1 cards are below half the
    // capacity.
    EXPECT_EQ(take(), (Lines{"SELECT_DECK_DELETE_CARD|:8x0"}));
    EXPECT_EQ(hexes(2), (std::vector<std::string>{hex(saveRequest(6, "Spare", {{1, 1}, {8, 1}}).bytes()),
                                                  hex(saveRequest(6, "Spare", {{1, 1}}).bytes())}));
    cards_->delCardFromSelectDeck(3);  // not in the deck: nothing, not even a save
    EXPECT_EQ(take(), Lines{});
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameDeckProxyTest, SelectingMakesADeckTheDefaultOnlyWhenItIsFitForTheHero) {
    deck(6, "Spare", {{6, 2}, {1, 3}});        // job 2, 5 cards: fit
    deck(7, "Plain", {{1, 3}, {2, 2}});        // no job, 5 cards
    deck(8, "Small", {{6, 1}});                // job 2, below half
    deck(9, "Other", {{7, 1}, {1, 3}});        // job 3: not the hero's
    take();
    struct Case {
        int deck;
        bool asksDefault;
    };
    // Deck 9 has the required 4 cards and fails on its job alone, deck 8 fails on its size, and
    // deck 5 is fit for nothing new because it is the default already. A frame wrongly sent for
    // one of these would upset a later frame check.
    for (const Case& c : {Case{7, true}, Case{8, false}, Case{9, false}, Case{6, true}, Case{5, false}}) {
        SCOPED_TRACE(c.deck);
        cards_->SetSelectDeck(cards_->getDeck(c.deck));
        EXPECT_EQ(cards_->getSelectDeck(), cards_->getDeck(c.deck));
        EXPECT_EQ(take(), (Lines{"SELECT_DECK_CHANGE|"}));
        if (c.asksDefault) {
            EXPECT_EQ(hexes(1), (std::vector<std::string>{hex(defaultRequest(c.deck))}));
        }
    }
    EXPECT_TRUE(nothingSent());
    // The same deck again: nothing, until the selection is reset.
    cards_->SetSelectDeck(cards_->getDeck(5));
    EXPECT_EQ(take(), Lines{});
    // Resetting forgets the remembered deck, so choosing deck 5 again counts as a change.
    // Selecting null afterwards posts nothing.
    cards_->resetSelectDeck();
    cards_->SetSelectDeck(cards_->getDeck(5));
    EXPECT_EQ(take(), (Lines{"SELECT_DECK_CHANGE|"}));
    cards_->SetSelectDeck(nullptr);
    EXPECT_EQ(take(), Lines{});
    // View counts follow the selected deck.
    cards_->SetSelectDeck(cards_->getDeck(6));
    // The view count is the owned copies less those in the selected deck: 2 - 2 = 0 for card 6, 5
    // - 3 = 2 for card 1 and 5 - 0 = 5 for card 2.
    EXPECT_EQ(cards_->getCard(6)->getViewNum(), 0);
    EXPECT_EQ(cards_->getCard(1)->getViewNum(), 2);
    EXPECT_EQ(cards_->getCard(2)->getViewNum(), 5);
    // This query looks at ownership, free copies and job, not at the limit per name: card 2 passes
    // here although the deck already has three Footmen, and insertCardToSelectDeck refuses a
    // fourth.
    EXPECT_TRUE(cards_->isCardInsertCardToSelectDeck(2));
    EXPECT_FALSE(cards_->isCardInsertCardToSelectDeck(6));  // none free
    EXPECT_FALSE(cards_->isCardInsertCardToSelectDeck(7));  // another job
    EXPECT_FALSE(cards_->isCardInsertCardToSelectDeck(42));
    EXPECT_TRUE(cards_->isCardInsertCardToSelectDeck(9));
}

TEST_F(GameDeckProxyTest, TheServersDeckListTellsTheScreensOfTheDefaultAndTheSelectedDeck) {
    cards_->SetSelectDeck(cards_->getDeck(6));
    take();
    // The deck exists, so the new name is dropped, and the entry for card 42 is left out because
    // the hero does not own it. One entry with two copies remains, which lowers the view count of
    // card 1 from 5 to 3.
    deck(6, "ignored", {{1, 2}, {42, 1}});  // the selected deck; card 42 is not owned
    EXPECT_EQ(take(), (Lines{"SELECT_DECK_CHANGE|"}));
    EXPECT_EQ(cards_->getDeck(6)->getCardClassNum(), 1);
    EXPECT_EQ(cards_->getDeck(6)->getName()->str(), "Spare");
    EXPECT_EQ(cards_->getCard(1)->getViewNum(), 3);
    deck(5, "Main", {{2, 1}});  // the default deck
    EXPECT_EQ(take(), (Lines{"DECK_REAL_UPDATE|"}));
    // The note that follows depends on the deck's role: a new id announces the creation, the
    // selected deck a selection change and the default deck a real update. Cards that arrive this
    // way do not mark the deck as changed.
    deck(9, "New", {});
    EXPECT_EQ(take(), (Lines{"DECK_CREATE_UPDATE_ID|:deck 9"}));
    deck(9, "New", {{1, 1}});  // neither: silent
    EXPECT_EQ(take(), Lines{});
    EXPECT_FALSE(cards_->getDeck(9)->getChange());
}

TEST_F(GameDeckProxyTest, SavingRenamingAndTheSmallRequests) {
    deck(6, "Spare", {{6, 2}, {1, 3}});
    cards_->saveDeck(cards_->getDeck(5));  // the default deck: saved only
    cards_->saveDeck(cards_->getDeck(6));  // half the capacity: saved, then made the default
    EXPECT_EQ(hexes(3), (std::vector<std::string>{hex(saveRequest(5, "Main", {}).bytes()),
                                                  hex(saveRequest(6, "Spare", {{6, 2}, {1, 3}}).bytes()),
                                                  hex(defaultRequest(6))}));
    // Three requests that must send nothing: the deck that is the default already, no deck at all,
    // and a deck of 9 cards against a capacity of 8.
    cards_->setDefaultDeck(cards_->getDeck(5));  // already the default
    cards_->setDefaultDeck(nullptr);
    deck(7, "Huge", {{1, 3}, {2, 3}, {3, 3}});   // 9 cards: above the capacity, invalid
    cards_->setDefaultDeck(cards_->getDeck(7));
    EXPECT_TRUE(nothingSent());

    cards_->SetSelectDeck(cards_->getDeck(5));
    cards_->changeSelectDeckName("Main");  // unchanged: nothing
    // Cut within 16 bytes on a whole character: five katakana of three bytes each.
    const std::string katakana = "\xE3\x83\x87\xE3\x83\x83\xE3\x82\xAD\xE3\x81\xAE\xE5\x90\x8D\xE5\x89\x8D";
    // The name has 18 bytes. Five characters take 15 and a sixth would end at byte 18, past the
    // 16-byte field, so 15 bytes are sent. The deck itself keeps the whole name, as the check
    // below shows.
    cards_->changeSelectDeckName(katakana);
    cards_->NewDeck("Fresh");
    // 513 is 0x0201, so an id cut to one byte, or written with its bytes swapped, would show in
    // the frame.
    cards_->CancelNew(513);
    cards_->autoEditCard();
    // The notes have piled up since SetUp: creating deck 7, selecting deck 5 and the automatic
    // edit. Renaming, NewDeck and CancelNew add no note of their own.
    EXPECT_EQ(take(), (Lines{"DECK_CREATE_UPDATE_ID|:deck 7", "SELECT_DECK_CHANGE|", "AutoCard_E|"}));
    EXPECT_EQ(hexes(4), (std::vector<std::string>{hex(saveRequest(5, katakana.substr(0, 15), {}).bytes()),
                                                  hex(action(4329).text("Fresh", 16).bytes()),
                                                  hex(action(4358).u16(513).bytes()), hex(action(4364).bytes())}));
    EXPECT_EQ(cards_->getDeck(5)->getName()->str(), katakana);
    // A name of 16 bytes fills the field whole, saved and new alike.
    const std::string sixteen = "Sixteen-bytes-ok";
    cards_->changeSelectDeckName(sixteen);
    cards_->NewDeck(sixteen);
    EXPECT_EQ(hexes(2), (std::vector<std::string>{hex(saveRequest(5, sixteen, {}).bytes()),
                                                  hex(action(4329).raw(sixteen).bytes())}));
}

TEST_F(GameDeckProxyTest, DeletingADeckSavesItEmptyAndNeverMakesItTheDefault) {
    cards_->SetSelectDeck(cards_->getDeck(6));
    deck(6, "Spare", {{6, 2}, {1, 3}});
    take();
    cards_->delDeck(42);  // not a deck
    cards_->delDeck(6);
    EXPECT_EQ(cards_->getSelectDeck(), nullptr);
    EXPECT_EQ(cards_->getDeck(6), nullptr);
    EXPECT_EQ(take(), (Lines{"DECK_DEL_DECK_BY_ID|:6"}));
    // A deletion reaches the server as a save without entries. The deck held five cards and would
    // have qualified as default, but what is saved is empty, so no default request follows.
    EXPECT_EQ(hexes(1), (std::vector<std::string>{hex(saveRequest(6, "Spare", {}).bytes())}));
    cards_->delDeck(5);  // the only deck left
    EXPECT_NE(cards_->getDeck(5), nullptr);
    EXPECT_EQ(take(), Lines{});
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameDeckProxyTest, TheContestDeckFollowsTheRulesOverItsOwnPoolWithoutSaving) {
    EditCardsHelper* helper = EditCardsHelper::create();
    EXPECT_EQ(helper->getMinCardNum(), 15);
    EXPECT_EQ(helper->getMaxCardNum(), 30);
    helper->initDeck(3, "Arena");
    EXPECT_EQ(helper->getDeck()->getName()->str(), "Arena");
    // Card 1 is in the pool twice, with 2 copies and with 1. getCardNum adds them up to 3, while
    // the addition below compares with the first entry and refuses a third copy.
    for (const auto& [id, count] : std::vector<std::pair<int, int>>{{1, 2}, {5, 1}, {7, 1}, {6, 1}, {1, 1}})
        helper->getCards()->addObject(Card::create(id, count));
    EXPECT_EQ(helper->getCardNum(1), 3);
    struct Case {
        int card, index;
        int result;
        Lines notes;
    };
    const Case cases[] = {
        {1, -1, 1, {"JINGJISAI__DECK_ADD_NEW_CARD|-1:1x1"}},
        {1, 5, 1, {"JINGJISAI_DECK_CARD_CHANGE|ADD:(0,5):1x2"}},
        {1, -1, 0, {"FLOAT_MESSAGE|:all owned"}},  // the first pool entry holds 2
        {5, 0, 1, {"JINGJISAI__DECK_ADD_NEW_CARD|0:5x1"}},  // creatures are not checked for the job
        {7, -1, 0, {"FLOAT_MESSAGE|:job"}},
        {6, -1, 1, {"JINGJISAI__DECK_ADD_NEW_CARD|-1:6x1"}},
        {42, -1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(helper->addCardToDeck(c.card, c.index, 30), c.result);
        EXPECT_EQ(take(), c.notes);
    }
    // The deck holds two of card 1 and one each of 5 and 6, which meets the limit of 4. The pool
    // has no free copy of card 6 either, so the text shows that the capacity is checked before
    // ownership.
    EXPECT_EQ(helper->addCardToDeck(6, -1, 4), 0);
    EXPECT_EQ(take(), (Lines{"FLOAT_MESSAGE|:full"}));
    helper->delCardFromDeck(1);
    helper->delCardFromDeck(5);
    // Card 9 is not in the deck, so this call adds no note to the two expected below.
    helper->delCardFromDeck(9);
    EXPECT_EQ(take(), (Lines{"JINGJISAI_DECK_CARD_CHANGE|DEL::1x1", "JINGJISAI_DECK_DELETE_CARD|:5x0"}));
    EXPECT_TRUE(nothingSent());

    struct Size {
        int total;
        bool available;
        Lines notes;
    };
    // Both bounds are inclusive: 15 and 30 pass, 14 and 31 do not. checkDeckAvailable answers
    // silently and getDeckIsAvailable also tells the player why. isSave looks at the minimum
    // alone, so it holds for 31 as well.
    for (const Size& size : {Size{14, false, {"FLOAT_MESSAGE|:too few"}}, Size{15, true, {}}, Size{30, true, {}},
                             Size{31, false, {"FLOAT_MESSAGE|:full"}}}) {
        SCOPED_TRACE(size.total);
        helper->initDeck(3, "Arena");
        // Adding straight to the deck skips the rules of addCardToDeck, so a single entry can
        // carry the whole total.
        helper->getDeck()->addCard(Card::create(1, size.total));
        EXPECT_EQ(helper->checkDeckAvailable(), size.available);
        EXPECT_EQ(take(), Lines{});
        EXPECT_EQ(helper->getDeckIsAvailable(), size.available);
        EXPECT_EQ(take(), size.notes);
        EXPECT_EQ(helper->isSave(), size.total >= 15);
    }
}

}  // namespace
