#pragma once

#include <string>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "engine/base/String.h"

// The text of the static-data text record with the id; "" without a data centre or record.
inline std::string stringResText(int id) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    StringResInfo* info = centre ? centre->getStringResInfoOf(id) : nullptr;
    return info && info->getContentDes() ? info->getContentDes()->getCString() : std::string();
}
