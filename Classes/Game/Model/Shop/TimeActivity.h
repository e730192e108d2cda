#pragma once

#include "Game/Model/Shop/AbstractTimeActivity.h"

// A timed activity whose kind has no class of its own, and the base of the kinds.
class TimeActivity : public AbstractTimeActivity {
public:
    static TimeActivity* create(int activityId);

    // Tells the hall that new progress was stored ("HTimedActivityUpdate_E", no body).
    void updateUserData() { sendUpdate(); }

protected:
    TimeActivity() = default;
};
