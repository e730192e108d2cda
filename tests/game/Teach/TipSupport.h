#pragma once

#include <cstdint>
#include <string>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "engine/platform/UserDefault.h"

namespace tipteach {

// Sets or clears the current hero's stored seen bit of a tip, as closing the tip would set it.
inline void setSeen(int tipId, bool seen) {
    const std::uint32_t bit = HTipTeachLayer::tipBit(tipId);
    const std::uint32_t bits =
        seen ? HTipTeachLayer::storedBits() | bit : HTipTeachLayer::storedBits() & ~bit;
    eng::UserDefault::getInstance()->setIntegerForKey(HTipTeachLayer::storedKey().c_str(),
                                                      static_cast<int>(bits));
}

// What a tip text reads: "Tip <text id>".
inline std::string text(int id) {
    return "Tip " + std::to_string(id);
}

// The string resources of the tips' texts (10121 to 10142) as font markup in the open database, in place
// of any rows of those ids.
inline bool addTexts() {
    HSqlLite* db = ConfigDataCenter::getSqlLite();
    if (!db) return false;
    for (int id = 10121; id <= 10142; ++id) {
        const std::string old = "DELETE FROM StringRes WHERE stringRes_ID = '" + std::to_string(id) + "';";
        const std::string row = "INSERT INTO StringRes VALUES ('" + std::to_string(id) +
                                "', '<font color=\"#000000\" size=\"12\">" + text(id) + "</font>', '{0,0}');";
        if (!db->operateSql(old.c_str(), nullptr) || !db->operateSql(row.c_str(), nullptr)) return false;
    }
    return true;
}

}  // namespace tipteach
