#pragma once

#include "engine/base/Ref.h"

// An empty record with no table.
class LevelcoefficientsInfo : public eng::Ref {
public:
    // Autoreleased.
    static LevelcoefficientsInfo* create() {
        LevelcoefficientsInfo* info = new LevelcoefficientsInfo();
        info->autorelease();
        return info;
    }

protected:
    LevelcoefficientsInfo() = default;
};
