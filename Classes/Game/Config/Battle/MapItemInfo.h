#pragma once

#include <string>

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

    // The opposite of a direction name ("west" and "east", "north" and
    // "south"); empty for any other text. The table is built once and kept
    // for the process.
    static std::string getDirMap(const std::string& name);

    int m_iType = 0;

protected:
    MapItemInfo() = default;

private:
    eng::String* m_pName = nullptr;
};
