#pragma once

class IContainer;
class IContainerGoods;

// The owner of every container by id.
class IContainerMgr {
public:
    // Sends the open request of a closed container and marks it open once sent.
    virtual void requestOpen(unsigned int id) = 0;
    // Marks an open container closed and sends the close request.
    virtual void requestClose(unsigned int id) = 0;
    virtual IContainer* CreateContainer(unsigned int id, int size, bool canAdd, bool canRemove, unsigned int type) = 0;
    virtual IContainer* GetContainer(unsigned int id) = 0;
    virtual void ReleaseContainerID(unsigned int id) = 0;
    virtual IContainerGoods* CreateGoods(unsigned int uid, bool locked, unsigned int value, unsigned int type) = 0;
    virtual void release() = 0;

protected:
    virtual ~IContainerMgr() = default;
};
