#pragma once

#include "HIGameApp.h"
#include "engine/base/Ref.h"

class ApplicationFacade;
class HVuld;

// The application object: creates and owns every long-lived service and
// pumps socket events and finished downloads once per frame, ahead of every
// other update. Constructing it makes it g_pGameApp.
class HGameApp : public eng::Ref, public HIGameApp {
public:
    HGameApp();
    ~HGameApp() override;

    // Socket service, then download manager (dt is not used).
    void update(float dt) override;

    // In order: charge service, facade, root services (with the application
    // configuration), data centre, container manager, item manager, then the
    // per-frame update at priority -1. Stops at the first failure, with a log
    // line, and returns false.
    bool init() override;
    // Deletes the object.
    void release() override;
    HSocketService* getSocketService() override { return socketService_; }
    HSqlLite* getSqlLite() override { return sqlLite_; }
    ConfigDataCenter* getConfigDataCenter() override { return dataCenter_; }
    CContainerMgr* getContainerMgr() override { return containerMgr_; }
    CCDownloadManager* getDownloadMgr() override;
    HBaseLayer* getMapLayer() override { return mapLayer_; }
    void setMapLayer(HBaseLayer* layer) override { mapLayer_ = layer; }
    ISiteService* getSiteService() override;
    CChargeService* getChargeService() override { return chargeService_; }
    IItemManger* getItemMgr() override { return itemMgr_; }
    // Retains the new manager and releases the one held before.
    virtual void setItemMgr(IItemManger* manager);

    ApplicationFacade* getFacade() const { return facade_; }

private:
    ApplicationFacade* facade_ = nullptr;
    HVuld* root_ = nullptr;
    HSocketService* socketService_ = nullptr;
    HSqlLite* sqlLite_ = nullptr;
    ConfigDataCenter* dataCenter_ = nullptr;
    CContainerMgr* containerMgr_ = nullptr;
    HBaseLayer* mapLayer_ = nullptr;
    CChargeService* chargeService_ = nullptr;
    IItemManger* itemMgr_ = nullptr;
    bool scheduled_ = false;
};
