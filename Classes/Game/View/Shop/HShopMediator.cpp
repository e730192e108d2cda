#include "Game/View/Shop/HShopMediator.h"

#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "engine/base/Array.h"
#include "facade/Facade.h"

int HShopMediator::GetAllDiscount(int kind) {
    auto* proxy = dynamic_cast<HTimedActivityProxy*>(mvc::Facade::getInstance()->retrieveProxy(HTimedActivityProxy::NAME));
    eng::Array* rows = proxy ? proxy->GetAllDiscount(kind) : nullptr;
    if (!rows || rows->count() == 0) return 100;
    return static_cast<ActivityInfo*>(rows->objectAtIndex(0))->m_iDiscount;
}
