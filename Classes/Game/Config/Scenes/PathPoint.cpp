/*
 * Builds path points from table rows and looks up the triggers attached to them. readRecord passes
 * the listed cells to SetValueWithIndex, where the position cell also records whether it could be
 * read. initWithDictionary checks that flag afterwards and drops a point without a position.
 * Triggers are not loaded here: getSceneInfo adds them to the point's dictionary later.
 */
#include "Game/Config/Scenes/PathPoint.h"

#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Scenes/ITrigger.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

// Must match the name in the column list of initWithDictionary; it fetches the raw cell for the
// log line.
const char* const kPosColumn = "PathPoint_cpPos";

// Element i of a split cell when it is a text; null otherwise (past the end, or a nested list).
const eng::String* textPiece(const eng::Array* pieces, std::size_t i) {
    if (i >= pieces->count()) return nullptr;
    return dynamic_cast<const eng::String*>(pieces->objectAtIndex(i));
}

}  // namespace

PathPoint::PathPoint() {
    // Gives each point its own dictionary from the start, so getSceneInfo can add triggers without
    // first creating one.
    setTriggersDictionary(eng::Dictionary::create());
}

PathPoint::~PathPoint() {
    eng::safeRelease(m_pTriggers);
}

PathPoint* PathPoint::create() {
    return eng::autoreleased(new PathPoint());
}

PathPoint* PathPoint::initWithDictionary(const SqlRow& row) {
    // Positions here are the case numbers in SetValueWithIndex: PathPoint_cpPos is second, so
    // index 1 is the one that reads the position.
    static const std::vector<std::string> columns = {
        "PathPoint_ID",     "PathPoint_cpPos",    "PathPoint_hasDialog",    "PathPoint_backgroundID",
        "PathPoint_CardID", "PathPoint_tipDesID", "PathPoint_allowTrigger", "PathPoint_battleID"};
    PathPoint* point = readRecord(new PathPoint(), row, columns);
    // The flag starts false and only a successful readPosition sets it. The check must follow
    // readRecord, which also fills the id used in the log.
    if (!point->m_bPosRead) {
        eng::log("path point %d: position \"%s\" holds fewer than two elements, point skipped", point->m_iID,
                 columnCell(row, kPosColumn).strValue.c_str());
        return nullptr;
    }
    return point;
}

void PathPoint::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iID = cell->strIntValue();
            break;
        case 1:
            m_bPosRead = readPosition(*cell);
            break;
        case 2:
            // Any number other than 0 counts as true, so both 1 and 2 set the flag.
            m_bHasDialog = cell->strIntValue() != 0;
            break;
        case 3:
            m_iBackgroundID = cell->strIntValue();
            break;
        case 4:
            m_iCardID = cell->strIntValue();
            break;
        case 5:
            m_iTipDesID = cell->strIntValue();
            break;
        case 6:
            m_iAllowTrigger = cell->strIntValue();
            break;
        case 7:
            m_iBattleID = cell->strIntValue();
            break;
        default:
            break;
    }
}

bool PathPoint::readPosition(const Result& cell) {
    eng::Array* pieces = HCommonFun::CCArrayFromString(cell.strValue.c_str());
    // Each element reads as a whole number: a text that is not one reads as 0.
    const eng::String* x = textPiece(pieces, 0);
    const eng::String* y = textPiece(pieces, 1);
    // Both elements are checked before m_pos is written, so a failed read leaves the old position
    // intact. {120,45} gives the point (120, 45), while {120} returns false.
    if (!x || !y) return false;
    m_pos = eng::Point(static_cast<float>(x->intValue()), static_cast<float>(y->intValue()));
    return true;
}

void PathPoint::setTriggersDictionary(eng::Dictionary* triggers) {
    eng::safeAssign(m_pTriggers, triggers);
}

ITrigger* PathPoint::getITriggerOf(int id) const {
    // The id is widened to intptr_t, the key type getSceneInfo stores under. A missing dictionary,
    // an unknown id or an object of another class gives null.
    return dynamic_cast<ITrigger*>(m_pTriggers ? m_pTriggers->objectForKey(static_cast<intptr_t>(id))
                                               : nullptr);
}
