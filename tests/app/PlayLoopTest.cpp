#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Dialogs/HDialogLayer.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/View/Battle/HBattleControlLayer.h"
#include "Game/View/Battle/HBattleControlMediator.h"
#include "Game/View/Battle/HBattleResultLayer.h"
#include "Game/View/Battle/IMapItem.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "Game/View/Hall/HGameHallMenuLayer.h"
#include "Game/View/Hall/HSectionMapLayer.h"
#include "Game/View/Hall/HSectionStartInfoLayer.h"
#include "Game/View/Hall/HWorldMapLayer.h"
#include "Game/View/Login/HSettingLayer.h"
#include "HIGameApp.h"
#include "app/BattleReplayFixture.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "facade/Mediator.h"
#include "net/ConnectedProxy.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"
#include "support/ScriptPlayed.h"
#include "support/SolidPicture.h"

namespace {

using testsupport::FixtureGameServer;
using testsupport::MessageBuilder;
using testsupport::NodeQuery;
using testsupport::ScreenPicture;
using testsupport::hex;
using Messages = std::vector<std::string>;
using AB = testsupport::BattleReplayFixture;

class AppPlayLoop : public testsupport::BattleReplayFixture {
protected:
    void SetUp() override {
        BattleReplayFixture::SetUp();
        art("GameHall_Bg.jpg", 960, 640, 0x2a3040);
        // The hall's toolbar buttons draw as the program's labelled placeholders.
        art("GameHall_zjmzhandoudi.png", 700, 420, 0x403020);
        for (const char* name : {"GameHall_zhandoufuben.png", "GameHall_zhandouditu.png", "GameHall_zhandouditu_2.png",
                                 "GameHall_zhandoujingjichang.png", "GameHall_zhandoujingjisai.png"})
            art(name, 600, 340, 0x605030);
        art("task_btn_close_n.png", 60, 60, 0x808080);
        art("WorldMap_Section_Bg.jpg", 960, 640, 0x304a30);
        art("WorldMap_Section_01.png", 90, 70, 0xd8b060);
        for (int scene = 2; scene <= 14; ++scene) {
            char name[40];
            std::snprintf(name, sizeof(name), "WorldMap_Section_%02db.png", scene);
            art(name, 90, 70, 0x707070);
        }
        art("samplescene_bg_1", 960, 640, 0x283828);
        art("SectionMap_Btn_GameA.png", 120, 120, 0x40a040);
        art("SectionMap_Btn_GameB.png", 120, 120, 0xc0a030);
        art("SectionMap_Btn_GameC.png", 120, 120, 0x505050);
        art("SectionMap_TitleBg.png", 300, 70, 0x604020);
        art("SectionMap_jinglidi.png", 200, 44, 0x303050);
        art("SectionMap_ReadBg.png", 820, 520, 0x3a2a1a);
        art("SectionMap_Read_CardChangeBg.png", 300, 70, 0x222222);
        art("SectionMap_Read_Btn_Start.png", 160, 60, 0xa03020);
        art("SectionMap_ajsaodang.png", 160, 60, 0x2060a0);
        art("SectionMap_Read_Btn_CardChange.png", 120, 50, 0x306030);
        art("Energy_jinglikuang.png", 220, 30, 0x101010);
        art("Energy_jinglikuangdi.png", 214, 24, 0x30a0e0);
        art("tower_button_red.png", 170, 56, 0xa02020);
        art("GameHall_caidandi.png", 560, 420, 0x403020);
        art("Login_Bg2.jpg", 960, 640, 0x202838);
        art("Login_Login_Btn.png", 200, 70, 0x3070c0);
        art("Login_ServerSelect_Btn.png", 300, 60, 0x405060);
        art("Login_serverList_bg.png", 420, 300, 0x303848);
        art("port_shezhidi.png", 600, 360, 0x4a3a2a);
        art("port_slider_background.png", 300, 20, 0x202020);
        art("port_slider_button_1.png", 30, 30, 0xc0c0c0);
        art("port_slider_button_2.png", 30, 30, 0xe0e0e0);
        art("SmithStore_Select.png", 40, 40, 0x40c040);
        art("SmithStore_SelectCancel.png", 40, 40, 0x606060);
        art("GameHall_RuWuZhuangTai_S.png", 300, 90, 0x3a3a4a);
        art("GameHall_jinglidi_2.png", 200, 20, 0x202020);
        art("GameHall_jinglidi_1.png", 200, 20, 0x30a0e0);
        art("GameHall_jingyan.png", 200, 12, 0xe0c040);
        for (const char* name : {"GameHall_caidanjingji.png", "GameHall_caidanshejiao.png", "GameHall_caidangonghui.png",
                                 "GameHall_caidanshengwang.png", "GameHall_caidantujian.png", "GameHall_caidanshezhi.png",
                                 "GameHall_caidanbangzhu.png"})
            art(name, 100, 100, 0x806040);
    }
    HBaseLayer* screenOf(const char* mediatorName) {
        mvc::Mediator* mediator = facade()->retrieveMediator(mediatorName);
        return mediator ? static_cast<HBaseLayer*>(mediator->getViewComponent()) : nullptr;
    }
    eng::Node* itemTagged(eng::Node* under, int tag) {
        return NodeQuery::find(under, [tag](eng::Node* n) { return n->getTag() == tag && dynamic_cast<eng::MenuItem*>(n); });
    }
};

constexpr uint32_t kFootman = 0x40000002u;

MessageBuilder heroAction(uint16_t code) { return MessageBuilder::message(5, 5).u32(AB::kHero).u16(code); }

// The server's side of the play loop, in order.
void playLoopScript(FixtureGameServer& server) {
    using F = testsupport::BattleReplayFixture;
    F::logInScript(server);
    // The hero's cards, its deck 1 of twelve cards and its energy.
    server.sendFrames({heroAction(4298).u16(2).u16(1001).u8(40).u16(0).u16(1002).u8(20).u16(0).bytes(),
                       heroAction(4299).u16(1).u8(1).text("Main", 16).u8(2).u16(1001).u8(6).u16(1002).u8(6).bytes(),
                       heroAction(4355).i32(2).i32(20).i32(10).bytes()});
    // The world map opens the first chapter; the server opens it and enables its first stage.
    server.expectFrame(MessageBuilder::message(15, 1).i32(1).bytes());
    server.sendFrames({MessageBuilder::message(15, 1).i32(1).bytes(),
                       MessageBuilder::message(15, 9).i32(101001).u8(1).bytes()});
    // The stage start clicks path point 101 twice; the battle begins.
    server.expectFrame(MessageBuilder::message(15, 3).i32(101).bytes());
    server.expectFrame(MessageBuilder::message(15, 3).i32(101).bytes());
    server.sendFrame(F::resources());
    server.expectFrame(F::battle(32).bytes());
    server.sendFrames({F::monster(F::kBoss, 2002, 11, 1, 1, 40, 4), F::join(), F::draw(1001, 1), F::draw(1002, 2),
                       F::battle(17).u8(10).bytes(), F::battle(14).i32(0).bytes(), F::battle(3).bytes()});
    // The player drags card 1 onto cell (1, 0): the card flies, the creature arrives and steps forward.
    server.expectFrame(F::playCard(1, 1, 0));
    server.sendFrames({F::groupBegin(1), F::cardPlayed(1, 1001, 1, 0), F::monster(kFootman, 2001, 1, 0, 0),
                       F::move(kFootman, 2, 0), F::groupEnd()});
    server.expectFrame(F::groupAnswer(1));
    // The player ends the turn; the boss's bolt hits the footman, then the footman's strike fells the boss.
    server.expectFrame(F::battle(5).bytes());
    server.sendFrames({F::battle(4).bytes(), F::battle(14).i32(1).bytes(), F::groupBegin(2),
                       F::attack(F::kBoss, 3002, kFootman, 2, 0, 31), F::damage(kFootman, F::kBoss, 5, 31),
                       F::hp(kFootman, 5), F::groupEnd()});
    server.expectFrame(F::groupAnswer(2));
    MessageBuilder prize = F::battle(11);
    for (int i = 0; i < 24; ++i) prize.i32(i == 0 ? 120 : i == 1 ? 300 : 0);
    server.sendFrames({F::battle(14).i32(0).bytes(), F::groupBegin(3), F::move(kFootman, 10, 1),
                       F::attack(kFootman, 3001, F::kBoss, 11, 1, 32), F::damage(F::kBoss, kFootman, 40, 32),
                       F::hp(F::kBoss, 0), F::die(F::kBoss), F::groupEnd()});
    server.expectFrame(F::groupAnswer(3));
    server.sendFrames({F::battle(10).i32(1).bytes(), prize.bytes()});
    // The player leaves the result; the battle ends.
    server.expectFrame(F::battle(21).bytes());
    server.sendFrame(F::battle(9).bytes());
}

TEST_F(AppPlayLoop, FromLaunchThroughAStageBattleBackToTheHallAndOut) {
    eng::LogCapture log;
    FixtureGameServer server;
    playLoopScript(server);
    server.start();
    launchAndLogIn(server, true);
    // The script's cards, deck and energy stand in for the log-in's: they are in before the stage starts.
    ASSERT_TRUE(stepper_.waitFor([] {
        auto* cards =
            dynamic_cast<HCardPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME));
        Deck* deck = cards ? cards->defaultDeck() : nullptr;
        return deck && deck->getID() == 1 && deck->getTotal() == 12 &&
               Hero::getInstance()->getNoSaveData(2) == 10;
    })) << "the hero's deck 1 and energy arrived";
    saveStep("hall");
    HBaseLayer* hall = screenOf("HGameHallMediator");
    ASSERT_NE(nullptr, hall);
    tapNode(itemTagged(hall, 123));
    stepper_.seconds(0.5f);
    saveStep("battle-menu");
    // The old world's page of the battle menu, in the middle.
    testsupport::NotificationRecorder opened({"SCENE_TRIGGER_CHANGE"}, "PlayLoopChapter");
    touch_.tap(eng::Point(480, 320));
    HBaseLayer* world = screenOf("HWorldMapMediator");
    ASSERT_NE(nullptr, world);
    ASSERT_TRUE(stepper_.waitFor([world] { return world->isShowUI(); }))
        << "the menu slides out, then the map opens";
    saveStep("world-map");
    ASSERT_TRUE(waitSent(server, 6));
    // The chapter map opens on the server's answer, and its first stage is enabled.
    HBaseLayer* chapter = nullptr;
    ASSERT_TRUE(stepper_.waitFor([&] {
        chapter = screenOf("HSectionMapMediator");
        return chapter && chapter->isShowUI() && opened.count("SCENE_TRIGGER_CHANGE") > 0;
    })) << "the chapter map was not shown";
    stepper_.seconds(0.5f);
    EXPECT_TRUE(chapter->isShowUI());
    saveStep("chapter-map");

    // The stage, its panel and the start.
    auto* map = static_cast<HSectionMapLayer*>(chapter);
    eng::Node* stage = map->getTriggerNode(101001);
    ASSERT_NE(nullptr, stage);
    tapNode(NodeQuery::findFirst<eng::MenuItem>(stage->getChildByTag(HSectionMapLayer::kCellMenuTag)));
    stepper_.seconds(0.3f);
    eng::Node* panel = map->getChildByTag(HSectionMapLayer::kStartInfoTag);
    ASSERT_NE(nullptr, panel);
    saveStep("stage-panel");
    // The battle's start may follow within the frames of the wait below.
    testsupport::NotificationRecorder turn({"BATTLE_ALLOW_PLAYCARD"}, "PlayLoopTurns");
    tapNode(itemTagged(panel, HSectionStartInfoLayer::kStartItemTag));
    ASSERT_TRUE(waitSent(server, 9)) << ::testing::PrintToString(hexFrames(server, kLogInFrames));

    // The battle: loading, join, draws and the player's turn.
    ASSERT_TRUE(runUntil([&] { return turn.count("BATTLE_ALLOW_PLAYCARD") > 0; }));
    stepper_.seconds(1.5f);
    saveStep("battle-turn");
    HBattleControlLayer* bar = nullptr;
    if (mvc::Mediator* m = facade()->retrieveMediator(HBattleControlMediator::NAME))
        bar = static_cast<HBattleControlMediator*>(m)->bar();
    ASSERT_NE(nullptr, bar);
    ASSERT_EQ(2u, bar->getCardArray()->count()) << "both draws reached the hand";
    EXPECT_NE(nullptr, g_pGameApp->getMapLayer()) << "the join showed the board";

    // Card 1 dragged onto the offered cell (1, 0).
    auto* card = static_cast<eng::Node*>(bar->getCardArray()->objectAtIndex(0));
    const eng::Point from = card->convertToWorldSpace(
        eng::Point(card->getContentSize().width / 2.0f, card->getContentSize().height / 2.0f));
    touch_.begin(0, from);
    touch_.move(0, from + eng::Point(0.0f, 5.0f));
    stepper_.seconds(0.2f);
    const eng::Point cell(80.0f * 1 + 40.0f, 535.0f - 50.0f);
    touch_.move(0, cell);
    saveStep("drag");
    touch_.end(0, cell);
    ASSERT_TRUE(waitSent(server, 10));
    // The group of the summon plays and is answered.
    ASSERT_TRUE(waitSent(server, 11));
    stepper_.seconds(0.3f);
    saveStep("summoned");
    auto* footman = dynamic_cast<Creature*>(ThingTable::getInstance()->getThing(kFootman));
    ASSERT_NE(nullptr, footman);
    ASSERT_NE(nullptr, footman->getMapItem());
    EXPECT_EQ(eng::Point(2, 0), footman->getMapItem()->getTilePos()) << "the summoned footman stepped forward";
    EXPECT_EQ(1u, bar->getCardArray()->count()) << "the played card left the hand";

    // The turn ends by the button; the server's two groups play and are answered.
    eng::Node* endTurn = bar->getChildByTag(HBattleControlLayer::kEndTurnTag);
    ASSERT_NE(nullptr, endTurn);
    tapNode(endTurn->getChildByTag(HBattleControlLayer::kEndTurnTag));
    ASSERT_TRUE(waitSent(server, 12));
    ASSERT_TRUE(waitSent(server, 14));
    testsupport::NotificationRecorder out({"BATTLE_OUT"}, "PlayLoopBattleOut");
    // The result and its prize follow the last group's answer.
    HBaseLayer* result = nullptr;
    ASSERT_TRUE(stepper_.waitFor([&] {
        result = screenOf("HBattleResultMediator");
        return result && result->isShowUI();
    })) << "the result screen was not shown";
    stepper_.seconds(0.5f);
    EXPECT_EQ(nullptr, ThingTable::getInstance()->getThing(AB::kBoss)) << "the boss fell";
    saveStep("result");

    // The player leaves the result; back on the chapter map.
    tapNode(NodeQuery::findFirst<eng::MenuItem>(result->getChildByTag(kBattleResultMenuTag)));
    ASSERT_TRUE(waitSent(server, 15));
    ASSERT_TRUE(runUntil([&] { return out.count("BATTLE_OUT") > 0; }));
    stepper_.seconds(0.5f);
    EXPECT_TRUE(chapter->isShowUI()) << "back on the chapter map";
    EXPECT_EQ(nullptr, g_pGameApp->getMapLayer()) << "the board is gone";
    saveStep("chapter-map-again");

    // The chapter map's close button leads back to the hall.
    tapNode(NodeQuery::findFirst<eng::MenuItem>(chapter->getChildByTag(HSectionMapLayer::kCloseMenuTag)));
    stepper_.seconds(0.5f);
    EXPECT_FALSE(chapter->isShowUI());
    EXPECT_FALSE(world->isShowUI());
    EXPECT_TRUE(hall->isShowUI()) << "back in the hall";
    saveStep("hall-again");

    // The main menu's settings entry, then the log-out.
    tapNode(itemTagged(hall, 122));
    stepper_.seconds(0.5f);
    eng::Node* grid = hall->getChildByTag(HGameHallLayer::kMainMenuTag);
    ASSERT_NE(nullptr, grid);
    saveStep("main-menu");
    tapNode(itemTagged(grid, 115));
    stepper_.seconds(0.5f);
    auto* settings = dynamic_cast<HSettingLayer*>(screenOf("HSettingMediator"));
    ASSERT_NE(nullptr, settings);
    ASSERT_TRUE(settings->isShowUI());
    saveStep("settings");
    // The product builds its log-out button hidden and nothing shows it; the test shows it to press it.
    ASSERT_NE(nullptr, settings->getLogOutButton());
    settings->getLogOutButton()->setVisible(true);
    testsupport::NotificationRecorder login({"ShowHLoginLayer_E"}, "PlayLoopLogin");
    tapNode(settings->getLogOutButton());
    stepper_.seconds(0.5f);
    EXPECT_EQ(1u, login.count("ShowHLoginLayer_E"));
    EXPECT_FALSE(hall->isShowUI());
    HBaseLayer* loginScreen = screenOf("HLoginMediator");
    ASSERT_NE(nullptr, loginScreen);
    EXPECT_TRUE(loginScreen->isShowUI());
    saveStep("logged-out");
    ASSERT_TRUE(stepper_.waitFor([&server] { return server.peerClosed(); }))
        << "the log-out closes the connection";

    // Every frame the client sent, in order: the close came after them all.
    const Messages expected{
        MessageBuilder::message(15, 1).i32(1).bytes(),   // the world map opens chapter 1
        MessageBuilder::message(15, 3).i32(101).bytes(),  // the stage start clicks its path point twice
        MessageBuilder::message(15, 3).i32(101).bytes(),
        AB::battle(32).bytes(),                            // the battle's art is ready
        AB::playCard(1, 1, 0),                             // the dragged card
        AB::groupAnswer(1),
        AB::battle(5).bytes(),                             // the turn's end
        AB::groupAnswer(2),
        AB::groupAnswer(3),
        AB::battle(21).bytes(),                            // leaving the result
    };
    const Messages all = server.frames();
    ASSERT_EQ(kLogInFrames + expected.size(), all.size()) << ::testing::PrintToString(hexFrames(server, 0));
    EXPECT_EQ(hex(MessageBuilder::message(2, 5).bytes()), hex(all[0]).substr(0, 11)) << "the log-in handshake first";
    EXPECT_EQ(hex(luckyDraw()), hex(all[kLogInFrames - 1])) << "then the hall's first request";
    EXPECT_EQ(hexOf(expected), hexFrames(server, kLogInFrames));
    testsupport::expectScriptPlayed(server);
    for (const std::string& line : log.lines()) EXPECT_EQ(std::string::npos, line.find("gave up waiting")) << line;
}

}  // namespace
