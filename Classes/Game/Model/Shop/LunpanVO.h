#pragma once

#include "engine/base/Ref.h"

// The lucky draw's state: the draws left for free and for gold, and whether today's sign-in is done.
class LunpanVO : public eng::Ref {
public:
    static LunpanVO* create(int freeLeft, int goldLeft, bool signedToday) {
        auto* vo = new LunpanVO();
        vo->free_ = freeLeft;
        vo->gold_ = goldLeft;
        vo->signed_ = signedToday;
        return eng::autoreleased(vo);
    }

    int getLeftFreeNum() const { return free_; }
    int getLeftGoldNum() const { return gold_; }
    bool getTodayIsSigned() const { return signed_; }

private:
    LunpanVO() = default;
    int free_ = 0;
    int gold_ = 0;
    bool signed_ = false;
};
