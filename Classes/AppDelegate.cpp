/*
 * Sets the engine up at launch, then passes background and foreground changes on to it and to the
 * site service. Launch fills the global g_pGameApp, which the pause handling reads and the
 * destructor releases. The first scene is queued only once that object has initialised.
 */
#include "AppDelegate.h"

#include "HGameApp.h"
#include "Platform/ISiteService.h"
#include "VuldWorld.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace {

const float kDesignWidth = 960.0f;
const float kDesignHeight = 640.0f;
const double kFrameInterval = 1.0 / 60.0;

void tellSitePaused(bool paused) {
    // A pause can come before launch has made the application object, or after the destructor has
    // cleared it; either way there is no service to tell.
    if (!g_pGameApp) return;
    if (ISiteService* site = g_pGameApp->getSiteService()) site->setPause(paused);
}

}  // namespace

AppDelegate::~AppDelegate() {
    eng::AudioEngine::end();
    if (g_pGameApp) {
        g_pGameApp->release();
        // Clearing the global makes later null checks skip the released object.
        g_pGameApp = nullptr;
    }
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = eng::GLView::getInstance();
    director->setOpenGLView(view);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, eng::ResolutionPolicy::ShowAll);
    setAnimationInterval(kFrameInterval);

    g_pGameApp = new HGameApp();
    if (!g_pGameApp->init()) {
        // The splash and everything after it need the services: nothing is run.
        eng::log("AppDelegate: the application object could not create its services; the splash is not run");
        // g_pGameApp stays set here, so the destructor still releases it.
        return false;
    }
    // It starts on the next frame, after the services exist.
    director->runWithScene(VuldWorld::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director* director = eng::Director::getInstance();
    director->stopAnimation();
    director->pause();
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
    tellSitePaused(true);
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director* director = eng::Director::getInstance();
    director->resume();
    director->startAnimation();
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();
    tellSitePaused(false);
}
