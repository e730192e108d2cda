#include "Game/Config/TimedActivity/ActivityAbsTarget.h"

#include "engine/base/Array.h"

ActivityAbsTarget* ActivityAbsTarget::create() {
    ActivityAbsTarget* target = new ActivityAbsTarget();
    target->autorelease();
    return target;
}

ActivityAbsTarget::ActivityAbsTarget(int kind) : m_iKind(kind), m_pPrizes(eng::Array::create()) {
    m_pPrizes->retain();
}

ActivityAbsTarget::~ActivityAbsTarget() {
    eng::safeRelease(m_pPrizes);
}

void ActivityAbsTarget::setPrizes(eng::Array* prizes) {
    eng::safeAssign(m_pPrizes, prizes);
}
