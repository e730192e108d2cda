#pragma once

#include "Game/Model/Objects/IContainerHolder.h"

// The hero's equipment slots (part 9, container id in hero property 103).
class CHeroPartEquip : public IContainerHolder {
public:
    static CHeroPartEquip* create() { return eng::initAndAutorelease(new CHeroPartEquip(), &CHeroPartEquip::init); }
    using IContainerHolder::create;

    int getPartID() const override { return PART_ID_EQUIP; }

protected:
    CHeroPartEquip() = default;
    int containerProperty() const override { return 103; }
};
