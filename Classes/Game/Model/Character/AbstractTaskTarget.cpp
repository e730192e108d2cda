#include "Game/Model/Character/AbstractTaskTarget.h"

#include "engine/base/String.h"

AbstractTaskTarget::~AbstractTaskTarget() {
    eng::safeRelease(m_pDes);
}

void AbstractTaskTarget::setDes(eng::String* des) {
    eng::safeAssign(m_pDes, des);
}
