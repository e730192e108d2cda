#pragma once

#include "engine/base/Ref.h"

// One prize of a prestige level: a count of a prize type and id.
class ReputationPrizeInfo : public eng::Ref {
public:
    // A new autoreleased empty prize.
    static ReputationPrizeInfo* init();

    int m_iType = 0;
    int m_iID = 0;
    int m_iNum = 0;

protected:
    ReputationPrizeInfo() = default;
};
