#pragma once

#include "engine/base/Ref.h"

// What a battle gave one reputation: its type (1 to 4 the jobs, 11 to 21 the races), the points gained,
// the hero's level of it, the points gained through the battle's credit type, the progress within the
// level and the size of the level, and the index of its name (0 to 14).
class ReputationVO : public eng::Ref {
public:
    static ReputationVO* create() { return eng::autoreleased(new ReputationVO()); }

    int type = 0;
    int gained = 0;
    int level = 0;
    int credit = 0;
    int progress = 0;
    int size = 0;
    int nameIndex = 0;

private:
    ReputationVO() = default;
};
