#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/Actor.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/Player.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/Model/Social/HFriendVo.h"
#include "Game/Model/Social/HFriendsProxy.h"
#include "Game/View/Rooms/H2V2FriendLayer.h"
#include "Game/View/Rooms/H2V2PVPQuickLayer.h"
#include "Game/View/Rooms/H2V2RoomLayer.h"
#include "Game/View/Rooms/H2V2RoomScreens.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "Net/ByteArray.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"
#include "game/Command/Rooms/ZoneFixture.h"
#include "game/Model/Objects/ThingFixture.h"
#include "support/FrameStepper.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

using testsupport::LabelQuery;
using testsupport::NodeQuery;
using zonetest::MessageBuilder;
using zonetest::Names;

namespace {

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// The three zone operations of the 2v2 rooms, as the Part's table gives them.
const std::string kQuickStart = bytes({0x0E, 0x00, 0x13, 0x00, 0x01, 0x00, 0x01, 0x00});
const std::string kQuickCancel = bytes({0x0E, 0x00, 0x13, 0x00, 0x01, 0x00, 0x02, 0x00});
const std::string kLeaveTeamRoom = bytes({0x0E, 0x00, 0x13, 0x00, 0x01, 0x00, 0x03, 0x00});

constexpr unsigned int kHeroUid = 1;
constexpr unsigned int kMateUid = 100;

// An actor record of the size with the actor id and the name.
std::unique_ptr<ByteArray> actorRecord(int size, int actorId, const char* name) {
    std::string record(static_cast<std::size_t>(size), '\0');
    for (int i = 0; i < 4; ++i)
        record[4 + static_cast<std::size_t>(i)] = static_cast<char>(actorId >> (8 * i));
    record.replace(8, std::string(name).size(), name);
    MessageBuilder message;
    message.raw(record);
    return thingtest::ThingTest::body(message);
}

Player* player(unsigned int uid, int actorId, const char* name) {
    Player* p = Player::create();
    p->setPublicContext(actorRecord(Actor::kPlayerRecordSize, actorId, name).get());
    p->setUID(uid);
    return p;
}

// A saved deck that breaks the deck rules.
class BrokenDeck : public Deck {
public:
    static BrokenDeck* create() { return eng::initAndAutorelease(new BrokenDeck(), &BrokenDeck::init); }
    int getInvalid() override { return 1; }
};

HFriendVo* onlineFriend(int id, const char* name, bool online) {
    HFriendVo* vo = HFriendVo::create();
    vo->setID(id);
    vo->setGroup(1);
    vo->setOnlineState(online ? 1 : 0);
    vo->setSzName(eng::String::create(name));
    vo->setLevel(11);
    vo->setSex(1);
    vo->setCombat(3400);
    return vo;
}

// In the player zone at the fixture game server with the real 2v2 screens registered, the hero (uid 1)
// and a team mate (uid 100, actor 8) in the thing table, energy to fight and a default deck.
class GameTwoVersusTwo : public zonetest::ZoneFixture {
protected:
    void SetUp() override {
        ZoneFixture::SetUp();
        if (HasFatalFailure()) return;
        HRoomScreenFactory::clear();
        twovtwo::registerScreens();
        Hero* hero = Hero::getInstance();
        hero->setPrivateContext(actorRecord(Hero::kPrivateRecordSize, 7, "Kai").get());
        hero->setUID(kHeroUid);
        hero->setNoSaveData(2, 5);
        hero->setPropNum(47, 1320);
        hero->setPropNum(11, 3);
        ThingTable::getInstance()->addThing(hero);
        ThingTable::getInstance()->addThing(player(kMateUid, 8, "Mio"));
        sendPointer("REQ_ENTER_ZONE", 1);
        recv(zone(1).u16(1));
        ASSERT_NE(nullptr, zoneProxy());
        sent(1);
    }

    // Room joined (14,4): a 2v2 room (two seats) with its players and its kind.
    void join2v2(uint16_t roomId, uint8_t players, uint8_t type2) {
        MessageBuilder message = zone(4).u16(roomId);
        header(message, "Pair", 3, players).u8(0).u32(501).u8(type2);
        recv(message);
    }
    // The seat list (14,9).
    void seatList(std::initializer_list<unsigned int> uids) {
        MessageBuilder message = zone(9).u16(static_cast<uint16_t>(uids.size()));
        for (unsigned int uid : uids)
            message.u32(uid);
        recv(message);
    }
    // A user took a seat (14,10).
    void seatTaken(int seat, unsigned int uid) { recv(zone(10).u32(static_cast<uint32_t>(seat)).u32(uid)); }

    template <class T>
    std::vector<T*> on() const {
        return NodeQuery::findAllOf<T>(root());
    }
    H2V2PVPQuickLayer* quick() const {
        auto screens = on<H2V2PVPQuickLayer>();
        return screens.size() == 1 ? screens[0] : nullptr;
    }
    static HAbstractRoomMediator* roomMediator() {
        return dynamic_cast<HAbstractRoomMediator*>(facade()->retrieveMediator(HAbstractRoomMediator::NAME));
    }
    // Waits (stepping frames) for the condition, bounded by wall-clock time.
    static bool waitFor(const std::function<bool()>& done) {
        return testsupport::FrameStepper().waitFor(done);
    }

    void tapTagged(eng::Node* under, std::initializer_list<int> path) {
        eng::Node* node = NodeQuery::byTagPath(under, path);
        ASSERT_NE(nullptr, node);
        tapNode(node);
    }
    void tapQuickStart() { tapTagged(quick()->getPanel(), {kQuickMenuTag, kQuickStartTag}); }
    std::string quickSeconds() const {
        return LabelQuery::textOf(quick()->getMatchingBar()->getChildByTag(kQuickSecondsTag));
    }
};

// The quick match: start and cancel through the toggle send their operations byte for byte, the search
// display runs and ends, and the close button leaves the zone and takes the screen away after its callback.
TEST_F(GameTwoVersusTwo, QuickMatchStartCancelAndExit) {
    ASSERT_NE(nullptr, HRoomScreenFactory::open(RoomScreenKind::QuickMatch, nullptr));
    ASSERT_NE(nullptr, quick());
    run(1.1f);
    EXPECT_EQ("1320", LabelQuery::textOf(quick()->getPanel()->getChildByTag(kQuickScoreTag)));
    EXPECT_EQ("Main", LabelQuery::textOf(quick()->getPanel()->getChildByTag(kQuickDeckNameTag)));
    EXPECT_FLOAT_EQ(0.0f, quick()->getMatchingBar()->getScaleY());
    testsupport::ScreenPicture::save("quick-match");

    // The server confirmed a deck change: the labels follow.
    auto* cards = dynamic_cast<HCardPartProxy*>(facade()->retrieveProxy(HCardPartProxy::NAME));
    ASSERT_NE(nullptr, cards);
    ASSERT_NE(nullptr, cards->defaultDeck());
    cards->defaultDeck()->setName(eng::String::create("Second"));
    send("DECK_REAL_UPDATE");
    EXPECT_EQ("Second", LabelQuery::textOf(quick()->getPanel()->getChildByTag(kQuickDeckNameTag)));

    tapQuickStart();
    EXPECT_EQ(Names{kQuickStart}, sent(1));
    EXPECT_EQ(1u, quick()->getStartToggle()->getSelectedIndex());
    run(3.05f);
    EXPECT_EQ("3", quickSeconds());
    EXPECT_FLOAT_EQ(1.0f, quick()->getMatchingBar()->getScaleY());
    testsupport::ScreenPicture::save("searching");

    // Taken away and shown again during the search: the count went on and the display comes back.
    quick()->removeUI();
    run(2.05f);
    quick()->showUI();
    EXPECT_EQ("5", quickSeconds());
    EXPECT_FLOAT_EQ(1.0f, quick()->getMatchingBar()->getScaleY());
    EXPECT_EQ(1u, quick()->getStartToggle()->getSelectedIndex());

    tapQuickStart();
    EXPECT_EQ(Names{kQuickCancel}, sent(1));
    EXPECT_EQ("0", quickSeconds());
    EXPECT_EQ(0u, quick()->getStartToggle()->getSelectedIndex());
    run(0.5f);
    EXPECT_FLOAT_EQ(0.0f, quick()->getMatchingBar()->getScaleY());

    // Two taps on close: the first disables it; the screen and its mediator are gone only after the
    // callback, and the zone is left once.
    H2V2PVPQuickLayer* screen = quick();
    eng::ScopedRetain hold(screen);
    eng::Node* close = NodeQuery::byTagPath(screen->getPanel(), {kQuickMenuTag, kQuickCloseTag});
    ASSERT_NE(nullptr, close);
    const eng::Point at = NodeQuery::worldPosition(close);
    touch.begin(0, at);
    touch.end(0, at);
    auto* item = dynamic_cast<eng::MenuItem*>(close);
    ASSERT_NE(nullptr, item);
    EXPECT_FALSE(item->isEnabled());
    touch.tap(at);
    EXPECT_TRUE(waitFor([&] { return screen->getParent() == nullptr; }));
    EXPECT_FALSE(facade()->hasMediator(H2V2PVPQuickMediator::NAME));
    EXPECT_FALSE(screen->isShowUI());
    EXPECT_EQ(nullptr, screen->getDelegate());
    EXPECT_EQ(Names{zone(2).bytes()}, sent(1));
    EXPECT_TRUE(nothingSent());
}

// What stops a start: no energy (toast), no default deck (silence), a saved deck that breaks the rules
// (the deck list and a toast). None sends a request and the toggle goes back to start.
TEST_F(GameTwoVersusTwo, QuickMatchStartRefusals) {
    struct Case {
        const char* label;
        std::function<void()> arrange;
        Names toasts;
        bool deckList;
    };
    const Case cases[] = {
        {"no energy", [] { Hero::getInstance()->setNoSaveData(2, 0); }, {"BattleTip"}, false},
        {"no default deck", [] { Hero::getInstance()->setPropNum(11, 999); }, {}, false},
        {"a saved deck that breaks the rules",
         [] {
             auto* part = dynamic_cast<CardPart*>(Hero::getInstance()->getPart(PART_ID_CARD));
             ASSERT_NE(nullptr, part);
             Deck* broken = BrokenDeck::create();
             broken->setID(3);
             part->getDecks()->removeAllObjects();
             part->getDecks()->addObject(broken);
         },
         {"DefaultDeckError"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(nullptr, HRoomScreenFactory::open(RoomScreenKind::QuickMatch, nullptr));
        c.arrange();
        heard().clear();
        tapQuickStart();
        EXPECT_TRUE(nothingSent());
        EXPECT_EQ(0u, quick()->getStartToggle()->getSelectedIndex());
        Names shown;
        for (const std::string& text : toasts())
            shown.push_back(text);
        Names expected;
        for (const std::string& key : c.toasts)
            expected.push_back(HLocalizedStringGetter::getStringByKey(key.c_str()));
        EXPECT_EQ(expected, shown);
        EXPECT_EQ(c.deckList ? 1u : 0u, heard().count("DECK_GET_DECKITEMS"));
        HRoomScreenFactory::close(H2V2PVPQuickMediator::NAME);
        Hero::getInstance()->setNoSaveData(2, 5);
        Hero::getInstance()->setPropNum(11, 3);
    }
}

// The quick match's counter wraps to 0 at the call that would reach 99; the friend and team rooms' integer
// counter goes back to 0 above 98. The score period follows the local hour.
TEST(GameTwoVersusTwoCounters, SecondsWrapAndScorePeriod) {
    float seconds = 96.5f;
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        seconds = twovtwo::nextMatchingSeconds(seconds, 1.0f);
        shown.push_back(static_cast<int>(seconds));
    }
    EXPECT_EQ((std::vector<int>{97, 98, 0}), shown);
    EXPECT_EQ(98, twovtwo::nextWaitingSeconds(97, 1.2f));
    EXPECT_EQ(0, twovtwo::nextWaitingSeconds(98, 1.0f));

    const struct {
        int hour;
        const char* key;
    } periods[] = {{2, "ScoreTime"}, {3, "NoScoreTime"}, {7, "NoScoreTime"}, {8, "ScoreTime"}};
    for (const auto& p : periods)
        EXPECT_EQ(p.key, H2V2PVPQuickLayer::getPVPScoreState(p.hour)) << p.hour;

    char text[16];
    EXPECT_STREQ("200+", twovtwo::cappedCountText(250, text, sizeof text));
    EXPECT_STREQ("200", twovtwo::cappedCountText(200, text, sizeof text));
}

// A quick-match team: the team room opens beside the quick match, whose search display ends; both members
// show once each, seat 1 430 points right of seat 0, with one waiting timer. Its close asks the server
// to leave and the screen stays until the server confirms.
TEST_F(GameTwoVersusTwo, QuickMatchTeamRoomShowsBothMembersAndLeavesThroughTheServer) {
    ASSERT_NE(nullptr, HRoomScreenFactory::open(RoomScreenKind::QuickMatch, nullptr));
    tapQuickStart();
    EXPECT_EQ(Names{kQuickStart}, sent(1));
    run(2.05f);

    join2v2(12, 2, 1);
    ASSERT_EQ(1u, on<H2V2RoomLayer>().size());
    H2V2RoomLayer* team = on<H2V2RoomLayer>()[0];
    EXPECT_NE(nullptr, dynamic_cast<H2V2RoomMediator*>(roomMediator()));
    EXPECT_EQ(roomMediator(), team->getDelegate());
    EXPECT_EQ("0", quickSeconds());
    EXPECT_EQ(0u, quick()->getStartToggle()->getSelectedIndex());

    seatList({kHeroUid, kMateUid});
    seatList({kHeroUid, kMateUid});
    eng::Node* hero = team->memberNode(kHeroUid);
    eng::Node* mate = team->memberNode(kMateUid);
    ASSERT_NE(nullptr, hero);
    ASSERT_NE(nullptr, mate);
    EXPECT_EQ(2u, team->getMembers()->getChildrenCount());
    EXPECT_FLOAT_EQ(430.0f, mate->getPositionX() - hero->getPositionX());
    EXPECT_NE(nullptr, LabelQuery::findContaining(mate, "Mio"));
    EXPECT_EQ(1u,
              NodeQuery::findAll(team, [](eng::Node* n) { return n->getTag() == kTeamRoomTimerTag; }).size());
    run(3.05f);
    EXPECT_EQ("3", LabelQuery::textOf(team->getChildByTag(kTeamRoomTimerTag)));
    testsupport::ScreenPicture::save("team-room");

    EXPECT_TRUE(nothingSent());
    eng::ScopedRetain hold(team);
    tapTagged(team, {kTeamRoomMenuTag, kTeamRoomCloseTag});
    EXPECT_EQ(Names{kLeaveTeamRoom}, sent(1));
    EXPECT_EQ(team->getParent(), root());
    recv(zone(5));
    EXPECT_EQ(nullptr, team->getParent());
    EXPECT_EQ(nullptr, roomMediator());
}

// The friend-invite room: online friends first in the friend tab, the invite request byte for byte, the
// start toggle never shown; the friend's arrival replaces the screen by the team room on the next frame,
// and a join reply in the same frame or after it leaves one team room.
TEST_F(GameTwoVersusTwo, FriendRoomInvitesAndBecomesOneTeamRoom) {
    auto* friends = new HFriendsProxy();
    facade()->registerProxy(friends);
    friends->addFriend(onlineFriend(30, "Ren", false));
    friends->addFriend(onlineFriend(8, "Mio", true));

    join2v2(9, 1, 2);
    ASSERT_EQ(1u, on<H2V2FriendLayer>().size());
    H2V2FriendLayer* room = on<H2V2FriendLayer>()[0];
    eng::ScopedRetain hold(room);
    EXPECT_NE(nullptr, dynamic_cast<H2V2PVPFreindMediator*>(roomMediator()));
    ASSERT_NE(nullptr, room->getStartToggle());
    EXPECT_FALSE(NodeQuery::isEffectivelyVisible(room->getStartToggle()));
    EXPECT_EQ(nullptr, room->getFriendTable());

    eng::MenuItemToggle* tab = room->getTabs()->toggleForTag(kFriendRoomFriendTab);
    ASSERT_NE(nullptr, tab);
    tapNode(tab);
    ASSERT_NE(nullptr, room->getFriendTable());
    run(0.2f);
    std::vector<CPVPRoomTableCell*> rows = NodeQuery::findAllOf<CPVPRoomTableCell>(room->getFriendTable());
    ASSERT_EQ(2u, rows.size());
    std::vector<int> ids;
    for (CPVPRoomTableCell* row : rows)
        ids.push_back(row->getActorID());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ((std::vector<int>{8, 30}), ids);
    testsupport::ScreenPicture::save("friend-room");

    CPVPRoomTableCell* mio = rows[0]->getActorID() == 8 ? rows[0] : rows[1];
    tapTagged(mio, {CPVPRoomTableCell::kContentTag, CPVPRoomTableCell::kInviteMenuTag,
                    CPVPRoomTableCell::kInviteTag});
    EXPECT_EQ(Names{bytes({0x05, 0x00, 0x05, 0x00, 0x10, 0x11, 0x01, 0x08, 0x00, 0x00, 0x00})}, sent(1));
    EXPECT_EQ(8, mio->getActorID());

    // Its mediator's start and cancel send nothing.
    roomMediator()->Start();
    roomMediator()->Cancel();
    EXPECT_TRUE(nothingSent());

    // The hero alone, then the friend: the friend room is still there when the seat has been handled.
    seatList({kHeroUid});
    seatTaken(1, kMateUid);
    EXPECT_EQ(room->getParent(), root());
    EXPECT_TRUE(waitFor([&] { return on<H2V2RoomLayer>().size() == 1; }));
    EXPECT_EQ(nullptr, room->getParent());
    EXPECT_TRUE(on<H2V2FriendLayer>().empty());
    H2V2RoomLayer* team = on<H2V2RoomLayer>()[0];
    HAbstractRoomMediator* teamMediator = roomMediator();
    EXPECT_NE(nullptr, dynamic_cast<H2V2RoomMediator*>(teamMediator));
    EXPECT_NE(nullptr, team->memberNode(kHeroUid));
    EXPECT_NE(nullptr, team->memberNode(kMateUid));
    testsupport::ScreenPicture::save("team-room");

    // The join reply of the full room, twice: the same team room.
    join2v2(9, 2, 2);
    join2v2(9, 2, 2);
    run(0.1f);
    EXPECT_EQ(1u, on<H2V2RoomLayer>().size());
    EXPECT_EQ(teamMediator, roomMediator());
    EXPECT_EQ(team, on<H2V2RoomLayer>()[0]);
}

// The friend's seat and the full room's join reply in the same frame: the reply switches at once, the
// pending switch finds the team room and does nothing. Two seats of the same actor switch nothing.
TEST_F(GameTwoVersusTwo, FriendRoomSwitchHappensOnce) {
    join2v2(9, 1, 2);
    seatList({kHeroUid, kMateUid});
    join2v2(9, 2, 2);
    ASSERT_EQ(1u, on<H2V2RoomLayer>().size());
    HAbstractRoomMediator* team = roomMediator();
    run(0.2f);
    EXPECT_EQ(1u, on<H2V2RoomLayer>().size());
    EXPECT_TRUE(on<H2V2FriendLayer>().empty());
    EXPECT_EQ(team, roomMediator());

    recv(zone(5));
    EXPECT_TRUE(on<H2V2RoomLayer>().empty());
    join2v2(10, 1, 2);
    ASSERT_EQ(1u, on<H2V2FriendLayer>().size());
    seatList({kHeroUid, kHeroUid});
    run(0.2f);
    EXPECT_EQ(1u, on<H2V2FriendLayer>().size());
    EXPECT_TRUE(on<H2V2RoomLayer>().empty());
    EXPECT_NE(nullptr, dynamic_cast<H2V2PVPFreindMediator*>(roomMediator()));
}

}  // namespace
