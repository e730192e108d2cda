#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class String;
}

// Common part of the records that describe what is drawn on the board: a name and a type.
class MapItemInfo : public QivBaseInfo {
public:
    ~MapItemInfo() override;

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);

    int m_iType = 0;

protected:
    MapItemInfo() = default;

private:
    eng::String* m_pName = nullptr;
};
