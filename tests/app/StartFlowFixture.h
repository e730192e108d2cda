#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTable.h"
#include "HGameApp.h"
#include "Platform/ISiteService.h"
#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "VuldWorld.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "facade/Facade.h"
#include "support/EngineFixture.h"
#include "support/FrameStepper.h"
#include "support/NotificationRecorder.h"
#include "support/TempDir.h"
#include "support/TestGameApp.h"

namespace testsupport {

// The program's own start on a copy of the shipped package in a temporary folder: the real application
// object, the splash scene and the loading flow, stepped with a fixed delta. The site service is a
// recording one unless a test clears it.
class StartFlowFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mvc::Facade::destroyInstance();
        CCAppConfig::purgeAppConfig();
        HBaseLayer::resetWindowState();
        std::filesystem::copy(
            VULD_TEST_RESOURCE_DIR, package_.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        eng::FileUtils::getInstance()->setSearchPaths({package_.path() + "/"});
        eng::FileUtils::getInstance()->purgeCachedEntries();
        HLocalizedStringGetter::reset();
        ISiteService::setShared(&site_);
    }

    void TearDown() override {
        splash_.reset();
        Hero* hero = Hero::getInstance();
        hero->setMapItem(nullptr);
        hero->setStatusArray(nullptr);
        ThingTable::getInstance()->clear();
        CDataCenter::GetInstance()->clear();
        CCDownloadManager::purgeSharedManager();
        if (g_pGameApp) g_pGameApp->release();
        ISiteService::setShared(nullptr);
        mvc::Facade::destroyInstance();
        CCAppConfig::purgeAppConfig();
        HConfig::destroyInstance();
        HBaseLayer::resetWindowState();
        HLocalizedStringGetter::reset();
        eng::AutoreleasePool::getInstance()->drain();
        EngineFixture::TearDown();
    }

    // The version list of the package: one <version> element per entry given as its attributes.
    void writeVersionList(const std::string& versions) {
        package_.write("update/update.xml", "<?xml version=\"1.0\"?>\n<update><platform id=\"1\">" +
                                                versions + "</platform></update>\n");
    }
    static std::string version(int ver, const std::string& part, int updateWay = 1, int program = 0,
                               int pathcache = 0) {
        return "<version ver=\"" + std::to_string(ver) + "\"><url channel=\"0\" fullversion_android=\"\"" +
               " partversion_android=\"" + part + "\" pathcache=\"" + std::to_string(pathcache) +
               "\" program=\"" + std::to_string(program) + "\" updateWay=\"" + std::to_string(updateWay) +
               "\"/></version>";
    }

    // The application object and the splash scene, as the application delegate starts them.
    void launch() {
        app_ = new HGameApp();
        ASSERT_TRUE(app_->init());
        splash_ = std::make_unique<NotificationRecorder>(std::vector<std::string>{"CHECK_VERISON_START_C"},
                                                         "StartFlowSplash");
        world_ = nullptr;
        eng::Scene* scene = VuldWorld::scene();
        runScene(scene);
        if (scene->getChildrenCount() > 0)
            world_ = dynamic_cast<VuldWorld*>(scene->getChildren()->objectAtIndex(0));
        ASSERT_NE(nullptr, world_);
    }

    // Frames until done() holds, for an event of a worker thread or a fixture server; gives up after
    // `seconds` of wall time. The splash's logos, the client's own timing, run at full frame speed; after
    // them game time keeps behind the wall clock, so the client's time-outs see no more time than really
    // passed.
    bool runUntil(const std::function<bool()>& done, double seconds = FrameStepper::kWaitSeconds) {
        if (splash_) {
            const int splashFrames = static_cast<int>(kSplashSeconds / stepper_.dt()) + 2;
            stepper_.until([&] { return splash_->count("CHECK_VERISON_START_C") > 0 || done(); },
                           splashFrames);
        }
        return stepper_.waitFor(done, seconds);
    }

    // Both logos of the splash.
    static constexpr float kSplashSeconds = 3.5f;

    mvc::Facade* facade() const { return mvc::Facade::getInstance(); }
    int storedVersion() { return eng::UserDefault::getInstance()->getIntegerForKey("ver", 0); }

    TempDir package_;
    RecordingSiteService site_;
    HGameApp* app_ = nullptr;
    VuldWorld* world_ = nullptr;
    FrameStepper stepper_;
    // Hears the end of the splash, from the launch on.
    std::unique_ptr<NotificationRecorder> splash_;
};

}  // namespace testsupport
