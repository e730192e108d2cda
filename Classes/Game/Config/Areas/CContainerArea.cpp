/*
 * Makes several areas act as one by forwarding each turn to the members and merging their cell
 * lists. The merge compares cells as text, so {1,2} and {1.000000,2.000000} count as different
 * cells.
 */
#include "Game/Config/Areas/CContainerArea.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

CContainerArea::CContainerArea() {
    setAllArea(eng::Array::create());
}

CContainerArea::~CContainerArea() {
    eng::safeRelease(m_pAllArea);
}

CContainerArea* CContainerArea::create() {
    CContainerArea* area = new CContainerArea();
    if (!area->init()) {
        delete area;
        return nullptr;
    }
    area->autorelease();
    return area;
}

void CContainerArea::setAllArea(eng::Array* areas) {
    eng::safeAssign(m_pAllArea, areas);
}

void CContainerArea::AddArea(IArea* area) {
    if (!area) return;
    // setAllArea accepts null, so the array made by the constructor may be gone by now.
    if (!m_pAllArea) setAllArea(eng::Array::create());
    m_pAllArea->addObject(area);
}

// A linear search, run once per incoming cell by GetAllPoints, so the cost of a merge grows with
// the square of the cell count.
bool CContainerArea::IsExist(eng::Array* texts, const std::string& text) {
    if (!texts) return false;
    for (eng::Ref* object : *texts) {
        auto* existing = dynamic_cast<eng::String*>(object);
        if (existing && existing->str() == text) return true;
    }
    return false;
}

void CContainerArea::TrunToTeam(int side) {
    if (!m_pAllArea) return;
    for (eng::Ref* object : *m_pAllArea) {
        auto* member = dynamic_cast<IArea*>(object);
        if (!member) break;
        member->TrunToTeam(side);
    }
}

eng::Array* CContainerArea::GetAllPoints(int side) {
    eng::Array* points = eng::Array::create();
    if (!m_pAllArea) return points;
    for (eng::Ref* object : *m_pAllArea) {
        auto* member = dynamic_cast<IArea*>(object);
        if (!member) break;
        eng::Array* cells = member->GetAllPoints(side);
        // A member without a list is skipped and the remaining members still contribute.
        if (!cells) continue;
        for (eng::Ref* cell : *cells) {
            auto* text = dynamic_cast<eng::String*>(cell);
            if (text && !IsExist(points, text->str())) points->addObject(text);
        }
    }
    return points;
}
