/*
 * Ties one container in the manager to the life of a hero part: create() has the manager make it
 * under an id read from the master, the queries pass through to it, and the destructor gives the
 * id back. Until there is a container the queries answer false or 0.
 */
#include "Game/Model/Objects/IContainerHolder.h"

#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/Container.h"
#include "Game/Model/Objects/IThing.h"
#include "engine/base/Log.h"

namespace {
constexpr int kHeroContainerSize = 75;
constexpr unsigned int kHeroContainerType = 1;
}  // namespace

bool IContainerHolder::create(IThing* master, void* context) {
    (void)context;
    if (!master || master->getThingClass() != THING_CLASS_ACTOR) return false;
    CContainerMgr* manager = CContainerMgr::current();
    if (!manager) {
        eng::log("no container manager for the hero's containers");
        return false;
    }
    m_pMaster = master;
    // containerProperty() is virtual, so it is asked here and not in the constructor, where the
    // derived part's override could not be reached yet.
    const unsigned int id = static_cast<unsigned int>(master->getPropNum(containerProperty()));
    Container* container =
        dynamic_cast<Container*>(manager->CreateContainer(id, kHeroContainerSize, true, true, kHeroContainerType));
    eng::safeAssign(m_pContainer, container);
    return true;
}

IContainerHolder::~IContainerHolder() {
    if (m_pContainer) {
        CContainerMgr* manager = CContainerMgr::current();
        // The id is read through the part's own pointer, so this must come before safeRelease()
        // below. When the manager is already gone, only the reference is dropped.
        if (manager && manager->GetContainer(m_pContainer->GetID()) == m_pContainer)
            manager->ReleaseContainerID(m_pContainer->GetID());
    }
    eng::safeRelease(m_pContainer);
}

bool IContainerHolder::IsExistByGoodsID(unsigned int goodsId, unsigned int count) const {
    return m_pContainer && m_pContainer->IsExistByGoodsID(goodsId, count);
}

unsigned int IContainerHolder::GetNumByGoodsID(unsigned int goodsId) const {
    return m_pContainer ? m_pContainer->GetNumByGoodsID(goodsId) : 0;
}

bool IContainerHolder::IsRemoveByGoodsID(unsigned int goodsId, unsigned int count) const {
    return m_pContainer && m_pContainer->IsRemoveByGoodsID(goodsId, count);
}

unsigned int IContainerHolder::GetRemoveNumByGoodsID(unsigned int goodsId) const {
    return m_pContainer ? m_pContainer->GetRemoveNumByGoodsID(goodsId) : 0;
}
