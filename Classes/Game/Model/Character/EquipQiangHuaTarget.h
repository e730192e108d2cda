#pragma once

#include "Game/Model/AbstractTaskTarget.h"

// Strengthen equipment.
class EquipQiangHuaTarget : public AbstractTaskTarget {
public:
    EquipQiangHuaTarget() = default;
};
