#pragma once

#include "engine/base/Geometry.h"
#include "facade/Proxy.h"

namespace eng {
class Array;
}

// The preview of the cells a skill would hit while a spell card is dragged
// over the board: a rectangle or a lattice of five cells around the target.
// The rows in use come from the battle proxy's record.
class SkillViewProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    SkillViewProxy();
    ~SkillViewProxy() override;

    // Area points: "{x,y}" texts (a new empty array at construction); retaining setter.
    virtual eng::Array* getArrayPoints() const { return arrayPoints_; }
    virtual void setArrayPoints(eng::Array* points);
    // Lattice offsets (none at construction); retaining setter.
    virtual eng::Array* getLatticePoints() const { return latticePoints_; }
    virtual void setLatticePoints(eng::Array* points);

    // Reads the skill's area seen from the side: five cells make a lattice,
    // any other count a rectangle; nothing for no skill or no area.
    void CountSkillPoints(int skillId, int side);
    void CountRectSkillPoints(eng::Array* area);
    void CountLatticeSkillPoints(eng::Array* area);
    // Fills the area points for a target cell (only while active).
    void UpdateX(int x, int y);
    // The area points while active, else null.
    eng::Array* getAreaPoints() const;
    void Close();

    bool isActive() const { return active_; }
    bool isRect() const { return rect_; }
    bool isFullWidth() const { return fullWidth_; }
    eng::Point getOffset() const { return offset_; }
    int getRectWidth() const { return width_; }
    int getRectHeight() const { return height_; }

private:
    void emptyPoints();
    void addPoint(float x, float y);

    bool active_ = false;
    bool rect_ = true;
    bool fullWidth_ = false;
    eng::Point offset_;
    int width_ = 0;
    int height_ = 0;
    eng::Point last_;
    eng::Array* arrayPoints_ = nullptr;
    eng::Array* latticePoints_ = nullptr;
};
