/*
 * Chooses the class that handles a configuration row's client type and makes copies of a plain
 * activity. The result of the choice serves as a prototype, and clone() later turns a prototype
 * into a live activity, so a new kind needs both a case here and its own clone().
 */
#include "Game/Model/Shop/TimeActivity.h"

#include "Game/Model/Shop/TimeActivityKinds.h"

TimeActivity* TimeActivity::create() {
    return eng::autoreleased(new TimeActivity());
}

TimeActivity* TimeActivity::create(int activityId) {
    TimeActivity* activity = create();
    activity->setActivityID(activityId);
    return activity;
}

TimeActivity* TimeActivity::createForClientType(int clientType) {
    switch (clientType) {
        case 1:
            return OpenCardPackageAct::create();
        case 2:
            return ForgetItemsAct::create();
        case 3:
            return ImprovedEuipmentAct::create();
        case 4:
            return OpenKingCardAct::create();
        case 6:
            return PlayRaidsAct::create();
        case 8:
            return ClearTownAct::create();
        case 9:
            return ContinueLoginAct::create();
        case 14:
            return CardPackageDiscountAct::create();
        case 16:
            return GoldCostAct::create();
        case 17:
            return OpenDesignatedCardPackageAct::create();
        case 19:
            return TearCardPackageAct::create();
        case 22:
            return LandingRewardAct::create();
        case 51:
            return CardBagIDChangeActivity::create();
        // These types are listed so that they don't reach the default, which would give them a
        // plain activity. Callers must handle the null.
        case 7:
        case 10:
        case 11:
        case 12:
        case 13:
        case 15:
        case 18:
        case 20:
        case 21:
        case 132:
            return nullptr;
        default:
            return create();
    }
}

// create() here builds a plain TimeActivity, so a derived kind that did not override this would
// lose its message and prize handling when cloned.
ITimeActivity* TimeActivity::clone() const {
    TimeActivity* copy = create();
    shareInto(copy);
    return copy;
}
