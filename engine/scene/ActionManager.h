#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

class Action;
class Node;

// Runs the actions of every target, once a frame from update(dt).
//
// Targets and their actions are retained while they have actions. Targets
// are stepped in the order they got their first action (a target whose
// actions all ended starts again at the back), and each target's actions in
// the order they were added. Paused targets keep their actions and elapsed
// times. A finished action is stopped and removed; an action removed before
// it finished is released without stop().
//
// During update anything may be changed: an action may remove its own node,
// stop itself or other actions, pause targets or add actions. Actions added
// during update take their first step in the next frame; removed ones take no
// further step.
class ActionManager : public Ref {
public:
    static ActionManager* create();
    ActionManager() = default;
    ~ActionManager() override;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target. A target that already has actions
    // keeps its paused state; a new one takes `paused`. Null arguments, or an
    // action the target already runs, are refused with a log line.
    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(Ref* target);
    // Finds the action by its original target; an unknown action is ignored.
    void removeAction(Action* action);
    // The first of the target's actions with the tag.
    void removeActionByTag(int tag, Ref* target);
    // Null when the target has no action with the tag.
    Action* getActionByTag(int tag, Ref* target) const;
    unsigned int numberOfRunningActionsInTarget(Ref* target) const;

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    // False for a target without actions.
    bool isTargetPaused(Ref* target) const;

    void update(float dt) override;

private:
    struct Slot {
        Action* action;
        bool fresh;  // added during the current update
    };
    struct Entry {
        Ref* target = nullptr;
        std::vector<Slot> slots;
        std::size_t live = 0;
        bool paused = false;
        bool alive = true;
        bool pending = false;  // listed in pending_
    };

    Entry* find(const Ref* target) const;
    // Detaches slot i and returns its action; the caller releases it.
    Action* takeSlot(Entry* entry, std::size_t index);
    // Drops an entry that has no live action left; the caller releases the
    // returned target.
    Ref* retireEntry(Entry* entry);
    // Retires the entry, adding its actions and its target to doomed.
    void retireWithActions(Entry* entry, std::vector<Ref*>& doomed);
    // Compacts, then releases every object in doomed.
    void compactAndRelease(const std::vector<Ref*>& doomed);
    // Lists an entry whose holes and fresh marks compact() clears.
    void markForCompaction(Entry* entry);
    // Outside update: clears the listed entries and sweeps dead ones now and
    // then.
    void compact();

    std::vector<Entry*> entries_;
    std::unordered_map<const Ref*, Entry*> index_;
    std::vector<Entry*> pending_;
    bool updating_ = false;
    std::size_t deadEntries_ = 0;
};

}  // namespace eng
