#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Raise a castle building (type 1 to 5) to a level.
class JianZhuTarget : public AbstractTaskTarget {
public:
    JianZhuTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;

    int getType() const { return m_iType; }
    void setType(int type) { m_iType = type; }
    int getLevel() const { return m_iLevel; }
    void setLevel(int level) { m_iLevel = level; }

    // The level of the building of a type 1 to 5 (hero properties 93 to 97); 0 for any other type.
    static int getJianZhuLevel(int type);

private:
    int m_iType = 0;
    int m_iLevel = 0;
};
