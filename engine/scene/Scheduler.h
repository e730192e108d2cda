#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

// A timer's repeat count for "until unscheduled".
constexpr unsigned int kRepeatForever = 0xfffffffeu;

// Per-frame updates and interval timers for any Ref.
//
// Update targets get update(dt) every tick, lower priority first, equal
// priorities in the order they were scheduled. Timers run after all update
// targets, target by target (in the order each target got its first timer),
// each target's timers in scheduling order.
//
// Timers: the first call comes `delay` seconds after scheduling when delay
// > 0, else `interval` seconds; then every `interval` seconds; `repeat` is the
// number of calls after the first (kRepeatForever never stops), after which
// the timer unschedules itself. Interval 0 calls once per tick. Time is
// carried over: a timer of interval 0.1 called with dt 0.25 fires twice in
// that tick and keeps 0.05 for the next. The callback receives the time the
// call stands for: the tick's dt for interval 0, else the delay or interval.
//
// Targets are not retained: a target must be unscheduled before it dies
// (Node does it in cleanup() and in its destructor). While a callback runs its
// target holds one extra reference, so a target may release or remove itself
// from inside its own callback. Scheduling and unscheduling during a tick is
// safe: entries removed during a tick are not called again; entries added
// during a tick start with the next one. Main thread only.
class Scheduler : public Ref {
public:
    // The action manager's priority: before every other update target.
    static constexpr int kPrioritySystem = INT_MIN;

    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One tick: update targets, then timers.
    void update(float dt) override;

    // Ignored (no change) when the target is already an update target.
    void scheduleUpdateForTarget(Ref* target, int priority, bool paused);
    void unscheduleUpdateForTarget(Ref* target);
    bool isUpdateScheduled(Ref* target) const;

    // Scheduling a selector that the target already has changes its interval,
    // repeat and delay and starts its count again.
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                          float delay, bool paused);
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
        scheduleSelector(selector, target, interval, kRepeatForever, 0.0f, paused);
    }
    void scheduleOnce(SEL_SCHEDULE selector, Ref* target, float delay, bool paused) {
        scheduleSelector(selector, target, 0.0f, 0, delay, paused);
    }
    void unscheduleSelector(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, Ref* target) const;

    // The same with a function under a key, unique per target.
    void schedule(Callback callback, Ref* target, const std::string& key, float interval, unsigned int repeat,
                  float delay, bool paused);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, Ref* target) const;

    // Timers and update of one target.
    void unscheduleAllForTarget(Ref* target);
    // Everything except update targets at kPrioritySystem.
    void unscheduleAll();

    // Holds (or releases) the target's update and timers; paused targets do
    // not count time. A target with nothing scheduled is not affected: what
    // it schedules later takes the paused argument of the schedule call.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    // Number of timers a target has (tests).
    int timerCount(Ref* target) const;

private:
    struct UpdateEntry {
        Ref* target;
        int priority;
        bool paused;
        bool removed;
    };
    struct Timer {
        SEL_SCHEDULE selector = nullptr;
        Callback callback;
        std::string key;
        float interval = 0.0f;
        unsigned int repeat = 0;
        float delay = 0.0f;
        double elapsed = 0.0;
        unsigned int timesExecuted = 0;
        unsigned int generation = 0;
        unsigned long long bornInTick = 0;
        bool removed = false;
    };
    struct TimerTarget {
        Ref* target;
        bool paused;
        bool removed;
        std::vector<std::shared_ptr<Timer>> timers;
    };

    TimerTarget* timerTargetFor(Ref* target, bool paused, bool create);
    void addTimer(Ref* target, const std::shared_ptr<Timer>& timer, bool paused);
    void removeTimer(Ref* target, const std::function<bool(const Timer&)>& match);
    void runTimer(TimerTarget& owner, const std::shared_ptr<Timer>& timer, float dt);
    void dropTimerTarget(Ref* target);

    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    std::unordered_map<Ref*, std::shared_ptr<UpdateEntry>> updateIndex_;
    std::vector<std::shared_ptr<TimerTarget>> timerTargets_;
    std::unordered_map<Ref*, std::shared_ptr<TimerTarget>> timerIndex_;
    bool inTick_ = false;
    unsigned long long tick_ = 0;
    // What update() walks, copied each tick into buffers that keep their room.
    std::vector<std::shared_ptr<UpdateEntry>> updateSnapshot_;
    std::vector<std::shared_ptr<TimerTarget>> ownerSnapshot_;
    std::vector<std::shared_ptr<Timer>> timerSnapshot_;
};

}  // namespace eng
