#pragma once

#include "Game/Model/Shop/ITimeActivity.h"

class ActivityInfo;
class TimedActivityInfo;
class TimedActivityVO;

// The common part of every timed activity: its configuration (shared by the clones of one prototype), the
// server's activity id, and its own time record (status and times). Reads the messages every kind shares
// (open, close, times) and keeps the hall's timed-activity icon in step with them.
class AbstractTimeActivity : public ITimeActivity {
public:
    // The body of the update sent after an inviter was bound.
    static constexpr const char* kBindFriendId = "BIND_FIENDID";
    // The hall's icon of the timed activities.
    static constexpr int kHallIconId = 15;
    static constexpr const char* kHallIconImage = "GameHallUI_Online_xshd.png";

    ~AbstractTimeActivity() override;

    // Creates the configuration when there is none, then fills it from "templetid" (an integer object),
    // "name", "background" and "rule" when `config` is given.
    void initConfig(eng::Dictionary* config) override;
    // The configuration's template id; 0 without one.
    int getTempletID() const override;
    // Null: only the concrete activities can be cloned.
    ITimeActivity* clone() const override;
    // Status 4 or 9: a time record; 1, 2, 3 open; 0 or 10 closed; others are left alone. Nothing happens
    // without a time record.
    void onReceive(int status, ByteArray* body) override;
    int getActivityID() const override { return activityId_; }
    void setActivityID(int id) override { activityId_ = id; }
    // A flag nothing sets: false. Whether a prize is ready is isPrizeReady.
    bool canPrize() const override { return canPrize_; }
    // The time record's status; 0 without one.
    int getStatus() const override;
    void init() override {}
    void stop() override {}

    virtual TimedActivityInfo* getActInfo() const { return actInfo_; }
    virtual void setActInfo(TimedActivityInfo* info);
    virtual TimedActivityVO* getActVO() const { return actVO_; }
    virtual void setActVO(TimedActivityVO* record);

    // Whether the prize of the current progress is ready to be taken, by the kind's rule against its
    // configuration row (null: not ready). Evaluated afresh on every call. Plain activities never have one.
    virtual bool prizeReadyWith(const ActivityInfo* row) const;
    // The same against the row of this activity's template in the static data.
    bool isPrizeReady() const;

    // Adds the hall's timed-activity icon while the timed-activity proxy reports an open activity, and
    // removes it otherwise.
    static void refreshStatus();
    // "HTimedActivityUpdate_E" with the engine string kBindFriendId as body: the invitation's binding is
    // to be shown again.
    static void updateBindInviteFriend();

protected:
    AbstractTimeActivity();
    // "HTimedActivityUpdate_E" with no body and an empty type.
    static void sendUpdate();
    // Gives `copy` this activity's configuration (shared), a time record of its own holding the same values,
    // and the activity id.
    void shareInto(AbstractTimeActivity* copy) const;

private:
    TimedActivityInfo* actInfo_ = nullptr;
    int activityId_ = 0;
    TimedActivityVO* actVO_ = nullptr;
    bool canPrize_ = false;
};
