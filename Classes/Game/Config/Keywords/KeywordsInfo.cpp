/*
 * Reads one keywords row into 21 separately owned strings. The factory lists the columns,
 * SetValueWithIndex makes a string from the cell at each position, and the matching setter keeps
 * it until it is replaced or the record is destroyed. Column numbers start at 1 and indexes at 0,
 * so keywords_param1 is index 0. A further column needs a name in the list, a member, a setter, a
 * case and a release. ConfigDataCenter::getKeywordsBeginWith does not use this class and keeps its
 * own column count.
 */
#include "Game/Config/Keywords/KeywordsInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

KeywordsInfo* KeywordsInfo::initWithDictionary(const SqlRow& row) {
    // The order matters, not just the names: swapping two entries would swap the words stored in
    // the two members.
    static const std::vector<std::string> columns = {
        "keywords_param1",  "keywords_param2",  "keywords_param3",  "keywords_param4",  "keywords_param5",
        "keywords_param6",  "keywords_param7",  "keywords_param8",  "keywords_param9",  "keywords_param10",
        "keywords_param11", "keywords_param12", "keywords_param13", "keywords_param14", "keywords_param15",
        "keywords_param16", "keywords_param17", "keywords_param18", "keywords_param19", "keywords_param20",
        "keywords_param21",
    };
    return readRecord(new KeywordsInfo(), row, columns);
}

// Releases the string held for each of the 21 columns. The members are separate pointers and not
// an array, so one left out of this list would keep its string alive after the record is gone.
KeywordsInfo::~KeywordsInfo() {
    eng::safeRelease(m_pKeywordParam1);
    eng::safeRelease(m_pKeywordParam2);
    eng::safeRelease(m_pKeywordParam3);
    eng::safeRelease(m_pKeywordParam4);
    eng::safeRelease(m_pKeywordParam5);
    eng::safeRelease(m_pKeywordParam6);
    eng::safeRelease(m_pKeywordParam7);
    eng::safeRelease(m_pKeywordParam8);
    eng::safeRelease(m_pKeywordParam9);
    eng::safeRelease(m_pKeywordParam10);
    eng::safeRelease(m_pKeywordParam11);
    eng::safeRelease(m_pKeywordParam12);
    eng::safeRelease(m_pKeywordParam13);
    eng::safeRelease(m_pKeywordParam14);
    eng::safeRelease(m_pKeywordParam15);
    eng::safeRelease(m_pKeywordParam16);
    eng::safeRelease(m_pKeywordParam17);
    eng::safeRelease(m_pKeywordParam18);
    eng::safeRelease(m_pKeywordParam19);
    eng::safeRelease(m_pKeywordParam20);
    eng::safeRelease(m_pKeywordParam21);
}

// The 21 setters work alike: safeAssign swaps the held string for the new one and keeps the
// reference counts in step. Assigning a member directly would skip that and upset the release in
// the destructor.
void KeywordsInfo::setKeywordParam1(eng::String* value) {
    eng::safeAssign(m_pKeywordParam1, value);
}

void KeywordsInfo::setKeywordParam2(eng::String* value) {
    eng::safeAssign(m_pKeywordParam2, value);
}

void KeywordsInfo::setKeywordParam3(eng::String* value) {
    eng::safeAssign(m_pKeywordParam3, value);
}

void KeywordsInfo::setKeywordParam4(eng::String* value) {
    eng::safeAssign(m_pKeywordParam4, value);
}

void KeywordsInfo::setKeywordParam5(eng::String* value) {
    eng::safeAssign(m_pKeywordParam5, value);
}

void KeywordsInfo::setKeywordParam6(eng::String* value) {
    eng::safeAssign(m_pKeywordParam6, value);
}

void KeywordsInfo::setKeywordParam7(eng::String* value) {
    eng::safeAssign(m_pKeywordParam7, value);
}

void KeywordsInfo::setKeywordParam8(eng::String* value) {
    eng::safeAssign(m_pKeywordParam8, value);
}

void KeywordsInfo::setKeywordParam9(eng::String* value) {
    eng::safeAssign(m_pKeywordParam9, value);
}

void KeywordsInfo::setKeywordParam10(eng::String* value) {
    eng::safeAssign(m_pKeywordParam10, value);
}

void KeywordsInfo::setKeywordParam11(eng::String* value) {
    eng::safeAssign(m_pKeywordParam11, value);
}

void KeywordsInfo::setKeywordParam12(eng::String* value) {
    eng::safeAssign(m_pKeywordParam12, value);
}

void KeywordsInfo::setKeywordParam13(eng::String* value) {
    eng::safeAssign(m_pKeywordParam13, value);
}

void KeywordsInfo::setKeywordParam14(eng::String* value) {
    eng::safeAssign(m_pKeywordParam14, value);
}

void KeywordsInfo::setKeywordParam15(eng::String* value) {
    eng::safeAssign(m_pKeywordParam15, value);
}

void KeywordsInfo::setKeywordParam16(eng::String* value) {
    eng::safeAssign(m_pKeywordParam16, value);
}

void KeywordsInfo::setKeywordParam17(eng::String* value) {
    eng::safeAssign(m_pKeywordParam17, value);
}

void KeywordsInfo::setKeywordParam18(eng::String* value) {
    eng::safeAssign(m_pKeywordParam18, value);
}

void KeywordsInfo::setKeywordParam19(eng::String* value) {
    eng::safeAssign(m_pKeywordParam19, value);
}

void KeywordsInfo::setKeywordParam20(eng::String* value) {
    eng::safeAssign(m_pKeywordParam20, value);
}

void KeywordsInfo::setKeywordParam21(eng::String* value) {
    eng::safeAssign(m_pKeywordParam21, value);
}

// Index n goes to the setter numbered n + 1: index 9 fills parameter 10 and index 20 fills
// parameter 21. The cells are stored as text, with no conversion to a number.
void KeywordsInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            // A new string is made from the cell's text, so the record holds its own string object
            // and not the cell.
            setKeywordParam1(eng::String::create(cell->strValue));
            break;
        case 1:
            setKeywordParam2(eng::String::create(cell->strValue));
            break;
        case 2:
            setKeywordParam3(eng::String::create(cell->strValue));
            break;
        case 3:
            setKeywordParam4(eng::String::create(cell->strValue));
            break;
        case 4:
            setKeywordParam5(eng::String::create(cell->strValue));
            break;
        case 5:
            setKeywordParam6(eng::String::create(cell->strValue));
            break;
        case 6:
            setKeywordParam7(eng::String::create(cell->strValue));
            break;
        case 7:
            setKeywordParam8(eng::String::create(cell->strValue));
            break;
        case 8:
            setKeywordParam9(eng::String::create(cell->strValue));
            break;
        case 9:
            setKeywordParam10(eng::String::create(cell->strValue));
            break;
        case 10:
            setKeywordParam11(eng::String::create(cell->strValue));
            break;
        case 11:
            setKeywordParam12(eng::String::create(cell->strValue));
            break;
        case 12:
            setKeywordParam13(eng::String::create(cell->strValue));
            break;
        case 13:
            setKeywordParam14(eng::String::create(cell->strValue));
            break;
        case 14:
            setKeywordParam15(eng::String::create(cell->strValue));
            break;
        case 15:
            setKeywordParam16(eng::String::create(cell->strValue));
            break;
        case 16:
            setKeywordParam17(eng::String::create(cell->strValue));
            break;
        case 17:
            setKeywordParam18(eng::String::create(cell->strValue));
            break;
        case 18:
            setKeywordParam19(eng::String::create(cell->strValue));
            break;
        case 19:
            setKeywordParam20(eng::String::create(cell->strValue));
            break;
        case 20:
            // The last column, at index 20 for a list of 21 names.
            setKeywordParam21(eng::String::create(cell->strValue));
            break;
        // A negative index or one above 20 is ignored, and the strings already stored stay as they
        // are.
        default:
            break;
    }
}
