#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

// An edge between two path points of a scene graph. No table of edges is read, so no graph holds one.
class GraphEdge : public QivBaseInfo {
public:
    // A new autoreleased record built from a row with GraphEdge_ columns.
    static GraphEdge* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    int m_iFromIndex = 0;
    int m_iToIndex = 0;
    int m_iCost = 0;

protected:
    GraphEdge() = default;
};
