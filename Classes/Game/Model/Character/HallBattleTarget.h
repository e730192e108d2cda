#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Win battles of a zone a number of times; the progress is the task group's value under the counter
// key. Dungeon battles also name the dungeon and its entry mode.
class HallBattleTarget : public AbstractTaskTarget {
public:
    HallBattleTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;
    // Autoreleased, with the counter key and the zone kind.
    static HallBattleTarget* initWithKey(int key, int zoneKind) {
        auto* target = new HallBattleTarget();
        target->m_iKey = key;
        target->m_iZoneKind = zoneKind;
        return eng::autoreleased(target);
    }

    int getKey() const { return m_iKey; }
    int getZoneKind() const { return m_iZoneKind; }
    int getNum() const { return m_iNum; }
    void setNum(int num) { m_iNum = num; }
    int getFubenID() const { return m_iFubenID; }
    void setFubenID(int id) { m_iFubenID = id; }
    int getMode() const { return m_iMode; }
    void setMode(int mode) { m_iMode = mode; }

    // The dungeon and entry mode the dungeon zone's screen enters when it opens (0 when unset).
    static int m_iEntryFuBenID;
    static int m_iEntryMode;

private:
    void onClick(void* data);

    int m_iNum = 0;
    int m_iKey = 0;
    int m_iZoneKind = 0;
    int m_iFubenID = 0;
    int m_iMode = 0;
};
