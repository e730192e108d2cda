#pragma once

#include <string>

#include "engine/base/Ref.h"

class ByteArray;

// Thing classes the server gives its live objects.
enum {
    THING_CLASS_ACTOR = 1,
    THING_CLASS_MONSTER = 2,
    THING_CLASS_GOODS = 3,
    THING_CLASS_TERRAIN = 4,
};

// Every live object the server creates on the client: a 32-bit unique id, a
// thing class and numbered properties.
class IThing : public eng::Ref {
public:
    virtual unsigned int getUID() const = 0;
    virtual void setUID(unsigned int uid) = 0;
    virtual void setPrivateContext(ByteArray* context) = 0;
    virtual void setPublicContext(ByteArray* context) = 0;
    virtual unsigned int getThingClass() const = 0;
    virtual void destroy() = 0;
    virtual bool doCreate() { return true; }
    virtual bool init() { return true; }
    virtual void setPropNum(int id, int value) {
        (void)id;
        (void)value;
    }
    virtual int getPropNum(int id) {
        (void)id;
        return 0;
    }
    virtual bool onMessage(unsigned int code, void* body, void* extra) {
        (void)code;
        (void)body;
        (void)extra;
        return true;
    }
    virtual void SetPropStr(int id, std::string text) {
        (void)id;
        (void)text;
    }
};
