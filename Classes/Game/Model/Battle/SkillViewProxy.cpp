#include "Game/Model/Battle/SkillViewProxy.h"

#include "Game/Model/Battle/Battle.h"
#include "engine/base/Array.h"

const char* const SkillViewProxy::NAME = "SkillViewProxy";

SkillViewProxy::SkillViewProxy() : mvc::Proxy(NAME) {
    if (Battle* battle = Battle::create()) {
        battle->retain();
        setData(battle);
    }
    setArrayPoints(eng::Array::create());
}

SkillViewProxy::~SkillViewProxy() {
    if (Battle* battle = getBattle()) battle->release();
    eng::safeRelease(arrayPoints_);
    eng::safeRelease(latticePoints_);
}

Battle* SkillViewProxy::getBattle() const {
    return static_cast<Battle*>(getData());
}

void SkillViewProxy::setArrayPoints(eng::Array* points) {
    eng::safeAssign(arrayPoints_, points);
}

void SkillViewProxy::setLatticePoints(eng::Array* points) {
    eng::safeAssign(latticePoints_, points);
}
