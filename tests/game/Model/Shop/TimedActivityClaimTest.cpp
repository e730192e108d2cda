/*
 * Checks, case by case, when a timed activity's prize can be claimed. Each row pairs a kind and
 * its targets text with a progress record, builds an ActivityInfo from the first two and compares
 * the answer of timedActivityClaimable(). Which progress fields count depends on the kind: step
 * and reached value, the parameter map, or the status and finished count.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Model/Shop/HTimedActivityClaim.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// Sets only the two columns these rules need, in a row that is gone once the function returns.
ActivityInfo* templet(int kind, const std::string& targets) {
    SqlRow row;
    row["timeActivity_clientType"].strValue = std::to_string(kind);
    row["timeActivity_targets"].strValue = targets;
    return ActivityInfo::initWithDictionary(row);
}

// Leaves the status fields and finished count at their defaults; cases that need those build the
// record by hand.
TimedActivityProgress at(int step, int reached, std::map<int, int> params = {}) {
    TimedActivityProgress p;
    p.step = step;
    p.reached = reached;
    p.params = std::move(params);
    return p;
}

TEST(GameTimedActivityClaim, EachKindByItsRule) {
    // The step is an index into this list: step 0 needs 5, step 1 needs 10, and step 2 is past the
    // end, so even 99 reached gives nothing.
    const std::string packs = "{{1,5,{(2,3001)}},{1,10}}";
    const std::string floors = "{{8,5,{(2,3001)}},{8,10}}";
    const std::string designated = "{{17,3001,2,{(2,3001)}},{17,3002,3}}";
    TimedActivityProgress finished;
    finished.finishedCount = 4;
    TimedActivityProgress finishedTaken = finished;
    finishedTaken.totalStatus = 1;
    TimedActivityProgress dayOn;
    dayOn.stepStatus = 1;
    struct Case {
        const char* what;
        int kind;
        std::string targets;
        TimedActivityProgress progress;
        bool claimable;
    };
    // For kind 17 the parameter key is the index of the target. In its value, bit 16 marks a
    // started target, bit 15 a prize already taken, and the low bits hold the count. So (1 << 16)
    // | 3 under key 1 is started with 3 packs, just what the second target asks, while a bare 5
    // has the count but not the start mark.
    const Case cases[] = {
        {"packs reached", 1, packs, at(0, 5), true},
        {"packs short", 1, packs, at(1, 9), false},
        {"packs past the last step", 1, packs, at(2, 99), false},
        {"packs before the first step", 1, packs, at(-1, 99), false},
        {"quality equal", 2, "{{2,3}}", at(0, 3), true},
        {"quality above", 2, "{{2,3}}", at(0, 4), false},
        {"equipment level", 3, "{{3,10}}", at(0, 12), true},
        {"equipment level past the steps", 3, "{{3,10}}", at(1, 12), false},
        {"king cards: a parameter set", 4, "", at(0, 0, {{5, 7}}), true},
        {"king cards: a parameter too large", 4, "", at(0, 0, {{5, 1 << 30}}), false},
        {"king cards: four finished", 4, "", finished, true},
        {"king cards: four finished and taken", 4, "", finishedTaken, false},
        {"raids at step 1", 6, "", at(1, 0), true},
        {"raids at step 0", 6, "", at(0, 0), false},
        {"tower floor reached", 8, floors, at(1, 10), true},
        {"tower every step done", 8, floors, at(2, 99), false},
        {"tower without steps", 8, "", at(0, 0), false},
        {"log-in day", 9, "", dayOn, true},
        {"log-in day not yet", 9, "", at(0, 0), false},
        {"gold spent", 16, "{{16,100}}", at(0, 100), true},
        {"no gold spent", 16, "{{16,0}}", at(0, 0), false},
        {"designated packs", 17, designated, at(0, 0, {{1, (1 << 16) | 3}}), true},
        {"designated packs taken (bit 15)", 17, designated, at(0, 0, {{0, (1 << 16) | 0x8000 | 5}}), false},
        {"designated packs not started", 17, designated, at(0, 0, {{0, 5}}), false},
        {"designated packs: no such target", 17, designated, at(0, 0, {{2, (1 << 16) | 9}}), false},
        {"log-in reward", 22, "", at(0, 0, {{0, 1}}), true},
        {"log-in reward taken", 22, "", at(0, 0, {{0, 2}}), false},
        {"a kind without a rule", 5, "{{1,1}}", at(0, 9), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.claimable, timedActivityClaimable(templet(c.kind, c.targets), c.progress));
    }
    // A target of another class than the kind names is not reached.
    EXPECT_FALSE(timedActivityClaimable(templet(1, "{{3,1}}"), at(0, 50)));
    EXPECT_FALSE(timedActivityClaimable(nullptr, at(0, 50)));
    // Drained once, after the last template has been used.
    eng::AutoreleasePool::getInstance()->drain();
}

}  // namespace
