/*
 * Gives card tests a known album by writing its tables, swapping fresh album and card parts into
 * the shared Hero and feeding the album its bits as message bodies. SetUp keeps the hero's former
 * parts and TearDown puts them back, so a change to one needs its match in the other. owned() and
 * taken() each compute one word, which apply() passes on.
 */
#include "game/View/Cards/AlbumFixture.h"

#include <gtest/gtest.h>

#include "Game/Model/Objects/CardManualPart.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Net/ByteArray.h"
#include "support/MessageBuilder.h"

namespace cardtest {

namespace {

// Both tables are emptied first. The third column of CardManualItem numbers the slots 1 to 15, so
// one card can have several: 7102 sits at 2 and at 9.
const char* const kAlbum =
    "DELETE FROM Cardmanualindex; DELETE FROM CardManualItem;"
    "INSERT INTO Cardmanualindex VALUES ('1000000', 'Classic', '0', ''), ('1010000', 'Heroes', '0', ''),"
    " ('1010100', 'Knights', '3', '((25,7101),(50,7102),(75,7104),(100,7108))'),"
    " ('1010101', 'Page A', '0', ''), ('1010102', 'Page B', '0', ''), ('1010200', 'Mages', '0', ''),"
    " ('1020000', 'Empty', '0', ''), ('2000000', 'Second', '0', ''), ('2010000', 'Nothing', '0', ''),"
    " ('3000000', 'Third', '0', ''), ('3010000', 'Twins', '0', ''),"
    " ('3010100', 'Twin A', '5', '((10,7101),(20,7102),(30,7104),(40,7108))'),"
    " ('3010200', 'Twin B', '5', '((10,7101),(20,7102),(30,7104),(40,7108))');"
    "INSERT INTO CardManualItem VALUES ('1010101', '7101', '1', '0'), ('1010101', '7102', '2', '0'),"
    " ('1010101', '7103', '3', '0'), ('1010101', '7104', '4', '0'), ('1010101', '7106', '5', '0'),"
    " ('1010101', '7108', '6', '0'), ('1010101', '7109', '7', '0'), ('1010101', '7105', '8', '0'),"
    " ('1010102', '7102', '9', '0'), ('1010102', '7104', '10', '0'), ('1010102', '7106', '11', '0'),"
    " ('1010102', '7108', '12', '0'), ('1010102', '7109', '13', '0'), ('1010200', '7103', '14', '0'),"
    " ('2000001', '7103', '15', '0');";

// Only the first 32-bit word carries bits; the rest are zero and fill the body up to the word
// count asked for.
void apply(CardManualPart* album, bool awards, unsigned int word0, int words) {
    testsupport::MessageBuilder message;
    message.u16(0xFFFF).u32(word0);
    for (int i = 1; i < words; ++i) message.u32(0);
    std::string bytes = message.bytes();
    ByteArray body(bytes.data(), static_cast<int>(bytes.size()), true);
    if (awards)
        album->initAwardData(&body);
    else
        album->initData(&body);
}

}  // namespace

void AlbumFixture::SetUp() {
    CardFixture::SetUp();
    ASSERT_TRUE(execSql(kAlbum));
    app_ = std::make_unique<testsupport::TestGameApp>();
    app_->setConfigDataCenter(centre_);
    Hero* hero = Hero::getInstance();
    eng::safeAssign(oldAlbum_, hero->getPart(PART_ID_CARD_MANUAL));
    eng::safeAssign(oldCards_, hero->getPart(PART_ID_CARD));
    album_ = CardManualPart::create();
    album_->create(hero, nullptr);
    hero->addPart(album_);
    cards_ = CardPart::create();
    hero->addPart(cards_);
}

void AlbumFixture::TearDown() {
    // The hero is a singleton, so parts left in place would reach the next test.
    Hero* hero = Hero::getInstance();
    // A hero that had no such part gets an empty one: nothing owned, as before.
    hero->addPart(oldAlbum_ ? oldAlbum_ : static_cast<IThingPart*>(CardManualPart::create()));
    hero->addPart(oldCards_ ? oldCards_ : static_cast<IThingPart*>(CardPart::create()));
    eng::safeRelease(oldAlbum_);
    eng::safeRelease(oldCards_);
    app_.reset();
    CardFixture::TearDown();
}

// Index n sets bit n - 1: {1, 3} gives 5. Indexes must lie in 1 to 32 to fit the word; repeats
// change nothing and an empty list clears it.
void AlbumFixture::owned(std::initializer_list<int> cardIndexes) {
    unsigned int word = 0;
    for (int index : cardIndexes) word |= 1u << (index - 1);
    apply(album_, false, word, CardManualPart::kOwnedWords);
}

void AlbumFixture::taken(std::initializer_list<int> tiers) {
    // Award 3: bits 8 to 11.
    unsigned int word = 0;
    // Each award has four bits, one per tier counted from 0: tiers {0, 2} set bits 8 and 10, which
    // is 1280.
    for (int tier : tiers) word |= 1u << ((3 - 1) * 4 + tier);
    apply(album_, true, word, CardManualPart::kAwardWords);
}

}  // namespace cardtest
