#pragma once

#include "Game/Config/Areas/IArea.h"

// A rectangle of cells.
class CRectArea : public IArea {
public:
    // Autoreleased; the bounds may come in either order.
    static CRectArea* initWithRectArea(int x1, int x2, int y1, int y2);

    void TrunToTeam(int side) override;
    // Side 0 walks x up from the range start, any other side walks x down from the range end; y always
    // goes up. A new autoreleased array of "{x,y}" texts.
    eng::Array* GetAllPoints(int side) override;

    int getXMin() const { return m_iXMin; }
    int getXMax() const { return m_iXMax; }
    int getYMin() const { return m_iYMin; }
    int getYMax() const { return m_iYMax; }

protected:
    CRectArea() = default;

private:
    int m_iSide = 0;
    int m_iXMin = 0;
    int m_iXMax = 0;
    int m_iYMin = 0;
    int m_iYMax = 0;
    // The x range of the current side.
    int m_iXStart = 0;
    int m_iXEnd = 0;
};
