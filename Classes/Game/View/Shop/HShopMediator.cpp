/*
 * Answers the shop's questions about running discounts by combining the timed-activity proxy with
 * the configuration tables. For a pack's badge, the proxy tells whether a discount activity runs
 * and how many packs were opened, while the configuration supplies the prize steps and prices.
 * When a needed part is absent, the calls fall back to 100 or null, so callers of the array
 * methods must check for null.
 */
#include "Game/View/Shop/HShopMediator.h"

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/TimedActivity/ActivityBagTarget.h"
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Config/TimedActivity/ActivityKaibaoPrize.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/Model/Shop/TimeActivityKinds.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace {

HTimedActivityProxy* timedActivities() {
    // Null when the proxy is not registered or is of another type; the callers below test for it.
    return dynamic_cast<HTimedActivityProxy*>(
        mvc::Facade::getInstance()->retrieveProxy(HTimedActivityProxy::NAME));
}

// The pack target of the discount template for the pack, or null.
ActivityBagTarget* packTarget(ActivityInfo* templet, int packId) {
    // A template without a target list is treated like one that has no target for the pack.
    if (!templet->getTargets()) return nullptr;
    for (eng::Ref* entry : *templet->getTargets()) {
        auto* target = dynamic_cast<ActivityBagTarget*>(entry);
        if (target && target->getM_iValue1() == packId) return target;
    }
    return nullptr;
}

// The first pack prize of the target whose threshold lies above `opened`, or with `opened` negative the
// first prize; null when there is none.
ActivityKaibaoPrize* badgePrize(ActivityBagTarget* target, int opened) {
    eng::Array* prizes = target->getPrizes();
    if (!prizes || prizes->count() == 0) return nullptr;
    // A negative count means that none is known for the pack, so thresholds are not compared.
    if (opened < 0) return dynamic_cast<ActivityKaibaoPrize*>(prizes->objectAtIndex(0));
    for (eng::Ref* entry : *prizes) {
        auto* prize = dynamic_cast<ActivityKaibaoPrize*>(entry);
        // The threshold must be strictly above the count: with steps 5, 10 and 20, a count of 5
        // picks 10, and a count of 20 finds nothing. The list is searched in its own order, so the
        // nearest step is found only if the steps ascend.
        if (prize && prize->getM_iID() > opened) return prize;
    }
    return nullptr;
}

}  // namespace

int HShopMediator::GetAllDiscount(int kind) {
    HTimedActivityProxy* proxy = timedActivities();
    eng::Array* rows = proxy ? proxy->GetAllDiscount(kind) : nullptr;
    // A missing proxy, a null list and an empty list all give 100.
    if (!rows || rows->count() == 0) return 100;
    // Only the first row counts. The cast is unchecked, so the rows must hold ActivityInfo
    // objects.
    return static_cast<ActivityInfo*>(rows->objectAtIndex(0))->m_iDiscount;
}

eng::Array* HShopMediator::GetTimedPackages() {
    HTimedActivityProxy* proxy = timedActivities();
    return proxy ? proxy->GetTimedPackages() : nullptr;
}

eng::Array* HShopMediator::GetBaoZheKou(int packId) {
    HTimedActivityProxy* proxy = timedActivities();
    TimeActivity* activity = proxy ? proxy->GetZheKouActivity() : nullptr;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    // Without a running discount activity there is no badge, even if the configuration has a
    // template for the pack.
    if (!activity || !centre) return nullptr;
    ActivityInfo* templet = centre->getActivityInfoByTempleID(HTimedActivityProxy::kPackDiscountTemplet);
    ActivityBagTarget* target = templet ? packTarget(templet, packId) : nullptr;
    if (!target) return nullptr;
    // An activity of another type does not end the search; it only leaves the opened count
    // unknown.
    auto* discount = dynamic_cast<CardPackageDiscountAct*>(activity);
    eng::Dictionary* opened = discount ? discount->getParamDic() : nullptr;
    auto* count =
        opened ? dynamic_cast<eng::Integer*>(opened->objectForKey(static_cast<intptr_t>(packId))) : nullptr;
    // A missing entry becomes -1 and picks the first prize, whereas a stored 0 picks the first one
    // with a threshold above 0.
    ActivityKaibaoPrize* prize = badgePrize(target, count ? count->getValue() : -1);
    if (!prize) return nullptr;
    // Readers must go by position: number as text, icon file name, gold, silver, then the m_iTp
    // value. The last three come from the template, so they do not depend on the pack.
    eng::Array* badge = eng::Array::create();
    badge->addObject(eng::String::create(std::to_string(prize->getM_iNum())));
    const std::string icon = prize->getIcon() ? prize->getIcon()->str() : std::string();
    badge->addObject(eng::String::create(icon + ".png"));
    badge->addObject(eng::Integer::create(templet->m_iGold));
    badge->addObject(eng::Integer::create(templet->m_iSilver));
    badge->addObject(eng::Integer::create(templet->m_iTp));
    return badge;
}
