#pragma once

#include "engine/base/Ref.h"

class ByteArray;

// A timed-activity prize claim: template id, activity id, command and an optional payload (not owned; valid
// while the claim is delivered).
class ActivityMsgToServer : public eng::Ref {
public:
    static ActivityMsgToServer* create() { return eng::autoreleased(new ActivityMsgToServer()); }

    int getTempletID() const { return templetId_; }
    void setTempletID(int id) { templetId_ = id; }
    int getActID() const { return actId_; }
    void setActID(int id) { actId_ = id; }
    int getCmd() const { return cmd_; }
    void setCmd(int cmd) { cmd_ = cmd; }
    ByteArray* getBuf() const { return buf_; }
    void setBuf(ByteArray* buf) { buf_ = buf; }

private:
    ActivityMsgToServer() = default;
    int templetId_ = 0;
    int actId_ = 0;
    int cmd_ = 0;
    ByteArray* buf_ = nullptr;
};
