#include "support/EngineFixture.h"

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Update/AsyTextureManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "platform/PlatformBridge.h"
#include "support/FrameStepper.h"
#include "support/HeroReset.h"

namespace testsupport {

void EngineFixture::SetUp() {
    eng::Clock::setTestTime(kStartTime);
    eng::Random::seed(1);
    writable_.reset(new ScopedWritableDir());
    // The application package is found the way the program finds it.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    savedSearchPaths_ = files->getSearchPaths();
    files->setSearchPaths({VULD_TEST_RESOURCE_DIR});
    files->purgeCachedEntries();
    // Texts read (or found unreadable) under another test's package are not this test's.
    HLocalizedStringGetter::reset();
    eng::AudioEngine::forceSilent(true);
    eng::GLView* glview = eng::GLView::getInstance();
    glview->setFrameSize(kWidth, kHeight);
    glview->setDesignResolutionSize(kWidth, kHeight, eng::ResolutionPolicy::ShowAll);
    eng::Director* d = eng::Director::getInstance();
    d->setOpenGLView(glview);
    d->setRenderer(std::unique_ptr<eng::Renderer>(new eng::NullRenderer()));
    d->setAnimationInterval(1.0 / 60.0);
}

void EngineFixture::TearDown() {
    // What the test's server told of the hero goes too (before the pool drains what the reset made).
    resetHero();
    if (eng::Director* d = eng::Director::peekInstance()) d->end();
    eng::AutoreleasePool::getInstance()->drain();
    eng::Director::purge();
    eng::GLView::destroyInstance();
    eng::AutoreleasePool::getInstance()->drain();
    eng::AudioEngine::end();
    // A bridge a test set (a recorder, one without a VM, one on its own folder) goes with the test.
    PlatformBridge::set(nullptr);
    eng::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
    eng::FileUtils::getInstance()->purgeCachedEntries();
    HLocalizedStringGetter::reset();
    // Pictures a test asked for and never got leave no fetch for the next test.
    AsyTextureManager::purgeAsyTextureManager();
    writable_.reset();
    eng::Clock::useSystemTime();
}

eng::NullRenderer* EngineFixture::renderer() const {
    return dynamic_cast<eng::NullRenderer*>(director()->getRenderer());
}

eng::Scene* EngineFixture::runScene(eng::Scene* scene) {
    if (!scene) scene = eng::Scene::create();
    director()->runWithScene(scene);
    step();
    return scene;
}

void EngineFixture::step(float dt) {
    FrameStepper(dt).frames(1);
}

}  // namespace testsupport
