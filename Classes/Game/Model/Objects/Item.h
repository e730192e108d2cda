#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Dictionary;
}

// What an item slot widget shows: a context, an image set and a corner number.
class Item : public eng::Ref {
public:
    virtual int GetType() = 0;
    virtual eng::Ref* GetContext() = 0;
    virtual void SetContext(eng::Ref* context) = 0;
    virtual int GetRightNumber() = 0;
    virtual eng::Dictionary* GetImgs() = 0;
};

// An item with nothing in it.
class AbstractItem : public Item {
public:
    int GetType() override { return 0; }
    eng::Ref* GetContext() override { return nullptr; }
    void SetContext(eng::Ref* context) override { (void)context; }
    int GetRightNumber() override { return 0; }
    eng::Dictionary* GetImgs() override { return nullptr; }
};
