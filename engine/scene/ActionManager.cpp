/*
 * Runs actions on their targets: a live entry per target, found through index_, holds slots for
 * its actions, and update steps them in the order they were added. An entry keeps a reference to
 * its target, and a slot one to its action, until removal. Stepping may call back into the
 * manager, so removals during an update leave holes and retired entries in place, and compact
 * tidies up after the loop.
 */
#include "engine/scene/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

// Dead entries are swept outside update once they are this many and at
// least half of all entries.
constexpr std::size_t kSweepThreshold = 64;

}  // namespace

ActionManager* ActionManager::create() {
    auto* manager = new ActionManager();
    manager->autorelease();
    return manager;
}

ActionManager::~ActionManager() {
    removeAllActions();
    // compact may have left retired entries in the list, as it sweeps only past a threshold.
    for (Entry* entry : entries_)
        delete entry;
}

ActionManager::Entry* ActionManager::find(const Ref* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager::addAction: null %s", action ? "target" : "action");
        return;
    }
    Entry* entry = find(target);
    if (entry) {
        for (const Slot& slot : entry->slots) {
            if (slot.action == action) {
                log("ActionManager::addAction: the action already runs on this target");
                return;
            }
        }
    } else {
        entry = new Entry();
        entry->target = target;
        // The paused argument counts only for a new entry; a target that already has one keeps its
        // state.
        entry->paused = paused;
        target->markTimedOrActed();
        target->retain();
        entries_.push_back(entry);
        index_[target] = entry;
    }
    action->retain();
    // A slot added during an update is fresh: that update skips it, and its first step comes in
    // the next one, after compact has cleared the mark.
    entry->slots.push_back(Slot{action, updating_});
    ++entry->live;
    if (updating_) markForCompaction(entry);
    action->startWithTarget(target);
}

// Passes the slot's reference to the caller, who must release it. During an update the slot
// becomes a hole, since erasing it would shift later slots and make the loop skip one.
Action* ActionManager::takeSlot(Entry* entry, std::size_t index) {
    Action* action = entry->slots[index].action;
    if (updating_) {
        entry->slots[index].action = nullptr;
        markForCompaction(entry);
    } else {
        entry->slots.erase(entry->slots.begin() + static_cast<std::ptrdiff_t>(index));
    }
    --entry->live;
    return action;
}

// Returns the target along with the entry's reference to it, which the caller must release. The
// entry stays in entries_ until a sweep, but it has left index_, so adding to the same target
// again makes a new entry.
Ref* ActionManager::retireEntry(Entry* entry) {
    Ref* target = entry->target;
    index_.erase(target);
    entry->alive = false;
    entry->target = nullptr;
    entry->slots.clear();
    entry->live = 0;
    ++deadEntries_;
    return target;
}

// Holes are skipped because takeSlot has already handed out their actions. The target is queued
// after its actions, so it is released after them.
void ActionManager::retireWithActions(Entry* entry, std::vector<Ref*>& doomed) {
    for (Slot& slot : entry->slots)
        if (slot.action) doomed.push_back(slot.action);
    doomed.push_back(retireEntry(entry));
}

// During an update compact does nothing, yet the releases still happen at once.
void ActionManager::compactAndRelease(const std::vector<Ref*>& doomed) {
    compact();
    for (Ref* object : doomed)
        object->release();
}

void ActionManager::removeAllActions() {
    // Detach everything first: releasing may destroy nodes and actions whose
    // destructors call back into the manager.
    std::vector<Ref*> doomed;
    for (Entry* entry : entries_)
        if (entry->alive) retireWithActions(entry, doomed);
    compactAndRelease(doomed);
}

void ActionManager::removeAllActionsFromTarget(Ref* target) {
    Entry* entry = find(target);
    if (!entry) return;
    std::vector<Ref*> doomed;
    retireWithActions(entry, doomed);
    compactAndRelease(doomed);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (std::size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].action != action) continue;
        takeSlot(entry, i);
        // live counts actions, not slots, so holes left by an update do not keep an empty entry
        // going.
        Ref* target = entry->live == 0 ? retireEntry(entry) : nullptr;
        // This may delete a retired entry, so nothing below may use entry; the target was saved
        // beforehand.
        compact();
        action->release();
        if (target) target->release();
        return;
    }
}

void ActionManager::removeActionByTag(int tag, Ref* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

Action* ActionManager::getActionByTag(int tag, Ref* target) const {
    Entry* entry = find(target);
    if (!entry) return nullptr;
    for (const Slot& slot : entry->slots)
        if (slot.action && slot.action->getTag() == tag) return slot.action;
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(Ref* target) const {
    Entry* entry = find(target);
    // Paused and fresh actions are counted too; holes are not.
    return entry ? static_cast<unsigned int>(entry->live) : 0;
}

void ActionManager::pauseTarget(Ref* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Ref* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(Ref* target) const {
    Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    if (updating_) {
        log("ActionManager::update: called from inside an update");
        return;
    }
    updating_ = true;
    // Entries and slots keep their places while updating (removals leave
    // holes), so indexes stay valid when actions change the manager.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* entry = entries_[i];
        // The entries a few steps ahead, and the targets and first actions of
        // the nearer ones: each is a separate object.
        if (i + 4 < entries_.size()) __builtin_prefetch(entries_[i + 4]);
        if (i + 2 < entries_.size()) {
            // Safe to read even if retired, since entries are deleted only outside an update. Its
            // target is then null, which a prefetch tolerates.
            const Entry* ahead = entries_[i + 2];
            __builtin_prefetch(ahead->target);
            if (!ahead->slots.empty()) __builtin_prefetch(ahead->slots[0].action);
        }
        if (!entry->alive || entry->paused) continue;
        Ref* target = entry->target;
        // Keeps the target alive through its actions' steps, as retiring the entry gives up the
        // entry's own reference.
        target->retain();
        // The size and both flags are read again each turn: a step may add actions, pause the
        // target or retire the entry.
        for (std::size_t k = 0; k < entry->slots.size() && entry->alive && !entry->paused; ++k) {
            Action* action = entry->slots[k].action;
            if (!action || entry->slots[k].fresh) continue;
            // Lets an action remove itself in step without being destroyed while it runs.
            action->retain();
            action->step(dt);
            // alive must be tested first: retiring clears the slots, so index k would be out of
            // range.
            if (entry->alive && entry->slots[k].action == action && action->isDone()) {
                action->stop();
                // stop() may itself have removed the action.
                if (entry->alive && entry->slots[k].action == action) {
                    takeSlot(entry, k);
                    action->release();
                    if (entry->live == 0) retireEntry(entry)->release();
                }
            }
            action->release();
        }
        target->release();
    }
    // Must come before compact, which returns at once while the flag is set.
    updating_ = false;
    compact();
}

void ActionManager::markForCompaction(Entry* entry) {
    if (entry->pending) return;
    entry->pending = true;
    pending_.push_back(entry);
}

void ActionManager::compact() {
    if (updating_) return;
    // Holes and fresh marks left by an update.
    for (Entry* entry : pending_) {
        entry->pending = false;
        if (!entry->alive) continue;
        auto& slots = entry->slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.action; }),
                    slots.end());
        for (Slot& slot : slots)
            slot.fresh = false;
    }
    pending_.clear();
    // With 64 dead of 100 entries the sweep runs (128 >= 100); with 64 dead of 200 it waits until
    // 100 are dead. pending_ is already empty here, so it keeps no pointer to a deleted entry.
    if (deadEntries_ < kSweepThreshold || deadEntries_ * 2 < entries_.size()) return;
    auto dead = std::remove_if(entries_.begin(), entries_.end(), [](Entry* e) {
        // remove_if tests each entry once, so none is deleted twice, and the leftover tail is
        // erased without being followed.
        if (e->alive) return false;
        delete e;
        return true;
    });
    entries_.erase(dead, entries_.end());
    deadEntries_ = 0;
}

}  // namespace eng
