/*
 * Checks the deck statistics panel on a client connected to the fixture's test server, with deck 5
 * selected. Each test opens the panel through open() and then either feeds it a dictionary of
 * counts or types into its name field. The counts are checked as label texts, bar scales and
 * positions found by tag. Renaming is checked from the keyboard input through to the request sent
 * and the name stored in the deck proxy.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/View/Cards/HCardinfoView.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/EditBox.h"
#include "game/View/Cards/DeckScreenFixture.h"
#include "support/ScreenPicture.h"

namespace cardtest {
namespace {

// A missing node or one that is not a label gives "-", so a comparison fails with readable text
// instead of following a null pointer.
std::string labelText(eng::Node* node) {
    auto* label = dynamic_cast<eng::LabelTTF*>(node);
    return label ? label->getString() : "-";
}

// Each count becomes a decimal string, and its place in the list is what links it to a quality,
// race, kind or cooldown bar.
eng::Array* counters(const std::vector<int>& values) {
    eng::Array* list = eng::Array::create();
    for (int v : values) list->addObject(eng::String::create(std::to_string(v)));
    return list;
}

// The lists are indexed from 0: race n sits at phyle[n - 1], so race 6 finds the 2 at index 5. The
// total is independent of the lists; with a total of 8, the type list still adds up to 9.
eng::Dictionary* statistics(int total) {
    eng::Dictionary* d = eng::Dictionary::create();
    d->setObject(eng::String::create(std::to_string(total)), "total");
    d->setObject(counters({1, 0, 3, 1, 0, 0, 4, 0, 0, 0, 0}), "quality");
    d->setObject(counters({5, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}), "phyle");
    d->setObject(counters({6, 3}), "type");
    d->setObject(counters({1, 0, 2, 2, 0, 1}), "cdTime");
    return d;
}

class GameCardinfoView : public DeckScreenFixture {
protected:
    // The pictures have to be on disk before open() builds a panel. What was sent during the
    // preparation is drained at the end, so a later sentUpToMarker() returns only what the test
    // itself caused.
    void SetUp() override {
        DeckScreenFixture::SetUp();
        writePicture(pictures() + "/deck_info_background2.png", 860, 520, 50);
        writePicture(pictures() + "/deck_info_percent.png", 20, 200, 200);
        writePicture(pictures() + "/deck_info_name.png", 40, 20, 120);
        writePicture(pictures() + "/tower_button_close.png", 56, 56, 220);
        testsupport::ScreenPicture::begin();
        ASSERT_TRUE(execSql("INSERT INTO keywords (keywords_param1) VALUES ('darn');"));
        // Two entries make four cards. The rename test expects exactly these entries back in its
        // save request, so both places change together.
        deck(5, "Main", {{7101, 3}, {7104, 1}});
        cards_->SetSelectDeck(cards_->getDeck(5));
        (void)sentUpToMarker();
    }
    // The name and the rename flag are set before showUI(), and the short run lets frames pass
    // before a test looks at the nodes. The caller closes the panel with removeUI() if it needs
    // the screen empty again.
    HCardinfoView* open(bool canRename = true) {
        HCardinfoView* panel = HCardinfoView::create();
        panel->setDeckName(eng::String::create("Main"));
        panel->setisCanChangeDeckName(canRename);
        root()->addChild(panel, 210);
        panel->showUI();
        run(0.05f);
        return panel;
    }
    // The text goes in as bytes with an explicit length, after whatever the field already holds,
    // so tests clear the field first. A "\n" in the text submits the name.
    void type(eng::EditBox* field, const std::string& text) {
        field->openKeyboard();
        field->insertText(text.data(), text.size());
        run(0.05f);
    }
};

TEST_F(GameCardinfoView, StatisticsShowAsCountsAndCooldownBars) {
    HCardinfoView* panel = open();
    panel->createInfoPanel(statistics(8));
    eng::Node* p = panel->panel();
    EXPECT_EQ(labelText(p->getChildByTag(HCardinfoView::kTagFirstQuality)), "#Normal:1#Zhang");
    // Tag offset 6 reads quality[6], which is 4.
    EXPECT_EQ(labelText(p->getChildByTag(HCardinfoView::kTagFirstQuality + 6)), "#JueXing:4#Zhang");
    EXPECT_EQ(labelText(p->getChildByTag(HCardinfoView::kTagFirstKind)), "#Soldier2:6#Zhang");
    EXPECT_EQ(labelText(p->getChildByTag(HCardinfoView::kTagFirstKind + 1)), "#Skill:3#Zhang");
    // Races in the panel's order: Wizard (race 6) first, Mankind (1) second, emo (11) last.
    auto* races = dynamic_cast<HPageView*>(p->getChildByTag(HCardinfoView::kTagRacePages));
    // The lines below dereference the page view, so the test has to stop here if it is absent.
    ASSERT_NE(races, nullptr);
    EXPECT_EQ(labelText(races->getCellAtIndex(0)->getChildByTag(1)), "#Wizard:2#Zhang");
    EXPECT_EQ(labelText(races->getCellAtIndex(1)->getChildByTag(1)), "#Mankind:5#Zhang");
    EXPECT_EQ(labelText(races->getCellAtIndex(10)->getChildByTag(1)), "#emo:1#Zhang");
    const float heights[] = {1, 0, 2, 2, 0, 1};
    for (int i = 0; i < 6; ++i) {
        eng::Node* bar = p->getChildByTag(HCardinfoView::kTagFirstBar + i);
        ASSERT_NE(bar, nullptr);
        // A bar's height is its count over the total, times 0.7: bar 2 has 2 / 8 * 0.7 = 0.175. A
        // count of 0 still has a bar node, with scale 0.
        EXPECT_FLOAT_EQ(bar->getScaleY(), heights[i] / 8.0f * 0.7f);
        EXPECT_FLOAT_EQ(bar->getScaleX(), 0.65f);
        // Bars stand 22 apart, so the sixth is at 673 + 22 * 5 = 783.
        EXPECT_FLOAT_EQ(bar->getPositionX(), 673.0f + 22.0f * static_cast<float>(i));
    }
    run(0.1f);
    testsupport::ScreenPicture::save("panel");
}

// The kind lines end inside the panel, with its picture or with a missing one's placeholder.
TEST_F(GameCardinfoView, KindLinesLieWithinThePanel) {
    // The round with the picture has to come first, because the other one deletes the file and
    // does not put it back.
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "picture missing" : "picture there");
        if (missing) std::remove((pictures() + "/deck_info_background2.png").c_str());
        HCardinfoView* panel = open();
        panel->createInfoPanel(statistics(8));
        eng::Node* p = panel->panel();
        ASSERT_NE(p, nullptr);
        const eng::Size size = p->getContentSize();
        for (int kind = 0; kind < 2; ++kind) {
            eng::Node* line = p->getChildByTag(HCardinfoView::kTagFirstKind + kind);
            ASSERT_NE(line, nullptr) << kind;
            // The line is a child of the panel, so its box can be compared directly with the
            // panel's content size.
            const eng::Rect box = line->boundingBox();
            EXPECT_GE(box.getMinX(), 0.0f) << kind;
            EXPECT_LE(box.getMaxX(), size.width) << kind;
            EXPECT_LE(box.getMaxY(), size.height) << kind;
        }
        // Closes this round's panel so that the next round opens its own on an empty screen.
        panel->removeUI();
    }
}

// The total divides the bar heights, so with 0 the bars are left out although the cdTime counts
// are not zero. The quality labels need no division and still appear.
TEST_F(GameCardinfoView, WithoutCardsThereAreNoBarsAndWithoutStatisticsNothing) {
    HCardinfoView* panel = open();
    panel->createInfoPanel(statistics(0));
    EXPECT_EQ(panel->panel()->getChildByTag(HCardinfoView::kTagFirstBar), nullptr);
    EXPECT_NE(panel->panel()->getChildByTag(HCardinfoView::kTagFirstQuality), nullptr);

    // A second panel is opened because the first already has labels, which would hide whether null
    // or an empty dictionary adds any.
    HCardinfoView* empty = open();
    empty->createInfoPanel(nullptr);
    empty->createInfoPanel(eng::Dictionary::create());
    EXPECT_EQ(empty->panel()->getChildByTag(HCardinfoView::kTagFirstQuality), nullptr);
    EXPECT_EQ(empty->panel()->getChildByTag(HCardinfoView::kTagRacePages), nullptr);
}

TEST_F(GameCardinfoView, ANameIsCutAtAWholeCharacterWithinFifteenBytesAndSaved) {
    HCardinfoView* panel = open();
    eng::EditBox* field = panel->nameField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getText(), "Main");
    // Without this "Main" would stay in the field and use up 4 of the 15 bytes.
    field->setText("");
    // Seven three-byte characters: five fit in 15 bytes.
    const std::string name = "\xe3\x83\x87\xe3\x83\x83\xe3\x82\xad\xe5\x90\x8d\xe5\x89\x8d\xe3\x81\xa7\xe3\x81\x99";
    // The name has 7 * 3 = 21 bytes. The cut at 15 falls between the fifth and sixth characters,
    // so substr(0, 15) is valid text.
    type(field, name);
    EXPECT_EQ(field->getText(), name.substr(0, 15));
    type(field, "\n");
    // The newline causes exactly one save request, carrying the shortened name and the deck's
    // unchanged cards.
    EXPECT_EQ(sentUpToMarker(), std::vector<std::string>{saveRequest(5, name.substr(0, 15), {{7101, 3}, {7104, 1}})});
    EXPECT_EQ(cards_->getDeck(5)->getName()->str(), name.substr(0, 15));
    EXPECT_TRUE(panel->isNameChanged());

    // Fourteen bytes and a three-byte character: the character does not fit.
    field->setText("");
    // 14 + 3 = 17 bytes is over the limit, and cutting at 15 would split the last character, so
    // the field keeps 14.
    type(field, "abcdefghijklmn\xe5\x90\x8d");
    EXPECT_EQ(field->getText(), "abcdefghijklmn");
    tapOn(panel->panel()->getChildByTag(HCardinfoView::kTagMenu)->getChildByTag(HCardinfoView::kTagClose));
    // The panel was the root's only child, so a count of 0 means that it has gone.
    EXPECT_EQ(root()->getChildrenCount(), 0u);
}

TEST_F(GameCardinfoView, ABannedWordIsRefusedAndRenamingCanBeOff) {
    HCardinfoView* panel = open();
    eng::EditBox* field = panel->nameField();
    field->setText("");
    // The keyword is "darn", so this also checks that a banned word is found inside a longer one.
    // The newline submits in the same insertion.
    type(field, "darnit\n");
    EXPECT_EQ(toasts(), std::vector<std::string>{"#InputUnlawful"});
    EXPECT_EQ(field->getText(), "");
    EXPECT_TRUE(sentUpToMarker().empty());
    EXPECT_EQ(cards_->getDeck(5)->getName()->str(), "Main");
    EXPECT_FALSE(panel->isNameChanged());
    panel->removeUI();

    // With renaming off the field still exists and shows the name, but it is disabled and refuses
    // to open the keyboard.
    HCardinfoView* locked = open(false);
    EXPECT_EQ(locked->nameField()->getText(), "Main");
    EXPECT_FALSE(locked->nameField()->isEnabled());
    EXPECT_FALSE(locked->nameField()->openKeyboard());
}

}  // namespace
}  // namespace cardtest
