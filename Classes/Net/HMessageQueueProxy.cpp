/*
 * Keeps the server's battle messages in groups and replays them, so that each animation can end
 * before the message after it is shown. messageBegin() opens a group, pushMessage() copies
 * messages into it, and messageEnd() moves the oldest pending group to the running list and plays
 * it through nextMsg(). Playback first registers the wait a message starts, then hands the message
 * back to the socket proxy, and stops while the group waits. The board's end reports and the
 * per-frame tick reach the groups through the running list. A group that is empty and no longer
 * waits is acknowledged to the server.
 */
#include "Net/HMessageQueueProxy.h"

#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "Net/Message.h"
#include "Net/MessageGroup.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "facade/Facade.h"

namespace {

constexpr int kBattleRoot = 16;
constexpr int kThingRoot = 5;
constexpr unsigned short kGroupBegin = 12;
constexpr unsigned short kGroupEnd = 13;
constexpr unsigned short kPlayCard = 7;
constexpr unsigned short kThingAction = 5;
constexpr unsigned short kActionMove = 4099;
constexpr unsigned short kActionAttack = 4110;

HSocketProxy* socketProxy() {
    return dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
}

// Reads the sub id and puts the position back, because a message that is not kept goes on to its
// normal handler, which expects the buffer untouched.
unsigned short peekSubId(ByteArray* buffer) {
    const int position = buffer->getPosition();
    const unsigned short sub = buffer->readUnsignedShort();
    buffer->setPosition(position);
    return sub;
}

}  // namespace

const char* const HMessageQueueProxy::NAME = "HMessageQueueProxy";

HMessageQueueProxy::HMessageQueueProxy() : mvc::Proxy(NAME) {
    setMessageList(eng::Array::create());
    setRunList(eng::Array::create());
}

HMessageQueueProxy::~HMessageQueueProxy() {
    // The director may be gone already at process end.
    eng::Director* director = eng::Director::peekInstance();
    // The scheduler calls this object through a raw selector, so the tick has to come off before
    // the object is gone.
    if (ticking_ && director)
        director->getScheduler()->unscheduleSelector(schedule_selector(HMessageQueueProxy::onWaitTick), this);
    // A group can outlive the queue, for example while nextMsg() holds a reference to it. The null
    // back pointer tells that loop to stop, so it is cleared before the references are released.
    if (current_) current_->queue_ = nullptr;
    detach(pending_);
    detach(running_);
    eng::safeRelease(current_);
    eng::safeRelease(pending_);
    eng::safeRelease(running_);
}

void HMessageQueueProxy::detach(eng::Array* groups) {
    if (!groups) return;
    for (eng::Ref* object : *groups)
        static_cast<MessageGroup*>(object)->queue_ = nullptr;
}

void HMessageQueueProxy::setCurList(MessageGroup* group) {
    eng::safeAssign(current_, group);
}

void HMessageQueueProxy::setMessageList(eng::Array* groups) {
    eng::safeAssign(pending_, groups);
}

void HMessageQueueProxy::setRunList(eng::Array* groups) {
    eng::safeAssign(running_, groups);
}

// Opens a group that is current, and so collects messages, and already pending, and so has its
// place in the play order. With 64 groups pending the next one is refused: no group is current
// then, so its messages are dispatched as they arrive.
void HMessageQueueProxy::messageBegin(int index) {
    if (pending_->count() >= kMaxPendingGroups) {
        eng::log("battle queue: %zu groups are waiting to play; group %d is not held", pending_->count(),
                 index);
        setCurList(nullptr);
        // The index is kept until the group's own end message, because the server still gets its
        // acknowledgement then.
        refused_ = true;
        refusedIndex_ = index;
        return;
    }
    refused_ = false;
    MessageGroup* group = MessageGroup::create();
    if (!group) return;
    group->setGroupIndex(index);
    group->queue_ = this;
    setCurList(group);
    pending_->addObject(group);
}

// False leaves the message to the caller, with the buffer still at the sub id. The checks run from
// cheap to costly, and the bytes are copied only once the message is sure to be kept.
bool HMessageQueueProxy::pushMessage(int mainId, ByteArray* buffer) {
    if (!current_ || !buffer) return false;
    const unsigned short sub = peekSubId(buffer);
    if (mainId == kBattleRoot) {
        // Group bounds always reach the battle command: a group begun while
        // another is open leaves that one pending.
        if (sub == kGroupBegin || sub == kGroupEnd) return false;
    } else if (mainId == kThingRoot) {
        // Other object messages start no wait here and are dispatched at once, even ahead of
        // messages the open group already holds.
        if (sub != 1 && sub != 2 && sub != kThingAction) return false;
    } else {
        return false;
    }
    // The count covers all groups together, not the current one alone, and goes down as nextMsg()
    // takes messages out.
    if (held_ >= kMaxHeldMessages) {
        // The flag limits the log to one line for each group, however many messages follow.
        if (!current_->overCap_) {
            eng::log("battle queue: %zu messages are held; group %d dispatches the rest at once", held_,
                     current_->getGroupIndex());
            current_->overCap_ = true;
        }
        return false;
    }
    // The copy starts at the sub id, so position 0 of a held message is its sub id. nextMsg() and
    // bringRecordForward() rely on this when they rewind. A copy is needed because the received
    // bytes are valid only during the receive call.
    const int position = buffer->getPosition();
    auto* copy = new ByteArray(buffer->getBuffer() + position, buffer->getLength() - position, true);
    current_->getMessageList()->addObject(Message::create(mainId, copy));
    ++held_;
    return true;
}

// Plays the oldest pending group, which need not be the one just closed. If group 1 is begun and
// group 2 is begun before an end arrives, the first end plays group 1 and the second plays group
// 2.
void HMessageQueueProxy::messageEnd() {
    setCurList(nullptr);
    if (refused_) {
        refused_ = false;
        // Nothing was held for a refused group, so it is acknowledged without being played.
        acknowledge(refusedIndex_);
        return;
    }
    next();
}

int HMessageQueueProxy::next() {
    if (pending_->count() == 0) return 0;
    auto* group = static_cast<MessageGroup*>(pending_->objectAtIndex(0));
    // Holds the group while it changes lists and plays, since finish() may take it out of the
    // running list before nextMsg() returns.
    group->retain();
    pending_->removeObjectAtIndex(0);
    running_->addObject(group);
    nextMsg(group);
    group->release();
    return 1;
}

// Messages added this way are not counted in held_.
void HMessageQueueProxy::addMesage(Message* message) {
    if (current_ && message) current_->getMessageList()->addObject(message);
}

// Plays messages from the head until the group waits, runs empty or loses its queue. The group and
// its list are retained throughout, because a dispatch can run code that drops either.
void HMessageQueueProxy::nextMsg(MessageGroup* group) {
    // A call from inside the group's own playback: the outer loop goes on.
    if (!group || group->done_ || group->playing_) return;
    group->retain();
    group->playing_ = true;
    eng::Array* list = group->getMessageList();
    list->retain();
    // The wait is registered before the message is dispatched, so an end reported from within the
    // dispatch finds a wait to end. The dispatched message still goes out; the loop then stops at
    // this test.
    while (!group->isWaiting() && list->count() > 0) {
        auto* message = static_cast<Message*>(list->objectAtIndex(0));
        message->retain();
        if (message->getRootID() != Message::kFlyCardEnd) {
            if (message->getRootID() == kBattleRoot) {
                battleMsg(group, message);
            } else {
                thingMsg(group, message);
            }
            // The checks above read into the message. Its handler, or a second check if it stays
            // queued, has to start at the sub id again.
            if (ByteArray* bytes = message->getMessage()) bytes->setPosition(0);
        }
        // After a creature wait the head is its placeholder; the move stays queued.
        auto* head = static_cast<Message*>(list->objectAtIndex(0));
        head->retain();
        list->removeObjectAtIndex(0);
        if (head->getRootID() == kBattleRoot || head->getRootID() == kThingRoot) {
            // Messages that came through addMesage() were never counted, so the counter is kept
            // from going below zero.
            if (held_ > 0) --held_;
        }
        if (head->getRootID() == Message::kFlyCardEnd) {
            sendNotification("BATTLE_FLY_CARDEND");
        } else {
            dispatch(head);
        }
        head->release();
        message->release();
        // This queue was removed during the dispatch: the group plays no more.
        if (group->queue_ != this) break;
    }
    group->playing_ = false;
    const bool drained = list->count() == 0;
    list->release();
    // A group whose last message started a wait is empty but not finished. It stays in the running
    // list, and the next nextMsg() call after the wait finds nothing to play and finishes it.
    if (group->queue_ == this && !group->isWaiting() && drained) finish(group);
    group->release();
}

// Called from nextMsg(), whose reference keeps the group alive when the running list lets go of
// it. Clearing queue_ and setting done_ keep later calls from playing or acknowledging it again.
void HMessageQueueProxy::finish(MessageGroup* group) {
    if (group->done_) return;
    group->done_ = true;
    group->queue_ = nullptr;
    const int index = group->getGroupIndex();
    running_->removeObject(group);
    acknowledge(index);
}

void HMessageQueueProxy::acknowledge(int index) {
    if (HSocketProxy* proxy = socketProxy()) proxy->sendBattleIndexEnd(index);
}

// Goes to handleMsg() and not to onRecv(), so a replayed message is not offered to the queue
// again. A negative root id or a message without bytes is dropped here.
void HMessageQueueProxy::dispatch(Message* message) {
    if (message->getRootID() < 0 || !message->getMessage()) return;
    if (HSocketProxy* proxy = socketProxy()) proxy->handleMsg(message->getRootID(), message->getMessage());
}

// Registers a wait for a played card. The fields are read in wire order after the sub id: card,
// card id, then x and y in one byte each, 8 bytes in all with the sub id.
bool HMessageQueueProxy::battleMsg(MessageGroup* group, Message* message) {
    ByteArray* bytes = message->getMessage();
    if (!bytes) return false;
    if (bytes->readUnsignedShort() != kPlayCard) return false;
    const int card = bytes->readUnsignedShort();
    const int cardId = bytes->readUnsignedShort();
    const int x = bytes->readByte();
    const int y = bytes->readByte();
    watchWaits();
    group->registerFlyCard(card, cardId, x, y);
    return true;
}

// Decides whether an object action starts a wait. The message begins with the sub id (2 bytes),
// the UID (4) and the action (2), so the fields of the action itself start at byte 8.
bool HMessageQueueProxy::thingMsg(MessageGroup* group, Message* message) {
    ByteArray* bytes = message->getMessage();
    if (!bytes || bytes->readUnsignedShort() != kThingAction) return false;
    const unsigned uid = bytes->readUnsignedInt();
    const unsigned short action = bytes->readUnsignedShort();
    IThing* thing = ThingTable::getInstance()->getThing(uid);
    auto* creature = dynamic_cast<Creature*>(thing);
    const bool known = thing != nullptr;
    const bool onBoard = creature && creature->getMapItem();
    if (action == kActionMove) {
        if (known) {
            // A thing off the board shows no move, so there is no end to wait for.
            if (!creature || !onBoard) return false;
            watchWaits();
            group->registerMoveEnd(creature);
            return true;
        }
        // The wait for this creature's creation was already given up. The move passes once without
        // a wait; otherwise the same message would hold the group for another full timeout.
        if (group->creatureGivenUp_ && group->givenUpUID_ == uid) {
            group->creatureGivenUp_ = false;
            return false;
        }
        // The group holds the mover's own record further on: it plays first, then the move as a known
        // creature's. Waiting for it would hold the group until the give-up.
        if (bringRecordForward(group, uid)) return false;
        // The creature may still be created by a message outside this group, so the group waits
        // for that and keeps the move for later.
        watchWaits();
        group->registerCreatureCreate(uid);
        return true;
    }
    if (action == kActionAttack) {
        if (creature && onBoard) {
            watchWaits();
            group->registerSkillHit(creature);
            return true;
        }
        if (uid == MessageGroup::kNoUID) {
            // Steps over 12 bytes, from byte 8 to byte 20, where the id that onBattleSkillHit()
            // will report is read.
            bytes->readUnsignedShort();
            bytes->readUnsignedInt();
            bytes->readUnsignedShort();
            bytes->readUnsignedShort();
            bytes->readUnsignedShort();
            watchWaits();
            group->registerBattleSkillHit(bytes->readInt());
            return true;
        }
        // Neither a creature on the board nor the battle itself: nothing will end.
        return false;
    }
    return false;
}

// Takes the first matching record and leaves the order of the others alone: move 7, other, record
// 7 becomes record 7, move 7, other. nextMsg() then finds the record at the head, dispatches it
// and checks the move again on its next pass.
bool HMessageQueueProxy::bringRecordForward(MessageGroup* group, unsigned uid) {
    eng::Array* list = group->getMessageList();
    // Index 0 is the move being checked.
    for (std::size_t i = 1; i < list->count(); ++i) {
        auto* held = static_cast<Message*>(list->objectAtIndex(i));
        ByteArray* bytes = held->getMessage();
        // A sub id and a UID take 2 + 4 bytes; anything shorter cannot be the record.
        if (held->getRootID() != kThingRoot || !bytes || bytes->getLength() < 6) continue;
        const int position = bytes->getPosition();
        bytes->setPosition(0);
        const unsigned short sub = bytes->readUnsignedShort();
        const unsigned recordUid = bytes->readUnsignedInt();
        bytes->setPosition(position);
        if ((sub != 1 && sub != 2) || recordUid != uid) continue;
        // Keeps the message alive between its removal and its insertion at the head.
        held->retain();
        list->removeObjectAtIndex(i);
        list->insertObject(held, 0);
        held->release();
        return true;
    }
    return false;
}

// One tick serves all groups. It is scheduled at the first wait with interval 0, so it runs each
// frame, and the destructor takes it off.
void HMessageQueueProxy::watchWaits() {
    if (ticking_) return;
    eng::Director::getInstance()->getScheduler()->scheduleSelector(
        schedule_selector(HMessageQueueProxy::onWaitTick), this, 0.0f, false);
    ticking_ = true;
}

void HMessageQueueProxy::onWaitTick(float dt) {
    for (eng::Ref* object : *running_) {
        auto* group = static_cast<MessageGroup*>(object);
        if (!group->isWaiting() || group->playing_) continue;
        // Adds up frame time, not wall time: from zero, frames of 0.25 s reach the limit of 10 s
        // on the 40th.
        group->waited_ += dt;
        if (group->waited_ < kWaitTimeout) continue;
        if (group->queue_ != this) break;
        const char* what = group->giveUpWaiting();
        eng::log("battle queue: group %d gave up waiting for %s after %.0f s", group->getGroupIndex(), what,
                 static_cast<double>(kWaitTimeout));
        // Giving up only clears the wait; this call plays the rest, or finishes the group if
        // nothing is left.
        nextMsg(group);
    }
}

// Groups are matched by UID and not by pointer. Each running group gets the report and decides for
// itself whether it was waiting for that creature.
void HMessageQueueProxy::onMoveEnd(Creature* creature) {
    const unsigned uid = MessageGroup::uidOf(creature);
    for (eng::Ref* object : *running_)
        static_cast<MessageGroup*>(object)->onWaitMoveEnd(uid);
}

void HMessageQueueProxy::onSkillHit(Creature* creature) {
    onSkillHitUID(MessageGroup::uidOf(creature));
}

void HMessageQueueProxy::onSkillHitUID(unsigned uid) {
    for (eng::Ref* object : *running_)
        static_cast<MessageGroup*>(object)->onSkillHitEnd(uid);
}

void HMessageQueueProxy::onBattleSkillHit(int id) {
    for (eng::Ref* object : *running_)
        static_cast<MessageGroup*>(object)->onBattleSkillHitEnd(id);
}

void HMessageQueueProxy::onFlyEnd(int cardId) {
    for (eng::Ref* object : *running_)
        static_cast<MessageGroup*>(object)->onFlyEnd(cardId);
}

void HMessageQueueProxy::onCreatureCreate(Creature* creature) {
    const unsigned uid = MessageGroup::uidOf(creature);
    for (eng::Ref* object : *running_)
        static_cast<MessageGroup*>(object)->onCreatureCreate(uid);
}
