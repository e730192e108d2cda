#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Array;
}
class Creature;
class HMessageQueueProxy;
class Message;

// One battle group: the messages the server sent between (16, 12) and
// (16, 13), and the animation end the group waits for while it plays.
class MessageGroup : public eng::Ref {
public:
    static constexpr unsigned kNoUID = 0xFFFFFFFFu;

    static MessageGroup* create();
    // The creature's UID; kNoUID for null.
    static unsigned uidOf(Creature* creature);
    ~MessageGroup() override;

    int getGroupIndex() const { return groupIndex_; }
    void setGroupIndex(int index) { groupIndex_ = index; }
    // Held messages, oldest first (retained array of Message).
    eng::Array* getMessageList() const { return messages_; }
    void setMessageList(eng::Array* messages);

    // Waits. Each remembers what it waits for; the matching end clears it and
    // resumes the group.
    void registerMoveEnd(Creature* creature);
    void registerSkillHit(Creature* creature);
    void registerBattleSkillHit(int id);
    // Also puts a placeholder at the head of the list.
    void registerCreatureCreate(unsigned uid);
    // Also sends "BATTLE_FLY_CARD" with an ArrayVO {card, x, y}.
    void registerFlyCard(int card, int cardId, int x, int y);

    void onWaitMoveEnd(Creature* creature);
    void onSkillHitEnd(Creature* creature);
    void onCreatureCreate(Creature* creature);
    void onBattleSkillHitEnd(int id);
    void onFlyEnd(int cardId);

    // The same ends by UID.
    void onWaitMoveEnd(unsigned uid);
    void onSkillHitEnd(unsigned uid);
    void onCreatureCreate(unsigned uid);

    bool isWaiting() const;
    // Seconds spent in the current wait.
    float getWaitedTime() const { return waited_; }

private:
    friend class HMessageQueueProxy;

    MessageGroup() = default;
    bool init();
    void resume();
    // Clears a matching wait and resumes.
    void endWait(bool& waiting, bool matches);
    // Drops every wait; answers a text naming what was waited for.
    const char* giveUpWaiting();

    int groupIndex_ = 0;
    eng::Array* messages_ = nullptr;
    bool creatureWait_ = false;
    unsigned creatureUID_ = kNoUID;
    bool flyCardWait_ = false;
    int flyCardID_ = -1;
    bool moveWait_ = false;
    unsigned moveUID_ = kNoUID;
    bool skillHitWait_ = false;
    unsigned skillHitUID_ = kNoUID;
    bool battleSkillWait_ = false;
    int battleSkillID_ = -1;

    // Playback state, kept by the queue.
    HMessageQueueProxy* queue_ = nullptr;
    float waited_ = 0.0f;
    bool playing_ = false;
    bool done_ = false;
    // A creature wait for this UID was given up: its move plays without waiting.
    bool creatureGivenUp_ = false;
    unsigned givenUpUID_ = kNoUID;
    bool overCap_ = false;
};
