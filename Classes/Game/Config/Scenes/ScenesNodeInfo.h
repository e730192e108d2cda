#pragma once

#include <string>

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class Array;
class Dictionary;
}  // namespace eng

// The map of a scene (table ScenesNode): its background, size and sound, its path points keyed by id and
// the triggers of all of them keyed by trigger id. The edge array stays empty: no table feeds it.
class ScenesNodeInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the ScenesNode table, with empty dictionaries and no
    // edge.
    static ScenesNodeInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);
    ~ScenesNodeInfo() override;

    virtual eng::Dictionary* getPathPointsDictionary() const { return m_pPathPoints; }
    virtual void setPathPointsDictionary(eng::Dictionary* points);
    virtual eng::Dictionary* getTriggersDictionary() const { return m_pTriggers; }
    virtual void setTriggersDictionary(eng::Dictionary* triggers);
    virtual eng::Array* getEdgsArray() const { return m_pEdges; }
    virtual void setEdgsArray(eng::Array* edges);

    // Equal to the scene id.
    int m_iID = 0;
    std::string m_name;
    bool m_bLoaded = false;
    std::string m_background;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iSoundID = 0;

protected:
    ScenesNodeInfo();

private:
    eng::Dictionary* m_pPathPoints = nullptr;
    eng::Dictionary* m_pTriggers = nullptr;
    eng::Array* m_pEdges = nullptr;
};
