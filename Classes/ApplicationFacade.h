#pragma once

#include "facade/Facade.h"

// The program's facade. Constructing it binds the three commands of the
// start-up flow: "STARTUP_C", "CHECK_VERISON_START_C", "CHECK_VERISON_END_C".
class ApplicationFacade : public mvc::Facade {
public:
    ApplicationFacade();
    ~ApplicationFacade() override = default;

protected:
    void initializeFacade() override;
};
