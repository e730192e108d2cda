/*
 * Builds an animation record from two groups of columns. initWithDictionary reads the item's own
 * values, while addAnimateStatus reads one status per call and files it under its name in a
 * dictionary. The name read last is kept in the record and links the remaining status columns to
 * the right entry.
 */
#include "Game/Config/Battle/AnimateItemInfo.h"

#include <string>
#include <vector>

#include "Game/Config/Battle/AnimateStatusInfo.h"
#include "Game/Config/Core/HString.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

AnimateItemInfo::AnimateItemInfo() {
    // Gives a new record an empty dictionary, so statuses can be added before or after the item
    // columns are read.
    setStatusDict(eng::Dictionary::create());
}

AnimateItemInfo* AnimateItemInfo::create() {
    AnimateItemInfo* info = new AnimateItemInfo();
    info->autorelease();
    return info;
}

AnimateItemInfo::~AnimateItemInfo() {
    eng::safeRelease(m_pSwf);
    eng::safeRelease(m_pStatusDict);
    eng::safeRelease(m_pTempStatusName);
}

void AnimateItemInfo::setSwf(eng::String* swf) {
    eng::safeAssign(m_pSwf, swf);
}

void AnimateItemInfo::setStatusDict(eng::Dictionary* statuses) {
    eng::safeAssign(m_pStatusDict, statuses);
}

void AnimateItemInfo::setTempStatusName(eng::String* name) {
    eng::safeAssign(m_pTempStatusName, name);
}

bool AnimateItemInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "AnimateItemInfo_name",        "AnimateItemInfo_type",       "AnimateItemInfo_width",
        "AnimateItemInfo_height",      "AnimateItemInfo_speed",      "AnimateItemInfo_attackOffset",
        "AnimateItemInfo_bloodOffset", "AnimateItemInfo_nameOffset", "AnimateItemInfo_swf",
        "AnimateItemInfo_scale",       "AnimateItemInfo_anchor",     "AnimateItemInfo_mount"};
    fillFromRow(this, row, columns);
    return true;
}

void AnimateItemInfo::addAnimateStatus(const SqlRow& row) {
    // The name has to stay first: it creates the status that the five columns after it fill in.
    static const std::vector<std::string> columns = {
        "AnimateItemInfo_satusName",  "AnimateItemInfo_statusDir",   "AnimateItemInfo_statusFile",
        "AnimateItemInfo_statusLoop", "AnimateItemInfo_statusFRate", "AnimateItemInfo_statusAttackParam"};
    // Through a member other than SetValueWithIndex: the status columns share the record.
    fillColumns(row, columns, [this](int index, Result* cell) { SetStatusValueWithIndex(index, cell); });
}

void AnimateItemInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            setName(eng::String::create(cell->strValue));
            break;
        case 1:
            m_iType = cell->strIntValue();
            break;
        case 2:
            m_iWidth = cell->strIntValue();
            break;
        case 3:
            m_iHeight = cell->strIntValue();
            break;
        case 4:
            m_fSpeed = cell->strFloatValue();
            break;
        case 5:
            // The offsets, the anchor and the mount are points held as text, so they go through
            // the point parser instead of a number conversion.
            m_attackOffset = eng::PointFromString(cell->strValue);
            break;
        case 6:
            m_bloodOffset = eng::PointFromString(cell->strValue);
            break;
        case 7:
            m_nameOffset = eng::PointFromString(cell->strValue);
            break;
        case 8:
            setSwf(eng::String::create(cell->strValue));
            break;
        case 9:
            m_fScale = static_cast<float>(cell->strIntValue());
            break;
        case 10:
            m_anchor = eng::PointFromString(cell->strValue);
            break;
        case 11:
            m_mount = eng::PointFromString(cell->strValue);
            break;
        default:
            break;
    }
}

// Indexes count within the status columns only, so index 1 is the status directory here but the
// item type in SetValueWithIndex.
void AnimateItemInfo::SetStatusValueWithIndex(int index, Result* cell) {
    if (index == 0) {
        AnimateStatusInfo* status = AnimateStatusInfo::create();
        eng::String* name = eng::String::create(cell->strValue);
        status->setName(name);
        // setStatusDict accepts null, so the dictionary may have to be made again.
        if (!m_pStatusDict) setStatusDict(eng::Dictionary::create());
        // Each name cell makes a fresh status, also when the name was used before.
        m_pStatusDict->setObject(status, name->str());
        // Remembered across calls: the following columns arrive one at a time and find their
        // status through this name.
        setTempStatusName(name);
        return;
    }
    // The other columns fill the status named last; nothing when there is none.
    AnimateStatusInfo* status = nullptr;
    if (m_pStatusDict && m_pTempStatusName) {
        // The lookup goes through the current dictionary, so if it was replaced by one without
        // this name, the remaining columns are ignored.
        status = dynamic_cast<AnimateStatusInfo*>(m_pStatusDict->objectForKey(m_pTempStatusName->str()));
    }
    if (!status) return;
    switch (index) {
        case 1:
            status->setDir(eng::String::create(cell->strValue));
            break;
        case 2:
            status->setFile(eng::String::create(cell->strValue));
            break;
        case 3:
            // The text is wrapped in an engine string to use its boolean conversion.
            status->m_bLoop = eng::String::create(cell->strValue)->boolValue();
            break;
        case 4:
            status->m_iFrameRate = cell->strIntValue();
            break;
        case 5:
            // The cell holds a list separated by commas, which is kept as an array of its parts.
            status->setAttackParamArray(HString::componentsSeparatedByRangeStr(cell->strValue, ",", 0));
            break;
        default:
            break;
    }
}
