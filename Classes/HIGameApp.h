#pragma once

class CChargeService;
class CContainerMgr;
class CCDownloadManager;
class ConfigDataCenter;
class HBaseLayer;
class HSocketService;
class HSqlLite;
class IItemManger;
class ISiteService;

// The application object as the rest of the program sees it: the one place
// that hands out the long-lived services. Reached through g_pGameApp.
class HIGameApp {
public:
    // Creates the services; false when one of them could not be made.
    virtual bool init() = 0;
    // Deletes the application object.
    virtual void release() = 0;
    virtual HSocketService* getSocketService() = 0;
    virtual HSqlLite* getSqlLite() = 0;
    virtual ConfigDataCenter* getConfigDataCenter() = 0;
    virtual CContainerMgr* getContainerMgr() = 0;
    // The battle map layer while one is shown, else null.
    virtual HBaseLayer* getMapLayer() = 0;
    // Not retained.
    virtual void setMapLayer(HBaseLayer* layer) = 0;
    virtual IItemManger* getItemMgr() = 0;
    virtual CCDownloadManager* getDownloadMgr() = 0;
    // The shared site service, or null when none exists.
    virtual ISiteService* getSiteService() = 0;
    virtual CChargeService* getChargeService() = 0;

protected:
    virtual ~HIGameApp() = default;
};

// The one application object; null before it is made and after it is released.
extern HIGameApp* g_pGameApp;
