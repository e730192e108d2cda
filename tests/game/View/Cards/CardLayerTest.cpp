/*
 * Drives the deck editor through the same ways in as the game: notifications open and close it,
 * and simulated touches tap and drag its cards. The fixture sets up deck 5 with two copies of 7101
 * and an empty deck 6, then adds the layer with its mediator. Tests read the result from three
 * sides: the lists and labels of the layer, the deck model behind cards_, and the requests
 * returned by sentUpToMarker(). That call also clears what it returns, so a test discards its
 * result wherever earlier requests must not count. Cell indexes follow the sorted collection and
 * shift whenever a card leaves or returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Teach/TeachManager.h"
#include "Game/View/Cards/HCardFilterBarViewNew.h"
#include "Game/View/Cards/HCardLayer.h"
#include "Game/View/Cards/HCardManager.h"
#include "Game/View/Cards/HCardMediator.h"
#include "Game/View/Cards/HCardPageViewCell.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Cards/HCardinfoView.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"
#include "game/View/Cards/DeckScreenFixture.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"

namespace cardtest {
namespace {

// A null node or one that is no label gives "-", so a missing label shows up as a failed
// comparison and not as a crash.
std::string labelText(eng::Node* node) {
    auto* label = dynamic_cast<eng::LabelTTF*>(node);
    return label ? label->getString() : "-";
}

// Ids in list order; a null list gives an empty result. The cast is unchecked, so the list may
// hold nothing but Card objects.
std::vector<int> idsOf(eng::Array* list) {
    std::vector<int> ids;
    for (std::size_t i = 0; list && i < list->count(); ++i) ids.push_back(static_cast<Card*>(list->objectAtIndex(i))->getID());
    return ids;
}

// Pairs of id and copies in the deck's own order. Tests build the expected save request from it
// where they don't want to fix the place a new card is sorted to.
std::vector<std::pair<int, int>> entriesOf(Deck* deck) {
    std::vector<std::pair<int, int>> entries;
    for (int i = 0; deck && i < deck->getCardClassNum(); ++i)
        entries.emplace_back(deck->getCardByIndex(i)->getID(), deck->getCardByIndex(i)->getNum());
    return entries;
}

// A missing key, or a value that is no array, gives an empty list. The dictionary itself must not
// be null.
std::vector<std::string> counters(eng::Dictionary* d, const char* key) {
    std::vector<std::string> out;
    auto* list = dynamic_cast<eng::Array*>(d->objectForKey(key));
    for (std::size_t i = 0; list && i < list->count(); ++i) out.push_back(static_cast<eng::String*>(list->objectAtIndex(i))->str());
    return out;
}

class GameCardLayer : public DeckScreenFixture {
protected:
    // Pictures and decks come before the layer, so they are there when it is built. The requests
    // sent up to that point are thrown away, and each test starts with none pending.
    void SetUp() override {
        DeckScreenFixture::SetUp();
        writePicture(pictures() + "/deck_background.png", 960, 640, 35);
        for (const char* name : {"deck_btn_autoDeck.png", "deck_btn_manager.png", "deck_btn_info.png"})
            writePicture(pictures() + "/" + name, 120, 50, 190);
        writePicture(pictures() + "/Deck_card_xuanzheBtn.png", 200, 50, 150);
        writePicture(pictures() + "/task_btn_close_n.png", 60, 60, 230);
        testsupport::ScreenPicture::begin();
        deck(5, "Main", {{7101, 2}});
        deck(6, "Spare", {});
        (void)sentUpToMarker();
        layer_ = addScreenWithMediator<HCardLayer, HCardMediator>(0);
    }
    void TearDown() override {
        // The manager is a singleton, so a flag left on by a test that stopped early would block
        // taps in the tests after it.
        TeachManager::getInstance()->setShowTeachLayer(false);
        DeckScreenFixture::TearDown();
    }
    void openEditor() {
        mvc::Facade::getInstance()->sendNotification("ShowHCardLayer_E");
        run(0.4f);
        app_->pump();
    }
    // The point (63, 100) inside the cell is also where the card widget rests, so a touch there
    // hits the card on either strip.
    eng::Point cellCentre(HPageView* strip, int index) {
        return strip->getCellAtIndex(index)->convertToWorldSpace(eng::Point(63.0f, 100.0f));
    }
    // A long touch on the cell, a move to the point and the release there, with no frame after it.
    void dragAndRelease(HPageView* strip, int index, const eng::Point& to) {
        // Taken before the touch starts, so that the path doesn't depend on anything the press
        // itself moves.
        const eng::Point from = cellCentre(strip, index);
        touch.begin(0, from);
        run(0.7f);
        for (int i = 1; i <= 5; ++i) {
            // Five equal steps with a frame after each: from x = 200 to x = 800 the finger passes
            // 320, 440, 560 and 680 before it reaches 800.
            touch.move(0, from + (to - from) * (static_cast<float>(i) / 5.0f));
            run(1.0f / 60.0f);
        }
        // Running no frame here lets the caller see a flying card still at the drop point.
        touch.end(0, to);
    }
    void drag(HPageView* strip, int index, const eng::Point& to) {
        dragAndRelease(strip, index, to);
        // Longer than the flight, which is over within 0.22 s, so callers find the card in its
        // final cell.
        run(0.4f);
        app_->pump();
    }
    std::vector<int> collection() const { return idsOf(layer_->getCards()); }

    HCardLayer* layer_ = nullptr;
};

TEST_F(GameCardLayer, OpeningShowsTheDefaultDeckTheSortedCollectionAndTheTotals) {
    openEditor();
    ASSERT_TRUE(layer_->isShowUI());
    // Two copies of 7101 make one entry, since the list holds one card per kind and not per copy.
    EXPECT_EQ(idsOf(layer_->getSelectCards()), std::vector<int>{7101});
    // Quality down, then cooldown, then id; 7101 has one copy free.
    EXPECT_EQ(collection(), (std::vector<int>{7102, 7104, 7101, 7109, 7103, 7107, 7108}));
    EXPECT_EQ(labelText(layer_->getChildByTag(HCardLayer::kTagTotal)), "2 / 8");
    // Two cards are fewer than the 4 shown as half of the capacity of 8, and the total is expected
    // in red.
    EXPECT_EQ(static_cast<eng::LabelTTF*>(layer_->getChildByTag(HCardLayer::kTagTotal))->getColor(),
              eng::Color3B(255, 0, 0));
    EXPECT_EQ(labelText(layer_->getChildByTag(HCardLayer::kTagHalf)), "4");
    EXPECT_EQ(labelText(layer_->getChildByTag(HCardLayer::kTagName)), "Main");
    // In the order checked above, index 2 is 7101 and index 3 is 7109.
    HCardPageViewCell* free = layer_->cellOf(layer_->collectionStrip(), 2);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(labelText(free->getCountLabel()), "X1");
    // A spell of another job is grey.
    EXPECT_TRUE(layer_->cellOf(layer_->collectionStrip(), 3)->getCardSprite()->isGray());
    EXPECT_FALSE(free->getCardSprite()->isGray());
    run(0.2f);
    testsupport::ScreenPicture::save("editor");
}

TEST_F(GameCardLayer, DraggingCardsIntoTheDeckAndOutUnderTheDeckRules) {
    openEditor();
    const eng::Point deckArea(800.0f, 455.0f);
    const eng::Point collectionArea(800.0f, 133.0f);
    // The last free copy of 7104 goes in: saved, and gone from the collection.
    drag(layer_->collectionStrip(), 1, deckArea);
    Deck* main = cards_->getSelectDeck();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getCardTotal(), 3);
    const std::vector<std::string> first = sentUpToMarker();
    ASSERT_EQ(first.size(), 1u);
    // The whole deck is sent after one drop, not just the added card.
    EXPECT_EQ(first[0], saveRequest(5, "Main", entriesOf(main)));
    EXPECT_EQ(collection(), (std::vector<int>{7102, 7101, 7109, 7103, 7107, 7108}));
    EXPECT_EQ(layer_->getSelectCards()->count(), 2u);

    // A spell of job 9 is refused with the rule's text and nothing is sent.
    drag(layer_->collectionStrip(), 2, deckArea);
    EXPECT_EQ(toasts().back(), "Not for your job");
    EXPECT_TRUE(sentUpToMarker().empty());
    EXPECT_EQ(main->getCardTotal(), 3);

    // Dropped inside its own strip: nothing happens.
    drag(layer_->collectionStrip(), 0, collectionArea);
    EXPECT_TRUE(sentUpToMarker().empty());
    EXPECT_EQ(main->getCardTotal(), 3);

    // Out of the deck: 7104 comes back to the collection with one free copy.
    const int at = main->getCardByID(7104) ? [&] {
        int position = -1;
        main->getCardByID(7104, &position);
        return position;
    }()
                                           : -1;
    ASSERT_GE(at, 0);
    drag(layer_->deckStrip(), at, collectionArea);
    EXPECT_EQ(sentUpToMarker(), std::vector<std::string>{saveRequest(5, "Main", {{7101, 2}})});
    EXPECT_EQ(cards_->getCard(7104)->getViewNum(), 1);
    const std::vector<int> after = collection();
    // Exactly one, so the returned card has a cell again and is not listed twice.
    EXPECT_EQ(std::count(after.begin(), after.end(), 7104), 1);
    EXPECT_EQ(layer_->getSelectCards()->count(), 1u);
    EXPECT_EQ(labelText(layer_->getChildByTag(HCardLayer::kTagTotal)), "2 / 8");
}

// A card on its way, its position on the layer (the layer stands at the origin).
eng::Node* flyingCard(HCardLayer* layer) { return layer->getChildByTag(HCardLayer::kTagFlyingCard); }

float distance(const eng::Point& a, const eng::Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Follows the flight by the clock: the card is about halfway after 0.1 s and gone by 0.22 s, and
// then the pulse starts. The run() times are tuned to these durations, so a change of either needs
// a change of both.
TEST_F(GameCardLayer, CardsThatLandFlyInFromTheDropPointThenPulse) {
    openEditor();
    const eng::Point deckArea(800.0f, 455.0f);
    const eng::Point collectionArea(800.0f, 133.0f);
    HPageView* deckStrip = layer_->deckStrip();
    HPageView* collectionStrip = layer_->collectionStrip();

    // A new entry: its cell stays hidden while a small card flies from the drop point into it.
    dragAndRelease(collectionStrip, 1, deckArea);
    ASSERT_EQ(layer_->getSelectCards()->count(), 2u);
    eng::Node* newSlot = deckStrip->getCellAtIndex(1);
    // Worked out from the strip's container and the slot's offset, so it doesn't rely on the
    // position of the hidden cell.
    const eng::Point deckTarget = deckStrip->getContainer()->convertToWorldSpace(deckStrip->offsetFromIndex(1));
    eng::Node* flying = flyingCard(layer_);
    ASSERT_NE(flying, nullptr);
    EXPECT_LT(distance(flying->getPosition(), deckArea), 1.0f);
    EXPECT_FALSE(newSlot->isVisible());
    run(0.1f);
    ASSERT_EQ(flyingCard(layer_), flying);
    const eng::Point halfway = (deckArea + deckTarget) * 0.5f;
    // The card may be off the midpoint by a fifth of the path, which leaves room for frame
    // rounding.
    EXPECT_LT(distance(flying->getPosition(), halfway), distance(deckArea, deckTarget) * 0.2f);
    EXPECT_FALSE(newSlot->isVisible());
    testsupport::ScreenPicture::save("editor_card_flying_in");
    run(0.12f);
    EXPECT_EQ(flyingCard(layer_), nullptr);
    EXPECT_TRUE(newSlot->isVisible());
    // Landed: the card widget pulses up and back; the count label of a new entry does not.
    run(0.08f);
    HCardPageViewCell* landed = layer_->cellOf(deckStrip, 1);
    ASSERT_NE(landed, nullptr);
    EXPECT_EQ(landed->getInfo()->getID(), 7104);
    // About 0.08 s after landing the widget is still enlarged. The bound of 1.05 proves that it
    // pulses without fixing the peak size.
    EXPECT_GT(landed->getCardSprite()->getScale(), 1.05f);
    EXPECT_FLOAT_EQ(landed->getCountLabel()->getScale(), 1.0f);
    run(0.4f);
    app_->pump();
    EXPECT_FLOAT_EQ(landed->getCardSprite()->getScale(), 1.0f);
    EXPECT_EQ(landed->getPosition(), eng::Point(63.0f, 100.0f));
    EXPECT_EQ(newSlot->getPosition(), deckStrip->offsetFromIndex(1));
    EXPECT_EQ(collection(), (std::vector<int>{7102, 7101, 7109, 7103, 7107, 7108}));
    (void)sentUpToMarker();

    // Another copy of an entry shown on the page: the card flies to that entry's cell, which stays shown,
    // and only then does its count pulse.
    dragAndRelease(collectionStrip, 1, deckArea);
    ASSERT_EQ(cards_->getSelectDeck()->getCardByID(7101)->getNum(), 3);
    HCardPageViewCell* entry = layer_->cellOf(deckStrip, 0);
    ASSERT_NE(entry, nullptr);
    flying = flyingCard(layer_);
    ASSERT_NE(flying, nullptr);
    EXPECT_TRUE(deckStrip->getCellAtIndex(0)->isVisible());
    run(0.1f);
    // The card is still in the air, so the count must not have started to pulse.
    EXPECT_FLOAT_EQ(entry->getCountLabel()->getScale(), 1.0f);
    // 0.3 s after the release, the flight is over and the pulse of the count is under way.
    run(0.2f);
    EXPECT_EQ(flyingCard(layer_), nullptr);
    EXPECT_GT(entry->getCountLabel()->getScale(), 1.05f);
    run(0.6f);
    app_->pump();
    EXPECT_FLOAT_EQ(entry->getCountLabel()->getScale(), 1.0f);
    EXPECT_EQ(entry->getCountLabel()->getString(), "X3");
    (void)sentUpToMarker();

    // Back to the collection where the card was gone: it flies in from the drop point to its new cell.
    int at = -1;
    cards_->getSelectDeck()->getCardByID(7104, &at);
    ASSERT_GE(at, 0);
    dragAndRelease(deckStrip, at, collectionArea);
    const std::vector<int> now = collection();
    // std::find gives the end when 7104 is absent, and then back equals the size of the list. The
    // assertion below catches this before back is used as a cell index.
    const int back = static_cast<int>(std::find(now.begin(), now.end(), 7104) - now.begin());
    ASSERT_LT(back, static_cast<int>(now.size()));
    eng::Node* backSlot = collectionStrip->getCellAtIndex(back);
    const eng::Point collectionTarget =
        collectionStrip->getContainer()->convertToWorldSpace(collectionStrip->offsetFromIndex(static_cast<unsigned int>(back)));
    flying = flyingCard(layer_);
    ASSERT_NE(flying, nullptr);
    EXPECT_LT(distance(flying->getPosition(), collectionArea), 1.0f);
    EXPECT_FALSE(backSlot->isVisible());
    run(0.1f);
    // The drop point lies in the same strip as the target and may be close to it. A path of 60
    // units would allow only 12 at a fifth, so at least 20 are granted.
    EXPECT_LT(distance(flying->getPosition(), (collectionArea + collectionTarget) * 0.5f),
              std::max(20.0f, distance(collectionArea, collectionTarget) * 0.2f));
    run(0.12f);
    EXPECT_EQ(flyingCard(layer_), nullptr);
    EXPECT_TRUE(backSlot->isVisible());
    HCardPageViewCell* returned = layer_->cellOf(collectionStrip, back);
    ASSERT_NE(returned, nullptr);
    run(0.1f);
    EXPECT_GT(returned->getCountLabel()->getScale(), 1.05f);
    run(0.6f);
    app_->pump();
    // The end state is what it was without the flight.
    EXPECT_FLOAT_EQ(returned->getCountLabel()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(returned->getCardSprite()->getScale(), 1.0f);
    EXPECT_EQ(returned->getCountLabel()->getString(), "X1");
    EXPECT_EQ(backSlot->getPosition(), collectionStrip->offsetFromIndex(static_cast<unsigned int>(back)));
    EXPECT_EQ(cards_->getCard(7104)->getViewNum(), 1);
    EXPECT_EQ(std::count(now.begin(), now.end(), 7104), 1);
    // Stops at the first page, the one on show, or earlier if the collection is shorter.
    for (int i = 0; i < static_cast<int>(now.size()) && i < HCardLayer::kPerPage; ++i)
        EXPECT_TRUE(collectionStrip->getCellAtIndex(i)->isVisible()) << i;

    // Closed while cards are in the air (one flying in, one refused and flying back): they go with the
    // screen and hold nothing (the leak check sees it).
    dragAndRelease(collectionStrip, 0, deckArea);
    ASSERT_NE(flyingCard(layer_), nullptr);
    const std::vector<int> left = collection();
    // Looked up afresh, as the drags above have changed the indexes.
    const int spell = static_cast<int>(std::find(left.begin(), left.end(), 7109) - left.begin());
    ASSERT_LT(spell, static_cast<int>(left.size()));
    const std::size_t toastsBefore = toasts().size();
    dragAndRelease(collectionStrip, spell, deckArea);
    EXPECT_EQ(toasts().size(), toastsBefore + 1);
    // Sent straight after the release with no frame in between, so the screen has to close in the
    // middle of whatever the drop has started.
    mvc::Facade::getInstance()->sendNotification("RemoveHCardLayer_E");
    run(0.4f);
    EXPECT_FALSE(layer_->isShowUI());
    EXPECT_EQ(flyingCard(layer_), nullptr);
}

TEST_F(GameCardLayer, FiltersNarrowTheCollection) {
    openEditor();
    struct Case {
        int qualityRow, race;
        std::vector<int> ids;
    };
    // Row 0 lets every quality through and any other row stands for the quality one below it: row
    // 3 is quality 2, row 7 is quality 6. Kinds 21 and -1 don't narrow the list. The order of the
    // cases matters: 5/6 matches no card and expects the list that 7/13 left behind.
    const std::vector<Case> cases = {
        {0, 21, {7102, 7104, 7101, 7109, 7103, 7107, 7108}},
        {3, 21, {7101}},                 // quality 2
        {0, 13, {7102, 7104}},           // job 2, its spells and its creatures
        {0, 1, {7101, 7107, 7108}},      // race 1
        {7, 13, {7102}},                 // quality 6, job 2
        {5, 6, {7102}},                  // nothing of that kind: the list stays
        {0, -1, {7102, 7104, 7101, 7109, 7103, 7107, 7108}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.qualityRow << "/" << c.race);
        layer_->CardFiltrerQualityAndRace(c.qualityRow, c.race);
        EXPECT_EQ(collection(), c.ids);
        // The strip has to be rebuilt along with the list, with one cell per card.
        EXPECT_EQ(layer_->collectionStrip()->getChildrenCell()->count(), c.ids.size());
    }
    // Through the picker: it starts at the stored choice and its confirm filters.
    layer_->CardFiltrerQualityAndRace(3, 21);
    tapOn(layer_->getChildByTag(HCardLayer::kTagMenu)->getChildByTag(HCardLayer::kTagFilter));
    auto* picker = dynamic_cast<HCardFilterBarViewNew*>(layer_->getChildByTag(HCardLayer::kTagPicker));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getQualityRow(), 3);
    picker->onConfirm(nullptr);
    EXPECT_EQ(collection(), std::vector<int>{7101});
    EXPECT_EQ(layer_->getQualityFilter(), 2);
    // A deck change shows the whole collection again; the choice stays stored.
    cards_->SetSelectDeck(cards_->getDeck(6));
    // Deck 6 is empty, so all seven kinds have free copies. The stored quality no longer describes
    // the list on show.
    EXPECT_EQ(collection().size(), 7u);
    EXPECT_EQ(layer_->getQualityFilter(), 2);
}

TEST_F(GameCardLayer, TapsOpenTheLargeCardExceptUnderTheTutorialOverlay) {
    openEditor();
    TeachManager::getInstance()->setShowTeachLayer(true);
    tapOn(layer_->collectionStrip()->getCellAtIndex(2));
    // The same wait as for the tap that works below, so a missing large card means the tap was
    // ignored and not that it was merely late.
    run(0.5f);
    EXPECT_EQ(layer_->getChildByTag(HCardLayer::kTagBigCard), nullptr);
    TeachManager::getInstance()->setShowTeachLayer(false);
    tapOn(layer_->collectionStrip()->getCellAtIndex(1));
    run(0.5f);
    ASSERT_NE(layer_->getChildByTag(HCardLayer::kTagBigCard), nullptr);
    // 7104 was new: its seen request goes out.
    EXPECT_EQ(sentUpToMarker(), std::vector<std::string>{action(4358).u16(7104).bytes()});
    EXPECT_FALSE(cards_->getCard(7104)->isNew());
}

TEST_F(GameCardLayer, TheDeckManagerForTheEditorAndForOtherScreens) {
    // Has to exist before the first notification, as it counts what passes while it is alive.
    testsupport::NotificationRecorder real({"DECK_REAL_UPDATE"}, "RealUpdates");
    // Shown from another screen: mode 2, the editor's layer above the callers.
    mvc::Facade::getInstance()->sendNotification("DECK_GET_DECKITEMS", cards_->getDecks());
    // The manager hangs on the root and not on the layer, in both modes.
    auto* manager = dynamic_cast<HCardManager*>(root()->getChildByTag(HCardManager::kRootTag));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getMode(), 2);
    EXPECT_EQ(layer_->getZOrder(), 210);
    mvc::Facade::getInstance()->sendNotification("BATTLE_START");
    EXPECT_EQ(root()->getChildByTag(HCardManager::kRootTag), nullptr);

    openEditor();
    tapOn(layer_->getChildByTag(HCardLayer::kTagMenu)->getChildByTag(HCardLayer::kTagManager));
    manager = dynamic_cast<HCardManager*>(root()->getChildByTag(HCardManager::kRootTag));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getMode(), 1);

    // The default deck property of the hero only.
    ThingPropChangeVO other{nullptr, 11, 6};
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE", &other);
    ThingPropChangeVO level{Hero::getInstance(), 12, 6};
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE", &level);
    EXPECT_EQ(real.count("DECK_REAL_UPDATE"), 0u);
    ThingPropChangeVO hero{Hero::getInstance(), 11, 6};
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE", &hero);
    EXPECT_EQ(real.count("DECK_REAL_UPDATE"), 1u);
}

TEST_F(GameCardLayer, StatisticsSkipEntriesWithoutRecordsAndJobBoundRaces) {
    deck(7, "Stats", {{7101, 2}, {7102, 1}, {7104, 1}, {7103, 1}});
    // Static, so the numbers can be checked before the editor is opened.
    eng::Dictionary* d = HCardLayer::_getDeckInfo(cards_->getDeck(7));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(static_cast<eng::String*>(d->objectForKey("total"))->str(), "5");
    // 7103 has no monster record: no race, but its quality, cooldown and type count.
    EXPECT_EQ(counters(d, "quality"), (std::vector<std::string>{"0", "1", "2", "1", "0", "0", "1", "0", "0", "0", "0"}));
    // The list starts with race 1, which the two copies of 7101 have. The 7104 with its race 101
    // is left out, as is the spell.
    EXPECT_EQ(counters(d, "phyle"), (std::vector<std::string>{"2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    // The cards 7103 and 7104 with cooldown 2 fill the second place and the two copies of 7101
    // with cooldown 3 the third. The spell with cooldown 1 appears in no place.
    EXPECT_EQ(counters(d, "cdTime"), (std::vector<std::string>{"0", "2", "2", "0", "0", "0"}));
    EXPECT_EQ(counters(d, "type"), (std::vector<std::string>{"4", "1"}));
    // A deck without cards gives null just as a null deck does, so callers have to check before
    // they read a counter.
    EXPECT_EQ(HCardLayer::_getDeckInfo(cards_->getDeck(6)), nullptr);
    EXPECT_EQ(HCardLayer::_getDeckInfo(nullptr), nullptr);

    // The panel over the editor with the selected deck's name.
    openEditor();
    tapOn(layer_->getChildByTag(HCardLayer::kTagMenu)->getChildByTag(HCardLayer::kTagInfo));
    auto* panel = dynamic_cast<HCardinfoView*>(layer_->getChildByTag(HCardLayer::kTagInfoPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getDeckName()->str(), "Main");
}

TEST_F(GameCardLayer, TheTutorialTrimTakesOneSingleCopyOncePerStep) {
    // Replaces the content of deck 5 from SetUp: one double entry and three single copies, five
    // cards in all.
    deck(5, "Main", {{7101, 2}, {7102, 1}, {7108, 1}, {7107, 1}});
    // Set before the editor opens, because opening is what sends the tutorial's request.
    Hero::getInstance()->setPropNum(86, 3);
    testsupport::NotificationRecorder drags({"DragCardSuccess_E", "DragCardFail_E"}, "Drags");
    openEditor();
    // The tutorial builds the deck at once.
    EXPECT_EQ(sentUpToMarker(), std::vector<std::string>{action(4364).bytes()});
    mvc::Facade::getInstance()->sendNotification("DECK_REAL_UPDATE");
    mvc::Facade::getInstance()->sendNotification("DECK_REAL_UPDATE");
    // Two updates but one save: the first takes out 7107, the last of the three single copies, and
    // the second finds the step already done. The double 7101 is left alone.
    EXPECT_EQ(sentUpToMarker(), std::vector<std::string>{saveRequest(5, "Main", {{7101, 2}, {7102, 1}, {7108, 1}})});
    // A drag inside its own strip fails, and the tutorial hears of it.
    drag(layer_->collectionStrip(), 0, eng::Point(800.0f, 133.0f));
    // Index 0 is dropped on the collection strip it came from.
    EXPECT_EQ(drags.count("DragCardFail_E"), 1u);
}

}  // namespace
}  // namespace cardtest
