/*
 * Tests the deck manager, the page of deck slots from which a deck is created, chosen or deleted.
 * Each test puts a manager on the root in mode 1, as inside the editor, or mode 2, as for another
 * screen, then taps slots and presses the panel's buttons. What counts afterwards is the selected
 * deck in cards_, the requests sent, the toasts, and whether the manager is still on the root.
 * Decks fill the slots in list order, so 5, 6 and 7 sit in slots 0 to 2 and the slots behind them
 * are empty. A manager that has closed must not be used again, so tests open a new one for each
 * round.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Game/CommonUI/Dialogs/HDialogBox.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/View/Cards/HCardManager.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "game/View/Cards/DeckScreenFixture.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"

namespace cardtest {
namespace {

// Gives "-" for a null node or one that is no label, so a wrong node fails the comparison and
// doesn't crash.
std::string labelText(eng::Node* node) {
    auto* label = dynamic_cast<eng::LabelTTF*>(node);
    return label ? label->getString() : "-";
}

// Collects the tips under three consecutive tags and skips those that are absent. The result keeps
// their order but not which of the tags was empty.
std::vector<std::string> tipsOf(HDeckCell* cell) {
    std::vector<std::string> tips;
    for (int i = 0; i < 3; ++i)
        if (eng::Node* tip = cell->getChildByTag(HDeckCell::kTagFirstTip + i)) tips.push_back(labelText(tip));
    return tips;
}

class GameCardManager : public DeckScreenFixture {
protected:
    void SetUp() override {
        DeckScreenFixture::SetUp();
        for (const char* name : {"deck_m_card_background2.png", "card_No_cardBackgroudn.png"})
            writePicture(pictures() + "/" + name, 120, 160, 70);
        writePicture(pictures() + "/deck_m_background2.png", 936, 620, 45);
        writePicture(pictures() + "/deck_m_icon_1.png", 130, 34, 110);
        writePicture(pictures() + "/deck_m_s_effect.png", 140, 186, 230);
        for (const char* name : {"Deck_btn_bianji.png", "Deck_btn_queding.png", "Deck_btn_tichu.png"})
            writePicture(pictures() + "/" + name, 140, 56, 200);
        writePicture(pictures() + "/tower_button_close.png", 56, 56, 220);
        writePicture(pictures() + "/Deck_Filter_Line.png", 900, 4, 160);
        writePicture(pictures() + "/tower_alert_background.png", 500, 300, 80);
        writePicture(pictures() + "/deck_btn_sure.png", 120, 50, 200);
        writePicture(pictures() + "/deck_btn_cancel.png", 120, 50, 150);
        for (const char* job : {"warrior", "ranger", "mage", "priest"})
            writePicture(pictures() + "/deck_manager_" + job + ".png", 28, 28, 240);
        testsupport::ScreenPicture::begin();
        // With half of the capacity at 4 cards, deck 5 just reaches it with 3 + 1, while deck 6
        // with none and deck 7 with 2 stay below. The tips, the refusal and the default deck all
        // turn on this.
        deck(5, "Main", {{7101, 3}, {7104, 1}});
        deck(6, "Spare", {});
        deck(7, "Big", {{7108, 2}});
        cards_->SetSelectDeck(cards_->getDeck(5));
        (void)sentUpToMarker();
    }

    HCardManager* open(int mode) {
        HCardManager* manager = HCardManager::createWithDeck(cards_->getDecks(), mode);
        // Added under the tag that isOpen() searches for.
        root()->addChild(manager, HCardManager::kRootZOrder, HCardManager::kRootTag);
        manager->showUI();
        run(0.1f);
        return manager;
    }
    bool isOpen() const { return root()->getChildByTag(HCardManager::kRootTag) != nullptr; }
    // Taps the slot (the manager reports single taps once the double-tap time has passed).
    void tapSlot(HCardManager* manager, int slot) {
        tapOn(manager->pages()->getCellAtIndex(slot));
        run(0.5f);
    }
    void press(HCardManager* manager, int tag) {
        tapOn(manager->panel()->getChildByTag(HCardManager::kTagMenu)->getChildByTag(tag));
        run(0.05f);
    }
    // Overwrites the text file of the fixture with a single key, so all other texts are gone for
    // the rest of the test. The reset at the end makes the getter read the file again.
    void useUntitledText(const std::string& text) {
        std::FILE* file = std::fopen((pictures() + "/LocalizedString.plist").c_str(), "w");
        ASSERT_NE(file, nullptr);
        const std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                  "<key>Untitled</key><string>" + text + "</string>\n</dict>\n</plist>\n";
        std::fwrite(plist.data(), 1, plist.size(), file);
        std::fclose(file);
        HLocalizedStringGetter::reset();
    }
};

TEST_F(GameCardManager, SlotsShowTheDecksTheirTipsAndTheSelectedGlow) {
    // A fourth deck in slot 3, which leaves slot 4 as the first empty one.
    deck(8, "Odd", {{7109, 1}});
    HCardManager* manager = open(1);
    ASSERT_NE(manager->deckCellAt(4), nullptr);
    HDeckCell* main = manager->deckCellAt(0);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getdeck()->getID(), 5);
    EXPECT_EQ(manager->getselectedDeckCell(), main);
    EXPECT_TRUE(main->getChildByTag(HDeckCell::kTagGlow)->isVisible());
    // Four cards are not fewer than half, so the selected deck shows no tip about its size.
    EXPECT_EQ(tipsOf(main), (std::vector<std::string>{"#CurrentDeck"}));
    EXPECT_EQ(tipsOf(manager->deckCellAt(1)), (std::vector<std::string>{"#DeckLess"}));
    // A spell of job 9 in a deck of a job-2 hero.
    EXPECT_EQ(tipsOf(manager->deckCellAt(3)), (std::vector<std::string>{"#DeckLess", "#OrrLess"}));
    EXPECT_EQ(manager->deckCellAt(4)->getdeck(), nullptr);
    run(0.2f);
    testsupport::ScreenPicture::save("manager");
}

TEST_F(GameCardManager, AnEmptySlotRequestsANewDeckNamedAfterTheCount) {
    HCardManager* manager = open(1);
    tapSlot(manager, 3);
    // Three decks exist, so the new one gets the number 4 after the text for Untitled.
    EXPECT_EQ(sentUpToMarker(), std::vector<std::string>{action(4329).text("#Untitled4", 16).bytes()});
    EXPECT_FALSE(isOpen());

    // A name of three-byte characters is cut at a whole character inside the 16-byte field.
    useUntitledText("\xe7\x84\xa1\xe9\xa1\x8c\xe3\x81\xae\xe3\x83\x87\xe3\x83\x83\xe3\x82\xad");
    testsupport::NotificationRecorder shows({"ShowHCardLayer_E"}, "EditorShows");
    manager = open(2);
    tapSlot(manager, 4);
    EXPECT_EQ(sentUpToMarker(), std::vector<std::string>{action(4329)
                                                             .text("\xe7\x84\xa1\xe9\xa1\x8c\xe3\x81\xae\xe3\x83\x87"
                                                                   "\xe3\x83\x83",
                                                                   16)
                                                             .bytes()});
    // In mode 2 the editor is not open yet, so the new deck has to bring it up.
    EXPECT_EQ(shows.count("ShowHCardLayer_E"), 1u);
}

TEST_F(GameCardManager, ChoosingADeckInsideTheEditorAndForAnotherScreen) {
    HCardManager* manager = open(1);
    tapSlot(manager, 2);
    // A single tap only marks the slot and moves the glow. The selected deck changes with the
    // confirm button.
    EXPECT_EQ(manager->getselectedDeckCell(), manager->deckCellAt(2));
    EXPECT_FALSE(manager->deckCellAt(0)->getChildByTag(HDeckCell::kTagGlow)->isVisible());
    press(manager, HCardManager::kTagConfirm);
    // In mode 1 a deck of two cards may be chosen, since the editor is where it gets filled up.
    EXPECT_EQ(cards_->getSelectDeck()->getID(), 7);
    EXPECT_FALSE(isOpen());
    // Too few cards: no new default.
    EXPECT_TRUE(sentUpToMarker().empty());

    // For another screen a deck below half the capacity is refused and the manager stays.
    manager = open(2);
    tapSlot(manager, 1);
    press(manager, HCardManager::kTagConfirm);
    // The list holds this one toast, so the choice made in mode 1 above raised none.
    EXPECT_EQ(toasts(), std::vector<std::string>{"This deck cannot fight"});
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(cards_->getSelectDeck()->getID(), 7);
    // A double tap chooses at once.
    tapOn(manager->pages()->getCellAtIndex(0));
    tapOn(manager->pages()->getCellAtIndex(0));
    run(0.5f);
    EXPECT_EQ(cards_->getSelectDeck()->getID(), 5);
    EXPECT_EQ(toasts().back(), "Chosen: Main");
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(sentUpToMarker().empty());  // already the default

    // A fit deck without a job-bound spell becomes the default when chosen.
    deck(8, "Plain", {{7101, 3}, {7108, 2}});
    manager = open(2);
    tapSlot(manager, 3);
    press(manager, HCardManager::kTagConfirm);
    EXPECT_EQ(cards_->getSelectDeck()->getID(), 8);
    EXPECT_EQ(toasts().back(), "Chosen: Plain");
    EXPECT_EQ(sentUpToMarker(), std::vector<std::string>{action(4301).u8(8).bytes()});
}

TEST_F(GameCardManager, DeleteNeedsASelectedDeckAndKeepsTheLastOne) {
    // Without a selected deck the manager opens with no slot marked, so there is nothing the
    // delete button could refer to. The box appears all the same, and its OK must leave all three
    // decks alone.
    cards_->resetSelectDeck();
    HCardManager* manager = open(1);
    ASSERT_EQ(manager->getselectedDeckCell(), nullptr);
    press(manager, HCardManager::kTagDelete);
    auto* box = dynamic_cast<HDialogBox*>(manager->getChildByTag(HCardManager::kTagBox));
    ASSERT_NE(box, nullptr);
    box->okMenuItemCallback(nullptr);
    run(0.05f);
    EXPECT_TRUE(sentUpToMarker().empty());
    EXPECT_EQ(cards_->getDecks()->count(), 3u);

    tapSlot(manager, 1);
    press(manager, HCardManager::kTagDelete);
    box = dynamic_cast<HDialogBox*>(manager->getChildByTag(HCardManager::kTagBox));
    ASSERT_NE(box, nullptr);
    run(0.1f);
    testsupport::ScreenPicture::save("delete-box");
    box->okMenuItemCallback(nullptr);
    run(0.05f);
    // Deletion reaches the server as a save of the deck without any cards, not as a request of its
    // own.
    EXPECT_EQ(sentUpToMarker(), std::vector<std::string>{saveRequest(6, "Spare", {})});
    ASSERT_EQ(cards_->getDecks()->count(), 2u);
    // The decks behind the deleted one move up: deck 7 goes from slot 2 to slot 1, and slot 2
    // becomes empty.
    EXPECT_EQ(manager->deckCellAt(1)->getdeck()->getID(), 7);
    EXPECT_EQ(manager->deckCellAt(2)->getdeck(), nullptr);
    manager->removeUI();

    // A single deck: the one-button box, and OK deletes nothing.
    cards_->delDeck(7);
    (void)sentUpToMarker();
    manager = open(1);
    tapSlot(manager, 0);
    press(manager, HCardManager::kTagDelete);
    box = dynamic_cast<HDialogBox*>(manager->getChildByTag(HCardManager::kTagBox));
    ASSERT_NE(box, nullptr);
    box->okMenuItemCallback(nullptr);
    run(0.05f);
    EXPECT_TRUE(sentUpToMarker().empty());
    EXPECT_EQ(cards_->getDecks()->count(), 1u);
}

TEST_F(GameCardManager, ClosingAfterDeletingTheSelectedDeckSelectsTheFirst) {
    // The manager marks the slot of the selected deck when it opens, so the delete button works
    // here without a tap on a slot.
    cards_->SetSelectDeck(cards_->getDeck(6));
    HCardManager* manager = open(1);
    EXPECT_EQ(manager->getselectedDeckCell(), manager->deckCellAt(1));
    press(manager, HCardManager::kTagDelete);
    auto* box = dynamic_cast<HDialogBox*>(manager->getChildByTag(HCardManager::kTagBox));
    ASSERT_NE(box, nullptr);
    box->okMenuItemCallback(nullptr);
    run(0.05f);
    // Between the deletion and the closing no deck is selected, so code that runs in this span has
    // to cope with null. Closing then falls back to deck 5, the first in the list.
    EXPECT_EQ(cards_->getSelectDeck(), nullptr);
    press(manager, HCardManager::kTagClose);
    EXPECT_FALSE(isOpen());
    ASSERT_NE(cards_->getSelectDeck(), nullptr);
    EXPECT_EQ(cards_->getSelectDeck()->getID(), 5);
}

}  // namespace
}  // namespace cardtest
