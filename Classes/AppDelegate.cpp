#include "AppDelegate.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace {

const float kDesignWidth = 960.0f;
const float kDesignHeight = 640.0f;
const double kFrameInterval = 1.0 / 60.0;

}  // namespace

AppDelegate::~AppDelegate() {
    eng::AudioEngine::end();
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = eng::GLView::getInstance();
    director->setOpenGLView(view);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, eng::ResolutionPolicy::ShowAll);
    setAnimationInterval(kFrameInterval);
    // No splash scene yet: an empty scene keeps the frame loop going.
    director->runWithScene(eng::Scene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director* director = eng::Director::getInstance();
    director->stopAnimation();
    director->pause();
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director* director = eng::Director::getInstance();
    director->resume();
    director->startAnimation();
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();
}
