#pragma once

#include <cstdint>
#include <string>

// One character of the account, as the log-in reply lists it.
struct ActorVO {
    std::string name;  // UTF-8
    int32_t id = 0;
    // Three small values that follow the id, one byte each.
    uint8_t values[3] = {0, 0, 0};
};
