#pragma once

#include "Game/Model/Objects/IContainerMgr.h"

namespace eng {
class Dictionary;
}
class Container;

// Every container by id. The application object owns one for the whole process.
class CContainerMgr : public IContainerMgr {
public:
    CContainerMgr();
    CContainerMgr(const CContainerMgr&) = delete;
    CContainerMgr& operator=(const CContainerMgr&) = delete;

    // The manager the things use: the last one constructed, until it is destroyed; null when none.
    static CContainerMgr* current();

    void requestOpen(unsigned int id) override;
    void requestClose(unsigned int id) override;
    // Replaces a container already held under the id.
    IContainer* CreateContainer(unsigned int id, int size, bool canAdd, bool canRemove, unsigned int type) override;
    IContainer* GetContainer(unsigned int id) override;
    void ReleaseContainerID(unsigned int id) override;
    // Drops every container (a character switch).
    void ReleaseAllContainers();
    IContainerGoods* CreateGoods(unsigned int uid, bool locked, unsigned int value, unsigned int type) override;
    // Destroys the manager.
    void release() override;

    ~CContainerMgr() override;

private:
    eng::Dictionary* m_pContainers = nullptr;
};
