#pragma once

#include <map>

class ActivityInfo;

// What a timed activity has reached, as the claim rules read it: its current step, the step's status, the
// amount reached (packs opened, quality, equipment level, tower floor or gold spent, by kind), the finished
// count and total status, and its parameter dictionary (key -> integer).
struct TimedActivityProgress {
    int step = 0;
    int stepStatus = 0;
    int reached = 0;
    int finishedCount = 0;
    int totalStatus = 0;
    std::map<int, int> params;
};

// Whether an activity of the template has a prize to claim. The template's client type is the kind; the
// step indexes the template's targets only below their count, and a target of another class than its kind
// names counts as not reached. Kinds without a rule never have one.
bool timedActivityClaimable(const ActivityInfo* templet, const TimedActivityProgress& progress);
