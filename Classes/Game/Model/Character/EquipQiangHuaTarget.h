/*
 * Declares a goal that adds no data to its base, just its own line.
 */
#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Strengthen equipment.
class EquipQiangHuaTarget : public AbstractTaskTarget {
public:
    EquipQiangHuaTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;
};
