#pragma once

#include <string>

#include "Game/Config/Core/QivBaseInfo.h"

class ITrigger;
class PathPoint;
class ScenesNodeInfo;

// A campaign scene, a chapter map (table Scenes), with its map node once getSceneInfo attached it.
class ScenesInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the Scenes table, without a node.
    static ScenesInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);
    ~ScenesInfo() override;

    virtual ScenesNodeInfo* getScenesNodeInfo() const { return m_pNode; }
    virtual void setScenesNodeInfo(ScenesNodeInfo* node);

    // The node's path point of that id, or null.
    PathPoint* getPathPoint(int id) const;
    // The first trigger of that id on any of the node's path points, or null.
    ITrigger* getTrigger(int id) const;

    int m_iID = 0;
    std::string m_file;
    // Hero levels allowed in.
    int m_iEnterMinLevel = 0;
    int m_iEnterMaxLevel = 0;

protected:
    ScenesInfo() = default;

private:
    ScenesNodeInfo* m_pNode = nullptr;
};
