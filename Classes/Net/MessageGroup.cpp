/*
 * Holds a battle group's messages and the waits that pause their playback. A register call raises
 * a flag, stores the key to match and restarts the waited time. The matching end call lowers the
 * flag and asks the queue for the next message through resume(). Card flights take their own path,
 * since their end must also be announced, either at once or by a marker at the end of the group.
 */
#include "Net/MessageGroup.h"

#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Creature.h"
#include "Net/HMessageQueueProxy.h"
#include "Net/Message.h"
#include "engine/base/Array.h"
#include "facade/Facade.h"

namespace {

// Spell cards whose flight end is announced after the rest of their group.
bool endsAfterGroup(int cardId) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    CardInfo* card = centre ? centre->getCardInfoOf(cardId) : nullptr;
    // The test is on the card's skill id, not the card id; a missing config centre or card gives
    // false.
    return card && (card->m_iSkillID == 44057 || card->m_iSkillID == 44038);
}

}  // namespace

unsigned MessageGroup::uidOf(Creature* creature) {
    // Null maps to kNoUID, so a wait registered with a null creature is ended by a null creature.
    return creature ? creature->getUID() : kNoUID;
}

MessageGroup* MessageGroup::create() {
    return eng::initAndAutorelease(new MessageGroup(), &MessageGroup::init);
}

bool MessageGroup::init() {
    setMessageList(eng::Array::create());
    return messages_ != nullptr;
}

MessageGroup::~MessageGroup() {
    eng::safeRelease(messages_);
}

void MessageGroup::setMessageList(eng::Array* messages) {
    eng::safeAssign(messages_, messages);
}

bool MessageGroup::isWaiting() const {
    return creatureWait_ || flyCardWait_ || moveWait_ || skillHitWait_ || battleSkillWait_;
}

void MessageGroup::registerMoveEnd(Creature* creature) {
    moveWait_ = true;
    moveUID_ = uidOf(creature);
    waited_ = 0.0f;
}

void MessageGroup::registerSkillHit(Creature* creature) {
    skillHitWait_ = true;
    skillHitUID_ = uidOf(creature);
    waited_ = 0.0f;
}

void MessageGroup::registerBattleSkillHit(int id) {
    battleSkillWait_ = true;
    battleSkillID_ = id;
    waited_ = 0.0f;
}

void MessageGroup::registerCreatureCreate(unsigned uid) {
    creatureWait_ = true;
    creatureUID_ = uid;
    waited_ = 0.0f;
    // The placeholder has id -1 and no bytes, and goes ahead of the messages still held.
    messages_->insertObject(Message::create(Message::kPlaceholder, nullptr), 0);
}

void MessageGroup::registerFlyCard(int card, int cardId, int x, int y) {
    // The wait is raised before the notification goes out, so a listener that reports the flight's
    // end immediately still finds it.
    flyCardWait_ = true;
    flyCardID_ = cardId;
    waited_ = 0.0f;
    ArrayVO* body = ArrayVO::create();
    body->Add(card);
    body->Add(x);
    body->Add(y);
    mvc::Facade::getInstance()->sendNotification("BATTLE_FLY_CARD", body);
}

void MessageGroup::resume() {
    if (queue_) queue_->nextMsg(this);
}

void MessageGroup::onWaitMoveEnd(Creature* creature) {
    onWaitMoveEnd(uidOf(creature));
}

void MessageGroup::onSkillHitEnd(Creature* creature) {
    onSkillHitEnd(uidOf(creature));
}

void MessageGroup::onCreatureCreate(Creature* creature) {
    onCreatureCreate(uidOf(creature));
}

void MessageGroup::endWait(bool& waiting, bool matches) {
    // A late, repeated or foreign end event changes nothing: with a move wait on UID 7, an end for
    // UID 8 leaves it raised.
    if (!waiting || !matches) return;
    // Lowered before resume(), because the next message may register the same kind of wait, which
    // clearing afterwards would wipe out.
    waiting = false;
    resume();
}

void MessageGroup::onWaitMoveEnd(unsigned uid) {
    endWait(moveWait_, uid == moveUID_);
}

void MessageGroup::onSkillHitEnd(unsigned uid) {
    endWait(skillHitWait_, uid == skillHitUID_);
}

void MessageGroup::onCreatureCreate(unsigned uid) {
    endWait(creatureWait_, uid == creatureUID_);
}

void MessageGroup::onBattleSkillHitEnd(int id) {
    endWait(battleSkillWait_, id == battleSkillID_);
}

void MessageGroup::onFlyEnd(int cardId) {
    if (!flyCardWait_ || cardId != flyCardID_) return;
    flyCardWait_ = false;
    // Keeps the group alive through resume(), which may lead the queue to drop it; the release()
    // at the end balances this.
    retain();
    // With skill 44057, a queue and a group not done, the marker must be added before resuming so
    // the queue can reach it. Otherwise the end is announced right after resuming.
    if (queue_ && !done_ && endsAfterGroup(cardId)) {
        // The end marker plays once the rest of this group has.
        messages_->addObject(Message::create(Message::kFlyCardEnd, nullptr));
        resume();
    } else {
        resume();
        mvc::Facade::getInstance()->sendNotification("BATTLE_FLY_CARDEND");
    }
    release();
}

const char* MessageGroup::giveUpWaiting() {
    // Read before the flags are cleared. With several raised, the first in this order is named:
    // creature and move together give "a creature to appear".
    const char* what = creatureWait_      ? "a creature to appear"
                       : flyCardWait_     ? "a card flight"
                       : moveWait_        ? "a move"
                       : skillHitWait_    ? "a skill hit"
                       : battleSkillWait_ ? "a battle skill hit"
                                          : "nothing";
    if (creatureWait_) {
        creatureGivenUp_ = true;
        // Copied because a later registerCreatureCreate() overwrites creatureUID_.
        givenUpUID_ = creatureUID_;
    }
    // Drops every wait but does not resume; moving on is left to the caller.
    creatureWait_ = flyCardWait_ = moveWait_ = skillHitWait_ = battleSkillWait_ = false;
    waited_ = 0.0f;
    return what;
}
