#pragma once

#include "engine/base/Ref.h"

// A guild skill the guild has learned, with its level.
class ClanSkillObject : public eng::Ref {
public:
    static ClanSkillObject* create() { return eng::initAndAutorelease(new ClanSkillObject(), &ClanSkillObject::init); }
    virtual bool init() { return true; }

    int m_iSkillID = 0;
    int m_iLevel = 0;

protected:
    ClanSkillObject() = default;
};
