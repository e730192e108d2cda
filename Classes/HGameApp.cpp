/*
 * Starts the application's services in init and takes them down again in the destructor, which has
 * to cope with an init that stopped halfway. The constructor publishes the object through
 * g_pGameApp before any service exists, so the stored service pointers read as null until init
 * reaches them. Once init has scheduled it, update passes each frame on to root_.
 */
#include "HGameApp.h"

#include "ApplicationFacade.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Teach/TeachManager.h"
#include "Game/View/Battle/ItemManger.h"
#include "HVuld.h"
#include "Net/HSocketService.h"
#include "Platform/CChargeService.h"
#include "Platform/ISiteService.h"
#include "Update/HSqlLite.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

HIGameApp* g_pGameApp = nullptr;

namespace {

const int kUpdatePriority = -1;

}  // namespace

HGameApp::HGameApp() { g_pGameApp = this; }

// Each step tests a flag or pointer, or works on null, because init may have returned early and
// left later members unset.
HGameApp::~HGameApp() {
    if (scheduled_) {
        if (eng::Director* director = eng::Director::peekInstance()) {
            director->getScheduler()->unscheduleUpdateForTarget(this);
        }
    }
    TeachManager::destroyInstance();
    // The facade's proxies close their sockets while the service still exists.
    delete facade_;
    facade_ = nullptr;
    if (dataCenter_) {
        dataCenter_->release();
        dataCenter_ = nullptr;
    }
    // The data centre class keeps this handle statically, so it is cleared before the handle is
    // deleted below, and only while it is still this object's.
    if (ConfigDataCenter::getSqlLite() == sqlLite_) ConfigDataCenter::setSqlLite(nullptr);
    if (containerMgr_) {
        containerMgr_->release();
        containerMgr_ = nullptr;
    }
    if (root_) {
        if (HSocketService* service = root_->getSocketService()) service->release();
        if (HSqlLite* handle = root_->getSqlLite()) {
            handle->closeDataBase();
            delete handle;
        }
        delete root_;
        root_ = nullptr;
    }
    // These two only mirror root_'s pointers, dealt with above, so they are cleared and not
    // released a second time.
    socketService_ = nullptr;
    sqlLite_ = nullptr;
    eng::safeRelease(itemMgr_);
    eng::safeRelease(chargeService_);
    if (g_pGameApp == this) g_pGameApp = nullptr;
}

bool HGameApp::init() {
    chargeService_ = CChargeService::create();
    chargeService_->retain();

    facade_ = new ApplicationFacade();

    // Stored before its init is tested, so that the destructor can free what it made even when the
    // configuration fails to load.
    root_ = new HVuld();
    if (!root_->init()) {
        eng::log("HGameApp::init: the application configuration appconfig.plist cannot be read");
        return false;
    }
    socketService_ = root_->getSocketService();
    sqlLite_ = root_->getSqlLite();
    // Off the frames: the working copy of the database is written and synced while the start runs, and
    // opened when the version check is over.
    sqlLite_->prepareDataBase(HSqlLite::kStaticDataBase);

    dataCenter_ = new ConfigDataCenter();
    ConfigDataCenter::setSqlLite(sqlLite_);
    if (!dataCenter_->Create()) {
        eng::log("HGameApp::init: the data centre could not be created");
        return false;
    }

    containerMgr_ = new CContainerMgr();

    // Autoreleased, so the early return below needs no delete; on success setItemMgr retains it.
    ItemManger* items = eng::autoreleased(new ItemManger());
    if (!items->create()) {
        eng::log("HGameApp::init: the item manager could not be created");
        return false;
    }
    setItemMgr(items);

    // Scheduled last, so no frame reaches a half-built object; after a failed init scheduled_
    // stays false and the destructor skips the unscheduling.
    eng::Director::getInstance()->getScheduler()->scheduleUpdateForTarget(this, kUpdatePriority, false);
    scheduled_ = true;
    return true;
}

void HGameApp::release() { delete this; }

void HGameApp::setItemMgr(IItemManger* manager) { eng::safeAssign(itemMgr_, manager); }

void HGameApp::update(float dt) {
    (void)dt;
    if (root_) root_->update();
}

CCDownloadManager* HGameApp::getDownloadMgr() { return root_ ? root_->getDownloadMgr() : nullptr; }

ISiteService* HGameApp::getSiteService() { return ISiteService::shared(); }
