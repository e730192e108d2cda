#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"

// Mediator of the arena contest, registered under NAME while the contest screen runs.
class HAthleticsContestMediator : public HBaseMediator {
public:
    static constexpr const char* NAME = "HAthleticsContestMediator";

    explicit HAthleticsContestMediator(void* view) : HBaseMediator(NAME, view) {}
};
