/*
 * Checks the invitation popup and the mode chooser from the touch down to the bytes that reach a
 * fixture server. The first fixture connects a socket proxy and builds two decks; the second
 * inherits all of that and adds the chooser. Results are read in three places: labels and parents
 * in the node tree, notifications caught by a recorder, and frames counted on the server. The
 * facade and the hero are singletons, so what a test changes there has to be undone before the
 * next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Config/Settings/HConfig.h"
#include "Game/Command/Rooms/HZoneMgrCommand.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Model/Rooms/HPVPZoneProxy.h"
#include "Game/View/Hall/HGamePVPInviteLayer.h"
#include "Game/View/Rooms/H2V2PVPQuickLayer.h"
#include "Game/View/Rooms/HPVPRoomLayer.h"
#include "Game/View/Rooms/HPVPZoneMediator.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "game/View/Hall/HallFixture.h"
#include "support/FixtureGameServer.h"
#include "support/LabelQuery.h"
#include "support/MessageBuilder.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"
#include "support/SentRequests.h"
#include "support/TestGameApp.h"

using testsupport::LabelQuery;
using testsupport::NodeQuery;

namespace {

// The hall's popups with a socket proxy connected to the fixture game server, and a deck proxy whose
// default deck (hero property 11) is deck 6 "Main" of three cards; deck 7 "Spare" holds one.
class GameHallInvite : public HallFixture {
protected:
    // The order matters: the app must exist before connect(), which pumps it, and the socket proxy
    // is registered before the server accepts. The decks are filled before property 11 selects one
    // of them, so each test starts with a usable default deck.
    void SetUp() override {
        HallFixture::SetUp();
        if (HasFatalFailure()) return;
        app_.reset(new testsupport::TestGameApp());
        socket_ = new HSocketProxy();
        mvc::Facade::getInstance()->registerProxy(socket_);
        server_.accept();
        ASSERT_TRUE(testsupport::sent::connect(socket_, server_, seen_, [this] { app_->pump(); }));
        // A card part of the test's own; the hero's is put back afterwards.
        Hero* hero = Hero::getInstance();
        previousPart_ = hero->getPart(PART_ID_CARD);
        // Adding the test's part replaces the hero's, which could free the old one; this reference
        // keeps it until TearDown() has put it back.
        if (previousPart_) previousPart_->retain();
        hero->addPart(CardPart::create());
        decks_ = new HCardPartProxy();
        mvc::Facade::getInstance()->registerProxy(decks_);
        decks_->addCardID(7101, 3, 0);
        decks_->addCardID(7108, 1, 0);
        eng::Array* main = eng::Array::create();
        main->addObject(Card::create(7101, 2));
        main->addObject(Card::create(7108, 1));
        decks_->UpdateDeckID(6, "Main", 0, main);
        eng::Array* spare = eng::Array::create();
        spare->addObject(Card::create(7101, 1));
        decks_->UpdateDeckID(7, "Spare", 0, spare);
        setProps({{11, 6}});
    }
    void TearDown() override {
        // The facade goes first, while the app and the test's card part still exist. The hero's
        // own part returns last and is released once the hero has it again; if there was none, an
        // empty one is left.
        mvc::Facade::destroyInstance();
        HConfig::destroyInstance();
        app_.reset();
        Hero::getInstance()->addPart(previousPart_ ? previousPart_ : CardPart::create());
        if (previousPart_) previousPart_->release();
        HallFixture::TearDown();
    }
    HGamePVPInviteLayer* invite(int kind, const std::string& name, int dungeon = 0) {
        RoomInviteVo* vo = RoomInviteVo::create();
        vo->setInviteActorName(eng::String::create(name));
        // Two different numbers, one of them negative, so that a swapped order or a lost sign
        // would show in the frame sent on accepting.
        vo->values[0] = 77;
        vo->values[1] = -88;
        vo->kind = kind;
        vo->dungeonID = dungeon;
        HGamePVPInviteLayer* popup = HGamePVPInviteLayer::create();
        popup->setInviteVo(vo);
        root()->addChild(popup, 50, 630123);
        popup->showUI();
        return popup;
    }
    eng::Node* button(HGamePVPInviteLayer* popup, int tag) {
        return NodeQuery::byTagPath(popup, {HGamePVPInviteLayer::kPanelTag, HGamePVPInviteLayer::kMenuTag, tag});
    }
    // Frames sent since the last call, pumping the loop until at least `atLeast` came.
    std::vector<std::string> sent(std::size_t atLeast) {
        // Waits for at least the given number, so more frames may come back; tests that need an
        // exact number also check the size.
        testsupport::sent::pumpUntil([this] { app_->pump(); },
                                     [&] { return server_.frameCount() >= seen_ + atLeast; });
        return testsupport::sent::since(server_, seen_);
    }
    // Success when nothing was sent since the last call: a marker request sent now is the next frame.
    ::testing::AssertionResult nothingSent() {
        return testsupport::sent::nothingBeforeMarker(socket_, server_, seen_);
    }
    std::string deckLabel(HGamePVPInviteLayer* popup, int tag) {
        return LabelQuery::textOf(popup->getChildByTag(HGamePVPInviteLayer::kPanelTag)->getChildByTag(tag));
    }

    std::unique_ptr<testsupport::TestGameApp> app_;
    testsupport::FixtureGameServer server_;
    HSocketProxy* socket_ = nullptr;
    HCardPartProxy* decks_ = nullptr;
    // How many server frames have already been looked at. It starts after the connection is made,
    // so the connecting traffic is not counted as a test's own.
    std::size_t seen_ = 0;
    IThingPart* previousPart_ = nullptr;
};

TEST_F(GameHallInvite, AcceptSendsTheRoomAndTheNameWithinItsField) {
    testsupport::ScreenPicture::begin();
    HGamePVPInviteLayer* popup = invite(0, "Rival");
    EXPECT_EQ("Main", deckLabel(popup, HGamePVPInviteLayer::kDeckNameTag));
    EXPECT_EQ("3", deckLabel(popup, HGamePVPInviteLayer::kDeckCountTag));
    EXPECT_NE(nullptr, LabelQuery::findByText(popup, "From Rival"));
    run(1.1f);
    testsupport::ScreenPicture::save("invitation");
    eng::ScopedRetain hold(popup);
    // The popup leaves its parent within the tap itself, with no frame run in between; the
    // reference above keeps it valid for the getParent() call.
    touch.tap(NodeQuery::worldPosition(button(popup, HGamePVPInviteLayer::kAcceptTag)));
    EXPECT_EQ(nullptr, popup->getParent());
    std::vector<std::string> frames = sent(1);
    ASSERT_EQ(1u, frames.size());
    // The body after the message header is a 16-bit number, one byte, the two invitation values as
    // 32-bit numbers and the name in a fixed 32-byte field.
    EXPECT_EQ(testsupport::MessageBuilder::message(5, 5).u16(4368).u8(2).i32(77).i32(-88).text("Rival", 32).bytes(),
              frames[0]);

    // A 40-byte name is cut to its 32-byte field.
    const std::string longName(40, 'n');
    HGamePVPInviteLayer* second = invite(0, longName);
    // Calls the handler directly instead of tapping. The 32 bytes that remain of the name fill the
    // field, so no zero byte ends it.
    second->OnStart(nullptr);
    frames = sent(1);
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ(testsupport::MessageBuilder::message(5, 5)
                  .u16(4368)
                  .u8(2)
                  .i32(77)
                  .i32(-88)
                  .text(std::string(32, 'n'), 32)
                  .bytes(),
              frames[0]);
}

TEST_F(GameHallInvite, DungeonWithoutRecordStillAccepts) {
    HGamePVPInviteLayer* popup = invite(1, "Rival", 42);
    eng::Node* plate = NodeQuery::byTagPath(popup, {HGamePVPInviteLayer::kPanelTag, HGamePVPInviteLayer::kPlateTag});
    ASSERT_NE(nullptr, plate);
    // One label with empty text is expected, which differs from no label at all: dungeon 42 has no
    // record, so the plate stays blank. Dungeon 1 below has one and shows its name.
    EXPECT_EQ((std::vector<std::string>{""}), LabelQuery::allTexts(plate));
    popup->OnStart(nullptr);
    EXPECT_EQ(1u, sent(1).size());
    HGamePVPInviteLayer* known = invite(1, "Rival", 1);
    EXPECT_NE(nullptr, LabelQuery::findByText(known, "Rival: Sample dungeon"));
    known->OnExit(nullptr);
}

TEST_F(GameHallInvite, RejectSendsNothing) {
    HGamePVPInviteLayer* popup = invite(0, "Rival");
    eng::ScopedRetain hold(popup);
    touch.tap(NodeQuery::worldPosition(button(popup, HGamePVPInviteLayer::kRejectTag)));
    EXPECT_EQ(nullptr, popup->getParent());
    HGamePVPInviteLayer* closed = invite(0, "Rival");
    eng::ScopedRetain holdClosed(closed);
    touch.tap(NodeQuery::worldPosition(button(closed, HGamePVPInviteLayer::kCloseTag)));
    EXPECT_EQ(nullptr, closed->getParent());
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameHallInvite, DeckChangeAsksForTheDeckListAndRedraws) {
    testsupport::NotificationRecorder asked({"DECK_GET_DECKITEMS"}, "GameHallInviteRecorder");
    HGamePVPInviteLayer* popup = invite(0, "Rival");
    touch.tap(NodeQuery::worldPosition(button(popup, HGamePVPInviteLayer::kChangeTag)));
    // Fatal, because the next lines read the first recorded entry and need it to exist.
    ASSERT_EQ(1u, asked.count("DECK_GET_DECKITEMS"));
    EXPECT_EQ(decks_->getDecks(), asked.entries()[0].body);
    EXPECT_EQ("", asked.entries()[0].type);
    // The deck manager made deck 7 the default.
    setProps({{11, 7}});
    // The popup does not follow the property by itself in this test; this call reads the default
    // deck again. Deck 7 holds one card, so the count goes from 3 to 1.
    popup->UpdateDeckCard();
    EXPECT_EQ("Spare", deckLabel(popup, HGamePVPInviteLayer::kDeckNameTag));
    EXPECT_EQ("1", deckLabel(popup, HGamePVPInviteLayer::kDeckCountTag));
    // No default deck: an empty name and no cards.
    setProps({{11, 99}});
    popup->UpdateDeckCard();
    EXPECT_EQ("", deckLabel(popup, HGamePVPInviteLayer::kDeckNameTag));
    EXPECT_EQ("0", deckLabel(popup, HGamePVPInviteLayer::kDeckCountTag));
    // A popup built while no default deck exists must show the same blank state as one that was
    // redrawn into it.
    HGamePVPInviteLayer* fresh = invite(0, "Rival");
    EXPECT_EQ("", deckLabel(fresh, HGamePVPInviteLayer::kDeckNameTag));
    EXPECT_EQ("0", deckLabel(fresh, HGamePVPInviteLayer::kDeckCountTag));
}

// ---- The mode chooser ----

class GameHallChooseMode : public GameHallInvite {
protected:
    HGamePVPChooseModeLayer* chooser() {
        HGamePVPChooseModeLayer* layer = HGamePVPChooseModeLayer::create();
        root()->addChild(layer, 10, 620);
        layer->showUI();
        return layer;
    }
    // Mode buttons hang under nodes 10 and 11, and the tag picks the mode. The close button lies
    // on another branch, under 10 and 12.
    eng::Node* mode(HGamePVPChooseModeLayer* layer, int tag) { return NodeQuery::byTagPath(layer, {10, 11, tag}); }
};

TEST_F(GameHallChooseMode, OneVersusOneRegistersTheZoneAndCloses) {
    testsupport::NotificationRecorder notes({"REQ_CREATE_ROOM", "REQ_LEAVE_ZONE"}, "GameHallChooseRecorder");
    testsupport::ScreenPicture::begin();
    HGamePVPChooseModeLayer* layer = chooser();
    run(1.0f / 60);
    testsupport::ScreenPicture::save("mode-chooser");
    eng::ScopedRetain hold(layer);
    touch.tap(NodeQuery::worldPosition(mode(layer, 1)));
    EXPECT_EQ(nullptr, layer->getParent());
    mvc::Facade* f = mvc::Facade::getInstance();
    // The proxy is registered under the name of the abstract zone class, so the cast is needed to
    // prove that it is the PVP one.
    EXPECT_NE(nullptr, dynamic_cast<HPVPZoneProxy*>(f->retrieveProxy(HAbstractZoneProxy::NAME)));
    EXPECT_EQ(2, Hero::getInstance()->getJionBattleType());
    ASSERT_EQ(1u, notes.count("REQ_CREATE_ROOM"));
    EXPECT_EQ(0u, notes.count("REQ_LEAVE_ZONE"));
    // The hero outlives the test, so the battle type of 2 would otherwise carry over into later
    // ones.
    Hero::getInstance()->setJionBattleType(0);
}

TEST_F(GameHallChooseMode, ARegisteredZoneMediatorIsKept) {
    mvc::Facade* f = mvc::Facade::getInstance();
    auto* existing = new HPVPZoneMediator();
    f->registerMediator(existing);
    HGamePVPChooseModeLayer* layer = chooser();
    eng::ScopedRetain hold(layer);
    // The handler gets the button as its sender, as a tap would pass it. Comparing pointers
    // afterwards shows that the earlier mediator was not replaced.
    layer->onModeMenu(mode(layer, 3));
    EXPECT_EQ(existing, f->retrieveMediator(HAbstractZoneMediator::NAME));
    // The 2v2 room keeps the chooser open until the room opens.
    EXPECT_EQ(root(), layer->getParent());
    Hero::getInstance()->setJionBattleType(0);
}

TEST_F(GameHallChooseMode, QuickMatchOpensOnceAndCloseLeavesTheZone) {
    testsupport::NotificationRecorder notes({"REQ_LEAVE_ZONE"}, "GameHallChooseRecorder");
    HGamePVPChooseModeLayer* first = chooser();
    first->onModeMenu(mode(first, 2));
    HGamePVPChooseModeLayer* second = chooser();
    eng::ScopedRetain hold(second);
    second->onModeMenu(mode(second, 2));
    EXPECT_EQ(nullptr, second->getParent());
    // Both choosers asked for a quick match, yet one layer exists: the second finds it open and
    // just closes itself.
    EXPECT_EQ(1u, NodeQuery::findAllOf<H2V2PVPQuickLayer>(root()).size());
    EXPECT_EQ(0u, notes.count("REQ_LEAVE_ZONE"));
    // The close button leaves the zone: the zone command asks the server.
    HZoneMgrCommand command;
    // The command lives on the stack and is registered by address, so it has to be removed again
    // before the test returns.
    mvc::Facade::getInstance()->registerCommand("REQ_LEAVE_ZONE", &command);
    HGamePVPChooseModeLayer* third = chooser();
    eng::ScopedRetain holdThird(third);
    touch.tap(NodeQuery::worldPosition(NodeQuery::byTagPath(third, {10, 12, 4})));
    EXPECT_EQ(nullptr, third->getParent());
    EXPECT_EQ(1u, notes.count("REQ_LEAVE_ZONE"));
    // This is the first read of frames in the test, so the single expected message also shows that
    // the two quick match choices sent nothing.
    EXPECT_EQ((std::vector<std::string>{testsupport::MessageBuilder::message(14, 2).bytes()}), sent(1));
    mvc::Facade::getInstance()->removeCommand("REQ_LEAVE_ZONE");
}

}  // namespace
