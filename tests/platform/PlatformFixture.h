/*
 * Gives the platform tests a running application whose charge and site services run their own
 * code, while calls to the platform bridge are recorded. SetUp starts from a fresh facade, and
 * TearDown drops the shared singletons so that no state reaches the next test. A test triggers
 * something, advances frames with step() or stepUntil(), and then reads what was sent through
 * notes().
 */
#pragma once

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Config/Settings/HConfig.h"
#include "Net/HSocketProxy.h"
#include "Platform/CChargeService.h"
#include "Platform/CSiteService.h"
#include "Update/CCAppConfig.h"
#include "facade/Facade.h"
#include "support/EngineFixture.h"
#include "support/FrameStepper.h"
#include "support/NotificationRecorder.h"
#include "support/PlatformRecorder.h"
#include "support/TestGameApp.h"

namespace testsupport {

// A real charge service and the one site service behind the test application
// object, a registered socket proxy, a recording platform bridge and a
// recorder of the notifications these services send.
class PlatformApp : public TestGameApp {
public:
    PlatformApp() : charge_(new RealCharge()) {}
    ~PlatformApp() override { charge_->release(); }
    CChargeService* getChargeService() override { return charge_; }
    ISiteService* getSiteService() override { return CSiteService::shareSiteService(); }
    CChargeService* realCharge() const { return charge_; }

private:
    // Adds no overrides, so the tests run the service's own code.
    class RealCharge : public CChargeService {};
    CChargeService* charge_;
};

class PlatformFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Drops a facade left from before, so that the proxy and the recorder below go onto a new
        // one.
        mvc::Facade::destroyInstance();
        app_.reset(new PlatformApp());
        proxy_ = new HSocketProxy();
        mvc::Facade::getInstance()->registerProxy(proxy_);
        notes_.reset(new NotificationRecorder({"LOGIN_C", "HDialogWaitOpen_E", "HDialogWaitClose_E",
                                               "ShowHVipLayer_E", "FLOAT_MESSAGE"}));
    }
    void TearDown() override {
        CSiteService::purgeSiteService();
        // The recorder goes while the facade it listens to still exists.
        notes_.reset();
        mvc::Facade::destroyInstance();
        HConfig::destroyInstance();
        CCAppConfig::purgeAppConfig();
        HBaseLayer::resetWindowState();
        app_.reset();
        EngineFixture::TearDown();
    }

    CChargeService* charge() const { return app_->realCharge(); }
    CSiteService* site() const { return CSiteService::shareSiteService(); }
    std::vector<std::string> notes() {
        // Copied before the clear, so each call returns what came since the call before it.
        std::vector<std::string> names = notes_->names();
        notes_->clear();
        return names;
    }
    // Steps frames until done() or about five seconds of frames have passed.
    template <typename Done>
    bool stepUntil(Done done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            app_->pump();
            step();
            // Real time has to pass as well as frames, since a socket peer answers on its own
            // clock.
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    ScopedPlatformRecorder bridge_;
    std::unique_ptr<PlatformApp> app_;
    HSocketProxy* proxy_ = nullptr;
    std::unique_ptr<NotificationRecorder> notes_;
};

}  // namespace testsupport
