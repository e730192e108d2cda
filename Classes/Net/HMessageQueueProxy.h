#pragma once

#include <cstddef>

#include "engine/base/Ref.h"
#include "facade/Proxy.h"

namespace eng {
class Array;
}
class ByteArray;
class Creature;
class Message;
class MessageGroup;

// Holds the server's battle groups and plays them back in order.
//
// While a group is open ((16, 12) to (16, 13)) the socket proxy offers it
// every main-5 and main-16 message (pushMessage); the queue keeps battle
// messages other than the group bounds (16, 12) and (16, 13) and the object
// messages (5, 1), (5, 2) and (5, 5), and the socket proxy dispatches nothing more for them. A closed
// group is played message by message; a message that starts an animation
// holds the group until the board reports the animation's end. A played
// group is acknowledged with (16, 13) and its index.
//
// A wait that has not ended after kWaitTimeout seconds of frames is given up
// with a log line, so the group still plays. Held messages and queued groups
// are capped. Main thread only.
class HMessageQueueProxy : public eng::Ref, public mvc::Proxy {
public:
    static const char* const NAME;
    static constexpr float kWaitTimeout = 10.0f;
    static constexpr std::size_t kMaxPendingGroups = 64;
    static constexpr std::size_t kMaxHeldMessages = 4096;

    HMessageQueueProxy();
    ~HMessageQueueProxy() override;

    // (16, 12): a new group, current and pending at once.
    void messageBegin(int index);
    // Offers a main-5 or main-16 message (buffer at the sub id); true when the
    // current group keeps a copy and the caller must not dispatch it.
    bool pushMessage(int mainId, ByteArray* buffer);
    // (16, 13): closes the current group and plays the oldest pending one.
    void messageEnd();
    // Plays the oldest pending group; 0 when none is pending, else 1.
    int next();
    // Plays a running group on until it waits or is empty.
    void nextMsg(MessageGroup* group);
    // Appends to the current group; nothing without one.
    void addMesage(Message* message);

    // Animation ends, offered to every running group in order.
    void onMoveEnd(Creature* creature);
    void onSkillHit(Creature* creature);
    // The same for the creature of this unique id (its effect landed after it left the board).
    void onSkillHitUID(unsigned uid);
    void onBattleSkillHit(int id);
    void onFlyEnd(int cardId);
    void onCreatureCreate(Creature* creature);

    MessageGroup* getCurList() const { return current_; }
    void setCurList(MessageGroup* group);
    // Pending groups, oldest first.
    eng::Array* getMessageList() const { return pending_; }
    void setMessageList(eng::Array* groups);
    eng::Array* getRunList() const { return running_; }
    void setRunList(eng::Array* groups);

    // Per frame while a group waits: gives up waits older than kWaitTimeout.
    void onWaitTick(float dt);

private:
    friend class MessageGroup;

    // Whether the message starts a wait (registering it on the group).
    bool battleMsg(MessageGroup* group, Message* message);
    bool thingMsg(MessageGroup* group, Message* message);
    // Moves the group's record (5, 1) or (5, 2) of the UID, held after the head, to the head.
    bool bringRecordForward(MessageGroup* group, unsigned uid);
    void dispatch(Message* message);
    void finish(MessageGroup* group);
    void acknowledge(int index);
    void watchWaits();
    void detach(eng::Array* groups);

    MessageGroup* current_ = nullptr;
    eng::Array* pending_ = nullptr;
    eng::Array* running_ = nullptr;
    std::size_t held_ = 0;
    bool ticking_ = false;
    // A group refused past the cap: acknowledged at its own (16, 13).
    bool refused_ = false;
    int refusedIndex_ = 0;
};
