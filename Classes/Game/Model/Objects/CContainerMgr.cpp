/*
 * Keeps the containers in a dictionary keyed by id and relays open and close requests to the
 * server for them. Each container is handed a pointer back to this manager, so the destructor has
 * to cut that link. The constructor also publishes the object as the current manager.
 */
#include "Game/Model/Objects/CContainerMgr.h"

#include "Game/Model/Objects/CContainerGoods.h"
#include "Game/Model/Objects/Container.h"
#include "Game/Model/Objects/ThingRequests.h"
#include "engine/base/Dictionary.h"

namespace {
CContainerMgr* g_current = nullptr;
}

CContainerMgr* CContainerMgr::current() {
    return g_current;
}

CContainerMgr::CContainerMgr() {
    m_pContainers = eng::Dictionary::create();
    m_pContainers->retain();
    g_current = this;
}

CContainerMgr::~CContainerMgr() {
    // A manager constructed later may have taken over the pointer, and destroying the older one
    // must not clear it.
    if (g_current == this) g_current = nullptr;
    // Holder parts may keep their containers longer than the manager lives.
    for (const eng::Dictionary::Element& element : *m_pContainers)
        if (Container* container = dynamic_cast<Container*>(element.object)) container->SetManager(nullptr);
    // Released only after the loop above, which still walks the dictionary.
    eng::safeRelease(m_pContainers);
}

void CContainerMgr::release() {
    // The object must come from new, and the caller must not touch it afterwards.
    delete this;
}

IContainer* CContainerMgr::CreateContainer(unsigned int id, int size, bool canAdd, bool canRemove,
                                           unsigned int type) {
    Container* container = Container::create();
    container->Create(id, size, canAdd, canRemove, this, type);
    m_pContainers->setObject(container, static_cast<intptr_t>(id));
    return container;
}

IContainer* CContainerMgr::GetContainer(unsigned int id) {
    return static_cast<IContainer*>(m_pContainers->objectForKey(static_cast<intptr_t>(id)));
}

void CContainerMgr::ReleaseContainerID(unsigned int id) {
    m_pContainers->removeObjectForKey(static_cast<intptr_t>(id));
}

void CContainerMgr::ReleaseAllContainers() { m_pContainers->removeAllObjects(); }

IContainerGoods* CContainerMgr::CreateGoods(unsigned int uid, bool locked, unsigned int value, unsigned int type) {
    CContainerGoods* entry = CContainerGoods::create();
    entry->Create(uid, locked, value, type);
    return entry;
}

void CContainerMgr::requestOpen(unsigned int id) {
    IContainer* container = GetContainer(id);
    if (!container || container->GetOpen()) return;
    // The container counts as open only once the request was sent, so a failed send can be tried
    // again.
    if (ThingRequests::sendOpenContainer(id)) container->SetOpen(true);
}

void CContainerMgr::requestClose(unsigned int id) {
    IContainer* container = GetContainer(id);
    if (!container || !container->GetOpen()) return;
    // Unlike opening, closing changes the flag without waiting on the result of the send.
    container->SetOpen(false);
    ThingRequests::sendCloseContainer(id);
}
