/*
 * Reads one skill row into a record and answers where the skill reaches. The row goes through
 * readRecord and SetValueWithIndex, which matches cells to fields by column position. The area
 * itself is not stored here: getArea and getTargetRect use m_iAreaID to fetch an IArea from the
 * current ConfigDataCenter on each call, then ask it for its cells as seen from a side. Both
 * therefore need the row read and a data centre in place to give area cells.
 */
#include "Game/Config/Battle/SkillInfo.h"

#include <string>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Areas/IArea.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

SkillInfo* SkillInfo::initWithDictionary(const SqlRow& row) {
    // Built on the first call and shared by later ones. The 25 names take indexes 0 to 24 in the
    // order of the switch: skill_areaID is number 18 and sets m_iAreaID.
    static const std::vector<std::string> columns = {"skill_ID",
                                                     "skill_skillName",
                                                     "skill_des",
                                                     "skill_lsEffect",
                                                     "skill_jobID",
                                                     "skill_serverClassID",
                                                     "skill_clientViewClassID",
                                                     "skill_selectType",
                                                     "skill_targetType",
                                                     "skill_fly",
                                                     "skill_flySpeed",
                                                     "skill_haveDam",
                                                     "skill_damType",
                                                     "skill_damValue",
                                                     "skill_haveCure",
                                                     "skill_cureValue",
                                                     "skill_statusID",
                                                     "skill_statusVeracity",
                                                     "skill_areaID",
                                                     "skill_actionType",
                                                     "skill_skillView",
                                                     "skill_damtypeForce",
                                                     "skill_isTemp",
                                                     "skill_startX",
                                                     "skill_endX"};
    return readRecord(new SkillInfo(), row, columns);
}

SkillInfo::~SkillInfo() {
    eng::safeRelease(m_pSkillName);
    eng::safeRelease(m_pDes);
    eng::safeRelease(m_pSkillView);
}

void SkillInfo::setSkillName(eng::String* name) {
    eng::safeAssign(m_pSkillName, name);
}

void SkillInfo::setDes(eng::String* des) {
    eng::safeAssign(m_pDes, des);
}

void SkillInfo::setSkillView(eng::String* view) {
    eng::safeAssign(m_pSkillView, view);
}

void SkillInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iID = cell->strIntValue();
            break;
        case 1:
            setSkillName(eng::String::create(cell->strValue));
            break;
        case 2:
            setDes(eng::String::create(cell->strValue));
            break;
        case 3:
            m_iLsEffect = cell->strIntValue();
            break;
        case 4:
            m_iJobID = cell->strIntValue();
            break;
        case 5:
            m_iServerClassID = cell->strIntValue();
            break;
        case 6:
            m_iClientViewClassID = cell->strIntValue();
            break;
        case 7:
            m_iSelectType = cell->strIntValue();
            break;
        case 8:
            m_iTargetType = cell->strIntValue();
            break;
        case 9:
            m_iFly = cell->strIntValue();
            break;
        case 10:
            m_iFlySpeed = cell->strIntValue();
            break;
        case 11:
            m_iHaveDam = cell->strIntValue();
            break;
        case 12:
            m_iDamType = cell->strIntValue();
            break;
        case 13:
            m_iDamValue = cell->strIntValue();
            break;
        case 14:
            m_iHaveCure = cell->strIntValue();
            break;
        case 15:
            m_iCureValue = cell->strIntValue();
            break;
        case 16:
            m_iStatusID = cell->strIntValue();
            break;
        case 17:
            m_iStatusVeracity = cell->strIntValue();
            break;
        case 18:
            m_iAreaID = cell->strIntValue();
            break;
        case 19:
            m_iActionType = cell->strIntValue();
            break;
        case 20:
            setSkillView(eng::String::create(cell->strValue));
            break;
        case 21:
            m_iDamtypeForce = cell->strIntValue();
            break;
        case 22:
            m_iIsTemp = cell->strIntValue();
            break;
        case 23:
            m_iStartX = cell->strIntValue();
            break;
        case 24:
            m_iEndX = cell->strIntValue();
            break;
        default:
            break;
    }
}

eng::Array* SkillInfo::getArea(int side) const {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    // Without a data centre the area counts as missing, so the caller gets null in both cases.
    IArea* area = centre ? centre->getAreaOfID(m_iAreaID) : nullptr;
    if (!area) return nullptr;
    return area->GetAllPoints(side);
}

eng::Rect SkillInfo::getTargetRect(const eng::Point& point, int side) const {
    eng::Rect rect;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    IArea* area = centre ? centre->getAreaOfID(m_iAreaID) : nullptr;
    if (!area) {
        rect.origin = point;
        return rect;
    }
    // The low corner starts high and the high corner starts low, so that the first cell replaces
    // both. This holds for coordinates from -40 to 40; if all cells had x above 40, low.x would
    // remain 40.
    eng::Point low(40.0f, 40.0f);
    eng::Point high(-40.0f, -40.0f);
    if (eng::Array* cells = area->GetAllPoints(side)) {
        for (eng::Ref* object : *cells) {
            // The list holds general objects; an entry that is not a string is passed over and
            // does not affect the bounds.
            auto* text = dynamic_cast<eng::String*>(object);
            if (!text) continue;
            eng::Point cell = eng::PointFromString(text->str());
            // Four separate tests with no else, because one cell can be both the largest and the
            // smallest so far, as the first one is.
            if (cell.x > high.x) high.x = cell.x;
            if (cell.y > high.y) high.y = cell.y;
            if (cell.x < low.x) low.x = cell.x;
            if (cell.y < low.y) low.y = cell.y;
        }
    }
    // The cells are offsets from the target point. Cells (0, 0), (1, 0) and (0, -1) give low (0,
    // -1) and high (1, 0); a point of (3, 2) puts the origin at (3, 1).
    rect.origin = low + point;
    // The size is a distance between cells, not a number of cells: the example gives 1 by 1
    // although it spans two columns, and a single cell gives 0 by 0.
    rect.size = eng::Size(high.x - low.x, high.y - low.y);
    return rect;
}
