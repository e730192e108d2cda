/*
 * Fills an edge's two end indexes and its cost from a row with GraphEdge_ columns.
 */
#include "Game/Config/Scenes/GraphEdge.h"

#include <string>
#include <vector>

GraphEdge* GraphEdge::initWithDictionary(const SqlRow& row) {
    // Keep this order in step with the switch below: GraphEdge_toIndex is second, so it arrives as
    // index 1 and sets m_iToIndex.
    static const std::vector<std::string> columns = {"GraphEdge_fromIndex", "GraphEdge_toIndex",
                                                     "GraphEdge_cost"};
    return readRecord(new GraphEdge(), row, columns);
}

void GraphEdge::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iFromIndex = cell->strIntValue();
            break;
        case 1:
            m_iToIndex = cell->strIntValue();
            break;
        case 2:
            m_iCost = cell->strIntValue();
            break;
        default:
            break;
    }
}
