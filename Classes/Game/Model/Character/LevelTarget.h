/*
 * Stores the level to reach; its line is the plain description inherited from the base.
 */
#pragma once

#include "Game/Model/Character/NormalTxtTarget.h"

// Reach a hero level.
class LevelTarget : public NormalTxtTarget {
public:
    LevelTarget() = default;

    int getLevel() const { return m_iLevel; }
    void setLevel(int level) { m_iLevel = level; }

private:
    int m_iLevel = 0;
};
