#pragma once

#include "engine/base/Ref.h"

// One material that breaking cards down may yield.
class CardFenjieMaterial : public eng::Ref {
public:
    // Autoreleased; null if init fails.
    static CardFenjieMaterial* create();
    virtual bool init() { return true; }

    int m_iGoodsID = 0;
    int m_iGoodsMin = 0;
    int m_iGoodsMax = 0;
    int m_iGoodsRate = 0;

protected:
    CardFenjieMaterial() = default;
};
