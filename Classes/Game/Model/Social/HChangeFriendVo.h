#pragma once

#include "engine/base/Ref.h"

// The body of a group change: the friend and the group it moves to.
class HChangeFriendVo : public eng::Ref {
public:
    static HChangeFriendVo* create(int friendId, int group) {
        auto* vo = new HChangeFriendVo();
        vo->friendId = friendId;
        vo->group = group;
        return eng::autoreleased(vo);
    }

    int friendId = 0;
    int group = 0;

private:
    HChangeFriendVo() = default;
};
