#pragma once

#include "Game/Model/Character/KeyedCountTarget.h"

// Collect taxes a number of times.
class ShouShuiTarget : public KeyedCountTarget<ShouShuiTarget> {
public:
    ShouShuiTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;
};
