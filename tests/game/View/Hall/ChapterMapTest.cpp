/*
 * Tests the chapter map: its stages, the panel that starts a stage, the sweep panel with its
 * reward estimate, and the tips after a lost battle. The fixture stores three small chapters, and
 * the tests work mostly in the second. openScene() and enable() stand in for the server, which
 * first opens a scene and then enables its triggers one by one, so a stage has to be enabled
 * before its button can be tapped. From there the path runs from the map to the stage panel, and
 * on to a start or a sweep. Expected numbers are worked out from the rows in sql().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "Game/Model/Hall/HSceneProxy.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Hall/BattleFailLayer.h"
#include "Game/View/Hall/HSectionMapLayer.h"
#include "Game/View/Hall/HSectionMapMediator.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"
#include "facade/Facade.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/FrameStepper.h"
#include "support/ScreenPicture.h"

namespace {

using campaign::MessageBuilder;
using testsupport::LabelQuery;
using testsupport::NodeQuery;
using Names = std::vector<std::string>;

std::string text(const char* key) { return HLocalizedStringGetter::getStringByKey(key); }

// Puts the map layer and its mediator on the campaign fixture. The helpers fall into two groups:
// those that feed in server messages or hero state, and those that look up a cell, button or panel
// and give null when it is not there.
class GameChapterMap : public campaign::CampaignFixture {
protected:
    // Scene 1 before it; scene 2 with ten stages (point 204 holds four triggers, stage 5 is repeatable) and
    // the passage to scene 3 (hero level 10 and up).
    std::string sql() const override {
        // The four chapter tables are emptied, so the cells, pages and chapter buttons come from
        // these rows alone. The text, card, monster, skill and reputation rows are added to the
        // shipped ones.
        std::string rows =
            "DELETE FROM Scenes; DELETE FROM ScenesNode; DELETE FROM PathPoint; DELETE FROM TriggerContexts;"
            "INSERT INTO TaskDes VALUES ('900', 'The <font color=\"#ffcc00\">wolves</font> of the pass wait.');"
            "INSERT INTO TaskDes VALUES ('901', 'Bring fire cards.');"
            "INSERT INTO Reputation VALUES ('0', '0', '0', '0', '0', '{3,5,7}', '{}', '0', 'none');"
            "INSERT INTO monster VALUES ('Bound', '2002', 'f', '1', '100', '10', '3', '0', '0', '0', '0', '0', '0',"
            " '0', '3001', '0', '1', '', 'walk', '0');"
            "INSERT INTO Card VALUES ('Bound card', '1003', 'c', '1', '1', '2', '2002', '0', 'd', '0', '0', '10',"
            " 'bound_card', '0', '10', '100', '0', '{1,2}');"
            "INSERT INTO Skill VALUES ('3101', 'Fire', 'Burns', '0', '1', '1', '1', '0', '0', '0', '0', '1', '0',"
            " '2', '0', '0', '0', '0', '1', '0', 'fire', '0', '0', '0', '0');"
            "INSERT INTO Card VALUES ('Soldier fire', '1004', 'c', '2', '1', '2', '0', '3101', 'd', '0', '0', '10',"
            " 'fire_card', '0', '10', '100', '0', '{}');" +
            campaign::sceneRows(1) + campaign::pointRow(101, 1) + campaign::triggerRow(101001, 2, "First") +
            campaign::sceneRows(2, 1, 99, "Wolf pass") + campaign::sceneRows(3, 10, 40);
        // The ten stages are points 201 to 210, each with a first trigger such as 201001, 40
        // experience and 100 silver. Three of them differ: stage 1 has the background and tip
        // texts, stage 2 gives card 1002 as its reward, and stage 5 can be repeated, which the
        // sweep tests need.
        for (int stage = 1; stage <= 10; ++stage) {
            const int point = 200 + stage;
            rows += campaign::pointRow(point, 2, stage == 1 ? 900 : 0, 1001, stage == 1 ? 901 : 0);
            rows += campaign::triggerRow(point * 1000 + 1, 2, "Stage " + std::to_string(stage), stage == 5 ? 1 : 0,
                                         40, 100, stage == 2 ? 1002 : 0);
        }
        // Together with 204001 from the loop these make four triggers at one point, for the
        // progress test.
        rows += campaign::triggerRow(204002, 2, "x") + campaign::triggerRow(204003, 2, "y") +
                campaign::triggerRow(204004, 2, "z");
        // Type 3 makes this trigger a passage: it becomes the next-chapter button and gets no cell
        // among the stages.
        rows += campaign::pointRow(211, 2) + campaign::triggerRow(211001, 3, "Road on");
        rows += campaign::pointRow(301, 3) + campaign::triggerRow(301001, 2, "Next");
        return rows;
    }
    void SetUp() override {
        // The base has to run first for the writable path and the facade. The pictures are written
        // before the layer is added, so the layer can load them.
        CampaignFixture::SetUp();
        picture("SectionMap_Btn_GameA.png", 120, 120, 0x40a040);
        picture("SectionMap_Btn_GameB.png", 120, 120, 0xc0a030);
        picture("SectionMap_Btn_GameC.png", 120, 120, 0x505050);
        picture("SectionMap_dtzjxing_2.png", 130, 16, 0x202020);
        picture("SectionMap_dtzjxing_1.png", 126, 12, 0x30c030);
        picture("SectionMap_dtzjxing_3.png", 126, 12, 0x3080e0);
        picture("SectionMap_bg_2.jpg", 960, 640, 0x283828);
        picture("SectionMap_TitleBg.png", 300, 70, 0x604020);
        picture("SectionMap_jinglidi.png", 200, 44, 0x303050);
        picture("SectionMap_ReadBg.png", 820, 520, 0x3a2a1a);
        picture("SectionMap_Read_CardChangeBg.png", 300, 70, 0x222222);
        picture("SectionMap_Read_Btn_Start.png", 160, 60, 0xa03020);
        picture("SectionMap_ajsaodang.png", 160, 60, 0x2060a0);
        picture("SectionMap_ditusaodangdi.png", 700, 460, 0x2a2a3a);
        picture("SectionMap_ajsaodang_2.png", 150, 56, 0x2060a0);
        picture("SectionMap_ajsaodang_3.png", 150, 56, 0x6020a0);
        picture("SectionMap_failBg.png", 640, 400, 0x402020);
        picture("task_btn_close_n.png", 60, 60, 0x808080);
        picture("Energy_jinglikuang.png", 220, 30, 0x101010);
        picture("Energy_jinglikuangdi.png", 214, 24, 0x30a0e0);
        picture("Energy_jinglikuangdi_2.png", 214, 24, 0xe05030);
        picture("tower_button_red.png", 170, 56, 0xa02020);
        picture("card_frame_detail.png", 300, 420, 0x705030);
        picture("SectionMap_Read_Btn_CardChange.png", 120, 50, 0x306030);
        map_ = addScreenWithMediator<HSectionMapLayer, HSectionMapMediator>(0);
        // The mediator is reached through the layer's delegate; the cast holds because the layer
        // was added together with an HSectionMapMediator.
        mediator_ = static_cast<HSectionMapMediator*>(map_->getDelegate());
        hero()->setPropNum(33, 1);
    }
    static Hero* hero() { return Hero::getInstance(); }
    void openScene(int id) {
        // Only the server's answer is played, without a request from the client, so sent() has
        // nothing to collect after this call. The short run lets the opened map settle before it
        // is examined.
        recv(scene(1).i32(id));
        run(0.1f);
    }
    // Plays the server's change of one trigger. A flag of 0 is recorded as well but leaves the
    // stage disabled.
    void enable(int trigger, int flag = 1) { recv(scene(9).i32(trigger).u8(static_cast<uint8_t>(flag))); }
    eng::Node* cellOf(int trigger) { return map_->getTriggerNode(trigger); }
    // Gives null for a trigger without a cell. The search is limited to the cell's menu child, so
    // a button elsewhere in the cell is not picked up by mistake.
    eng::MenuItemSprite* buttonOf(int trigger) {
        eng::Node* cell = cellOf(trigger);
        return cell ? NodeQuery::findFirst<eng::MenuItemSprite>(cell->getChildByTag(HSectionMapLayer::kCellMenuTag))
                    : nullptr;
    }
    std::string percentOf(int trigger) {
        // The trigger must have a cell, because the lookup is not checked for null here.
        return LabelQuery::textOf(cellOf(trigger)->getChildByTag(HSectionMapLayer::kCellPercentTag));
    }
    // A default deck of the id with `copies` copies of card 1001 (and the hero owning them).
    Deck* defaultDeck(int id, int copies) {
        auto* part = static_cast<CardPart*>(hero()->getPart(PART_ID_CARD));
        // The method returns a value, and a fatal gtest assertion works only in a void function.
        // So a missing card part is reported here and the method then leaves with null.
        EXPECT_NE(nullptr, part);
        if (!part) return nullptr;
        part->getCards()->addObject(Card::create(1001, 40));
        Deck* deck = Deck::create();
        deck->setID(id);
        deck->setName(eng::String::create("Main"));
        // With 0 copies the deck stays empty, which is how a test gets a player without a usable
        // deck. The hero owns 40 copies of the card in either case.
        if (copies > 0) deck->addCard(Card::create(1001, copies));
        part->getDecks()->addObject(deck);
        // Property 11 names the default deck, so it must equal the id given to the deck above.
        hero()->setPropNum(11, id);
        return deck;
    }
    // The click message of a path point: it carries the point, such as 201, and not the trigger
    // 201001.
    static std::string click(int value) { return MessageBuilder::message(15, 3).i32(value).bytes(); }
    // Energy is announced to the layers in a dictionary and also stored on the hero, so code that
    // listens and code that asks the hero work with the same number.
    void energy(int current, int daily) {
        eng::Dictionary* values = eng::Dictionary::create();
        values->setObject(eng::Integer::create(current), "CurrentEnergy");
        values->setObject(eng::Integer::create(daily), "DayEnergy");
        send("Notify_ShowEnergySmallView", values);
        hero()->setNoSaveData(2, current);
    }
    // Null means that no stage panel is open, and the tests use that to check that it has been
    // closed.
    HSectionStartInfoLayer* stagePanel() {
        return dynamic_cast<HSectionStartInfoLayer*>(map_->getChildByTag(HSectionMapLayer::kStartInfoTag));
    }
    HSectionPrestigeLayer* sweepPanel() {
        return dynamic_cast<HSectionPrestigeLayer*>(map_->getChildByTag(HSectionMapLayer::kSweepTag));
    }
    // Matches tag and type together, because a menu item's tag may also be used by another kind of
    // node. A null result has to be caught by the caller before it is tapped.
    eng::MenuItem* item(eng::Node* under, int tag) {
        return dynamic_cast<eng::MenuItem*>(NodeQuery::find(
            under, [tag](eng::Node* n) { return n->getTag() == tag && dynamic_cast<eng::MenuItem*>(n); }));
    }

    HSectionMapLayer* map_ = nullptr;
    HSectionMapMediator* mediator_ = nullptr;
};

TEST_F(GameChapterMap, TheOpenedSceneShowsItsStagesDisabledUntilTheServerEnablesThem) {
    sendInt("REQ_OPEN_SCENE", 2);
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(15, 1).i32(2).bytes()});
    openScene(2);
    ASSERT_TRUE(map_->isShowUI());
    EXPECT_EQ(heard().count("HDialogWaitClose_E"), 2u);
    HPageView* pages = map_->getPageView();
    ASSERT_NE(nullptr, pages);
    // The cells are counted by asking for one index after another until null comes back.
    int cells = 0;
    while (pages->getCellAtIndex(cells)) ++cells;
    EXPECT_EQ(cells, 13);  // ten points, three more triggers at point 204, no passage
    EXPECT_EQ(pages->getPageCount(), 2u);
    // One stage is taken from each of the two pages, so the check also covers cells that are not
    // in view.
    for (int trigger : {201001, 209001}) {
        ASSERT_NE(nullptr, buttonOf(trigger));
        EXPECT_FALSE(buttonOf(trigger)->isEnabled());
        EXPECT_FALSE(cellOf(trigger)->getChildByTag(HSectionMapLayer::kCellDesTag)->isVisible());
    }
    EXPECT_TRUE(LabelQuery::findByText(map_, "Wolf pass"));
    EXPECT_TRUE(LabelQuery::findByText(map_, "Chapter 2"));
    EXPECT_NE(nullptr, map_->getChildByTag(HSectionMapLayer::kLastMenuTag));

    // A change with a false flag is kept and shows nothing.
    enable(201001, 0);
    EXPECT_FALSE(buttonOf(201001)->isEnabled());
    EXPECT_EQ(mediator_->getTriggerChanges()->count(), 1u);
    enable(201001);
    // The second change of the same trigger replaces the first, so the count stays at 1 while the
    // flag turns true.
    EXPECT_EQ(mediator_->getTriggerChanges()->count(), 1u);
    EXPECT_TRUE(buttonOf(201001)->isEnabled());
    EXPECT_TRUE(cellOf(201001)->getChildByTag(HSectionMapLayer::kCellDesTag)->isVisible());
    EXPECT_EQ(percentOf(201001), "100%");
    EXPECT_EQ(pages->getCurrentPage(), 1u);
    // Enabling a stage turns to its page. 209001 lies on the second page and 208001 on the first,
    // so the view moves forward and then back again.
    enable(209001);
    EXPECT_EQ(pages->getCurrentPage(), 2u);
    enable(208001);
    EXPECT_EQ(pages->getCurrentPage(), 1u);
    // The passage adds the next-chapter button.
    enable(211001);
    EXPECT_NE(nullptr, map_->getChildByTag(HSectionMapLayer::kNextMenuTag));
    energy(15, 20);
    run(0.1f);
    testsupport::ScreenPicture::save("chapter-map");
    // Leaving forgets the changes.
    send("RemoveHSectionMapLayer_E");
    EXPECT_FALSE(map_->isShowUI());
    // The remembered changes belong to one visit. Kept any longer, they would enable stages on the
    // next opening before the server has said so.
    EXPECT_EQ(mediator_->getTriggerChanges()->count(), 0u);
}

TEST_F(GameChapterMap, ProgressFollowsTheFurthestTriggerAndStopsAtAHundred) {
    openScene(2);
    // Property 59 holds the furthest trigger reached. With 204002 the stage stands at 66%, two
    // thirds cut to a whole number; with 204004, the last of the four, it shows 100% and no more.
    hero()->setPropNum(59, 204002);
    enable(204001);
    EXPECT_EQ(percentOf(204001), "66%");
    hero()->setPropNum(59, 204004);
    enable(204003);
    EXPECT_EQ(percentOf(204003), "100%");
    // A repeatable stage: 100 % and no caption.
    enable(205001);
    EXPECT_EQ(percentOf(205001), "100%");
    EXPECT_EQ(nullptr, cellOf(205001)->getChildByTag(HSectionMapLayer::kCellCaptionTag));
    // A trigger the scene does not hold shows nothing, on the map and in the stage panel.
    enable(299001);
    EXPECT_EQ(nullptr, cellOf(299001));
    // The panel layer opens even for an unknown trigger, without its content but with the close
    // button, so the player can still leave it.
    map_->onSelectSection(299001);
    ASSERT_NE(nullptr, stagePanel());
    EXPECT_EQ(nullptr, stagePanel()->getChildByTag(HSectionStartInfoLayer::kPanelTag));
    EXPECT_NE(nullptr, item(stagePanel(), HSectionStartInfoLayer::kCloseItemTag));
}

TEST_F(GameChapterMap, AStageStartChecksEnergyAndDeckAndClicksTwice) {
    openScene(2);
    enable(201001);
    ASSERT_NE(nullptr, buttonOf(201001));
    tapNode(buttonOf(201001));
    ASSERT_NE(nullptr, stagePanel());
    EXPECT_EQ(heard().count("OPEN_HPATH_POINT_E"), 1u);
    eng::MenuItem* start = item(stagePanel(), HSectionStartInfoLayer::kStartItemTag);
    ASSERT_NE(nullptr, start);
    // No energy.
    energy(0, 20);
    tapNode(start);
    EXPECT_EQ(toasts(), Names{text("BattleTip")});
    EXPECT_TRUE(nothingSent());
    // An invalid deck of the player's own: the chooser opens, nothing is sent.
    energy(5, 20);
    // Three cards are not enough for a start. The same deck passes further down, once nine more
    // bring it to 3 + 9 = 12.
    defaultDeck(4, 3);
    tapNode(start);
    EXPECT_EQ(heard().count("DECK_GET_DECKITEMS"), 1u);
    EXPECT_EQ(toasts().back(), text("DefaultDeckError"));
    EXPECT_TRUE(nothingSent());
    run(0.1f);
    testsupport::ScreenPicture::save("stage-panel");
    // A valid deck: two clicks of the path point.
    auto* part = static_cast<CardPart*>(hero()->getPart(PART_ID_CARD));
    static_cast<Deck*>(part->getDecks()->objectAtIndex(0))->addCard(Card::create(1002, 9));
    tapNode(start);
    // The start sends the click of point 201 twice, so sent() has to wait for two messages.
    EXPECT_EQ(sent(2), (Names{click(201), click(201)}));
    // The battle closes the panel.
    send("BATTLE_START");
    EXPECT_EQ(nullptr, stagePanel());
}

TEST_F(GameChapterMap, AStartWithoutADeckWaitsForTheServersDeck) {
    openScene(2);
    enable(203001);
    map_->onSelectSection(203001);
    energy(5, 20);
    // Deck 0 without cards leaves nothing to fight with. Instead of refusing, the map asks for a
    // deck and remembers the start as pending.
    defaultDeck(0, 0);
    map_->onStart();
    EXPECT_TRUE(map_->isStartPending());
    EXPECT_EQ(heard().count("AutoCard_E"), 1u);
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(5, 5).u16(4364).bytes()});
    // The server's deck list arrives: the start goes on.
    auto* proxy = static_cast<HCardPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME));
    eng::Array* cards = eng::Array::create();
    cards->addObject(Card::create(1001, 12));
    // The update gives deck 0 its twelve cards. The waiting start then goes on by itself, without
    // another tap.
    proxy->UpdateDeckID(0, "Auto", 0, cards);
    EXPECT_FALSE(map_->isStartPending());
    EXPECT_EQ(sent(2), (Names{click(203), click(203)}));
    // Another deck list starts nothing more.
    proxy->UpdateDeckID(0, "Auto", 0, cards);
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameChapterMap, TheStagePictureArrivesLaterAndNeverReachesAClosedPanel) {
    picture("sample_card.jpg", 200, 280, 0x8040a0);
    openScene(2);
    enable(201001);
    map_->onSelectSection(201001);
    ASSERT_NE(nullptr, stagePanel());
    // A picture sprite is there from the beginning, before the real picture has been loaded.
    auto* shown = dynamic_cast<eng::Sprite*>(stagePanel()->getChildByTag(HSectionStartInfoLayer::kPictureTag));
    ASSERT_NE(nullptr, shown);
    // Loading runs over several frames, so the test steps until the cache holds the texture. The
    // sprite is looked up again afterwards, because the first pointer may no longer be the one on
    // the panel.
    ASSERT_TRUE(testsupport::FrameStepper().waitFor(
        [] { return eng::TextureCache::getInstance()->textureForKey("sample_card.jpg") != nullptr; }));
    run(0.1f);
    shown = dynamic_cast<eng::Sprite*>(stagePanel()->getChildByTag(HSectionStartInfoLayer::kPictureTag));
    EXPECT_EQ(shown->getTexture(), eng::TextureCache::getInstance()->textureForKey("sample_card.jpg"));
    // A panel closed before its picture arrives is not called back.
    tapNode(item(stagePanel(), HSectionStartInfoLayer::kCloseItemTag));
    EXPECT_EQ(nullptr, stagePanel());
    // With the texture out of the cache the next panel has to load it again. Otherwise the picture
    // would be there at once, and the panel could not be closed ahead of it.
    eng::TextureCache::getInstance()->removeTextureForKey("sample_card.jpg");
    map_->onSelectSection(201001);
    map_->removeStartInfo();
    // One second leaves time for the load to end after the panel is gone. A callback still bound
    // to the removed panel would show up here.
    run(1.0f);
    EXPECT_EQ(nullptr, stagePanel());
}

TEST_F(GameChapterMap, AStageWithAClearRewardShowsItsCardPlayingTheSelectionEffect) {
    openScene(2);
    enable(202001);
    // Stage 2 is the one with a card prize in its trigger row. The reward card takes the place of
    // the stage picture, so the picture must be missing.
    map_->onSelectSection(202001);
    ASSERT_NE(nullptr, stagePanel());
    auto* card = dynamic_cast<HCardSprite*>(stagePanel()->getChildByTag(HSectionStartInfoLayer::kRewardCardTag));
    ASSERT_NE(nullptr, card);
    EXPECT_NE(nullptr, card->getEffectNode());
    EXPECT_EQ(nullptr, stagePanel()->getChildByTag(HSectionStartInfoLayer::kPictureTag));
}

TEST_F(GameChapterMap, ChapterButtonsOpenTheirScenesWithinTheLevelRange) {
    openScene(2);
    enable(211001);
    // The next-chapter item carries the passage trigger as its tag, so it can be found by 211001.
    eng::MenuItem* next = item(map_->getChildByTag(HSectionMapLayer::kNextMenuTag), 211001);
    ASSERT_NE(nullptr, next);
    // Scene 3 asks for level 10, and the shown level is one above the property: 8 counts as 9 and
    // is refused, while 9 counts as 10 and passes.
    hero()->setPropNum(33, 8);  // level 9, one short
    tapNode(next);
    EXPECT_EQ(toasts(), Names{text("NeedHeroLevel") + "10" + text("NeedHeroLevelb")});
    EXPECT_TRUE(nothingSent());
    hero()->setPropNum(33, 9);
    tapNode(next);
    // The way forward goes through the passage, so it sends the click of point 211 twice like a
    // stage start. The way back below asks for scene 1 directly.
    EXPECT_EQ(sent(2), (Names{click(211), click(211)}));
    eng::MenuItem* last = item(map_->getChildByTag(HSectionMapLayer::kLastMenuTag), 210001);
    ASSERT_NE(nullptr, last);
    tapNode(last);
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(15, 1).i32(1).bytes()});
}

TEST_F(GameChapterMap, SweepOnceAndFiveTimesWithTheEstimateAndTheResult) {
    openScene(2);
    enable(205001);
    energy(12, 20);
    // The four copies of card 1001 earn the prestige expected below. Card 1003 points to a bound
    // monster and is there to show that its two copies add nothing.
    Deck* deck = defaultDeck(6, 4);
    deck->addCard(Card::create(1003, 2));  // a job-bound creature: no race, no prestige
    map_->onSelectSection(205001);
    ASSERT_NE(nullptr, stagePanel());
    eng::MenuItem* sweep = item(stagePanel(), HSectionStartInfoLayer::kSweepItemTag);
    ASSERT_NE(nullptr, sweep);
    EXPECT_TRUE(LabelQuery::findByText(stagePanel(), text("MapPrestigeSchedule") + ": 100%"));
    tapNode(sweep);
    EXPECT_EQ(nullptr, stagePanel());
    HSectionPrestigeLayer* panel = sweepPanel();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(panel->getSweepTimes(), 12);
    // The panel opens on the estimate for the sweeps the energy allows: 12 of 20, two above the half line
    // count double, H = 10 + 2 x 2 = 14.
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 560"));   // experience 40 x 14
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 1400"));  // silver 100 x 14
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 280"));   // 5 a copy x 4 copies x 14
    run(1);
    testsupport::ScreenPicture::save("sweep-opened");
    // The estimate: 12 of 20 energy, one sweep above the half line counts double.
    panel->setSweepTimes(1);
    // The lists are filled again for the new number of sweeps. From 12 energy one sweep lies above
    // the half line of 10, so it weighs 2.
    panel->showSweepPrize(nullptr);
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 80"));   // experience 40 x 2
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 200"));  // silver 100 x 2
    EXPECT_TRUE(LabelQuery::findByText(panel, text("Mankind") + text("Prestige")));
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 40"));  // 5 a copy x 4 copies x 2
    run(1);
    testsupport::ScreenPicture::save("sweep-estimate");
    // The count goes back to what the energy allows, since the single sweep set for the estimate
    // would not cover the tap on five.
    panel->setSweepTimes(12);
    eng::MenuItem* once = item(panel, HSectionPrestigeLayer::kOneSweepTag);
    eng::MenuItem* five = item(panel, HSectionPrestigeLayer::kFiveSweepTag);
    ASSERT_TRUE(once && five);
    tapNode(once);
    // A sweep request names the path point and the number of sweeps, here 205 and 1.
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(15, 10).i32(205).i32(1).bytes()});
    tapNode(five);
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(15, 10).i32(205).i32(5).bytes()});
    // The server's result counts up to its values, small ones too.
    MessageBuilder result = scene(10).i32(5).i32(400).i32(3);
    for (int i = 3; i < 24; ++i) result.i32(i == 13 ? 2 : 0);
    recv(result);
    // After 0.02 seconds the counter is still on its way, so 400 must not be visible yet; one
    // second later it has arrived.
    run(0.02f);
    EXPECT_FALSE(LabelQuery::findByText(panel, "+ 400"));
    run(1);
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 400"));
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 3"));
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 2"));
    EXPECT_TRUE(LabelQuery::findByText(panel, text("Mankind") + text("Prestige")));
    run(0.1f);
    testsupport::ScreenPicture::save("sweep-result");
    // With 4 energy only the single sweep is open, with 0 neither; the result stays on the list.
    energy(4, 20);
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 400"));
    EXPECT_TRUE(once->isEnabled());
    EXPECT_FALSE(five->isEnabled());
    energy(0, 20);
    EXPECT_FALSE(once->isEnabled());
    EXPECT_FALSE(five->isEnabled());
}

TEST_F(GameChapterMap, TheEstimateOfTheLargestEnergyIsShownWhole) {
    openScene(2);
    enable(205001);
    // The largest 32-bit energy makes the sums overflow unless they are calculated in 64 bits.
    energy(2147483647, 20);
    defaultDeck(6, 4)->addCard(Card::create(1004, 3));  // a spell of the soldier's job
    // The hero's job is set before the panel opens, because the spell's prestige is credited to
    // that job.
    hero()->setPropNum(34, 1);
    map_->onSelectSection(205001);
    ASSERT_NE(nullptr, stagePanel());
    tapNode(item(stagePanel(), HSectionStartInfoLayer::kSweepItemTag));
    HSectionPrestigeLayer* panel = sweepPanel();
    ASSERT_NE(nullptr, panel);
    // H = 10 + 2 x (2147483647 - 10) = 4294967284 sweeps' worth, past 32 bits.
    EXPECT_EQ(HSectionPrestigeLayer::sweepWeight(2147483647, 20, 2147483647), 4294967284LL);
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 171798691360"));  // experience 40 x H
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 429496728400"));  // silver 100 x H
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 85899345680"));   // 5 a copy x 4 copies x H
    EXPECT_TRUE(LabelQuery::findByText(panel, text("Soldier") + text("Prestige")));
    EXPECT_TRUE(LabelQuery::findByText(panel, "+ 257698037040"));  // 5 a copy x 3 copies x 4 x H
}

TEST_F(GameChapterMap, ALostConnectionTakesTheOpenWaitDownAndClosesTheMap) {
    openScene(2);
    // The recorder is emptied so that the counts below belong to the second request alone, without
    // the messages from opening scene 2.
    heard().clear();
    sendInt("REQ_OPEN_SCENE", 3);
    EXPECT_EQ(heard().count("HDialogWaitOpen_E"), 1u);
    send("CONNECT_CLOSED");
    EXPECT_EQ(heard().count("HDialogWaitClose_E"), 1u);
    EXPECT_FALSE(map_->isShowUI());
    // No toast comes later for the request that was dropped.
    run(HSceneMgrCommand::kWaitSeconds + 1);
    EXPECT_EQ(toasts(), Names{});
    // Collects the request for scene 3 that is still unread, so it counts as seen.
    sent();
}

TEST_F(GameChapterMap, AStageAskedForBeforeALostConnectionIsNotOpenedLater) {
    int stage = 201001;
    // The body is the address of a plain int, so the variable has to live at least as long as the
    // call. The stage's scene is worked out from the trigger: 201001 leads to a request for scene
    // 2.
    mvc::Facade::getInstance()->sendNotification("OpenSectionTrigger_E", &stage);
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(15, 1).i32(2).bytes()});
    send("CONNECT_CLOSED");
    // The scene opened on a later connection shows the map alone.
    openScene(2);
    ASSERT_TRUE(map_->isShowUI());
    EXPECT_EQ(nullptr, stagePanel());
    // Asked for and opened on one connection, the stage panel comes.
    send("RemoveHSectionMapLayer_E");
    mvc::Facade::getInstance()->sendNotification("OpenSectionTrigger_E", &stage);
    // Waits for the request and discards it, so that the scene is opened only after the client has
    // asked for it.
    sent(1);
    openScene(2);
    EXPECT_NE(nullptr, stagePanel());
}

TEST_F(GameChapterMap, SweepEstimateRules) {
    // Sweeps above half the daily energy count double. With 60 of 100 the 5 sweeps lie above 50
    // and give 10; with 52 only two do, so 2 x 2 + 3 = 7; with 40 none do, which leaves 5.
    EXPECT_EQ(HSectionPrestigeLayer::sweepWeight(60, 100, 5), 10);
    EXPECT_EQ(HSectionPrestigeLayer::sweepWeight(52, 100, 5), 7);
    EXPECT_EQ(HSectionPrestigeLayer::sweepWeight(40, 100, 5), 5);
    // For the same first value of 25 the factor doubles with each step of the second: 25 at 3, 50
    // at 4 and 100 at 5.
    EXPECT_EQ(HSectionPrestigeLayer::levelFactor(25, 3), 25);
    EXPECT_EQ(HSectionPrestigeLayer::levelFactor(25, 5), 100);
    EXPECT_EQ(HSectionPrestigeLayer::levelFactor(25, 4), 50);
    EXPECT_EQ(HSectionPrestigeLayer::levelFactor(30, 2), 0);
    // The rate is a percentage: 200 above the half line, 100 at or below it and 0 without energy.
    // Exactly half, 10 of 20, still counts as the lower rate.
    EXPECT_EQ(HSectionMapLayer::rewardRate(11, 20), 200);
    EXPECT_EQ(HSectionMapLayer::rewardRate(10, 20), 100);
    EXPECT_EQ(HSectionMapLayer::rewardRate(0, 20), 0);
}

TEST_F(GameChapterMap, ALostBattleOffersTheDefeatTipsOnlyAfterTheTutorial) {
    openScene(2);
    enable(201001);
    map_->onSelectSection(201001);
    ArrayVO* lost = ArrayVO::create();
    // A first entry of 0 in the result list means the battle was lost.
    lost->Add(0);
    // Property 86 decides whether the tips may appear. The same lost result is sent twice, so that
    // value is the only difference between the two outcomes.
    hero()->setPropNum(86, 9);
    send("BATTLE_RESULT", lost);
    EXPECT_EQ(nullptr, map_->getChildByTag(HSectionMapLayer::kFailTag));
    hero()->setPropNum(86, 0x10a);
    send("BATTLE_RESULT", lost);
    eng::Node* fail = map_->getChildByTag(HSectionMapLayer::kFailTag);
    ASSERT_NE(nullptr, fail);
    EXPECT_FALSE(item(fail, BattleFailLayer::kSmithyItemTag)->isEnabled());
    run(0.1f);
    testsupport::ScreenPicture::save("defeat-tips");
    // Following a tip opens the shop and also takes the tips off the map.
    tapNode(item(fail, BattleFailLayer::kShopItemTag));
    EXPECT_EQ(heard().count("ShowHShopLayer_E"), 1u);
    EXPECT_EQ(nullptr, map_->getChildByTag(HSectionMapLayer::kFailTag));
}

}  // namespace
