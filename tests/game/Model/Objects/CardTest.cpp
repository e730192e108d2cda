/*
 * Tests the hero's decks, owned cards and card album against small tables written for them. Both
 * fixtures let a hero arrive on top of ThingTest, because the objects under test read the hero's
 * properties or are parts of the hero. The deck tests edit Deck objects directly or through
 * HCardPartProxy, which applies server data to the hero's CardPart. The album tests feed encoded
 * messages to CardManualPart and then read ownership, completion and awards, which build on each
 * other in that order.
 */
#include <memory>

#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardManualPart.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/CCFinishObject.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Config/Album/CardIndexInfo.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"
#include "game/Model/Objects/ThingFixture.h"

namespace {

using testsupport::MessageBuilder;
using thingtest::ThingTest;

// Cards 1..7 have qualities 0..6; cards 11 and 12 are spells whose skills need jobs 2 and 3.
const char* const kCardRows =
    "DELETE FROM Card; DELETE FROM Skill; DELETE FROM ActorLevelInfo;"
    "INSERT INTO Card (card_name, card_ID, card_quality, card_monsterID, card_skillID) VALUES"
    " ('Q0','1','0','2001','0'), ('Q1','2','1','2001','0'), ('Q2','3','2','2001','0'), ('Q3','4','3','2001','0'),"
    " ('Q4','5','4','2001','0'), ('Q5','6','5','2001','0'), ('Q6','7','6','2001','0'),"
    " ('Free spell','10','0','0','3000'), ('Ranger spell','11','0','0','3001'), ('Master spell','12','0','0','3002');"
    "INSERT INTO Skill (skill_ID, skill_jobID) VALUES ('3000','0'), ('3001','2'), ('3002','3');"
    "INSERT INTO ActorLevelInfo (ActorLevelInfo_level, ActorLevelInfo_deckCapacity) VALUES ('4','40');";

Card* card(int id, int count) {
    return Card::create(id, count);
}

// The hero's level picks the ActorLevelInfo row with capacity 40, its job is compared with a
// deck's job, and its default deck id decides isDefault(). The tests below rely on all three.
class GameDeckTest : public ThingTest {
protected:
    std::string extraSql() const override { return kCardRows; }
    void SetUp() override {
        // The base set-up has to run before the hero arrives, as the hero is built on what it
        // prepares.
        ThingTest::SetUp();
        heroArrives(1, heroRecord({{29, 4}, {33, 2}, {149, 5}}));  // level row 4, ranger, default deck 5
    }
};

TEST_F(GameDeckTest, PowerIsTheSumOfQualityPowerTimesCopies) {
    Deck* deck = Deck::create();
    deck->addCard(card(3, 4));
    deck->addCard(card(7, 1));
    // Card 3 has quality 2, worth 150 a copy, and card 7 has quality 6, worth 300, so the deck
    // comes to 900.
    EXPECT_EQ(deck->getPower(), 4 * 150 + 300);
    Deck* every = Deck::create();
    for (int id = 1; id <= 7; ++id) every->addCard(card(id, 1));
    every->addCard(card(999, 5));  // no row: no power
    EXPECT_EQ(every->getPower(), 100 + 120 + 150 + 180 + 210 + 250 + 300);
    // Card 999 has no row, so its five copies are missing from the monster count as well as from
    // the power.
    EXPECT_EQ(every->getMonsterNum(), 7);
    every->addCard(card(10, 2));
    // One entry with two copies counts as 2: copies are counted, not entries.
    EXPECT_EQ(every->getSkillNum(), 2);
    EXPECT_EQ(every->getCardNumByName("Q3"), 1);
}

// With capacity 40 a deck is in range from 20 to 40 cards, both ends included. Note that
// isEnoughCardNum() answers true when the total is outside that range.
TEST_F(GameDeckTest, CardCountRulesFollowTheLevelsDeckCapacity) {
    struct Case {
        int total;
        bool lowMin;
        bool outOfRange;
        bool max;
        int invalidType;
    };
    // At 40 the deck is full yet valid; at 41 isMaxNum() is false again, since it holds for the
    // exact capacity and not beyond. Invalid type -1 means nothing is wrong and 1 means a bad card
    // count.
    const Case cases[] = {{0, true, true, false, 1},    {19, true, true, false, 1},  {20, false, false, false, -1},
                          {39, false, false, false, -1}, {40, false, false, true, -1}, {41, false, true, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        Deck* deck = Deck::create();
        // For total 0 no entry is added at all, so that case tests a truly empty deck.
        if (c.total > 0) deck->addCard(card(1, c.total));
        EXPECT_EQ(deck->getTotal(), c.total);
        EXPECT_EQ(deck->lowMin(), c.lowMin);
        EXPECT_EQ(deck->isEnoughCardNum(), c.outOfRange);
        EXPECT_EQ(deck->isMaxNum(), c.max);
        EXPECT_EQ(deck->getInvalidType(), c.invalidType);
        EXPECT_EQ(deck->getInvalid(), c.outOfRange ? 1 : 0);
    }
    // Without a level row nothing is out of range.
    auto unknownLevel = body(heroRecord({{29, 77}}));
    // Level 77 has no ActorLevelInfo row. The single card added below would be too few under level
    // 4, which shows that the check is skipped and not merely passed.
    Hero::getInstance()->setPrivateContext(unknownLevel.get());
    Deck* deck = Deck::create();
    deck->addCard(card(1, 1));
    EXPECT_FALSE(deck->lowMin());
    EXPECT_FALSE(deck->isEnoughCardNum());
    EXPECT_FALSE(deck->isMaxNum());
}

TEST_F(GameDeckTest, TheDecksJobComesFromItsFirstJobBoundSkill) {
    struct Case {
        std::vector<int> cards;
        int occ;
        bool wrong;
    };
    // Card 10's skill has job 0 and is passed over. With cards 1, 11, 12 the first bound skill
    // gives job 2, which is the hero's, so the later job 3 does not matter. With 12 before 11 the
    // job is 3 and the deck is wrong. An empty deck has job 0 and suits the hero.
    const Case cases[] = {{{1, 10}, 0, false}, {{1, 11, 12}, 2, false}, {{12, 11}, 3, true}, {{}, 0, false}};
    for (const Case& c : cases) {
        Deck* deck = Deck::create();
        // Twenty copies each make the wrong deck 40 cards, which is within range, so its invalid
        // type 0 below comes from the job and not from the count.
        for (int id : c.cards) deck->addCard(card(id, 20));
        EXPECT_EQ(deck->getOcc(), c.occ);
        EXPECT_EQ(deck->isWrongOcc(), c.wrong);
        if (c.wrong) {
            EXPECT_EQ(deck->getInvalidType(), 0);
            EXPECT_EQ(deck->getInvalid(), 1);
        }
    }
    // A hero without a job yet takes any deck.
    auto noJob = body(heroRecord({{29, 4}, {33, 0}}));
    Hero::getInstance()->setPrivateContext(noJob.get());
    Deck* deck = Deck::create();
    deck->addCard(card(12, 20));
    EXPECT_FALSE(deck->isWrongOcc());
}

TEST_F(GameDeckTest, EditsMarkTheDeckAndCloneMakesARealCopy) {
    Deck* deck = Deck::create();
    EXPECT_FALSE(deck->getChange());
    EXPECT_TRUE(deck->canSave());
    deck->addCard(card(1, 2));
    deck->addCard(card(2, 1));
    // Index -1 appends, an index equal to the number of entries appends too, and 0 puts the card
    // in front. The list goes from 1,2 to 1,2,3, then 1,2,3,4, then 5,1,2,3,4.
    deck->insertCard(card(3, 1), -1);
    deck->insertCard(card(4, 1), 3);
    deck->insertCard(card(5, 1), 0);
    std::vector<int> order;
    for (int i = 0; i < deck->getCardClassNum(); ++i) order.push_back(deck->getCardByIndex(i)->getID());
    EXPECT_EQ(order, (std::vector<int>{5, 1, 2, 3, 4}));
    EXPECT_EQ(deck->getCardByIndex(5), nullptr);
    EXPECT_EQ(deck->getCardByIndex(-1), nullptr);
    // The second argument returns the position of the entry. A miss overwrites it with -1, so an
    // old index is not left standing.
    int index = 0;
    EXPECT_EQ(deck->getCardByID(2, &index)->getNum(), 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(deck->getCardByID(99, &index), nullptr);
    EXPECT_EQ(index, -1);

    deck->setChange(false);
    // Swapping changes the order to 4,1,2,3,5 but does not mark the deck as changed.
    deck->swapCardAtIndex(0, 4);
    EXPECT_FALSE(deck->getChange());
    EXPECT_EQ(deck->getCardByIndex(0)->getID(), 4);
    // Deleting an id the deck does not hold removes nothing and still sets the change mark.
    deck->delCardNumByID(99);
    EXPECT_TRUE(deck->getChange());
    EXPECT_EQ(deck->getCardClassNum(), 5);
    // addCardNum() merges by id: card 1 goes from 2 to 3 copies and no new entry appears.
    deck->addCardNum(card(1, 1));
    EXPECT_EQ(deck->getCardByID(1)->getNum(), 3);
    // Card 2 had one copy, so taking it away removes the whole entry.
    deck->delCardNumByID(2);
    EXPECT_EQ(deck->getCardByID(2), nullptr);
    EXPECT_EQ(deck->getCardTotal(), 3 + 1 + 1 + 1);

    deck->setID(5);
    deck->setName(eng::String::create("Main"));
    // The deck counts as the default because its id equals the hero's property 149, which the
    // fixture set to 5.
    EXPECT_TRUE(deck->isDefault());
    Deck* copy = deck->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getID(), 5);
    EXPECT_EQ(copy->getName()->str(), "Main");
    EXPECT_EQ(copy->getCardTotal(), deck->getCardTotal());
    // Both the array and the cards inside must be new objects. Sharing either would let the edits
    // of the copy below reach the original.
    EXPECT_NE(copy->getCardArray(), deck->getCardArray());
    EXPECT_NE(copy->getCardByIndex(0), deck->getCardByIndex(0));
    copy->getCardByID(1)->setNum(9);
    copy->clearCards();
    EXPECT_EQ(deck->getCardByID(1)->getNum(), 3);
    EXPECT_EQ(deck->getCardClassNum(), 4);
    // clone() hands its caller a reference that must be given back, unlike the objects from
    // create(), which the tests do not release.
    copy->release();

    deck->clearCards();
    // The new, untouched deck at the start was also empty and could be saved; this one, edited and
    // then emptied, cannot.
    EXPECT_FALSE(deck->canSave());
    Card* original = Card::create(8, 2);
    // The flag survives cloning and is what isNew() reports.
    original->setFlag(1);
    Card* cardCopy = original->clone();
    EXPECT_TRUE(cardCopy->isNew());
    EXPECT_EQ(cardCopy->getViewNum(), 2);
    cardCopy->release();
}

TEST_F(GameDeckTest, TheProxyAppliesTheServersCardsAndDecks) {
    auto* proxy = new HCardPartProxy();
    mvc::Facade::getInstance()->registerProxy(proxy);
    std::vector<int> created;
    record({"DECK_CREATE_UPDATE_ID", "DECK_REAL_UPDATE"}, [&](mvc::Notification* note) {
        // Notes without a body are skipped, so the list holds just the decks that were handed
        // over.
        if (note->getBody()) created.push_back(static_cast<Deck*>(note->getBody())->getID());
    });
    CardPart* part = static_cast<CardPart*>(Hero::getInstance()->getPart(16));
    proxy->addCardID(1, 3, 1);
    proxy->addCardID(2, 2, 0);
    proxy->addCardID(3, 0, 0);  // not owned, nothing to add
    EXPECT_EQ(part->getCards()->count(), 2u);
    // The count replaces the old one: card 2 ends with 4 copies, not 2 + 4. The last argument sets
    // the new mark.
    proxy->addCardID(2, 4, 1);
    EXPECT_EQ(part->getCardNum(2), 4);
    EXPECT_TRUE(part->getCard(2)->isNew());

    eng::Array* cards = eng::Array::create();
    cards->addObject(card(1, 2));
    cards->addObject(card(3, 1));  // not owned: dropped
    cards->addObject(card(2, 1));
    // The same list fills two decks, and card 3 is dropped because the hero does not own it. Each
    // deck is left with two entries.
    proxy->UpdateDeckID(5, "Main", 0, cards);
    proxy->UpdateDeckID(6, "Spare", 0, cards);
    Deck* main = part->getDeck(5);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getName()->str(), "Main");
    EXPECT_EQ(main->getCardClassNum(), 2);
    // This equals the flag with which card 1 was added to the owned cards.
    EXPECT_EQ(main->getCardByID(1)->getFlag(), 1);
    EXPECT_FALSE(main->getChange());
    EXPECT_EQ(created, (std::vector<int>{5, 6}));

    // Applying a known deck empties it first and creates nothing.
    proxy->setSelectDeck(main);
    // The name passed for a known deck is not used for creating one; the deck object stays the
    // same, so the selected pointer remains valid.
    eng::Array* fewer = eng::Array::create();
    fewer->addObject(card(1, 1));
    proxy->UpdateDeckID(5, "ignored", 0, fewer);
    EXPECT_EQ(part->getDecks()->count(), 2u);
    EXPECT_EQ(main->getCardTotal(), 1);
    EXPECT_EQ(proxy->getSelectDeck(), main);
    // The view number is the owned count less the copies in the selected deck: 3 - 1 for card 1
    // and 4 - 0 for card 2. Deck 6 also holds copies, but it is not selected and does not count.
    EXPECT_EQ(part->getCard(1)->getViewNum(), 2);
    EXPECT_EQ(part->getCard(2)->getViewNum(), 4);

    // A count of 0 for an owned card removes its entry.
    proxy->addCardID(1, 0, 0);
    EXPECT_EQ(part->getCard(1), nullptr);
    part->getHandCards()->addObject(card(4, 1));
    part->clear();
    EXPECT_EQ(part->getHandCards()->count(), 0u);
    EXPECT_EQ(part->getDeck(99), nullptr);
}

// Card album -------------------------------------------------------------------------------------

// An album root 1000000 with pages 1010101 (cards 101..104 at card indexes 1..4) and 1010102 (cards
// 105, 106 at 5, 6). The root's award id is 2; its tiers need 25, 50, 75 and 100 percent.
const char* const kAlbumRows =
    "DELETE FROM Cardmanualindex; DELETE FROM CardManualItem;"
    "INSERT INTO Cardmanualindex VALUES ('1000000', 'Album', '2', '((25,1),(50,2),(75,3),(100,4))');"
    "INSERT INTO Cardmanualindex VALUES ('1010000', 'Book', '0', '');"
    "INSERT INTO Cardmanualindex VALUES ('1010100', 'Chapter', '0', '');"
    "INSERT INTO Cardmanualindex VALUES ('1010101', 'Page one', '0', '');"
    "INSERT INTO Cardmanualindex VALUES ('1010102', 'Page two', '0', '');"
    "INSERT INTO Cardmanualindex VALUES ('2000000', 'No award', '0', '');"
    "INSERT INTO CardManualItem VALUES ('1010101', '101', '1', '0'), ('1010101', '102', '2', '1'),"
    " ('1010101', '103', '3', '2'), ('1010101', '104', '4', '3'), ('1010102', '105', '5', '0'),"
    " ('1010102', '106', '6', '1'), ('1010102', '107', '0', '2');"
    // A level-3 node 100 whose leaf 101 holds card 201 at card index 101: the item's parent is 100.
    "INSERT INTO Cardmanualindex VALUES ('100', 'Small', '0', ''), ('101', 'Small page', '0', '');"
    "INSERT INTO CardManualItem VALUES ('101', '201', '101', '0');";

// Album data comes as bit sets, where the bit at position n stands for card index n + 1. Every
// test starts with a new hero's album part.
class GameCardAlbumTest : public ThingTest {
protected:
    std::string extraSql() const override { return kAlbumRows; }
    void SetUp() override {
        ThingTest::SetUp();
        heroArrives(1, heroRecord({}));
        album_ = static_cast<CardManualPart*>(Hero::getInstance()->getPart(27));
    }
    // The body is kept in a local so that it outlives the call that reads it.
    void owned(const MessageBuilder& message) {
        auto b = body(message);
        album_->initData(b.get());
    }
    void awards(const MessageBuilder& message) {
        auto b = body(message);
        album_->initAwardData(b.get());
    }
    // Position 0xFFFF announces a whole set instead of a single bit. After it come the given
    // number of 32-bit words, all zero but the first.
    static MessageBuilder wholeSet(int words, unsigned int firstWord) {
        MessageBuilder m;
        m.u16(0xFFFF).u32(firstWord);
        for (int i = 1; i < words; ++i) m.u32(0);
        return m;
    }
    CardManualPart* album_ = nullptr;
};

TEST_F(GameCardAlbumTest, OwnedBitsFollowTheServersMessages) {
    owned(wholeSet(250, 0x5));  // card indexes 1 and 3
    EXPECT_TRUE(album_->getCard(101));
    EXPECT_FALSE(album_->getCard(102));
    EXPECT_TRUE(album_->getCard(103));
    // A single bit of value 0 never clears one; a value above 1 sets only its own bit.
    owned(MessageBuilder().u16(0).u8(0));
    EXPECT_TRUE(album_->getCard(101));
    // Value 6 at position 1 sets that one bit, turning 0x5 into 0x7. Shifting the whole value in
    // would also have set bit 3, which belongs to card 104.
    owned(MessageBuilder().u16(1).u8(6));
    EXPECT_TRUE(album_->getCard(102));
    EXPECT_FALSE(album_->getCard(104));
    EXPECT_EQ(album_->ownedBits().at(0), 0x7u);
    // A card index below 1 is never owned; an unknown card neither.
    owned(MessageBuilder().u16(0xFFFF - 1).u8(1));
    EXPECT_FALSE(album_->getCard(107));
    EXPECT_FALSE(album_->getCard(999));
    // Cut-off messages leave the bits alone.
    owned(MessageBuilder().u16(0xFFFF).u32(0));
    // The three messages lack, in turn, most words of a whole set, the value after the position,
    // and half of the position itself.
    owned(MessageBuilder().u16(9));
    owned(MessageBuilder().u8(1));
    EXPECT_TRUE(album_->getCard(101));
    EXPECT_FALSE(CardManualPart::getValueByPos(-1, album_->ownedBits()));
}

TEST_F(GameCardAlbumTest, CompletionCountsOwnedCardsAndFollowsNewOnes) {
    owned(wholeSet(250, 0x1));  // card 101
    CardIndexInfo* root = album_->getCardsByIndex(1000000);
    ASSERT_NE(root, nullptr);
    CCFinishObject* all = album_->countCompletion(root);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->getCurFinishNum(), 1);
    // All seven items count towards the maximum, including card 107, whose index 0 can never be
    // owned. The root therefore stops at 6 of 7.
    EXPECT_EQ(all->getMaxFinishNum(), 7);
    // Counting the root also fills the counts of the pages below it. Percentages are cut, not
    // rounded: 1 of 4 gives 25 and 1 of 7 gives 14.
    EXPECT_EQ(album_->getComletionByIndex(1010101), 25);
    EXPECT_EQ(album_->getComletionByIndex(1010102), 0);
    EXPECT_EQ(album_->getComletionByIndex(1000000), 14);
    EXPECT_EQ(album_->getComletionByIndex(4242), 0);

    // A bit set at an item's position raises its parent's cached count once.
    CCFinishObject* small = album_->countCompletion(album_->getCardsByIndex(100));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getMaxFinishNum(), 1);
    EXPECT_EQ(album_->getComletionByIndex(100), 0);
    owned(MessageBuilder().u16(101).u8(1));
    EXPECT_EQ(album_->getComletionByIndex(100), 100);
    owned(MessageBuilder().u16(101).u8(1));
    owned(MessageBuilder().u16(101).u8(7));
    // The repeated messages, one of them with value 7, leave the count at 1.
    EXPECT_EQ(small->getCurFinishNum(), 1);

    // A whole new set makes every count anew.
    owned(wholeSet(250, 0x3F));
    EXPECT_EQ(album_->getComletionByIndex(1010101), 0);
    EXPECT_EQ(album_->getComletionByIndex(100), 0);
    // Until this call the lookups above answer 0, since the new set dropped the cached counts.
    // Afterwards page two has 2 of 3 cards, cut to 66.
    EXPECT_EQ(album_->countCompletion(root)->getCurFinishNum(), 6);
    EXPECT_EQ(album_->getComletionByIndex(1010102), 66);
}

TEST_F(GameCardAlbumTest, AwardsAreOfferedTierByTier) {
    owned(wholeSet(250, 0x3));  // 2 of 7 cards: 28 percent
    // Answer 2 means an award can be taken now, 1 that the node has awards but none is due, and 0
    // that it has no award or is unknown. No countCompletion() call is needed first.
    EXPECT_EQ(album_->isCanAward(1000000), 2);  // tier 0 needs 25
    EXPECT_EQ(album_->isCanAward(2000000), 0);
    EXPECT_EQ(album_->isCanAward(4242), 0);
    // Award id 2 owns bits 4..7.
    awards(MessageBuilder().u16(4).u8(1));
    // Tier t of award id 2 sits at bit 4 + t, so the two messages mark tiers 0 and 1 as taken.
    awards(MessageBuilder().u16(5).u8(1));
    EXPECT_TRUE(album_->isGainAward(1000000, 0));
    EXPECT_TRUE(album_->isGainAward(1000000, 1));
    EXPECT_FALSE(album_->isGainAward(1000000, 2));
    EXPECT_FALSE(album_->isGainAward(1000000, 4));
    EXPECT_FALSE(album_->isGainAward(2000000, 0));
    EXPECT_EQ(album_->isCanAward(1000000), 1);  // tier 2 needs 75
    // Six of seven cards make 85 percent, which reaches the 75 of tier 2.
    owned(wholeSet(250, 0x3F));
    EXPECT_EQ(album_->isCanAward(1000000), 2);
    // 0xF0 sets bits 4 to 7, all four tiers. With 31 further zero words the award set is 32 words
    // long.
    awards(MessageBuilder().u16(0xFFFF).u32(0xF0).raw(std::string(31 * 4, '\0')));
    EXPECT_EQ(album_->isCanAward(1000000), 1);  // all four taken
    // One word is too short for a whole set, so the message is ignored and the taken awards stay.
    awards(MessageBuilder().u16(0xFFFF).u32(0));
    EXPECT_EQ(album_->awardBits().at(0), 0xF0u);
}

}  // namespace
