#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "engine/base/Ref.h"

// A screen with a delegate of its own interface type; the pointer is plain, not retained.
template <class Delegate>
class HScreenLayer : public HBaseLayer {
public:
    Delegate* getDelegate() const { return delegate_; }
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

private:
    Delegate* delegate_ = nullptr;
};
