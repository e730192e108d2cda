#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "engine/base/Geometry.h"

namespace eng {
class Dictionary;
}
class ITrigger;

// One stage drawn on a chapter map (table PathPoint) with its triggers, keyed by trigger id.
class PathPoint : public QivBaseInfo {
public:
    // An empty autoreleased point.
    static PathPoint* create();
    // A new autoreleased point built from a row of the PathPoint table, with no trigger. Null, with a log
    // line, when the position cell holds fewer than two numbers.
    static PathPoint* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);
    ~PathPoint() override;

    virtual eng::Dictionary* getTriggersDictionary() const { return m_pTriggers; }
    virtual void setTriggersDictionary(eng::Dictionary* triggers);

    // This point's own trigger of that id, or null.
    ITrigger* getITriggerOf(int id) const;

    int m_iID = 0;
    eng::Point m_pos;
    bool m_bHasDialog = false;
    int m_iBackgroundID = 0;
    int m_iCardID = 0;
    int m_iTipDesID = 0;
    int m_iAllowTrigger = 0;
    int m_iBattleID = 0;

protected:
    PathPoint();

private:
    // Reads {x,y}; false when the cell holds fewer than two numbers.
    bool readPosition(const Result& cell);

    eng::Dictionary* m_pTriggers = nullptr;
    bool m_bPosRead = false;
};
