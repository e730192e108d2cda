#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class Array;
}

// One week of guild activities (table GuildActivite). The record carries no data: reading a row
// replaces the class-wide week and activity list.
class GuildActiviteInfo : public QivBaseInfo {
public:
    // Reads the row's week (the integer of the GuildActivite_weak cell) and its activities into
    // m_week and m_activities, and returns a new autoreleased record.
    //
    // GuildActivite_activities holds entries separated by "}," of nine elements separated by ",":
    // title, icon, description, time, detail description, id, type, show type, opening level. Texts are
    // kept as the split leaves them; numbers are read up to their first non-digit. An entry of fewer
    // than nine elements is skipped.
    static GuildActiviteInfo* initWithDictionary(const SqlRow& row);

    // The week of the last row read.
    static int m_week;
    // The GuildActiviteVO values of the last row read (retained until the next read); null before the
    // first read.
    static eng::Array* m_activities;

protected:
    GuildActiviteInfo() = default;
};
