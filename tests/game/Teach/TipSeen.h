#pragma once

#include <cstdint>

#include "Game/Teach/HTipTeachLayer.h"
#include "engine/platform/UserDefault.h"

namespace tipteach {

// Sets or clears the current hero's stored seen bit of a tip, as closing the tip would set it.
inline void setSeen(int tipId, bool seen) {
    const std::uint32_t bit = HTipTeachLayer::tipBit(tipId);
    const std::uint32_t bits = seen ? HTipTeachLayer::storedBits() | bit : HTipTeachLayer::storedBits() & ~bit;
    eng::UserDefault::getInstance()->setIntegerForKey(HTipTeachLayer::storedKey().c_str(), static_cast<int>(bits));
}

}  // namespace tipteach
