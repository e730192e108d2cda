#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"
#include "engine/base/Geometry.h"

namespace eng {
class Array;
class String;
}  // namespace eng

// One row of the Skill table.
class SkillInfo : public QivBaseInfo {
public:
    // Autoreleased, built from one Skill row.
    static SkillInfo* initWithDictionary(const SqlRow& row);
    ~SkillInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getSkillName() const { return m_pSkillName; }
    virtual void setSkillName(eng::String* name);
    virtual eng::String* getDes() const { return m_pDes; }
    virtual void setDes(eng::String* des);
    virtual eng::String* getSkillView() const { return m_pSkillView; }
    virtual void setSkillView(eng::String* view);

    // The cell texts of the skill's area seen from a side; null when the area does not exist.
    eng::Array* getArea(int side) const;
    // The bounding rectangle of the skill's area placed at a point: origin = smallest cell + point,
    // size = largest cell - smallest cell, the extremes starting at (40, 40) and (-40, -40). Without an
    // area: origin at the point, size 0.
    eng::Rect getTargetRect(const eng::Point& point, int side) const;

    int m_iID = 0;
    int m_iLsEffect = 0;
    int m_iJobID = 0;
    int m_iServerClassID = 0;
    int m_iClientViewClassID = 0;
    int m_iSelectType = 0;
    int m_iTargetType = 0;
    int m_iFly = 0;
    int m_iFlySpeed = 0;
    int m_iHaveDam = 0;
    int m_iDamType = 0;
    int m_iDamValue = 0;
    int m_iHaveCure = 0;
    int m_iCureValue = 0;
    int m_iStatusID = 0;
    int m_iStatusVeracity = 0;
    int m_iAreaID = 0;
    int m_iActionType = 0;
    int m_iDamtypeForce = 0;
    int m_iIsTemp = 0;
    int m_iStartX = 0;
    int m_iEndX = 0;

protected:
    SkillInfo() = default;

private:
    eng::String* m_pSkillName = nullptr;
    eng::String* m_pDes = nullptr;
    eng::String* m_pSkillView = nullptr;
};
