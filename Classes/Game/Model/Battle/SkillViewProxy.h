#pragma once

#include "facade/Proxy.h"

namespace eng {
class Array;
}
class Battle;

// The preview of the cells a skill would hit. Its data object is a battle
// record of its own (owned).
class SkillViewProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    SkillViewProxy();
    ~SkillViewProxy() override;

    Battle* getBattle() const;
    // Area points (a new empty array at construction); retaining setter.
    eng::Array* getArrayPoints() const { return arrayPoints_; }
    void setArrayPoints(eng::Array* points);
    // Lattice points (none at construction); retaining setter.
    eng::Array* getLatticePoints() const { return latticePoints_; }
    void setLatticePoints(eng::Array* points);

private:
    eng::Array* arrayPoints_ = nullptr;
    eng::Array* latticePoints_ = nullptr;
};
