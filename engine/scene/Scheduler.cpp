#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"

namespace eng {

namespace {

// Float deltas summed over many frames fall a hair short of the exact total.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (auto& entry : updates_)
        entry->removed = true;
    for (auto& owner : timerTargets_) {
        owner->removed = true;
        for (auto& timer : owner->timers)
            timer->removed = true;
    }
}

void Scheduler::scheduleUpdateForTarget(Ref* target, int priority, bool paused) {
    if (!target) {
        log("Scheduler: scheduleUpdateForTarget with a null target");
        return;
    }
    if (updateIndex_.count(target)) return;
    target->markTimedOrActed();
    auto entry = std::make_shared<UpdateEntry>(UpdateEntry{target, priority, paused, false});
    // After every entry of the same or a lower priority.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
    updates_.insert(pos, entry);
    updateIndex_[target] = entry;
}

void Scheduler::unscheduleUpdateForTarget(Ref* target) {
    auto it = updateIndex_.find(target);
    if (it == updateIndex_.end()) return;
    std::shared_ptr<UpdateEntry> entry = it->second;
    entry->removed = true;
    updateIndex_.erase(it);
    updates_.erase(std::find(updates_.begin(), updates_.end(), entry));
}

bool Scheduler::isUpdateScheduled(Ref* target) const {
    return updateIndex_.count(target) != 0;
}

Scheduler::TimerTarget* Scheduler::timerTargetFor(Ref* target, bool paused, bool create) {
    auto it = timerIndex_.find(target);
    if (it != timerIndex_.end()) return it->second.get();
    if (!create) return nullptr;
    target->markTimedOrActed();
    auto owner = std::make_shared<TimerTarget>();
    owner->target = target;
    owner->paused = paused;
    owner->removed = false;
    timerTargets_.push_back(owner);
    timerIndex_[target] = owner;
    return owner.get();
}

void Scheduler::addTimer(Ref* target, const std::shared_ptr<Timer>& timer, bool paused) {
    TimerTarget* owner = timerTargetFor(target, paused, true);
    for (auto& existing : owner->timers) {
        bool same = timer->selector ? existing->selector == timer->selector
                                    : (!existing->selector && existing->key == timer->key);
        if (same) {
            existing->interval = timer->interval;
            existing->repeat = timer->repeat;
            existing->delay = timer->delay;
            existing->elapsed = 0.0;
            existing->timesExecuted = 0;
            ++existing->generation;
            if (!timer->selector) existing->callback = timer->callback;
            return;
        }
    }
    timer->bornInTick = inTick_ ? tick_ : 0;
    owner->timers.push_back(timer);
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                                 float delay, bool paused) {
    if (!selector || !target) {
        log("Scheduler: scheduleSelector with a null selector or target");
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->selector = selector;
    timer->interval = std::max(interval, 0.0f);
    timer->repeat = repeat;
    timer->delay = std::max(delay, 0.0f);
    addTimer(target, timer, paused);
}

void Scheduler::schedule(Callback callback, Ref* target, const std::string& key, float interval,
                         unsigned int repeat, float delay, bool paused) {
    if (!callback || !target || key.empty()) {
        log("Scheduler: schedule with a null callback or target or an empty key");
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    timer->key = key;
    timer->interval = std::max(interval, 0.0f);
    timer->repeat = repeat;
    timer->delay = std::max(delay, 0.0f);
    addTimer(target, timer, paused);
}

void Scheduler::removeTimer(Ref* target, const std::function<bool(const Timer&)>& match) {
    TimerTarget* owner = timerTargetFor(target, false, false);
    if (!owner) return;
    auto& timers = owner->timers;
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (match(**it)) {
            (*it)->removed = true;
            timers.erase(it);
            break;
        }
    }
    if (timers.empty()) dropTimerTarget(target);
}

void Scheduler::dropTimerTarget(Ref* target) {
    auto it = timerIndex_.find(target);
    if (it == timerIndex_.end()) return;
    std::shared_ptr<TimerTarget> owner = it->second;
    owner->removed = true;
    for (auto& timer : owner->timers)
        timer->removed = true;
    timerIndex_.erase(it);
    timerTargets_.erase(std::find(timerTargets_.begin(), timerTargets_.end(), owner));
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target) {
    if (!selector || !target) return;
    removeTimer(target, [selector](const Timer& t) { return t.selector == selector; });
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    if (!target) return;
    removeTimer(target, [&key](const Timer& t) { return !t.selector && t.key == key; });
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Ref* target) const {
    auto it = timerIndex_.find(target);
    if (it == timerIndex_.end()) return false;
    for (auto& timer : it->second->timers)
        if (timer->selector == selector) return true;
    return false;
}

bool Scheduler::isScheduled(const std::string& key, Ref* target) const {
    auto it = timerIndex_.find(target);
    if (it == timerIndex_.end()) return false;
    for (auto& timer : it->second->timers)
        if (!timer->selector && timer->key == key) return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    if (!target) return;
    dropTimerTarget(target);
    unscheduleUpdateForTarget(target);
}

void Scheduler::unscheduleAll() {
    std::vector<Ref*> targets;
    for (auto& owner : timerTargets_)
        targets.push_back(owner->target);
    for (Ref* target : targets)
        dropTimerTarget(target);
    std::vector<Ref*> updated;
    for (auto& entry : updates_)
        if (entry->priority != kPrioritySystem) updated.push_back(entry->target);
    for (Ref* target : updated)
        unscheduleUpdateForTarget(target);
}

void Scheduler::pauseTarget(Ref* target) {
    auto u = updateIndex_.find(target);
    if (u != updateIndex_.end()) u->second->paused = true;
    auto t = timerIndex_.find(target);
    if (t != timerIndex_.end()) t->second->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    auto u = updateIndex_.find(target);
    if (u != updateIndex_.end()) u->second->paused = false;
    auto t = timerIndex_.find(target);
    if (t != timerIndex_.end()) t->second->paused = false;
}

bool Scheduler::isTargetPaused(Ref* target) const {
    auto t = timerIndex_.find(target);
    if (t != timerIndex_.end()) return t->second->paused;
    auto u = updateIndex_.find(target);
    if (u != updateIndex_.end()) return u->second->paused;
    return false;
}

int Scheduler::timerCount(Ref* target) const {
    auto it = timerIndex_.find(target);
    return it == timerIndex_.end() ? 0 : static_cast<int>(it->second->timers.size());
}

void Scheduler::runTimer(TimerTarget& owner, const std::shared_ptr<Timer>& timer, float dt) {
    timer->elapsed += dt;
    while (!timer->removed && !owner.removed && !owner.paused) {
        bool delayed = timer->timesExecuted == 0 && timer->delay > 0.0f;
        double wait = delayed ? timer->delay : timer->interval;
        if (timer->elapsed + kTimeEpsilon < wait) break;
        bool everyTick = !delayed && timer->interval <= 0.0f;
        float passed = everyTick ? dt : static_cast<float>(wait);
        timer->elapsed = everyTick ? 0.0 : timer->elapsed - wait;
        ++timer->timesExecuted;
        unsigned int generation = timer->generation;
        Ref* target = owner.target;
        {
            ScopedRetain hold(target);
            if (timer->selector)
                (target->*(timer->selector))(passed);
            else
                timer->callback(passed);
        }
        if (timer->removed || owner.removed) break;
        // Scheduled again from its own callback: the new count starts next tick.
        if (timer->generation != generation) break;
        if (timer->repeat != kRepeatForever && timer->timesExecuted > timer->repeat) {
            Timer* self = timer.get();
            removeTimer(target, [self](const Timer& t) { return &t == self; });
            break;
        }
        if (timer->interval <= 0.0f) {
            // At most one call per tick; an expired delay counts as this tick's call.
            timer->elapsed = 0.0;
            break;
        }
    }
}

void Scheduler::update(float dt) {
    if (inTick_) {
        log("Scheduler: update called during a tick");
        return;
    }
    inTick_ = true;
    ++tick_;
    if (dt < 0.0f) dt = 0.0f;

    updateSnapshot_.assign(updates_.begin(), updates_.end());
    ownerSnapshot_.assign(timerTargets_.begin(), timerTargets_.end());
    for (auto& entry : updateSnapshot_) {
        if (entry->removed || entry->paused) continue;
        ScopedRetain hold(entry->target);
        entry->target->update(dt);
    }

    for (auto& owner : ownerSnapshot_) {
        if (owner->removed || owner->paused) continue;
        timerSnapshot_.assign(owner->timers.begin(), owner->timers.end());
        for (auto& timer : timerSnapshot_) {
            if (owner->removed || owner->paused) break;
            if (timer->removed || timer->bornInTick == tick_) continue;
            runTimer(*owner, timer, dt);
        }
    }
    // Removed entries and timers go now, not with the next tick.
    updateSnapshot_.clear();
    ownerSnapshot_.clear();
    timerSnapshot_.clear();
    inTick_ = false;
}

}  // namespace eng
