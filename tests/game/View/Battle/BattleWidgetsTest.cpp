/*
 * Drives the battle screen's small widgets in a running scene: the rune button, the graveyard
 * viewer and the popups for creatures, cards, runes, terrain and auto battle. A widget is hung
 * under the fixture's root and shown, then fed data, tapped or left to run for a while, and the
 * outcome is read back from the node tree by tag or by label text. The popup fixture extends the
 * rune fixture, so both share its card set-up and its clearing of the global thing table.
 * Creatures are fakes whose numbered properties are set by the test before the popup is asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/StatusObject.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/View/Battle/HBattleFuWenSprite.h"
#include "Game/View/Battle/HBattleGraveLayer.h"
#include "Game/View/Battle/HCreatureCardInfoLayer.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/View/Battle/BattleFakeCreature.h"
#include "game/View/Cards/CardFixture.h"
#include "support/LabelQuery.h"
#include "support/ScreenPicture.h"

namespace {

using battletest::FakeCreature;
using testsupport::ScreenPicture;

// The lists handed to the graveyard hold card ids as decimal strings, so an id 12 travels as "12".
eng::Array* idTexts(const std::vector<int>& ids) {
    eng::Array* list = eng::Array::create();
    for (int id : ids) list->addObject(eng::String::create(std::to_string(id)));
    return list;
}

// Every label text under the node, depth first.
void collectTexts(eng::Node* node, std::vector<std::string>& texts) {
    // The node's own text is added before its children's, so a parent's label comes first in the
    // list.
    if (auto* label = dynamic_cast<eng::LabelTTF*>(node)) texts.push_back(label->getString());
    // A node without children may return null here instead of an empty array.
    if (eng::Array* children = node->getChildren())
        for (eng::Ref* child : *children) collectTexts(static_cast<eng::Node*>(child), texts);
}

std::vector<std::string> textsOf(eng::Node* node) {
    std::vector<std::string> texts;
    collectTexts(node, texts);
    return texts;
}

// Compares whole texts: "9" is found only in a label that reads exactly "9", not inside "7/12" or
// "19".
bool contains(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts)
        if (t == text) return true;
    return false;
}

// Keeps the ids of both callbacks in separate lists, in call order, so a test can tell which of
// the two a tap reached and how often.
class RuneDelegate : public HBattleFuWenDelegate {
public:
    void onClickFuWenMenu(HBattleFuWenSprite* button) override { clicked.push_back(button->getFuWenId()); }
    void showFuWenInfo(int runeId) override { info.push_back(runeId); }
    std::vector<int> clicked;
    std::vector<int> info;
};

class GameBattleWidgetsTest : public cardtest::CardFixture {
protected:
    // The thing table is a singleton that outlives the test; without the clear its entries would
    // still be there for the next one.
    void TearDown() override {
        ThingTable::getInstance()->clear();
        cardtest::CardFixture::TearDown();
    }
    // The delegate, the position and the parent are set before showUI builds the button. The root
    // holds the button, so the caller must not release it.
    HBattleFuWenSprite* rune(int cooldown, RuneDelegate& delegate) {
        HBattleFuWenSprite* button = HBattleFuWenSprite::create(cardtest::kSpell, cooldown, 0);
        button->setFuWenDelegate(&delegate);
        button->setPosition(eng::Point(400.0f, 200.0f));
        root()->addChild(button, 5);
        button->showUI();
        return button;
    }
    // The menu and the item inside it carry the same tag on two levels, hence the two equal
    // lookups. Null means that some step of the path is absent, so a null check means most beside
    // a later non-null one on the same button.
    static eng::Node* glow(HBattleFuWenSprite* button) {
        eng::Node* menu = button->getChildByTag(HBattleFuWenSprite::kMenuTag);
        eng::Node* item = menu ? menu->getChildByTag(HBattleFuWenSprite::kMenuTag) : nullptr;
        return item ? item->getChildByTag(HBattleFuWenSprite::kGlowTag) : nullptr;
    }
    // Gives an empty string when there is no cooldown label, which differs from the "0" of a rune
    // that is ready.
    static std::string cooldownText(HBattleFuWenSprite* button) {
        auto* label = dynamic_cast<eng::LabelTTF*>(button->getChildByTag(HBattleFuWenSprite::kCooldownTag));
        return label ? label->getString() : "";
    }
    // Taps take world coordinates, so the middle of the item is converted from its own space. The
    // button must have been shown, as neither lookup is checked for null.
    eng::Point centre(eng::Node* node) {
        eng::Node* menu = node->getChildByTag(HBattleFuWenSprite::kMenuTag);
        eng::Node* item = menu->getChildByTag(HBattleFuWenSprite::kMenuTag);
        return item->convertToWorldSpace(eng::Point(item->getContentSize().width / 2, item->getContentSize().height / 2));
    }
};

TEST_F(GameBattleWidgetsTest, ARuneCoolingDownShowsItsInfoAndAReadyRuneIsSelected) {
    RuneDelegate delegate;
    HBattleFuWenSprite* button = rune(2, delegate);
    EXPECT_EQ("2", cooldownText(button));
    EXPECT_EQ(nullptr, glow(button)) << "no glow while cooling down";
    EXPECT_TRUE(contains(textsOf(button), "Fireball")) << "the rune card's name";
    // With two turns left the tap must reach showFuWenInfo alone; the empty clicked list below
    // rules out a selection as well.
    touch.tap(centre(button));
    EXPECT_EQ(std::vector<int>{cardtest::kSpell}, delegate.info);
    EXPECT_TRUE(delegate.clicked.empty());

    // A negative time ends at 0 instead of being stored, and the label then reads "0" and stays in
    // place.
    button->updateReadyTime(-3);
    EXPECT_EQ(0, button->getCDTime());
    EXPECT_EQ("0", cooldownText(button));
    EXPECT_NE(nullptr, glow(button));
    // The centre is worked out afresh, so the tap still lands if the update rebuilt or moved the
    // item.
    touch.tap(centre(button));
    EXPECT_EQ(std::vector<int>{cardtest::kSpell}, delegate.clicked);
    ScreenPicture::save("rune");
}

TEST_F(GameBattleWidgetsTest, TheGraveyardListsItsCardsAndAnEmptyListReplacesTheStoredOne) {
    // The pictures are written before the layer exists, so they can be found when it first loads
    // them.
    writePicture(pictures() + "/tower_alert_background.png", 560, 330, 90);
    writePicture(pictures() + "/tower_button_close.png", 30, 30);
    HBattleGraveLayer* grave = HBattleGraveLayer::create();
    root()->addChild(grave, 5);
    grave->showUI();
    // Nothing has been stored yet, so a null list must leave the stored one null and not put an
    // empty array in its place.
    grave->updateGraveCardUI(nullptr);
    EXPECT_EQ(nullptr, grave->getGraveCardIDArray()) << "a missing list is ignored";

    grave->showGraveCardUI(eng::Array::create());
    ASSERT_NE(nullptr, grave->getChildByTag(HBattleGraveLayer::kPanelTag)) << "an empty graveyard shows the panel";
    // The panel is there without a page node, since there are no cards to lay out.
    EXPECT_EQ(nullptr, grave->getChildByTag(HBattleGraveLayer::kPanelTag)->getChildByTag(HBattleGraveLayer::kPageTag));

    // A card going to the graveyard while the list is open is listed at once.
    grave->updateGraveCardUI(idTexts({cardtest::kCreature, cardtest::kSpell, cardtest::kWall}));
    // Lets the open list run for some frames before its labels are read.
    run(0.3f);
    std::vector<std::string> texts = textsOf(grave);
    EXPECT_TRUE(contains(texts, "Knight"));
    EXPECT_TRUE(contains(texts, "Fireball"));
    EXPECT_TRUE(contains(texts, "Rampart"));
    ScreenPicture::save("graveyard");

    // An empty list replaces the stored one and the open viewer redraws empty.
    grave->updateGraveCardUI(eng::Array::create());
    // Null and empty are different inputs: null is ignored, while an empty array is stored, so the
    // getter returns an array with count 0.
    ASSERT_NE(nullptr, grave->getGraveCardIDArray());
    EXPECT_EQ(0u, grave->getGraveCardIDArray()->count());
    // Fails if only the stored list changed and the old labels were left on the panel.
    EXPECT_FALSE(contains(textsOf(grave), "Knight"));

    // Calls the close handler directly, without a sender. The flags and both nodes are checked,
    // because a dim node left behind would still cover the board.
    grave->onExitMenu(nullptr);
    EXPECT_FALSE(grave->isListOpen());
    EXPECT_FALSE(grave->isModeDialog());
    EXPECT_EQ(nullptr, grave->getChildByTag(HBattleGraveLayer::kPanelTag));
    EXPECT_EQ(nullptr, grave->getChildByTag(HBattleGraveLayer::kDimTag));
}

class GameBattlePopupTest : public GameBattleWidgetsTest {
protected:
    HCreatureCardInfoLayer* popups() {
        HCreatureCardInfoLayer* layer = HCreatureCardInfoLayer::create();
        root()->addChild(layer, 15);
        layer->showUI();
        return layer;
    }
    // Null when no popup is open, so the tests use it as their open or closed check.
    static eng::Node* panel(HCreatureCardInfoLayer* layer) {
        return layer->getChildByTag(HCreatureCardInfoLayer::kPanelTag);
    }
};

TEST_F(GameBattlePopupTest, AMonsterShowsFourRowsAndNoWhisper) {
    HCreatureCardInfoLayer* layer = popups();
    FakeCreature* monster = FakeCreature::create("Wolf");
    // Pairs of property number and value. Properties 2 and 3 share one row as "7/12", and property
    // 14 gives the "9".
    monster->props = {{2, 7}, {3, 12}, {14, 9}, {15, 3}};
    layer->showCreatureInfo(monster, eng::Point(100.0f, 300.0f));
    ASSERT_NE(nullptr, panel(layer));
    EXPECT_EQ(120.0f, panel(layer)->getContentSize().height) << "four rows of 30";
    EXPECT_EQ(nullptr, panel(layer)->getChildByTag(HCreatureCardInfoLayer::kWhisperTag));
    std::vector<std::string> texts = textsOf(layer);
    EXPECT_TRUE(contains(texts, "7/12"));
    EXPECT_TRUE(contains(texts, "9"));
    EXPECT_TRUE(layer->isFrameShown());
    ScreenPicture::save("popup-creature");
    // The point is well away from the one the popup was opened at, so the tap need not hit the
    // creature.
    touch.tap(eng::Point(700.0f, 100.0f));
    EXPECT_EQ(nullptr, panel(layer)) << "any touch closes the popup";
    EXPECT_FALSE(layer->isFrameShown());
}

TEST_F(GameBattlePopupTest, AnotherPlayersHeroHasAWhisperButtonAndAnOddJobShowsNoJobName) {
    HCreatureCardInfoLayer* layer = popups();
    FakeCreature* hero = FakeCreature::create("Rival");
    // Property 34 holds the job 9, 33 the level 4, shown as 5, and 43 the 250 that whole-number
    // division by 100 shows as 2.
    hero->props = {{2, 30}, {3, 40}, {34, 9}, {33, 4}, {43, 250}, {37, 120}};
    layer->showCreatureInfo(hero, eng::Point(100.0f, 200.0f));
    ASSERT_NE(nullptr, panel(layer));
    EXPECT_EQ(30.0f * 9, panel(layer)->getContentSize().height) << "eight rows and the whisper row";
    ASSERT_NE(nullptr, panel(layer)->getChildByTag(HCreatureCardInfoLayer::kWhisperTag));
    std::vector<std::string> texts = textsOf(layer);
    EXPECT_TRUE(contains(texts, "5")) << "level 4 + 1";
    EXPECT_TRUE(contains(texts, "2")) << "bash 250 / 100";
    EXPECT_FALSE(contains(texts, "#Soldier")) << "job 9 names no job";
    EXPECT_EQ("Rival", layer->getCreatureName());
    ScreenPicture::save("popup-hero");
    // Sending a chat also closes the popup; the handler is called directly with no sender.
    layer->onSendChat(nullptr);
    EXPECT_EQ(nullptr, panel(layer));
}

TEST_F(GameBattlePopupTest, ACardDetailCarriesTheSummonerAndStatusesAndStaysForTheSameCard) {
    HCreatureCardInfoLayer* layer = popups();
    FakeCreature* knight = FakeCreature::create("Knight");
    knight->props = {{216, 777}};  // a summoner the thing table does not hold: empty name
    layer->showCardInfo(cardtest::kCreature, eng::Point(300.0f, 300.0f), knight);
    // The detail is a child of the root, not of the popup layer, so panel() would not find it.
    eng::Node* card = root()->getChildByTag(kRootTagCardDetail);
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(cardtest::kCreature, layer->getShownCardId());
    layer->showCardInfo(cardtest::kCreature, eng::Point(300.0f, 300.0f), knight);
    EXPECT_EQ(card, root()->getChildByTag(kRootTagCardDetail)) << "the same card keeps the detail open";
    ScreenPicture::save("popup-card");
    // The detail closes itself on a tap; the same card opens it again.
    knight->retain();
    touch.tap(eng::Point(480.0f, 320.0f));
    // The retain above keeps the knight valid across these frames, because it is passed in again
    // afterwards.
    run(0.1f);
    ASSERT_EQ(nullptr, root()->getChildByTag(kRootTagCardDetail)) << "closed by the tap";
    // An id of -1 means that no card is shown; if the old id stayed, the next call would look like
    // a repeat of an open card.
    EXPECT_EQ(-1, layer->getShownCardId());
    layer->showCardInfo(cardtest::kCreature, eng::Point(300.0f, 300.0f), knight);
    card = root()->getChildByTag(kRootTagCardDetail);
    ASSERT_NE(nullptr, card) << "opened again";
    EXPECT_EQ(cardtest::kCreature, layer->getShownCardId());
    knight->release();
    // Another id replaces the open detail, and a card may be shown without a creature.
    layer->showCardInfo(cardtest::kSpell, eng::Point(300.0f, 300.0f), nullptr);
    EXPECT_NE(card, root()->getChildByTag(kRootTagCardDetail));
    EXPECT_EQ(cardtest::kSpell, layer->getShownCardId());
    layer->removeAllCardInfo();
    EXPECT_EQ(nullptr, root()->getChildByTag(kRootTagCardDetail));
}

TEST_F(GameBattlePopupTest, TheAutoPanelsCloseAfterOneSecond) {
    HCreatureCardInfoLayer* layer = popups();
    layer->showAutoBattle(true, eng::Point(620.0f, 210.0f));
    ASSERT_NE(nullptr, panel(layer));
    ScreenPicture::save("popup-auto");
    // The panel must survive 0.9 seconds and be gone after 0.9 + 0.2 = 1.1, which brackets the
    // one-second limit.
    run(0.9f);
    EXPECT_NE(nullptr, panel(layer));
    run(0.2f);
    EXPECT_EQ(nullptr, panel(layer));
    layer->showAutoEndBattle(false, eng::Point(620.0f, 210.0f));
    ASSERT_NE(nullptr, panel(layer));
    EXPECT_EQ(320.0f, panel(layer)->getContentSize().width);
    ScreenPicture::save("popup-autoend");
    // The second panel gets a full second of its own, counted from when it was shown.
    run(1.1f);
    EXPECT_EQ(nullptr, panel(layer));
}

TEST_F(GameBattlePopupTest, ARunePanelListsItsTextsAndTerrainWithoutCardUsesAPanel) {
    HCreatureCardInfoLayer* layer = popups();
    layer->showFuWenInfo(cardtest::kCreature, eng::Point(900.0f, 300.0f));
    ASSERT_NE(nullptr, panel(layer));
    // Left at x 900, a panel 300 wide would reach x 1200, so on a narrower window it has to be
    // moved left to fit.
    EXPECT_LE(panel(layer)->getPositionX() + 300.0f, eng::Director::getInstance()->getWinSize().width);
    ScreenPicture::save("popup-rune");
    // Closes the rune panel first, so that the panel found below can only be the terrain's.
    layer->removeAllCardInfo();
    FakeCreature* terrain = FakeCreature::create("Swamp");
    terrain->props = {{229, 3}};
    layer->showTopographyInfo(terrain, eng::Point(300.0f, 300.0f));
    ASSERT_NE(nullptr, panel(layer));
    EXPECT_EQ(400.0f, panel(layer)->getContentSize().width);
    ScreenPicture::save("popup-terrain");
}

}  // namespace
