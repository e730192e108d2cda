#pragma once

#include "Game/Model/Shop/AbstractTimeActivity.h"

// A timed activity whose kind has no class of its own, and the base of the kinds.
class TimeActivity : public AbstractTimeActivity {
public:
    static TimeActivity* create();
    static TimeActivity* create(int activityId);
    // The prototype for a configuration row's client type: the kind's class, a plain activity for a type
    // without one, and null for the types that get no activity at all. Autoreleased.
    static TimeActivity* createForClientType(int clientType);

    // A new activity of the same class sharing this one's configuration, with a time record of its own.
    ITimeActivity* clone() const override;

    // Tells the hall that new progress was stored ("HTimedActivityUpdate_E", no body).
    void updateUserData() { sendUpdate(); }

protected:
    TimeActivity() = default;
};
