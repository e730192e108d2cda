/*
 * Runs the start-up steps on either side of the update check, partly as scheduler callbacks on the
 * root node so that frames go on between them. The start notification leads from startHalf through
 * repeated tryVersionList calls to afterVersionList, which hands over to the update sink. Any
 * other notification enters endHalf, which gets the database ready, sends "STARTUP_C" and finishes
 * in afterStartup, at once or after a pause. Both halves rely on the root node that the first run
 * sets.
 */
#include "Game/Command/Shell/HLoadingCommand.h"

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/View/Login/HLoadResourceEx.h"
#include "Game/View/Login/LoadingLayer.h"
#include "Game/View/Login/LoadingLayerMediator.h"
#include "AppEntry.h"
#include "HIGameApp.h"
#include "Platform/CSiteService.h"
#include "Platform/ISiteService.h"
#include "Update/CCAppConfig.h"
#include "Update/HSqlLite.h"
#include "Update/UpdateVesionProgerss.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

const char* const kStart = "CHECK_VERISON_START_C";
// A scheduled callback is identified by its key together with the root node as target, so
// schedule, isScheduled and unschedule must name the same pair.
const char* const kTryKey = "HLoadingCommand.versionTry";
const char* const kPauseKey = "HLoadingCommand.backKeyPause";
const char* const kQuitKey = "HLoadingCommand.quit";
const char* const kDatabaseWaitKey = "HLoadingCommand.databaseWait";
const float kBackKeyPause = 3.0f;
const int kResourceZOrder = 100;
const int kResourceTag = 100;

// The shared site service; the platform's own one is made when none is installed.
ISiteService* siteService() {
    ISiteService* site = ISiteService::shared();
    return site ? site : CSiteService::shareSiteService();
}

eng::Scheduler* scheduler() {
    return eng::Director::getInstance()->getScheduler();
}

// Does not look for an existing label: callers test the tag first, so a repeated failure does not
// stack a second one. A label that cannot be created is skipped.
void addCentredLabel(eng::Node* root, const char* key, int tag, const eng::Point& position) {
    eng::LabelTTF* label =
        eng::LabelTTF::create(HLocalizedStringGetter::getStringByKey(key), "Arial", 24, eng::Size(800, 60),
                              eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    if (!label) return;
    label->setColor(eng::Color3B(255, 246, 0));
    label->setPosition(position);
    root->addChild(label, 100, tag);
}

}  // namespace

// Never deleted, because the scheduled lambdas capture the raw object pointer and may run long
// after execute has returned.
HLoadingCommand* HLoadingCommand::getInstance() {
    static HLoadingCommand* instance = new HLoadingCommand();
    return instance;
}

void HLoadingCommand::execute(mvc::Notification* notification) {
    if (!notification) return;
    if (notification->getName() == kStart) {
        // The cast is unchecked: the sender must pass an eng::Node pointer or null as the body.
        startHalf(static_cast<eng::Node*>(notification->getBody()));
    } else {
        endHalf();
    }
}

// With a null body the root node of an earlier run is used again; with neither, the start ends in
// a log line.
void HLoadingCommand::startHalf(eng::Node* splash) {
    if (splash) {
        HBaseLayer::setRootNode(splash);
        mvc::Facade* facade = mvc::Facade::getInstance();
        if (!facade->hasMediator(LoadingLayerMediator::NAME)) {
            LoadingLayer* layer = LoadingLayer::create();
            if (!layer) {
                eng::log("HLoadingCommand: the loading screen could not be created; the start stops here");
                return;
            }
            splash->addChild(layer, 0);
            auto* mediator = new LoadingLayerMediator(layer);
            layer->setDelegate(mediator);
            layer->setVisible(false);
            facade->registerMediator(mediator);
        }
    }
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) {
        eng::log("HLoadingCommand: no root node; the version check does not start");
        return;
    }
    // Both tests are needed. fetching_ alone can still be true when the root node has since been
    // replaced and carries no such callback; the tries then begin again on the new root.
    if (fetching_ && scheduler()->isScheduled(kTryKey, root)) {
        eng::log("HLoadingCommand: the version check is already running");
        return;
    }
    fetching_ = true;
    tries_ = 0;
    // One try per frame, so the frame loop keeps going between tries.
    scheduler()->schedule([this](float) { tryVersionList(); }, root, kTryKey, 0.0f, eng::kRepeatForever, 0.0f,
                          false);
}

// A failure on tries 1 to 9 returns and leaves the callback scheduled for the next frame. A
// success, or the tenth failure, falls through and moves the flow on once.
void HLoadingCommand::tryVersionList() {
    ++tries_;
    bool fetched = CCAppConfig::shareAppConfig()->downloadVersionList();
    if (!fetched && tries_ < kVersionTries) return;
    // The callback is removed and the flag cleared before the flow goes on, so a start half
    // requested from within afterVersionList is not turned away as already running.
    if (eng::Node* root = HBaseLayer::getRootNode()) scheduler()->unschedule(kTryKey, root);
    fetching_ = false;
    afterVersionList(fetched);
}

// A failed fetch is shown but does not end the flow. The label's tag is shared with the
// server-list failure in endHalf, so a later success clears that message too.
void HLoadingCommand::afterVersionList(bool fetched) {
    eng::Node* root = HBaseLayer::getRootNode();
    if (fetched) {
        if (root && root->getChildByTag(kFailureLabelTag)) root->removeChildByTag(kFailureLabelTag, true);
    } else {
        eng::log("HLoadingCommand: the version list could not be fetched in %d tries", kVersionTries);
        if (root && !root->getChildByTag(kFailureLabelTag))
            addCentredLabel(root, "LoadServerfail", kFailureLabelTag, eng::Point(480, 180));
    }
    // False when a whole new program is needed: the site service's prompt stays and the flow ends here.
    if (!siteService()->init()) return;
    UpdateVesionProgerss* sink = UpdateVesionProgerss::create();
    if (sink) sink->checkNeedUpdate();
}

// Can be entered twice for one notification: the first pass only schedules the wait, whose
// callback enters again once the database has stopped preparing.
void HLoadingCommand::endHalf() {
    HSqlLite* database = g_pGameApp ? g_pGameApp->getSqlLite() : nullptr;
    eng::Node* waitRoot = HBaseLayer::getRootNode();
    // Without a root node there is no target for the wait, so the code goes straight on to opening
    // the database.
    if (database && !database->isOpen() && database->isPreparing() && waitRoot) {
        // The working copy is still being written: the flow goes on, frame by frame, once it is.
        if (!scheduler()->isScheduled(kDatabaseWaitKey, waitRoot)) {
            scheduler()->schedule(
                [this, waitRoot](float) {
                    HSqlLite* waited = g_pGameApp ? g_pGameApp->getSqlLite() : nullptr;
                    if (waited && waited->isPreparing()) return;
                    // Without this the callback would enter endHalf on every later frame. It uses
                    // the captured root, the target the wait was scheduled on, even if the root
                    // node has changed meanwhile.
                    scheduler()->unschedule(kDatabaseWaitKey, waitRoot);
                    endHalf();
                },
                waitRoot, kDatabaseWaitKey, 0.0f, eng::kRepeatForever, 0.0f, false);
        }
        return;
    }
    // An open database is kept as it is, so an end half after a restart does not open it again. A
    // missing game object takes the failure path too.
    if (!database || (!database->isOpen() && !database->openDataBase(HSqlLite::kStaticDataBase))) {
        eng::log("open data base failed");
        eng::Node* root = HBaseLayer::getRootNode();
        // No root node means no place for the label and no target for the timer, so the program
        // ends at once.
        if (!root) {
            vuldEndWithStatus(kDatabaseFailureStatus);
            return;
        }
        if (!root->getChildByTag(kDatabaseFailureTag))
            addCentredLabel(root, "OpenDataBaseFail", kDatabaseFailureTag, eng::Point(480, 320));
        scheduler()->schedule([](float) { vuldEndWithStatus(kDatabaseFailureStatus); }, root, kQuitKey, 0.0f, 0,
                              kDatabaseFailureSeconds, false);
        return;
    }
    if (!CCAppConfig::shareAppConfig()->downloadServerlist()) {
        // Said as a failed version list is: without it the login screen has no server to offer.
        eng::log("HLoadingCommand: the server list could not be fetched or read");
        eng::Node* root = HBaseLayer::getRootNode();
        if (root && !root->getChildByTag(kFailureLabelTag))
            addCentredLabel(root, "LoadServerfail", kFailureLabelTag, eng::Point(480, 180));
    }
    // Must precede afterStartup: the start-up command registers the screens' mediators on this
    // notification, and a notification only reaches mediators already registered. It is sent even
    // when the server list failed.
    mvc::Facade::getInstance()->sendNotification("STARTUP_C", nullptr, "");

    eng::Node* root = HBaseLayer::getRootNode();
    if (siteService()->retBackKeyMode() == 1 && root) {
        scheduler()->schedule([this](float) { afterStartup(); }, root, kPauseKey, 0.0f, 0, kBackKeyPause,
                              false);
        return;
    }
    afterStartup();
}

void HLoadingCommand::afterStartup() {
    std::vector<server_item> servers = CCAppConfig::shareAppConfig()->getServerList();
    if (servers.empty()) return;
    // Only the first server's addresses are used. The reference points into the local copy of the
    // list and is good until the method returns.
    const server_item& first = servers.front();
    eng::Node* root = HBaseLayer::getRootNode();
    HLoadResourceEx* download = HLoadResourceEx::create();
    if (download && root && download->needDownloadResoure()) {
        root->addChild(download, kResourceZOrder, kResourceTag);
        download->setLoadUrl(eng::String::create(first.patchurl));
        download->showUI();
    } else {
        // Effects are preloaded here only when no download screen was put up.
        HSoundHelper::PreloadAllEffect();
    }
    // The order is part of the message: adurl at index 0, apiurl at index 1.
    eng::Array* urls = eng::Array::create();
    urls->addObject(eng::String::create(first.adurl));
    urls->addObject(eng::String::create(first.apiurl));
    mvc::Facade::getInstance()->sendNotification("ShowAnnounceWeb_E", urls, "");
}
