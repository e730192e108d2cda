/*
 * Drives a chain of package installs through the download callbacks. requestNext() starts a
 * download with this object as its sink; the file callbacks unpack the package or set failed_, and
 * onLoaded() then records the version and either asks for the next one or finishes. The file
 * callbacks must therefore come before onLoaded(), which relies on failed_.
 */
#include "Update/UpdateVesionProgerss.h"

#include <algorithm>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Platform/platformInterface.h"
#include "Update/CCAppConfig.h"
#include "Update/FileHelpers.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "facade/Facade.h"

UpdateVesionProgerss* UpdateVesionProgerss::create() {
    return eng::initAndAutorelease(new UpdateVesionProgerss(), &UpdateVesionProgerss::init);
}

bool UpdateVesionProgerss::init() {
    version_ = CCAppConfig::shareAppConfig()->getVer();
    return true;
}

void UpdateVesionProgerss::sendProgress(int percent) {
    progress_[0] = version_;
    progress_[1] = percent;
    mvc::Facade::getInstance()->sendNotification("UPDATE_VERSION_PROGRESS", progress_, "");
}

int UpdateVesionProgerss::checkNeedUpdate() {
    progress_[0] = 0;
    progress_[1] = 0;
    mvc::Facade::getInstance()->sendNotification("UPDATE_VERSION_PROGRESS", progress_, "");
    return requestNext() ? 1 : 0;
}

bool UpdateVesionProgerss::requestNext() {
    CCAppConfig* config = CCAppConfig::shareAppConfig();
    // Cleared for each package, so the flag speaks only of the one being fetched.
    failed_ = false;
    // The tests run left to right, so updateversion() is reached only when a newer version is
    // listed and still needed.
    if (config->getVer() < config->getNewestVer() && config->needupdate() &&
        config->updateversion(version_, this))
        return true;
    mvc::Facade::getInstance()->sendNotification("UPDATE_VERSION_PROGRESS_END", nullptr, "");
    return false;
}

void UpdateVesionProgerss::onProgress(int percent) {
    sendProgress(percent);
}

void UpdateVesionProgerss::onFileLoaded(const std::string& path) {
    sendProgress(100);
    std::string zip = path;
    // Gives the unpacker forward slashes only: "a\b.zip" becomes "a/b.zip".
    std::replace(zip.begin(), zip.end(), '\\', '/');
    if (!unCompress(zip)) {
        eng::log("UpdateVesionProgerss: the package of version %d could not be unpacked: %s", version_,
                 zip.c_str());
        failed_ = true;
    }
}

void UpdateVesionProgerss::onFileLoadedFailed(const std::string& path) {
    eng::log("UpdateVesionProgerss: the package of version %d did not arrive: %s", version_, path.c_str());
    failed_ = true;
}

void UpdateVesionProgerss::onLoaded(bool succeeded) {
    CCAppConfig* config = CCAppConfig::shareAppConfig();
    // An arrived package that did not unpack counts as a failure too, even when succeeded is true.
    if (!succeeded || failed_) {
        eng::log("UpdateVesionProgerss: version %d is not installed; version %d stays", version_,
                 config->getVer());
        mvc::Facade::getInstance()->sendNotification("UPDATE_VERSION_FAILED", nullptr, "");
        return;
    }
    config->setNewVer(version_);
    // Both flags are only ever set here, so one package that needs a restart or new paths decides
    // for the whole chain.
    if (const version_item* item = config->getVerItem(version_)) {
        if (item->noRestart == 0) restartNeeded_ = 1;
        if (item->pathcache != 0) resetPaths_ = 1;
    }
    if (config->needupdate()) {
        requestNext();
        return;
    }
    // A restart goes first and skips both the path refresh and the end notification.
    if (restartNeeded_) {
        platformInterface::GameReset();
        return;
    }
    if (resetPaths_) {
        // Cached lookups and texts could still point at files from before the install, so they are
        // dropped before the paths are set up again.
        eng::FileUtils::getInstance()->purgeCachedEntries();
        HLocalizedStringGetter::reset();
        config->configPath(false);
    }
    mvc::Facade::getInstance()->sendNotification("UPDATE_VERSION_PROGRESS_END", nullptr, "");
}

void UpdateVesionProgerss::aquire() {
    retain();
}

void UpdateVesionProgerss::unaquire() {
    release();
}
