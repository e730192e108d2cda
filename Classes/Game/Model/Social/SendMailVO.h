/*
 * Carries the three strings of an outgoing mail. The setters hold each string through safeAssign
 * and the destructor gives the references back; a string that was never set stays null.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/String.h"

// A mail the player writes: recipient, content and title.
class SendMailVO : public eng::Ref {
public:
    static SendMailVO* create() {
        auto* vo = new SendMailVO();
        // The caller gets no reference of its own and must retain the object to keep it beyond the
        // current autorelease pool.
        vo->autorelease();
        return vo;
    }

    virtual eng::String* getRecvName() const { return recvName_; }
    virtual void setRecvName(eng::String* name) { eng::safeAssign(recvName_, name); }
    virtual eng::String* getContent() const { return content_; }
    virtual void setContent(eng::String* content) { eng::safeAssign(content_, content); }
    virtual eng::String* getTitle() const { return title_; }
    virtual void setTitle(eng::String* title) { eng::safeAssign(title_, title); }

    ~SendMailVO() override {
        eng::safeRelease(recvName_);
        eng::safeRelease(content_);
        eng::safeRelease(title_);
    }

protected:
    SendMailVO() = default;

private:
    eng::String* recvName_ = nullptr;
    eng::String* content_ = nullptr;
    eng::String* title_ = nullptr;
};
