#pragma once

#include "engine/base/Ref.h"

class ByteArray;
namespace eng {
class Dictionary;
}

// A timed activity as its owner sees it: configured from a dictionary, cloned from a prototype, fed with the
// server's messages (status and the rest of the body).
class ITimeActivity : public eng::Ref {
public:
    ~ITimeActivity() override = default;

    virtual void initConfig(eng::Dictionary* config) = 0;
    virtual int getTempletID() const = 0;
    // A new autoreleased activity of the same class, or null.
    virtual ITimeActivity* clone() const = 0;
    // `body` is positioned after the status byte; it may be null.
    virtual void onReceive(int status, ByteArray* body) = 0;
    virtual int getActivityID() const = 0;
    virtual void setActivityID(int id) = 0;
    virtual bool canPrize() const = 0;
    virtual int getStatus() const = 0;
    virtual void init() = 0;
    virtual void stop() = 0;

protected:
    ITimeActivity() = default;
};
