#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Array;
}

// One goal of a timed activity with the prizes it gives. The activity screens tell goals apart by their
// class; the kind is -2 unless a subclass sets its own.
class ActivityAbsTarget : public eng::Ref {
public:
    // Autoreleased, with an empty prize list.
    static ActivityAbsTarget* create();
    ~ActivityAbsTarget() override;

    // ActivityAbsPrize objects in cell order.
    virtual eng::Array* getPrizes() const { return m_pPrizes; }
    virtual void setPrizes(eng::Array* prizes);

    int getKind() const { return m_iKind; }

protected:
    explicit ActivityAbsTarget(int kind = -2);

    int m_iKind;
    eng::Array* m_pPrizes = nullptr;
};
