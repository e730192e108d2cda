/*
 * Reduces a container entry to its container id and UID, and turns that pair back into an entry on
 * demand. set copies the ids while the entry is valid, and resolve repeats the lookup from manager
 * to container to UID on every call, so no entry pointer is kept between calls.
 */
#include "Game/CommonUI/Items/HGoodsEntryRef.h"

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/IContainer.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

void HGoodsEntryRef::set(IContainerGoods* entry) {
    held_ = entry != nullptr;
    hasContainer_ = false;
    containerId_ = 0;
    uid_ = 0;
    if (!entry) return;
    uid_ = entry->GetUID();
    if (IContainer* container = entry->GetContainer()) {
        hasContainer_ = true;
        containerId_ = container->GetID();
    }
}

IContainerGoods* HGoodsEntryRef::resolve() const {
    // An entry that had no container when set still counts as held, yet it resolves to null, so
    // resolveOrToast shows the toast for it.
    if (!held_ || !hasContainer_) return nullptr;
    CContainerMgr* manager = CContainerMgr::current();
    if (!manager) return nullptr;
    IContainer* container = manager->GetContainer(containerId_);
    return container ? container->GetGoodsByUID(uid_) : nullptr;
}

IContainerGoods* HGoodsEntryRef::resolveOrToast() const {
    IContainerGoods* entry = resolve();
    if (!entry && held_) {
        eng::log("goods entry %u has left its container; action refused", uid_);
        eng::String* text = eng::String::create(HLocalizedStringGetter::getStringByKey("GoodsNotExist"));
        mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE", static_cast<eng::Ref*>(text), "");
    }
    return entry;
}
