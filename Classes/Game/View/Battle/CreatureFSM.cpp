/*
 * Runs a creature's behaviour as named states plus a queue of waiting names. A request made in
 * "stand" is entered at once; in another state it is queued, and gotoNextState serves it when the
 * current state reports its end. States act on their CreatureItem and its sprite. Without a sprite
 * the move, attack and hit states do not wait for an animation, so a state change can start inside
 * another one's onEnter. "die" empties the queue and leads to the item's onDestroy.
 */
#include "Game/View/Battle/CreatureFSM.h"

#include "Game/View/Battle/CreatureItem.h"
#include "Game/View/Battle/HCreatureSprite.h"

namespace {

template <typename State>
State* makeState(CreatureFSMStateMachine* machine, CreatureItem* item, const std::string& name,
                 const std::string& actionName) {
    auto* state = new State();
    state->setMachine(machine);
    state->setName(name);
    state->setItemAndAction(item, actionName);
    // The state comes back autoreleased; addState takes the reference that keeps it.
    return eng::autoreleased(state);
}

}  // namespace

void CreatureState::setItemAndAction(CreatureItem* item, const std::string& actionName) {
    item_ = item;
    actionName_ = actionName;
}

CreatureState* CreatureState::initWith(CreatureFSMStateMachine* machine, CreatureItem* item,
                                       const std::string& name, const std::string& actionName) {
    return makeState<CreatureState>(machine, item, name, actionName);
}

CreatureFSMStateMachine* CreatureState::getFSM() const {
    return static_cast<CreatureFSMStateMachine*>(machine_);
}

void CreatureState::onEnter() {
    // An empty action name leaves the figure's current action alone.
    if (item_ && !actionName_.empty()) item_->onCmdSetAction(actionName_);
}

CreatureMoveState* CreatureMoveState::initWith(CreatureFSMStateMachine* machine, CreatureItem* item,
                                               const std::string& name, const std::string& actionName) {
    return makeState<CreatureMoveState>(machine, item, name, actionName);
}

void CreatureMoveState::setTargetMove(const eng::Point& target, int type, int value) {
    target_ = target;
    type_ = type;
    value_ = value;
}

void CreatureMoveState::onEnter() {
    // The item is handed this state first, so a target it sets through setTargetMove is in place
    // before the sprite starts moving.
    if (item_) item_->takeNextMove(this);
    CreatureState::onEnter();
    HCreatureSprite* sprite = item_ ? item_->getCreatureSprite() : nullptr;
    if (sprite) {
        sprite->moveToDestination(target_, type_, static_cast<float>(value_));
    } else if (item_) {
        // Nothing to animate: the move ends now.
        item_->onMoveEnd(nullptr);
    }
}

void CreatureMoveState::onMessage(int message) {
    // Only message 0 ends the move; others are ignored.
    if (message == 0 && getFSM()) getFSM()->gotoNextState();
}

CreatureAttackState* CreatureAttackState::initWith(CreatureFSMStateMachine* machine, CreatureItem* item,
                                                   const std::string& name, const std::string& actionName) {
    return makeState<CreatureAttackState>(machine, item, name, actionName);
}

void CreatureAttackState::onEnter() {
    // Comes before side_ is read, so values the item fills in for this attack take effect.
    if (item_) item_->takeNextAttack(this);
    turned_ = false;
    savedFacing_ = -1;
    HCreatureSprite* sprite = item_ ? item_->getCreatureSprite() : nullptr;
    if (sprite) {
        const int facing = sprite->isOrientRight() ? 0 : 1;
        // Side 0 is right and 1 is left; other values keep the facing. With side 1 and a figure
        // facing right, facing 0 is saved, the figure turns left, and onExit turns it right again.
        if ((side_ == 0 || side_ == 1) && side_ != facing) {
            turned_ = true;
            savedFacing_ = facing;
            sprite->setOrientation(side_ == 0);
        }
    }
    CreatureState::onEnter();
    if (!sprite && item_) {
        // No figure to report the frames: the attack lands and ends now.
        onAttackFrameStart();
        onAttackFrameEnd();
    }
}

void CreatureAttackState::onExit() {
    HCreatureSprite* sprite = item_ ? item_->getCreatureSprite() : nullptr;
    if (turned_ && sprite && savedFacing_ >= 0) sprite->setOrientation(savedFacing_ == 0);
    turned_ = false;
    savedFacing_ = -1;
}

void CreatureAttackState::onAttackFrameStart() {
    if (checkID_ == -1 || !item_) return;
    const int id = checkID_;
    // Cleared before the call, so the attack lands once: a later frame report, or one made from
    // within magicAttack, finds -1 and returns.
    checkID_ = -1;
    item_->magicAttack(id);
}

void CreatureAttackState::onAttackFrameEnd() {
    // An attack frame the sprite never reported still lands.
    onAttackFrameStart();
    if (getFSM()) getFSM()->gotoNextState();
}

CreatureHitState* CreatureHitState::initWith(CreatureFSMStateMachine* machine, CreatureItem* item,
                                             const std::string& name, const std::string& actionName) {
    return makeState<CreatureHitState>(machine, item, name, actionName);
}

void CreatureHitState::onEnter() {
    CreatureState::onEnter();
    // With a figure the state lasts until onBeHitEnd; without one nothing would report the end, so
    // it moves on now.
    if (item_ && item_->getCreatureSprite()) {
        item_->beHitEffect();
    } else if (getFSM()) {
        getFSM()->gotoNextState();
    }
}

void CreatureHitState::onBeHitEnd() {
    if (getFSM()) getFSM()->gotoNextState();
}

CreatureDieState* CreatureDieState::initWith(CreatureFSMStateMachine* machine, CreatureItem* item,
                                             const std::string& name, const std::string& actionName) {
    return makeState<CreatureDieState>(machine, item, name, actionName);
}

void CreatureDieState::onEnter() {
    if (!item_) return;
    startTick_ = item_->getCurrentTick();
    // Requests that will never be served still release what waits for them.
    CreatureItem* item = item_;
    if (CreatureFSMStateMachine* machine = getFSM()) {
        // The loop runs over a list already taken out of the machine, so a request queued while
        // settling does not disturb it.
        for (const std::string& name : machine->takeNextStateList()) item->settleDroppedRequest(name);
    }
    if (HCreatureSprite* sprite = item->getCreatureSprite()) sprite->dieRemove();
}

void CreatureDieState::onExit() {
    CreatureItem* item = item_;
    // Cleared before onDestroy, so neither a later exit nor an update destroys the item a second
    // time.
    item_ = nullptr;
    if (item) item->onDestroy();
}

void CreatureDieState::onUpdate(int tick) {
    // Gives the death 31 ticks: started at tick 100, the item is still kept at 130 and destroyed
    // at 131.
    if (!item_ || tick - startTick_ < 31) return;
    CreatureItem* item = item_;
    item_ = nullptr;
    item->onDestroy();
}

FSMStateMachine::~FSMStateMachine() {
    // current_ only borrows from the map, whose references are released here; no state gets an
    // onExit.
    current_ = nullptr;
    for (auto& entry : states_) entry.second->release();
}

void FSMStateMachine::addState(IState* state) {
    auto* named = dynamic_cast<FSMState*>(state);
    if (!named) return;
    // Retained before an older entry is released, so adding the same state again does not destroy
    // it.
    named->retain();
    auto it = states_.find(named->getName());
    if (it != states_.end()) {
        // Replacing the active state moves current_ to the new object without calling onExit or
        // onEnter.
        if (current_ == it->second) current_ = named;
        it->second->release();
        it->second = named;
    } else {
        states_[named->getName()] = named;
    }
}

IState* FSMStateMachine::getState(const char* name) const {
    if (!name) return nullptr;
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : it->second;
}

void FSMStateMachine::setState(const char* name) {
    auto* state = static_cast<FSMState*>(getState(name));
    if (!state || state == current_) return;
    FSMState* old = current_;
    // Set before the callbacks, so a change requested inside onExit starts from the new state. If
    // that change wins, the check below skips onEnter for the state that was replaced.
    current_ = state;
    if (old) old->onExit();
    if (current_ == state) state->onEnter();
}

const char* CreatureFSMStateMachine::getCurStateName() const {
    return current_ ? current_->getName().c_str() : nullptr;
}

void CreatureFSMStateMachine::setState(const char* name) {
    if (!getState(name)) return;
    // With no state yet there is nothing to wait for, so the first one is entered directly.
    if (!current_) {
        FSMStateMachine::setState(name);
        return;
    }
    const std::string& current = current_->getName();
    // A hit during a hit is dropped, not queued, so rapid hits do not pile up reactions.
    if (current == "behit" && std::string(name) == "behit") return;
    if (current != "stand") {
        // Even "die" waits here: requested during "behit", it is entered when gotoNextState
        // reaches it.
        pushNextState(name);
        return;
    }
    FSMStateMachine::setState(name);
}

void CreatureFSMStateMachine::pushNextState(const char* name) {
    if (name) next_.emplace_back(name);
}

std::vector<std::string> CreatureFSMStateMachine::takeNextStateList() {
    std::vector<std::string> list;
    // The swap empties the queue and hands over its contents in one step.
    list.swap(next_);
    return list;
}

void CreatureFSMStateMachine::gotoNextState() {
    // Nothing follows death, so a late end report cannot bring the creature back to "stand".
    if (current_ && current_->getName() == "die") return;
    while (!next_.empty() && next_.front() == "stand") next_.erase(next_.begin());
    if (next_.empty()) {
        // Calls the base version, because this class's setState would queue the name while another
        // state is active.
        FSMStateMachine::setState("stand");
        return;
    }
    // Copied, since erasing the front entry would leave a reference to it dangling. From a queue
    // of "stand", "behit" the loop above drops "stand", and "behit" is taken here.
    const std::string name = next_.front();
    next_.erase(next_.begin());
    // The base setState ignores a change to the active state. Passing through "stand" makes a
    // repeated state run onExit and onEnter again, so two queued requests of one name both play.
    if (current_ && current_->getName() == name) FSMStateMachine::setState("stand");
    FSMStateMachine::setState(name.c_str());
}
