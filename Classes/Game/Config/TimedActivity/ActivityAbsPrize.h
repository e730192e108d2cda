#pragma once

#include "engine/base/Ref.h"

// One prize of a timed-activity goal; the kind tells the prize classes apart (1 item, 2 card, 3 card
// pack).
class ActivityAbsPrize : public eng::Ref {
public:
    int getKind() const { return m_iKind; }

protected:
    explicit ActivityAbsPrize(int kind) : m_iKind(kind) {}

    int m_iKind;
};
