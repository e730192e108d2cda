/*
 * Drives a Scheduler by hand with chosen time steps and checks which callbacks run, how often, in
 * what order and with what time value. Probe targets append their calls to one journal, so the
 * order across targets can be compared as a list of strings, while per-method vectors keep the dt
 * values received. The fixture owns the scheduler and one reference to each probe it makes, and
 * gives up the probes first because their destructor still calls the scheduler. Hooks set on a
 * probe change the schedule in the middle of a tick, where the ordering rules are hardest to keep.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"

namespace {

using eng::kRepeatForever;
using eng::Scheduler;

// A target that records its calls into a log shared by the test.
class Probe : public eng::Ref {
public:
    Probe(Scheduler* scheduler, std::vector<std::string>* journal, std::string name)
        : scheduler_(scheduler), journal_(journal), name_(std::move(name)) {}
    // Uses scheduler_, so a probe has to be destroyed while the scheduler still exists.
    ~Probe() override { scheduler_->unscheduleAllForTarget(this); }

    // The call is recorded before the hook runs, so a hook that reads updates.size() already
    // counts the call it is in. tick and other follow the same order.
    void update(float dt) override {
        updates.push_back(dt);
        journal_->push_back(name_ + ".update");
        if (onUpdate) onUpdate();
    }
    void tick(float dt) {
        ticks.push_back(dt);
        journal_->push_back(name_ + ".tick");
        if (onTick) onTick();
    }
    void other(float dt) {
        others.push_back(dt);
        journal_->push_back(name_ + ".other");
        if (onOther) onOther();
    }

    std::vector<float> updates, ticks, others;
    std::function<void()> onUpdate, onTick, onOther;

private:
    // Neither pointer is owned: the fixture keeps the scheduler and the journal alive longer than
    // the probes.
    Scheduler* scheduler_;
    std::vector<std::string>* journal_;
    std::string name_;
};

class EngineSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { scheduler_ = new Scheduler(); }
    void TearDown() override {
        // Probes go before the scheduler, since ~Probe unschedules itself there. Each release
        // matches the reference that new gave in probe().
        for (Probe* p : probes_)
            p->release();
        probes_.clear();
        scheduler_->release();
    }

    // The fixture keeps the creation reference until TearDown, so a test may use the returned
    // pointer to its end without retaining it.
    Probe* probe(const std::string& name) {
        probes_.push_back(new Probe(scheduler_, &journal_, name));
        return probes_.back();
    }
    // Runs ticks of dt until total seconds have passed (the last tick may be shorter).
    void run(float dt, double total) {
        double done = 0.0;
        // The small margin absorbs rounding in the sum, so that a remainder of almost nothing does
        // not become an extra tick. With dt 0.1 and total 0.9 the loop makes nine ticks, not ten.
        while (done + 1e-9 < total) {
            float step = static_cast<float>(std::min<double>(dt, total - done));
            scheduler_->update(step);
            done += dt;
        }
    }
    // Makes exactly n ticks, for tests where the number of ticks matters and not the time passed.
    void frames(float dt, int n) {
        for (int i = 0; i < n; ++i)
            scheduler_->update(dt);
    }

    Scheduler* scheduler_ = nullptr;
    std::vector<Probe*> probes_;
    std::vector<std::string> journal_;
};

TEST_F(EngineSchedulerTest, UpdateTargetsRunByPriorityThenSchedulingOrder) {
    scheduler_->scheduleUpdateForTarget(probe("b"), 0, false);
    scheduler_->scheduleUpdateForTarget(probe("late"), 5, false);
    scheduler_->scheduleUpdateForTarget(probe("app"), -1, false);
    scheduler_->scheduleUpdateForTarget(probe("c"), 0, false);
    scheduler_->scheduleUpdateForTarget(probe("sys"), Scheduler::kPrioritySystem, false);
    // Timers run after all update targets, whatever the priority: "timer" comes even after "late"
    // with priority 5.
    Probe* t = probe("timer");
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), t, 0.0f, false);

    // Scheduled as b, late, app, c, sys; lower numbers run first, and b stays ahead of c because
    // both have 0 and b was scheduled earlier.
    scheduler_->update(0.016f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"sys.update", "app.update", "b.update", "c.update",
                                                  "late.update", "timer.tick"}));
}

TEST_F(EngineSchedulerTest, SchedulingAnUpdateTargetTwiceKeepsOneEntry) {
    Probe* p = probe("p");
    scheduler_->scheduleUpdateForTarget(p, 0, false);
    // The second call has another priority, yet must not add a second entry, or the single tick
    // below would record two updates.
    scheduler_->scheduleUpdateForTarget(p, -5, false);
    scheduler_->update(0.1f);
    EXPECT_EQ(p->updates.size(), 1u);
    EXPECT_FLOAT_EQ(p->updates[0], 0.1f);
}

// One row of the timer table: how the timer is scheduled, how time is fed to it, and what must
// hold at the end.
struct TimerCase {
    const char* name;
    float interval;
    // Counts the calls after the first, so a finite timer makes repeat + 1 calls: 0 gives one call
    // and 3 gives four.
    unsigned int repeat;
    float delay;
    float dt;
    // Kept as double because run() does its sums in double; only the single steps are cut down to
    // float.
    double total;
    size_t expectedCalls;
    // False once a finite timer has made its last call, since it then removes itself.
    bool stillScheduled;
};

class EngineSchedulerTimerCount : public EngineSchedulerTest,
                                  public ::testing::WithParamInterface<TimerCase> {};

TEST_P(EngineSchedulerTimerCount, FiresTheRightNumberOfTimes) {
    const TimerCase& c = GetParam();
    Probe* p = probe("p");
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), p, c.interval, c.repeat, c.delay, false);
    run(c.dt, c.total);
    EXPECT_EQ(p->ticks.size(), c.expectedCalls) << c.name;
    EXPECT_EQ(scheduler_->isScheduled(schedule_selector(Probe::tick), p), c.stillScheduled) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    EngineSchedulerTimers, EngineSchedulerTimerCount,
    ::testing::Values(
        // interval 0.1 under dt 0.25: two calls in the first tick, elapsed carried
        TimerCase{"catch_up", 0.1f, kRepeatForever, 0.0f, 0.25f, 1.0, 10, true},
        TimerCase{"half_second_at_60fps", 0.5f, kRepeatForever, 0.0f, 1.0f / 60.0f, 2.0, 4, true},
        TimerCase{"float_sum_falls_short", 0.3f, kRepeatForever, 0.0f, 0.1f, 0.9, 3, true},
        TimerCase{"same_total_coarse_dt", 0.3f, kRepeatForever, 0.0f, 0.45f, 0.9, 3, true},
        TimerCase{"repeat_two_after_delay", 0.2f, 2, 0.5f, 0.05f, 5.0, 3, false},
        TimerCase{"repeat_two_after_delay_coarse", 0.2f, 2, 0.5f, 1.0f, 5.0, 3, false},
        TimerCase{"delay_not_reached", 0.2f, 2, 0.5f, 0.05f, 0.45, 0, true},
        TimerCase{"every_tick", 0.0f, kRepeatForever, 0.0f, 1.0f / 60.0f, 10.0 / 60.0, 10, true},
        TimerCase{"every_tick_after_delay", 0.0f, kRepeatForever, 0.1f, 0.05f, 0.3, 5, true},
        TimerCase{"once_after_delay", 0.0f, 0, 0.5f, 1.0f / 60.0f, 1.0, 1, false},
        TimerCase{"once_next_tick", 0.0f, 0, 0.0f, 0.5f, 3.0, 1, false},
        TimerCase{"repeat_three_no_delay", 0.25f, 3, 0.0f, 0.1f, 10.0, 4, false}),
    [](const ::testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

TEST_F(EngineSchedulerTest, TimerCallsGetTheTimeTheyStandFor) {
    Probe* p = probe("p");
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), p, 0.1f, kRepeatForever, 0.3f, false);
    scheduler_->scheduleSelector(schedule_selector(Probe::other), p, 0.0f, false);
    // 0.25 is still short of the 0.3 delay, so only the interval 0 timer is called in this tick.
    scheduler_->update(0.25f);
    scheduler_->update(0.25f);  // 0.5: the delay (0.3), then 0.4 and 0.5
    ASSERT_EQ(p->ticks.size(), 3u);
    EXPECT_FLOAT_EQ(p->ticks[0], 0.3f);
    EXPECT_FLOAT_EQ(p->ticks[1], 0.1f);
    EXPECT_FLOAT_EQ(p->ticks[2], 0.1f);
    ASSERT_EQ(p->others.size(), 2u);
    // A timer with interval 0 gets the dt of the tick itself, not a fixed share of time.
    EXPECT_FLOAT_EQ(p->others[1], 0.25f);
}

TEST_F(EngineSchedulerTest, FirstCallComesAfterTheDelayThenEveryInterval) {
    Probe* p = probe("p");
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), p, 1.0f, kRepeatForever, 0.5f, false);
    // The delay replaces the first interval and is not added to it: the calls are due at 0.5 and
    // 1.5. The four runs stop just before and right on each of these times.
    run(0.05f, 0.45);
    EXPECT_EQ(p->ticks.size(), 0u);
    run(0.05f, 0.05);
    EXPECT_EQ(p->ticks.size(), 1u);
    run(0.05f, 0.95);
    EXPECT_EQ(p->ticks.size(), 1u);
    run(0.05f, 0.05);
    EXPECT_EQ(p->ticks.size(), 2u);
}

TEST_F(EngineSchedulerTest, PausedTargetHoldsItsTimeAndUpdate) {
    Probe* p = probe("p");
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), p, 1.0f, false);
    scheduler_->scheduleUpdateForTarget(p, 0, false);
    run(0.1f, 0.6);
    scheduler_->pauseTarget(p);
    EXPECT_TRUE(scheduler_->isTargetPaused(p));
    // Paused time is dropped, not saved up. The timer keeps its 0.6, reaches 0.9 after the next
    // 0.3 and fires at 1.0.
    run(0.1f, 5.0);
    EXPECT_EQ(p->ticks.size(), 0u);
    EXPECT_EQ(p->updates.size(), 6u);
    scheduler_->resumeTarget(p);
    run(0.1f, 0.3);
    EXPECT_EQ(p->ticks.size(), 0u);
    run(0.1f, 0.1);
    EXPECT_EQ(p->ticks.size(), 1u);
    // Six updates before the pause and four after it; the fifty paused ticks add none.
    EXPECT_EQ(p->updates.size(), 10u);
}

TEST_F(EngineSchedulerTest, ScheduledPausedStartsOnResume) {
    Probe* p = probe("p");
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), p, 0.0f, true);
    scheduler_->scheduleUpdateForTarget(p, 0, true);
    frames(0.1f, 3);
    EXPECT_TRUE(p->ticks.empty());
    EXPECT_TRUE(p->updates.empty());
    scheduler_->resumeTarget(p);
    // One tick after the resume gives one call each, so the three paused frames are not made up
    // for.
    frames(0.1f, 1);
    EXPECT_EQ(p->ticks.size(), 1u);
    EXPECT_EQ(p->updates.size(), 1u);
}

TEST_F(EngineSchedulerTest, TimerUnschedulingItselfIsCalledNoMore) {
    Probe* p = probe("p");
    // Interval 0.1 under dt 1.0 would fire ten times in the tick.
    p->onTick = [&] {
        // The third call removes the timer while the scheduler is still catching up, so the seven
        // calls left in this tick must be dropped as well.
        if (p->ticks.size() == 3) scheduler_->unscheduleSelector(schedule_selector(Probe::tick), p);
    };
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), p, 0.1f, false);
    scheduler_->update(1.0f);
    scheduler_->update(1.0f);
    EXPECT_EQ(p->ticks.size(), 3u);
    EXPECT_EQ(scheduler_->timerCount(p), 0);
}

TEST_F(EngineSchedulerTest, RemovalsDuringATickTakeEffectAtOnce) {
    Probe* a = probe("a");
    Probe* b = probe("b");
    Probe* c = probe("c");
    scheduler_->scheduleUpdateForTarget(a, 0, false);
    scheduler_->scheduleUpdateForTarget(b, 1, false);
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), a, 0.0f, false);
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), c, 0.0f, false);
    scheduler_->scheduleSelector(schedule_selector(Probe::other), c, 0.0f, false);
    // This runs in the update pass, before b's turn and before the timers, so b.update and c.tick
    // must both vanish from the current tick. c.other is still scheduled at this point.
    a->onUpdate = [&] {
        scheduler_->unscheduleUpdateForTarget(b);
        scheduler_->unscheduleSelector(schedule_selector(Probe::tick), c);
    };
    // Takes away c's remaining timer just before c would have its turn.
    a->onTick = [&] { scheduler_->unscheduleAllForTarget(c); };

    scheduler_->update(0.1f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"a.update", "a.tick"}));
}

TEST_F(EngineSchedulerTest, AdditionsDuringATickStartWithTheNextTick) {
    Probe* a = probe("a");
    Probe* b = probe("b");
    scheduler_->scheduleUpdateForTarget(a, 5, false);
    a->onUpdate = [&] {
        // Only the first update adds anything; without this check the second tick would schedule
        // the same entries again.
        if (a->updates.size() == 1) {
            scheduler_->scheduleUpdateForTarget(b, -5, false);
            scheduler_->scheduleSelector(schedule_selector(Probe::tick), b, 0.0f, false);
            scheduler_->scheduleSelector(schedule_selector(Probe::other), a, 0.0f, false);
        }
    };
    scheduler_->update(0.1f);
    // The timer pass comes after this update, yet the two new timers stay silent until the next
    // tick.
    EXPECT_EQ(journal_, (std::vector<std::string>{"a.update"}));
    journal_.clear();
    scheduler_->update(0.1f);
    // b now precedes a in the updates by priority -5 against 5, and in the timers because its
    // timer was scheduled first.
    EXPECT_EQ(journal_, (std::vector<std::string>{"b.update", "a.update", "b.tick", "a.other"}));
}

TEST_F(EngineSchedulerTest, OnceTimerRearmedFromItsOwnCallbackFiresAgain) {
    Probe* p = probe("p");
    p->onTick = [&] {
        // Calls one and two schedule again and call three does not, so seven of the ten frames
        // pass without a call.
        if (p->ticks.size() < 3) scheduler_->scheduleOnce(schedule_selector(Probe::tick), p, 0.0f, false);
    };
    scheduler_->scheduleOnce(schedule_selector(Probe::tick), p, 0.0f, false);
    frames(0.1f, 10);
    EXPECT_EQ(p->ticks.size(), 3u);
    EXPECT_FALSE(scheduler_->isScheduled(schedule_selector(Probe::tick), p));
}

TEST_F(EngineSchedulerTest, RescheduleChangesTheIntervalAndRestartsTheCount) {
    Probe* p = probe("p");
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), p, 1.0f, false);
    run(0.1f, 0.9);
    // Scheduling the same selector again replaces the interval and clears the 0.9 already counted.
    // Had that time been kept, the new 0.5 interval would be over in the next tick.
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), p, 0.5f, false);
    EXPECT_EQ(scheduler_->timerCount(p), 1);
    run(0.1f, 0.4);
    EXPECT_EQ(p->ticks.size(), 0u);
    run(0.1f, 0.1);
    EXPECT_EQ(p->ticks.size(), 1u);
}

TEST_F(EngineSchedulerTest, TargetReleasingItsLastReferenceInItsCallbackIsSafe) {
    // Left out of probes_ on purpose: it drops its only reference itself, and TearDown would
    // release it a second time.
    auto* lone = new Probe(scheduler_, &journal_, "lone");
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), lone, 0.1f, false);
    scheduler_->scheduleSelector(schedule_selector(Probe::other), lone, 0.0f, false);
    scheduler_->scheduleUpdateForTarget(lone, 0, false);
    // The destructor unschedules everything; nothing of it may run afterwards.
    lone->onUpdate = [lone] { lone->release(); };
    scheduler_->update(1.0f);
    // A second tick shows that no entry for the destroyed target was left behind.
    scheduler_->update(1.0f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"lone.update"}));
}

TEST_F(EngineSchedulerTest, FunctionTimersAreKeyedPerTarget) {
    Probe* a = probe("a");
    Probe* b = probe("b");
    std::vector<std::string> calls;
    scheduler_->schedule([&](float) { calls.push_back("a.k"); }, a, "k", 0.0f, kRepeatForever, 0.0f, false);
    scheduler_->schedule([&](float) { calls.push_back("b.k"); }, b, "k", 0.0f, kRepeatForever, 0.0f, false);
    // Repeat 0 makes this a single call, so it is missing from the second tick.
    scheduler_->schedule([&](float) { calls.push_back("a.once"); }, a, "once", 0.0f, 0, 0.0f, false);
    scheduler_->update(0.1f);
    scheduler_->unschedule("k", a);
    EXPECT_FALSE(scheduler_->isScheduled("k", a));
    EXPECT_TRUE(scheduler_->isScheduled("k", b));
    scheduler_->update(0.1f);
    // In the first tick a's timers run together, so a.once comes before b.k although it was
    // scheduled later. The second tick adds just b.k, as the key was removed for a alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.k", "a.once", "b.k", "b.k"}));
}

TEST_F(EngineSchedulerTest, UnscheduleAllSparesSystemPriority) {
    Probe* sys = probe("sys");
    Probe* p = probe("p");
    scheduler_->scheduleUpdateForTarget(sys, Scheduler::kPrioritySystem, false);
    scheduler_->scheduleUpdateForTarget(p, 0, false);
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), p, 0.0f, false);
    // Removes p's update and timer but leaves the entry with kPrioritySystem in place.
    scheduler_->unscheduleAll();
    scheduler_->update(0.1f);
    EXPECT_EQ(journal_, (std::vector<std::string>{"sys.update"}));
}

TEST_F(EngineSchedulerTest, NullArgumentsAreRefusedWithALogLine) {
    eng::LogCapture capture;
    Probe* p = probe("p");
    scheduler_->scheduleSelector(nullptr, p, 0.0f, false);
    scheduler_->scheduleSelector(schedule_selector(Probe::tick), nullptr, 0.0f, false);
    scheduler_->scheduleUpdateForTarget(nullptr, 0, false);
    scheduler_->schedule(nullptr, p, "k", 0.0f, kRepeatForever, 0.0f, false);
    scheduler_->unscheduleSelector(schedule_selector(Probe::tick), nullptr);
    scheduler_->unscheduleAllForTarget(nullptr);
    scheduler_->update(0.1f);
    // Six calls above pass a null, but four log lines are expected, which matches the four
    // scheduling calls; the two unschedule calls add none.
    EXPECT_EQ(capture.count(), 4u);
    EXPECT_EQ(scheduler_->timerCount(p), 0);
}

}  // namespace
