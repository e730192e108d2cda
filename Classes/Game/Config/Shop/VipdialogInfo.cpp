/*
 * Turns a vipdialog row into a record whose last cell is parsed into a list of present objects,
 * while the other text cells are kept as strings. SetValueWithIndex routes each cell by its
 * position in the column list and hands the last one to readPresentList. That method splits the
 * text twice and appends one VipdialogPresent for each usable group. The record holds a reference
 * to the list and to each string, and the destructor releases them.
 */
#include "Game/Config/Shop/VipdialogInfo.h"

#include <string>
#include <vector>

#include "Game/Config/Core/HString.h"
#include "Game/Config/Shop/VipdialogPresent.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

// The list is made here and not on the first present, so a record whose cell yields no presents
// still has an empty list to offer. The retain is matched by the release in the destructor.
VipdialogInfo::VipdialogInfo() : m_presentList(eng::Array::create()) {
    m_presentList->retain();
}

VipdialogInfo::~VipdialogInfo() {
    eng::safeRelease(m_unlockFunctionDes);
    eng::safeRelease(m_cardPackagePic);
    eng::safeRelease(m_cardIDs);
    eng::safeRelease(m_cardPackageContent);
    eng::safeRelease(m_presentDes);
    eng::safeRelease(m_presentList);
}

VipdialogInfo* VipdialogInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "vipdialog_vipLevel",           "vipdialog_dialogType",     "vipdialog_unlockFunctionDes",
        "vipdialog_cardPackageID",      "vipdialog_cardPackagePic", "vipdialog_CardIDs",
        "vipdialog_cardPackageContent", "vipdialog_presentDes",     "vipdialog_presentList"};
    return readRecord(new VipdialogInfo(), row, columns);
}

void VipdialogInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_vipLevel = cell->strIntValue();
            break;
        case 1:
            m_dialogType = cell->strIntValue();
            break;
        case 2:
            setUnlockFunctionDes(eng::String::create(cell->strValue));
            break;
        case 3:
            m_cardPackageID = cell->strIntValue();
            break;
        case 4:
            setCardPackagePic(eng::String::create(cell->strValue));
            break;
        case 5:
            setCardIDs(eng::String::create(cell->strValue));
            break;
        case 6:
            setCardPackageContent(eng::String::create(cell->strValue));
            break;
        case 7:
            setPresentDes(eng::String::create(cell->strValue));
            break;
        case 8:
            // Unlike the setters above, this appends to the list, so reading the cell twice would
            // double the presents.
            readPresentList(cell->strValue);
            break;
        default:
            break;
    }
}

// For example, {(a,5,2),(b,7,1)} becomes two presents: type a with id 5 and count 2, then type b
// with id 7 and count 1.
void VipdialogInfo::readPresentList(const std::string& text) {
    // The separator includes the closing bracket because a bare comma also divides the elements
    // inside a group.
    eng::Array* groups = HString::componentsSeparatedByRangeStr(text, "),", 1);
    for (eng::Ref* object : *groups) {
        const std::string& group = static_cast<eng::String*>(object)->str();
        eng::Array* elements = HString::componentsSeparatedByRangeStr(group, ",", 1);
        // Elements 0, 1 and 2 are read below, so a shorter group is logged and passed over without
        // losing the groups after it. Elements past the third are ignored.
        if (elements->count() < 3) {
            eng::log("vipdialog level %d: present %s skipped, it needs three elements", m_vipLevel,
                     group.c_str());
            continue;
        }
        VipdialogPresent* present = VipdialogPresent::create();
        present->setType(static_cast<eng::String*>(elements->objectAtIndex(0)));
        present->m_ID = static_cast<eng::String*>(elements->objectAtIndex(1))->intValue();
        present->m_num = static_cast<eng::String*>(elements->objectAtIndex(2))->intValue();
        m_presentList->addObject(present);
    }
}

void VipdialogInfo::setUnlockFunctionDes(eng::String* value) {
    eng::safeAssign(m_unlockFunctionDes, value);
}

void VipdialogInfo::setCardPackagePic(eng::String* value) {
    eng::safeAssign(m_cardPackagePic, value);
}

void VipdialogInfo::setCardIDs(eng::String* value) {
    eng::safeAssign(m_cardIDs, value);
}

void VipdialogInfo::setCardPackageContent(eng::String* value) {
    eng::safeAssign(m_cardPackageContent, value);
}

void VipdialogInfo::setPresentDes(eng::String* value) {
    eng::safeAssign(m_presentDes, value);
}
