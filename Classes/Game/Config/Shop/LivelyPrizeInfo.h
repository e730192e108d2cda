#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

// The reward for reaching an activity-point threshold (table livelyprize): two prizes for each of the
// four occupations.
class LivelyPrizeInfo : public QivBaseInfo {
public:
    struct Prize {
        int type = 0;
        int id = 0;
        int num = 0;
    };

    // A new autoreleased record built from a row of the livelyprize table.
    static LivelyPrizeInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    // The type, id or count of the occupation's second prize when n is 1, of its first prize otherwise.
    // Occupations: 1 soldier, 2 ranger, 3 master, 4 pastor; any other gives 0.
    int GetPrizeTypeByActorOccupat(int occupation, int n) const;
    int GetPrizeIDByActorOccupat(int occupation, int n) const;
    int GetPrizeNumByActorOccupat(int occupation, int n) const;

    int m_IIndex = 0;
    int m_liveness = 0;
    Prize m_soldier[2];
    Prize m_master[2];
    Prize m_pastor[2];
    Prize m_ranger[2];

protected:
    LivelyPrizeInfo() = default;

private:
    // Null for an unknown occupation.
    const Prize* prizeOf(int occupation, int n) const;
};
