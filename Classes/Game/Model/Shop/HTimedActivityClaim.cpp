/*
 * Decides by a template's client type whether the progress reached entitles the player to a prize.
 * Rules with a goal fetch it through targetAt, whose null for a bad step or an unexpected class
 * makes the answer false; the others look at the progress alone. No state is kept between calls.
 */
#include "Game/Model/Shop/HTimedActivityClaim.h"

#include "Game/Config/TimedActivity/ActivityCardNumTarget.h"
#include "Game/Config/TimedActivity/ActivityEquipLevelTarget.h"
#include "Game/Config/TimedActivity/ActivityEquipQualityTarget.h"
#include "Game/Config/TimedActivity/ActivityGoldCostTarget.h"
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Config/TimedActivity/ActivityOpenCardPackageTarget.h"
#include "Game/Config/TimedActivity/ActivityTownTarget.h"
#include "engine/base/Array.h"

namespace {

int targetCount(const ActivityInfo* templet) {
    eng::Array* targets = templet->getTargets();
    return targets ? static_cast<int>(targets->count()) : 0;
}

// The target of step s as its class, or null when s is outside the list or the class differs.
template <typename T>
T* targetAt(const ActivityInfo* templet, int step) {
    // The count is 0 for a template without a target list, so this test also protects the
    // getTargets call below from null.
    if (step < 0 || step >= targetCount(templet)) return nullptr;
    return dynamic_cast<T*>(templet->getTargets()->objectAtIndex(static_cast<std::size_t>(step)));
}

// A missing key reads as 0, a value that neither rule using this helper accepts.
int param(const TimedActivityProgress& progress, int key) {
    auto found = progress.params.find(key);
    return found == progress.params.end() ? 0 : found->second;
}

}  // namespace

bool timedActivityClaimable(const ActivityInfo* templet, const TimedActivityProgress& p) {
    if (!templet) return false;
    const int s = p.step;
    switch (templet->m_iClientType) {
        case 1: {
            auto* target = targetAt<ActivityCardNumTarget>(templet, s);
            return target && p.reached >= target->getM_iCardNum();
        }
        case 2: {
            auto* target = targetAt<ActivityEquipQualityTarget>(templet, s);
            // Needs an exact match, unlike the amount rules: with a target quality of 3, a reached
            // quality of 4 is not claimable.
            return target && p.reached == target->getM_iEquipQuality();
        }
        case 3: {
            auto* target = targetAt<ActivityEquipLevelTarget>(templet, s);
            return target && p.reached >= target->getM_iEquipLevel();
        }
        case 4: {
            // One parameter from 1 to 1073741823 is enough, whatever its key; 0, negative values
            // and values from 1 << 30 up are passed over.
            for (const auto& entry : p.params)
                if (entry.second >= 1 && entry.second <= (1 << 30) - 1) return true;
            return p.finishedCount == 4 && p.totalStatus < 1;
        }
        case 6: return p.step == 1;
        case 8: {
            // Every step done (or no step at all): nothing left to claim.
            auto* target = targetAt<ActivityTownTarget>(templet, s);
            return target && p.reached >= target->getM_iTownfloor();
        }
        case 9: return p.stepStatus == 1;
        case 16: {
            auto* target = targetAt<ActivityGoldCostTarget>(templet, s);
            // The test against 0 keeps a target value of 0 from being claimable before anything
            // was reached.
            return target && p.reached > 0 && p.reached >= target->getM_iValue1();
        }
        case 17: {
            const int count = targetCount(templet);
            // Goes through all targets instead of the current step; parameter key i belongs to
            // target i.
            for (int i = 0; i < count; ++i) {
                auto* target = targetAt<ActivityOpenCardPackageTarget>(templet, i);
                const unsigned value = static_cast<unsigned>(param(p, i));
                // The parameter packs three parts: an upper half that must not be 0, bit 15 that
                // must be clear, and a 15-bit count. With a target count of 5, 0x00010005 is
                // claimable, 0x00018005 fails on bit 15 and 0x00000005 on the upper half.
                if (target && (value >> 16) != 0 && (value & 0x8000u) == 0 &&
                    static_cast<int>(value & 0x7fffu) >= target->getM_iCount())
                    return true;
            }
            return false;
        }
        case 22: return param(p, 0) == 1;
        default: return false;
    }
}
