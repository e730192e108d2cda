#pragma once

#include <string>

#include "engine/scene/Node.h"

class HPCellInfo;

// Base of the prestige screen's tab views: holds the reputation row shown.
class HPrestigeNode : public eng::Node {
public:
    static HPrestigeNode* create();
    ~HPrestigeNode() override;

    virtual void showUI() {}
    virtual void refresh() {}
    virtual HPCellInfo* getInfo() const { return info_; }
    virtual void setInfo(HPCellInfo* info);

    // A section title: the section picture with the title and, when locked, the lock at its left end.
    static eng::Node* sectionTitleNode(const std::string& title, bool locked);
    // Level of the last level prize taken of a reputation (0 without a row).
    static int lastPrizeTaken(int key);
    // Whether the prize after the last one taken exists and the level reaches it.
    static bool canTakeNextPrize(const HPCellInfo* info);
    // The level's prize for a reputation, or null.
    static eng::Ref* prizeOfLevel(int level, const HPCellInfo* info);

protected:
    HPCellInfo* info_ = nullptr;
};
