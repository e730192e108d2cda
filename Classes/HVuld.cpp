/*
 * Makes the socket service and database handle before reading the configuration, so they exist,
 * and need freeing by the owner, even when init returns false.
 */
#include "HVuld.h"

#include "Net/HSocketService.h"
#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "Update/HSqlLite.h"

bool HVuld::init() {
    socketService_ = new HSocketService();
    sqlLite_ = new HSqlLite();
    downloadMgr_ = CCDownloadManager::shareDownloadManager();
    return CCAppConfig::shareAppConfig()->init();
}

void HVuld::update() {
    if (socketService_) socketService_->update();
    if (downloadMgr_) downloadMgr_->update();
}
