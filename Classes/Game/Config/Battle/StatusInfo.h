/*
 * Describes a status as numbers that callers read directly and strings reached through virtual
 * getters and setters.
 */
#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class String;
}

// One row of the Status table: a state a skill puts on a creature.
class StatusInfo : public QivBaseInfo {
public:
    // Autoreleased, built from one row.
    static StatusInfo* initWithDictionary(const SqlRow& row);
    ~StatusInfo() override;

    // The index is a position in the column list of initWithDictionary, not a column number of the
    // database table.
    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* value);
    virtual eng::String* getDes() const { return m_pDes; }
    virtual void setDes(eng::String* value);
    // Icon.
    virtual eng::String* getImage() const { return m_pImage; }
    virtual void setImage(eng::String* value);
    virtual eng::String* getStatusView() const { return m_pStatusView; }
    virtual void setStatusView(eng::String* value);

    int m_iID = 0;
    // Duration in turns.
    int m_iTurns = 0;
    int m_iHarm = 0;
    // Five separate fields, one for each effect column; SetValueWithIndex fills them from indexes
    // 6 to 10.
    int m_iEffect1 = 0;
    int m_iEffect2 = 0;
    int m_iEffect3 = 0;
    int m_iEffect4 = 0;
    int m_iEffect5 = 0;
    int m_iSubFlag = 0;

protected:
    StatusInfo() = default;

private:
    // Null until set; a getter may therefore return null.
    eng::String* m_pName = nullptr;
    eng::String* m_pDes = nullptr;
    eng::String* m_pImage = nullptr;
    eng::String* m_pStatusView = nullptr;
};
