#pragma once

#include "engine/base/Ref.h"

namespace eng {
class String;
}
class IContainer;

// An entry of a container slot: it names goods by UID.
class IContainerGoods : public eng::Ref {
public:
    virtual unsigned int GetUID() const = 0;
    virtual unsigned int GetNumber() = 0;
    virtual unsigned int GetGoodsID() = 0;
    virtual eng::String* GetName() = 0;
    virtual bool IsLock() const = 0;
    // Sets the lock flag.
    virtual void SetLoc(bool locked) = 0;
    virtual IContainer* GetContainer() const = 0;
    virtual void SetContainer(IContainer* container) = 0;
    virtual int GetLocation() const = 0;
    virtual void SetLocation(int location) = 0;
    virtual unsigned int GetType() const = 0;
};
