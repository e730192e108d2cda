#include "Game/Config/Areas/CRectArea.h"

#include <algorithm>
#include <climits>

#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace {

// -v, with the one int that has no negation kept at the far end of the range.
int mirrored(int v) {
    return v == INT_MIN ? INT_MAX : -v;
}

}  // namespace

CRectArea* CRectArea::initWithRectArea(int x1, int x2, int y1, int y2) {
    CRectArea* area = new CRectArea();
    area->m_iXMin = std::min(x1, x2);
    area->m_iXMax = std::max(x1, x2);
    area->m_iYMin = std::min(y1, y2);
    area->m_iYMax = std::max(y1, y2);
    area->m_iXStart = area->m_iXMin;
    area->m_iXEnd = area->m_iXMax;
    area->m_iSide = 0;
    area->autorelease();
    return area;
}

void CRectArea::TrunToTeam(int side) {
    if (side == m_iSide) return;
    if (side == 0) {
        m_iXStart = m_iXMin;
        m_iXEnd = m_iXMax;
    } else {
        m_iXStart = mirrored(m_iXMax);
        m_iXEnd = mirrored(m_iXMin);
    }
    m_iSide = side;
}

eng::Array* CRectArea::GetAllPoints(int side) {
    TrunToTeam(side);
    eng::Array* points = eng::Array::create();
    // Wide counters: a bound at the end of the int range must not overflow the walk.
    auto addColumn = [&](long long x) {
        for (long long y = m_iYMin; y <= m_iYMax; ++y)
            points->addObject(
                eng::String::createWithFormat("{%d,%d}", static_cast<int>(x), static_cast<int>(y)));
    };
    if (side == 0) {
        for (long long x = m_iXStart; x <= m_iXEnd; ++x)
            addColumn(x);
    } else {
        for (long long x = m_iXEnd; x >= m_iXStart; --x)
            addColumn(x);
    }
    return points;
}
