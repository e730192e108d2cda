#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Strengthen equipment.
class EquipQiangHuaTarget : public AbstractTaskTarget {
public:
    EquipQiangHuaTarget() = default;
};
