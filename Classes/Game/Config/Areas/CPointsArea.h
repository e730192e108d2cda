#pragma once

#include "Game/Config/Areas/IArea.h"
#include "engine/base/Geometry.h"

// A list of single cells, kept as "{x,y}" texts written with six decimals.
class CPointsArea : public IArea {
public:
    // Autoreleased and empty; null when init fails.
    static CPointsArea* create();
    ~CPointsArea() override;

    // Appends the point's text.
    void AddPoint(const eng::Point& point);

    // Negates x of every cell when the side changes (the texts are rewritten in place).
    void TrunToTeam(int side) override;
    // The area's own cell array (not a copy), turned to the side.
    eng::Array* GetAllPoints(int side) override;

    virtual eng::Array* getPoints() const { return m_pPoints; }
    virtual void setPoints(eng::Array* points);

protected:
    CPointsArea();

private:
    eng::Array* m_pPoints = nullptr;
    int m_iSide = 0;
};
