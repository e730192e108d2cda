#pragma once

#include "engine/base/Ref.h"

// Base of the timed activities: the server's activity id, and the notification with which an activity
// tells the hall that it changed ("HTimedActivityUpdate_E"). What an activity stores and how it reads the
// server's messages belongs to its kind.
class AbstractTimeActivity : public eng::Ref {
public:
    // The body of the update sent after an inviter was bound.
    static constexpr const char* kBindFriendId = "BIND_FIENDID";

    ~AbstractTimeActivity() override = default;

    virtual int getActivityID() const { return activityId_; }
    virtual void setActivityID(int id) { activityId_ = id; }

    // "HTimedActivityUpdate_E" with the engine string kBindFriendId as body: the invitation's binding is
    // to be shown again.
    static void updateBindInviteFriend();

protected:
    AbstractTimeActivity() = default;
    // "HTimedActivityUpdate_E" with no body and an empty type.
    static void sendUpdate();

private:
    int activityId_ = 0;
};
