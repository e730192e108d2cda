#pragma once

#include "Game/Config/Tasks/IGroup.h"
#include "Game/Config/Core/QivBaseInfo.h"

// One task group (table TaskGroup): the slot the server fills with one task after another.
class Group : public QivBaseInfo, public IGroup {
public:
    // A new autoreleased group; null when the row lacks TaskGroup_ID or TaskGroup_type.
    static Group* initWithDictionary(const SqlRow& row);

    int GetGroupID() override { return m_iGroupID; }
    IGroupDataProxy* CreateProxy() override;
    int GetType() const { return m_iType; }

protected:
    Group() = default;

private:
    int m_iGroupID = 0;
    int m_iType = 0;
};
