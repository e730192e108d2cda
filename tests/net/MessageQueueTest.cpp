/*
 * Drives the queue that holds battle and thing messages while a group is open, then plays them
 * back in order, pausing for a card flight, a move, an attack or a creature not yet there. Tests
 * push messages, close the group with messageEnd(), and report animation ends to the queue
 * directly or through the battle command. Two records are compared: the notifications seen by the
 * Recorder and the acknowledgements that reached the loopback server. Both are emptied as they are
 * read, so a check covers what happened since the one before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Command/Battle/HBattleMgrCommand.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Monster.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/View/Battle/IMapItem.h"
#include "Game/View/Battle/ItemManger.h"
#include "Net/ByteArray.h"
#include "Net/HMessageQueueProxy.h"
#include "Net/MessageGroup.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/Config/DataCentreFixture.h"
#include "net/ConnectedProxy.h"
#include "support/FrameStepper.h"
#include "support/MessageBuilder.h"

namespace {

using testsupport::hex;
using testsupport::MessageBuilder;
using Lines = std::vector<std::string>;

// Records what the queue's playback sends: dispatched battle and thing
// messages with their bytes from the reader's position, and the card-flight
// notifications. A hook may act while a notification is delivered.
class Recorder : public mvc::Mediator {
public:
    Recorder() : mvc::Mediator("QueueRecorder") {}
    std::vector<std::string> listNotificationInterests() override {
        return {"REV_CMD_ROOT_BATTLEMGR", "REV_CMD_ROOT_THING_MAIN_ACTION", "REV_CMD_ROOT_THING_MAIN_PUBLICCONTEXT",
                "REV_CONTAINER", "BATTLE_FLY_CARD", "BATTLE_FLY_CARDEND"};
    }
    // The body's type follows from the name: an ArrayVO of ints for BATTLE_FLY_CARD, otherwise a
    // ByteArray. A notification without a body, such as BATTLE_FLY_CARDEND, is recorded by name
    // alone.
    void handleNotification(mvc::Notification* note) override {
        std::string line = note->getName();
        if (line == "BATTLE_FLY_CARD") {
            auto* body = static_cast<ArrayVO*>(note->getBody());
            for (int i = 0; i < body->count(); ++i)
                line += " " + std::to_string(body->getInt(i));
        } else if (note->getBody()) {
            auto* buffer = static_cast<ByteArray*>(note->getBody());
            // Copies from the current position without moving it, so other receivers of the same
            // buffer still read from the same place.
            line += " " + hex(std::string(buffer->getBuffer() + buffer->getPosition(),
                                          static_cast<std::size_t>(buffer->leftLength())));
        }
        // Recorded before the hook runs, so whatever the hook sets off is listed after the
        // notification that caused it.
        lines.push_back(line);
        if (hook) hook(note);
    }
    Lines lines;
    std::function<void(mvc::Notification*)> hook;
};

// A battle message at its sub id, as the socket proxy hands it over.
std::string battle(uint16_t sub, const std::string& body = std::string()) {
    return MessageBuilder().u16(sub).raw(body).bytes();
}
// The flight is announced with card, x and y, but its end is reported by cardId: playCard(5, 300,
// 2, 1) gives "BATTLE_FLY_CARD 5 2 1" and is released by onFlyEnd(300).
std::string playCard(uint16_t card, uint16_t cardId, uint8_t x, uint8_t y) {
    return MessageBuilder().u16(7).u16(card).u16(cardId).u8(x).u8(y).bytes();
}
// A thing action (5, 5) at its sub id.
std::string thingAction(uint32_t uid, uint16_t code, const std::string& rest = std::string()) {
    // The sub id takes the first two bytes. Playback hands thing messages over with the reader
    // past it, hence the substr(2) in the expected lines, while battle messages keep theirs.
    return MessageBuilder().u16(5).u32(uid).u16(code).raw(rest).bytes();
}
// After the code, the skill is at byte 0, the target at 2, x at 6, y at 8, the ignored value at 10
// and the check id at 14. A 32-bit read at byte 12 therefore takes two bytes from each of the last
// two: with 0 and 9 it gives 9 << 16, or 589824.
std::string attack(uint32_t uid, int32_t checkId) {
    // skill, target, x, y, one ignored value, then the check id
    return thingAction(uid, 4110, MessageBuilder().u16(1).u32(2).i16(3).i16(4).u32(0).i32(checkId).bytes());
}
// The client's answer to a finished group carries the group's index; the server's own (16, 13),
// which ends a group, has no body in these tests.
std::string ack(int32_t index) {
    return MessageBuilder::message(16, 13).i32(index).bytes();
}

// Keeps a queue and a recorder registered with the facade on top of a live connection, so playback
// and acknowledgements can both be observed.
class NetMessageQueue : public testsupport::ConnectedProxyFixture {
protected:
    // The base goes first: it destroys the old facade, and whatever was registered before that
    // would be lost with it.
    void SetUp() override {
        ConnectedProxyFixture::SetUp();
        queue_ = new HMessageQueueProxy();
        recorder_ = new Recorder();
        mvc::Facade::getInstance()->registerProxy(queue_);
        mvc::Facade::getInstance()->registerMediator(recorder_);
        items_.create();
    }
    void TearDown() override {
        // The table is a singleton, so monsters left in it would still be found by the next test.
        ThingTable::getInstance()->clear();
        ConnectedProxyFixture::TearDown();
    }

    // Offers a message as the socket proxy does; true when the queue kept it.
    bool push(int mainId, const std::string& atSub) {
        // These bytes are gone when push() returns, so a message the queue holds has to be a copy.
        std::vector<char> bytes(atSub.begin(), atSub.end());
        ByteArray buffer(bytes.data(), static_cast<int>(bytes.size()), false);
        const bool kept = queue_->pushMessage(mainId, &buffer);
        // Held or refused, the reader must stay at the sub id, because the caller dispatches a
        // refused message from the same buffer.
        EXPECT_EQ(buffer.getPosition(), 0);
        return kept;
    }
    // Leaves the group open: its messages do not play until the test calls messageEnd().
    void group(int index, const std::vector<std::pair<int, std::string>>& messages) {
        queue_->messageBegin(index);
        for (const auto& m : messages)
            EXPECT_TRUE(push(m.first, m.second)) << hex(m.second);
    }
    Lines take() {
        Lines lines = recorder_->lines;
        recorder_->lines.clear();
        return lines;
    }
    // A monster in the thing table, on the board unless told otherwise.
    Monster* monster(unsigned uid, bool onBoard = true) {
        // An item on the board and its creature point at each other. Without that link the queue
        // has no animation to wait for, and a move or attack of this monster plays straight
        // through.
        Monster* thing = Monster::create();
        thing->setUID(uid);
        if (onBoard) {
            IMapItem* item = items_.createItem(1, 0);
            item->setData(thing);
            thing->setMapItem(item);
        }
        ThingTable::getInstance()->addThing(thing);
        return thing;
    }
    static std::string line(const std::string& name, const std::string& atSub) {
        return name + " " + hex(atSub);
    }
    // What the client sent before a request made now: a frame still on its way is not missed.
    Lines sentBeforeMarker() {
        // The requests share one connection and arrive in the order sent, so everything read ahead
        // of the turn-end message was sent before it.
        const std::string marker = MessageBuilder::message(16, 5).bytes();
        proxy_->SendTurnEnd();
        Lines got;
        while (got.empty() || got.back() != marker) {
            const Lines fresh = sent(1);
            if (fresh.empty()) {
                ADD_FAILURE() << "the marker request never arrived";
                return got;
            }
            got.insert(got.end(), fresh.begin(), fresh.end());
        }
        got.pop_back();
        return got;
    }

    HMessageQueueProxy* queue_ = nullptr;
    Recorder* recorder_ = nullptr;
    ItemManger items_;
};

TEST_F(NetMessageQueue, WhatTheQueueHoldsWhileAGroupIsOpen) {
    struct Case {
        int mainId;
        std::string atSub;
        bool held;
    };
    // The bounds (16, 12) and (16, 13) are refused, since they open and close groups themselves. A
    // message too short for a sub id is still held: the last row has no bytes at all.
    const Case cases[] = {
        {16, battle(3), true},
        {16, battle(12, "\x01\x00\x00\x00"), false},
        {16, battle(13), false},
        {5, thingAction(1, 4099), true},
        {5, battle(1, "ctx"), true},
        {5, battle(2, "ctx"), true},
        {5, battle(7, "\x01\x02"), false},
        {5, battle(16), false},
        {3, battle(1), false},
        {16, std::string(), true},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(push(c.mainId, c.atSub)) << "no group open";
    queue_->messageBegin(1);
    for (const Case& c : cases)
        EXPECT_EQ(push(c.mainId, c.atSub), c.held) << c.mainId << " " << hex(c.atSub);
    EXPECT_TRUE(take().empty());
}

TEST_F(NetMessageQueue, AGroupWithoutWaitsPlaysInOrderAndIsAcknowledged) {
    group(7, {{16, battle(3, "a")}, {5, thingAction(40, 4141)}, {16, battle(8, "c")}});
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(sentBeforeMarker().empty());
    queue_->messageEnd();
    EXPECT_EQ(take(), (Lines{line("REV_CMD_ROOT_BATTLEMGR", battle(3, "a")),
                             line("REV_CMD_ROOT_THING_MAIN_ACTION", thingAction(40, 4141).substr(2)),
                             line("REV_CMD_ROOT_BATTLEMGR", battle(8, "c"))}));
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(7)});
    EXPECT_EQ(queue_->getRunList()->count(), 0u);

    // An empty group is acknowledged at once.
    queue_->messageBegin(8);
    queue_->messageEnd();
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(8)});
}

TEST_F(NetMessageQueue, GroupsPlayOneAfterAnotherInTheirOrder) {
    group(1, {{16, battle(3, "1")}});
    group(2, {{16, battle(3, "2")}});  // begun while 1 was still current: 1 stays pending
    // This plays group 1, although group 2 was begun last; group 2 waits for the next
    // messageEnd().
    queue_->messageEnd();
    EXPECT_EQ(take(), Lines{line("REV_CMD_ROOT_BATTLEMGR", battle(3, "1"))});
    queue_->messageEnd();
    EXPECT_EQ(take(), Lines{line("REV_CMD_ROOT_BATTLEMGR", battle(3, "2"))});
    EXPECT_EQ(sentBeforeMarker(), (Lines{ack(1), ack(2)}));
}

TEST_F(NetMessageQueue, ACardFlightHoldsTheGroupUntilItLands) {
    group(3, {{16, playCard(5, 300, 2, 1)}, {16, battle(3, "x")}});
    queue_->messageEnd();
    EXPECT_EQ(take(),
              (Lines{"BATTLE_FLY_CARD 5 2 1", line("REV_CMD_ROOT_BATTLEMGR", playCard(5, 300, 2, 1))}));
    queue_->onFlyEnd(301);
    EXPECT_TRUE(take().empty());
    queue_->onFlyEnd(300);
    EXPECT_EQ(take(), (Lines{line("REV_CMD_ROOT_BATTLEMGR", battle(3, "x")), "BATTLE_FLY_CARDEND"}));
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(3)});
    // The wait has ended: a second report changes nothing.
    queue_->onFlyEnd(300);
    EXPECT_TRUE(take().empty());
}

TEST_F(NetMessageQueue, EachAnimationEndReleasesOnlyItsOwnWait) {
    // The move and attack cases need creature 10 on the board, or they would not wait; 11 supplies
    // the ends that must be ignored.
    monster(10);
    monster(11);
    Monster* offBoard = monster(12, false);
    (void)offBoard;
    struct Case {
        const char* name;
        std::string waitingMessage;
        std::function<void(HMessageQueueProxy*)> otherEnd;  // must not release
        std::function<void(HMessageQueueProxy*)> end;       // releases
    };
    auto creature = [](unsigned uid) {
        return static_cast<Creature*>(ThingTable::getInstance()->getThing(uid));
    };
    const Case cases[] = {
        {"move", thingAction(10, 4099, MessageBuilder().i32(1).i32(2).bytes()),
         [&](HMessageQueueProxy* q) { q->onMoveEnd(creature(11)); },
         [&](HMessageQueueProxy* q) { q->onMoveEnd(creature(10)); }},
        {"attack", attack(10, 5), [&](HMessageQueueProxy* q) { q->onSkillHit(creature(11)); },
         [&](HMessageQueueProxy* q) { q->onSkillHit(creature(10)); }},
        // The battle's own attack waits for the i32 twelve bytes after the action code
        // (the upper half of the ignored value, then the lower half of the check id).
        {"battle attack", attack(0xFFFFFFFFu, 9), [](HMessageQueueProxy* q) { q->onBattleSkillHit(9); },
         [](HMessageQueueProxy* q) { q->onBattleSkillHit(9 << 16); }},
    };
    int index = 20;
    for (const Case& c : cases) {
        group(index, {{5, c.waitingMessage}, {16, battle(3, "after")}});
        queue_->messageEnd();
        EXPECT_EQ(take(), Lines{line("REV_CMD_ROOT_THING_MAIN_ACTION", c.waitingMessage.substr(2))})
            << c.name;
        c.otherEnd(queue_);
        EXPECT_TRUE(take().empty()) << c.name;
        c.end(queue_);
        EXPECT_EQ(take(), Lines{line("REV_CMD_ROOT_BATTLEMGR", battle(3, "after"))}) << c.name;
        EXPECT_EQ(sentBeforeMarker(), Lines{ack(index)}) << c.name;
        ++index;
    }
}

// A board item without a thing that names the caster of its hit, as an effect does once its caster left.
class CasterNamed : public IMapItem {
public:
    explicit CasterNamed(unsigned uid) : uid_(uid) {}
    int getType() const override { return 0; }
    int onCommand(int, int, void*) override { return 0; }
    void destroy() override {}
    eng::Point getTilePos() const override { return eng::Point(); }
    bool isDead() const override { return false; }
    unsigned getHitUID() const override { return uid_; }

private:
    unsigned uid_;
};

TEST_F(NetMessageQueue, ASkillHitOfAGoneCasterReleasesItsAttackByTheCastersID) {
    // An attack waits if its caster is on the board, so creature 10 has to be there when the group
    // plays.
    monster(10);
    group(30, {{5, attack(10, 5)}, {16, battle(3, "after")}});
    queue_->messageEnd();
    take();
    HBattleMgrCommand command;
    auto* other = new CasterNamed(11);
    auto* caster = new CasterNamed(10);
    // This item names 11, but the attack was made by 10, so the hit must not end the wait.
    mvc::Notification wrong("MESSAGE_SKILL_HIT", static_cast<IMapItem*>(other));
    command.execute(&wrong);
    EXPECT_TRUE(take().empty()) << "another caster's hit";
    mvc::Notification right("MESSAGE_SKILL_HIT", static_cast<IMapItem*>(caster));
    command.execute(&right);
    EXPECT_EQ(take(), Lines{line("REV_CMD_ROOT_BATTLEMGR", battle(3, "after"))});
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(30)});
    other->release();
    caster->release();
}

TEST_F(NetMessageQueue, ActionsWithNothingToWaitForDoNotHoldTheGroup) {
    monster(12, false);  // known but off the board
    const std::string actions[] = {
        attack(12, 1),                                // attacker not on the board
        attack(99, 1),                                // attacker unknown
        thingAction(12, 4099, std::string(8, '\0')),  // mover off the board
        thingAction(10, 4114),                        // damage never waits
    };
    std::vector<std::pair<int, std::string>> messages;
    Lines expected;
    for (const std::string& a : actions) {
        messages.push_back({5, a});
        expected.push_back(line("REV_CMD_ROOT_THING_MAIN_ACTION", a.substr(2)));
    }
    group(4, messages);
    // One call plays all four through, which shows that none of them started a wait.
    queue_->messageEnd();
    EXPECT_EQ(take(), expected);
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(4)});
}

TEST_F(NetMessageQueue, AMoveOfACreatureNotYetThereWaitsForItsCreation) {
    const std::string move = thingAction(77, 4099, MessageBuilder().i32(4).i32(1).bytes());
    // Creature 77 is not in the table and the group has no record of it, so the queue holds back
    // the move itself, not just what follows it.
    group(5, {{5, move}, {16, battle(3, "next")}});
    queue_->messageEnd();
    EXPECT_TRUE(take().empty());  // only the placeholder went

    queue_->onCreatureCreate(monster(78));
    EXPECT_TRUE(take().empty());
    // The monster has to be in the table and on the board before it is reported, so that the move
    // finds its creature and then waits for the end of the animation.
    Monster* mover = monster(77);
    // Through the battle command, as the board reports it.
    HBattleMgrCommand command;
    mvc::Notification created("BATTLE_MONSTER", static_cast<Creature*>(mover), "TYPE_ADD");
    command.execute(&created);
    EXPECT_EQ(take(), Lines{line("REV_CMD_ROOT_THING_MAIN_ACTION", move.substr(2))});

    // The body is the board item here, not the creature; setData() in monster() lets the creature
    // be reached from it.
    mvc::Notification moved("MESSAGE_MOVE_END", mover->getMapItem());
    command.execute(&moved);
    EXPECT_EQ(take(), Lines{line("REV_CMD_ROOT_BATTLEMGR", battle(3, "next"))});
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(5)});
}

TEST_F(NetMessageQueue, AMoveAheadOfItsCreaturesRecordInTheSameGroupPlaysTheRecordFirst) {
    const std::string move = thingAction(77, 4099, MessageBuilder().i32(4).i32(1).bytes());
    const std::string record = MessageBuilder().u16(2).u32(77).u16(2).u16(0).raw(std::string(88, '\0')).bytes();
    // The record is last in the group yet expected first; "between" keeps its place behind the
    // move.
    group(5, {{5, move}, {16, battle(3, "between")}, {5, record}});
    queue_->messageEnd();
    // The record plays at once; the move then waits for the creature it makes.
    EXPECT_EQ(take(), Lines{line("REV_CMD_ROOT_THING_MAIN_PUBLICCONTEXT", record.substr(2))});
    Monster* mover = monster(77);
    HBattleMgrCommand command;
    mvc::Notification created("BATTLE_MONSTER", static_cast<Creature*>(mover), "TYPE_ADD");
    command.execute(&created);
    EXPECT_EQ(take(), Lines{line("REV_CMD_ROOT_THING_MAIN_ACTION", move.substr(2))});
    mvc::Notification moved("MESSAGE_MOVE_END", mover->getMapItem());
    command.execute(&moved);
    EXPECT_EQ(take(), Lines{line("REV_CMD_ROOT_BATTLEMGR", battle(3, "between"))});
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(5)});
}

TEST_F(NetMessageQueue, ASpellCardsFlightEndFollowsTheRestOfItsOwnGroup) {
    // The cards differ in their skill: 300 has 44057 and 301 has 7, and this decides when the
    // flight's end is announced.
    gameconfig::DataCentre centre(
        "INSERT INTO Card (card_ID, card_skillID) VALUES ('300', '44057');"
        "INSERT INTO Card (card_ID, card_skillID) VALUES ('301', '7');");
    monster(10);
    const std::string hit = attack(10, 1);
    // The landing of card 300 plays "a" and the hit, which waits for creature 10; onSkillHit()
    // then plays "c", and BATTLE_FLY_CARDEND comes last.
    group(1, {{16, playCard(1, 300, 0, 0)}, {16, battle(3, "a")}, {5, hit}, {16, battle(3, "c")}});
    queue_->messageEnd();
    take();
    // A second group is open when the card lands: it gets nothing of the first.
    group(2, {{16, battle(3, "b")}});
    queue_->onFlyEnd(300);
    EXPECT_EQ(take(), (Lines{line("REV_CMD_ROOT_BATTLEMGR", battle(3, "a")),
                             line("REV_CMD_ROOT_THING_MAIN_ACTION", hit.substr(2))}));
    queue_->onSkillHit(static_cast<Creature*>(ThingTable::getInstance()->getThing(10)));
    EXPECT_EQ(take(), (Lines{line("REV_CMD_ROOT_BATTLEMGR", battle(3, "c")), "BATTLE_FLY_CARDEND"}));
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(1)});
    queue_->messageEnd();
    EXPECT_EQ(take(), Lines{line("REV_CMD_ROOT_BATTLEMGR", battle(3, "b"))});
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(2)});

    // Any other card: the end follows what the landing let play.
    group(3, {{16, playCard(1, 301, 0, 0)}, {5, hit}, {16, battle(3, "d")}});
    queue_->messageEnd();
    take();
    queue_->onFlyEnd(301);
    // The hit still waits and "d" is held, yet the flight's end is already announced, unlike for
    // card 300.
    EXPECT_EQ(take(), (Lines{line("REV_CMD_ROOT_THING_MAIN_ACTION", hit.substr(2)), "BATTLE_FLY_CARDEND"}));
}

TEST_F(NetMessageQueue, EndsReportedDuringPlaybackAreSafe) {
    // The board lands the card while the flight is being announced, and a
    // handler asks the group to go on from inside its own playback.
    recorder_->hook = [this](mvc::Notification* note) {
        // This ends the flight before the card's own message has gone out, so BATTLE_FLY_CARDEND
        // is expected ahead of it.
        if (note->getName() == "BATTLE_FLY_CARD") queue_->onFlyEnd(300);
        // The first running group is asked to go on while it is already playing; "a" and "b" must
        // still come once each and in order.
        if (note->getName() == "REV_CMD_ROOT_BATTLEMGR" && queue_->getRunList()->count() > 0)
            queue_->nextMsg(static_cast<MessageGroup*>(queue_->getRunList()->objectAtIndex(0)));
    };
    group(6, {{16, playCard(1, 300, 2, 2)}, {16, battle(3, "a")}, {16, battle(3, "b")}});
    queue_->messageEnd();
    EXPECT_EQ(take(), (Lines{"BATTLE_FLY_CARD 1 2 2", "BATTLE_FLY_CARDEND",
                             line("REV_CMD_ROOT_BATTLEMGR", playCard(1, 300, 2, 2)),
                             line("REV_CMD_ROOT_BATTLEMGR", battle(3, "a")),
                             line("REV_CMD_ROOT_BATTLEMGR", battle(3, "b"))}));
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(6)});
    EXPECT_EQ(queue_->getRunList()->count(), 0u);
}

TEST_F(NetMessageQueue, AWaitThatNeverEndsIsGivenUp) {
    eng::LogCapture log;
    testsupport::FrameStepper stepper(0.1f);
    // Nothing adds creature 55 in this test, so the wait for it can end only by the time limit.
    const std::string move = thingAction(55, 4099, std::string(8, '\0'));
    group(9, {{16, playCard(1, 300, 0, 0)}, {5, move}, {16, battle(3, "z")}});
    queue_->messageEnd();
    take();
    // 9.9 s stays short of the 10 s limit; the two frames of 0.1 s below bring the total to 10.1
    // s.
    stepper.seconds(9.9f);
    EXPECT_TRUE(sentBeforeMarker().empty());
    stepper.frames(2);
    EXPECT_TRUE(log.contains("battle queue: group 9 gave up waiting for a card flight after 10 s"));
    // Then the move of a creature that never appears: given up too, and the move still goes.
    EXPECT_TRUE(take().empty());
    // The second wait has a limit of its own, counted from when it began, not from the start of
    // the group. A flight that is given up sends no BATTLE_FLY_CARDEND.
    stepper.seconds(10.1f);
    EXPECT_TRUE(log.contains("battle queue: group 9 gave up waiting for a creature to appear after 10 s"));
    // Creature 55 is still missing when the move plays, so no wait for its end follows and "z"
    // comes at once.
    EXPECT_EQ(take(), (Lines{line("REV_CMD_ROOT_THING_MAIN_ACTION", move.substr(2)),
                             line("REV_CMD_ROOT_BATTLEMGR", battle(3, "z"))}));
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(9)});
}

TEST_F(NetMessageQueue, HeldMessagesAndQueuedGroupsAreCapped) {
    eng::LogCapture log;
    queue_->messageBegin(1);
    for (std::size_t i = 0; i < HMessageQueueProxy::kMaxHeldMessages; ++i)
        ASSERT_TRUE(push(16, battle(3)));
    EXPECT_FALSE(push(16, battle(3)));
    EXPECT_FALSE(push(5, thingAction(1, 4099)));
    // Two messages were refused but just one line was logged, so a long run of refusals does not
    // fill the log.
    EXPECT_EQ(log.count(), 1u);
    queue_->messageEnd();
    EXPECT_EQ(take().size(), HMessageQueueProxy::kMaxHeldMessages);
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(1)});
    // Played messages no longer count.
    queue_->messageBegin(2);
    EXPECT_TRUE(push(16, battle(3)));
    queue_->messageEnd();
    take();
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(2)});

    log.clear();
    // Groups that wait keep later ones pending.
    group(100, {{16, playCard(1, 300, 0, 0)}});
    // Its card never lands here, so group 100 stays unfinished and blocks those begun after it.
    queue_->messageEnd();
    // The loop begins groups from 200 upward without ending them, up to the limit of 64 that the
    // log line names; 999 is the one too many.
    for (std::size_t i = 0; i < HMessageQueueProxy::kMaxPendingGroups; ++i)
        queue_->messageBegin(static_cast<int>(200 + i));
    queue_->messageBegin(999);
    EXPECT_TRUE(log.contains("battle queue: 64 groups are waiting to play; group 999 is not held"));
    EXPECT_FALSE(push(16, battle(3)));  // dispatched at once by the socket proxy
    // A group that was not held is still acknowledged, even ahead of those waiting.
    queue_->messageEnd();
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(999)});
    EXPECT_EQ(queue_->getMessageList()->count(), HMessageQueueProxy::kMaxPendingGroups);
}

}  // namespace

namespace {

TEST_F(NetMessageQueue, TheBattleCommandOpensAndClosesGroupsAndForwardsEnds) {
    HBattleMgrCommand command;
    // Calls the command directly instead of sending through the facade, so the Recorder does not
    // see the bounds themselves.
    auto battleNote = [&](const std::string& atSub) {
        std::vector<char> bytes(atSub.begin(), atSub.end());
        ByteArray buffer(bytes.data(), static_cast<int>(bytes.size()), false);
        mvc::Notification note("REV_CMD_ROOT_BATTLEMGR", &buffer);
        command.execute(&note);
    };
    battleNote(battle(12, MessageBuilder().i32(41).bytes()));
    ASSERT_NE(queue_->getCurList(), nullptr);
    EXPECT_EQ(queue_->getCurList()->getGroupIndex(), 41);
    EXPECT_TRUE(push(16, playCard(2, 500, 1, 1)));
    battleNote(battle(13));
    EXPECT_EQ(queue_->getCurList(), nullptr);
    take();
    // The notification carries a pointer to the card id, so the variable has to outlive it; the
    // same notification is used again below.
    int cardId = 500;
    mvc::Notification landed("MESSAGE_FLY_CARD_END", &cardId);
    command.execute(&landed);
    EXPECT_EQ(take(), Lines{"BATTLE_FLY_CARDEND"});
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(41)});

    // Without a queue nothing happens.
    delete mvc::Facade::getInstance()->removeProxy(HMessageQueueProxy::NAME);
    queue_ = nullptr;
    battleNote(battle(12, MessageBuilder().i32(42).bytes()));
    battleNote(battle(13));
    command.execute(&landed);
    HBattleMgrCommand::onMoveEnd(nullptr);
    EXPECT_TRUE(take().empty());
}

}  // namespace

namespace {

// The server's frames go through the socket proxy's dispatch and the battle
// command: the group bounds open and close the group, (5, 7) is never held.
class NetMessageQueueThroughTheProxy : public NetMessageQueue {
protected:
    void script(testsupport::FixtureGameServer& server) override {
        // expectFrame() takes the client's opening request. (5, 7) stands between the two held
        // messages to show that it overtakes them.
        server.expectFrame().holdReading().sendFrames({
            MessageBuilder::message(16, 12).i32(7).bytes(),
            MessageBuilder::message(16, 3).raw("a").bytes(),
            MessageBuilder::message(5, 7).raw("c").bytes(),
            MessageBuilder::message(16, 3).raw("b").bytes(),
            MessageBuilder::message(16, 13).bytes(),
        });
    }
};

TEST_F(NetMessageQueueThroughTheProxy, AGroupFromTheServerIsPlayedAndAcknowledged) {
    HBattleMgrCommand command;
    // The facade is given the address of a local object, so the command is removed again at the
    // end of the test, before the object goes.
    mvc::Facade::getInstance()->registerCommand("REV_CMD_ROOT_BATTLEMGR", &command);
    server_.resumeReading();
    ASSERT_TRUE(
        testsupport::pumpUntil([this] { app_->pump(); }, [this] { return recorder_->lines.size() >= 5; }));
    // "c" (hex 63) is dispatched as it arrives. The closing (16, 13) is recorded before "a" and
    // "b", since handling it is what starts the playback.
    EXPECT_EQ(take(), (Lines{line("REV_CMD_ROOT_BATTLEMGR", battle(12, MessageBuilder().i32(7).bytes())),
                             "REV_CONTAINER 63", line("REV_CMD_ROOT_BATTLEMGR", battle(13)),
                             line("REV_CMD_ROOT_BATTLEMGR", battle(3, "a")),
                             line("REV_CMD_ROOT_BATTLEMGR", battle(3, "b"))}));
    EXPECT_EQ(sentBeforeMarker(), Lines{ack(7)});
    mvc::Facade::getInstance()->removeCommand("REV_CMD_ROOT_BATTLEMGR");
}

}  // namespace
