#pragma once

#include <memory>

#include "Net/ByteArray.h"
#include "engine/base/Ref.h"

// A timed-activity prize claim: template id, activity id, command and an optional payload, a copy of its
// own that lives as long as the claim. The request carries the payload's written bytes, those before its
// position.
class ActivityMsgToServer : public eng::Ref {
public:
    static ActivityMsgToServer* create() { return eng::autoreleased(new ActivityMsgToServer()); }

    int getTempletID() const { return templetId_; }
    void setTempletID(int id) { templetId_ = id; }
    int getActID() const { return actId_; }
    void setActID(int id) { actId_ = id; }
    int getCmd() const { return cmd_; }
    void setCmd(int cmd) { cmd_ = cmd; }
    // Null without a payload.
    ByteArray* getBuf() const { return buf_.get(); }
    // Copies the bytes of `buf` (null for none), keeping its position: write the payload, then set it.
    void setBuf(const ByteArray* buf) {
        if (!buf) {
            buf_.reset();
            return;
        }
        buf_ = std::make_unique<ByteArray>(buf->getBuffer(), buf->getLength(), true);
        buf_->setPosition(buf->getPosition());
    }

private:
    ActivityMsgToServer() = default;
    int templetId_ = 0;
    int actId_ = 0;
    int cmd_ = 0;
    std::unique_ptr<ByteArray> buf_;
};
