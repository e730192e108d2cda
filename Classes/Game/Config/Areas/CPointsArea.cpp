/*
 * Stores cells as text and mirrors them by parsing each text, negating x and writing it back. The
 * side of the last turn is remembered, because the stored texts are themselves the turned state.
 */
#include "Game/Config/Areas/CPointsArea.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace {

eng::String* pointText(float x, float y) {
    return eng::String::createWithFormat("{%f,%f}", static_cast<double>(x), static_cast<double>(y));
}

}  // namespace

CPointsArea::CPointsArea() {
    setPoints(eng::Array::create());
}

CPointsArea::~CPointsArea() {
    eng::safeRelease(m_pPoints);
}

CPointsArea* CPointsArea::create() {
    CPointsArea* area = new CPointsArea();
    if (!area->init()) {
        delete area;
        return nullptr;
    }
    area->autorelease();
    return area;
}

void CPointsArea::setPoints(eng::Array* points) {
    eng::safeAssign(m_pPoints, points);
}

void CPointsArea::AddPoint(const eng::Point& point) {
    if (!m_pPoints) setPoints(eng::Array::create());
    m_pPoints->addObject(pointText(point.x, point.y));
}

void CPointsArea::TrunToTeam(int side) {
    // Turning to the same side again must do nothing: a second pass would negate x once more and
    // undo the mirroring.
    if (side == m_iSide) return;
    if (m_pPoints) {
        for (std::size_t i = 0; i < m_pPoints->count(); ++i) {
            auto* text = dynamic_cast<eng::String*>(m_pPoints->objectAtIndex(i));
            eng::Point point = text ? eng::PointFromString(text->str()) : eng::Point();
            // Replace in place: insert the new text, then drop the old one.
            m_pPoints->insertObject(pointText(-point.x, point.y), i);
            // After the insert the old text sits at i + 1. Removing it restores the count, so the
            // loop visits each cell once.
            m_pPoints->removeObjectAtIndex(i + 1);
        }
    }
    m_iSide = side;
}

eng::Array* CPointsArea::GetAllPoints(int side) {
    TrunToTeam(side);
    return m_pPoints;
}
