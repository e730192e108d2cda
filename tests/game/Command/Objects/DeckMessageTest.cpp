/*
 * Feeds card lists (code 4298) and deck lists (code 4299) to the hero's card part as raw message
 * bytes and compares the result as text. A hero record has to come first, because the card part is
 * reached through the Hero singleton. Tests then build a body on cards() or decks(), pass it to
 * recv() and read the state back with ownedOf() and decksOf(). Cards go in before decks, since a
 * deck entry for a card that is not owned is dropped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTable.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "game/Command/Objects/ArrivalFixture.h"
#include "support/FixtureGameServer.h"
#include "support/SentRequests.h"

namespace arrival {
namespace {

constexpr uint32_t kHero = 0x80000010u;

// The hero's owned cards as "id x count (flag)" and decks as "id name: id x copies ...".
std::string ownedOf(CardPart* part) {
    std::string text;
    for (eng::Ref* object : *part->getCards()) {
        auto* card = static_cast<Card*>(object);
        text += (text.empty() ? "" : " ") + std::to_string(card->getID()) + "x" + std::to_string(card->getNum()) +
                "(" + std::to_string(card->getFlag()) + ")";
    }
    return text;
}

std::string decksOf(CardPart* part) {
    std::string text;
    for (eng::Ref* object : *part->getDecks()) {
        auto* deck = static_cast<Deck*>(object);
        if (!text.empty()) text += " | ";
        // A deck whose name is null prints like one with an empty name, so the helper can be used
        // on any deck the part holds.
        text += std::to_string(deck->getID()) + " " + (deck->getName() ? deck->getName()->str() : "") + ":";
        for (int i = 0; i < deck->getCardClassNum(); ++i)
            text += " " + std::to_string(deck->getCardByIndex(i)->getID()) + "x" +
                    std::to_string(deck->getCardByIndex(i)->getNum());
    }
    return text;
}

class GameDeckMessage : public ArrivalTest {
protected:
    void SetUp() override {
        ArrivalTest::SetUp();
        // The part exists only once a hero record has been handled, so this comes before
        // getPart().
        recv(context(1, kHero, 1).raw(thingtest::ThingTest::heroRecord({}).bytes()));
        part_ = static_cast<CardPart*>(Hero::getInstance()->getPart(PART_ID_CARD));
        ASSERT_NE(part_, nullptr);
        // Drops the notes the hero record caused; tests that compare take() see only what their
        // own messages send.
        take();
    }
    static MessageBuilder cards() { return action(kHero, 4298); }
    static MessageBuilder decks() { return action(kHero, 4299); }
    CardPart* part_ = nullptr;
};

TEST_F(GameDeckMessage, CardAndDeckListsAreAppliedByteForByte) {
    // A card takes five bytes: id in 16 bits, count in 8, flag in 16. The last card uses 0xFFFF
    // and 0x8001 so that a signed read would show: they must print as 65535 and 32769, not as
    // negative numbers.
    recv(cards().u16(3).u16(1001).u8(3).u16(1).u16(300).u8(2).u16(0).u16(0xFFFF).u8(1).u16(0x8001));
    EXPECT_EQ(ownedOf(part_), "1001x3(1) 300x2(0) 65535x1(32769)");
    // Deck names in 16 bytes: a plain one, one in EUC-JP, and one that fills the field with no zero
    // (its text ends before the field's last byte; the fields after it stay in step).
    recv(decks().u16(3).u8(5).text("Main", 16).u8(2).u16(1001).u8(3).u16(300).u8(1)
             .u8(6).eucText("\xE5\x90\x8D\xE5\x89\x8D", 16).u8(0)
             .u8(255).text("SixteenCharsLong", 16).u8(1).u16(7777).u8(1));
    // Deck 255 announces one entry, card 7777, which is not owned, so the deck stays with an empty
    // list.
    EXPECT_EQ(decksOf(part_), "5 Main: 1001x3 300x1 | 6 \xE5\x90\x8D\xE5\x89\x8D: | 255 SixteenCharsLon:");
    // One note per deck. The card list before them sent none, since this take() covers both
    // messages.
    EXPECT_EQ(take(), Lines(3, "DECK_CREATE_UPDATE_ID|"));
    // A count of 0 changes nothing; a card count of 0 removes the card.
    recv(cards().u16(0));
    recv(cards().u16(1).u16(300).u8(0).u16(0));
    // Card lists are merged into what is owned: 1001 and 65535 were not named in the last message
    // and stay.
    EXPECT_EQ(ownedOf(part_), "1001x3(1) 65535x1(32769)");
}

TEST_F(GameDeckMessage, AShortListIsRefusedWholeAndAnOverlongOneKeepsOnlyWhatItCounts) {
    recv(cards().u16(1).u16(1001).u8(3).u16(0));
    recv(decks().u16(1).u8(5).text("Main", 16).u8(1).u16(1001).u8(2));
    // The state before the short messages; each of them has to leave exactly this behind.
    const std::string owned = ownedOf(part_);
    const std::string held = decksOf(part_);
    take();
    struct Case {
        const char* what;
        MessageBuilder message;
    };
    // Each body ends before its counts are used up. Three announced cards, for example, need 15
    // bytes after the count and get 10, and the two complete ones must not be applied either.
    const Case shortOnes[] = {
        {"no card count", cards().u8(1)},
        {"a card count past the body", cards().u16(3).u16(2).u8(1).u16(0).u16(3).u8(1).u16(0)},
        {"a card cut in the middle", cards().u16(1).u16(2).u8(1)},
        {"no deck count", decks()},
        {"a deck count past the body: the first deck is not kept either",
         decks().u16(2).u8(5).text("Main", 16).u8(0)},
        {"a deck name cut short", decks().u16(1).u8(7).text("Sev", 10)},
        {"an entry count past the body", decks().u16(1).u8(5).text("Main", 16).u8(4).u16(1001).u8(1)},
        {"a second deck short of its entries",
         decks().u16(2).u8(5).text("Main", 16).u8(0).u8(6).text("Spare", 16).u8(2).u16(1001).u8(1)},
    };
    for (const Case& c : shortOnes) {
        SCOPED_TRACE(c.what);
        // Created anew for each case, so the "ignored" line must come from this message and not
        // from an earlier one.
        eng::LogCapture log;
        recv(c.message);
        EXPECT_EQ(ownedOf(part_), owned);
        EXPECT_EQ(decksOf(part_), held);
        const auto lines = log.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("ignored") != std::string::npos;
        })) << ::testing::PrintToString(lines);
        EXPECT_EQ(take(), Lines{});
    }
    // Bytes after the counted entries are not read as more entries.
    recv(cards().u16(1).u16(1001).u8(2).u16(0).u16(2).u8(9).u16(0));
    // The count of 1 wins over the five bytes that follow the first card, so card 2 is not added.
    EXPECT_EQ(ownedOf(part_), "1001x2(0)");
    recv(decks().u16(1).u8(5).text("Main", 16).u8(1).u16(1001).u8(1).u8(6).text("Spare", 16).u8(0));
    // Deck 5 is rewritten from two copies to one, and the uncounted "Spare" deck is not created.
    EXPECT_EQ(decksOf(part_), "5 Main: 1001x1");
}

TEST_F(GameDeckMessage, ListsFromTheGameServerReachTheHerosCardPart) {
    testsupport::FixtureGameServer server;
    server.loginHandshake({{"Kai", 7, {0, 0, 0}}});
    server.sendFrame(context(1, kHero, 1).raw(thingtest::ThingTest::heroRecord({{4, 7}}).bytes()).bytes());
    server.sendFrame(cards().u16(2).u16(1001).u8(3).u16(1).u16(300).u8(1).u16(0).bytes());
    server.sendFrame(decks().u16(1).u8(5).text("Main", 16).u8(2).u16(1001).u8(2).u16(4040).u8(1).bytes());
    server.start();
    HConfig::getInstance()->SetServerIP("127.0.0.1", server.port());
    proxy_->connect();
    // The deck list is the last frame queued, so once deck 5 exists the hero record and the card
    // list before it have been handled too.
    ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); }, [] {
        auto* part = static_cast<CardPart*>(Hero::getInstance()->getPart(PART_ID_CARD));
        return part && part->getDeck(5) != nullptr;
    })) << ::testing::PrintToString(server.failures());
    auto* part = static_cast<CardPart*>(Hero::getInstance()->getPart(PART_ID_CARD));
    EXPECT_EQ(ownedOf(part), "1001x3(1) 300x1(0)");
    EXPECT_EQ(decksOf(part), "5 Main: 1001x2");  // card 4040 is not owned: left out
}

}  // namespace
}  // namespace arrival
