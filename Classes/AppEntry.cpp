/*
 * Connects the host's calls to the engine and owns the one AppDelegate, which lives from the first
 * successful surface set-up until shutdown. Whether the director already has a view decides
 * between a launch and a context restore. The exit status is kept apart from the delegate and
 * director, so it can be read after both are gone.
 */
#include "AppEntry.h"

#include <memory>

#include "AppDelegate.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "platform/PlatformBridge.h"

namespace {

std::unique_ptr<AppDelegate>& delegate() {
    static std::unique_ptr<AppDelegate> instance;
    return instance;
}

int& exitStatus() {
    static int status = 0;
    return status;
}

}  // namespace

int vuldExitStatus() {
    return exitStatus();
}

void vuldEndWithStatus(int status) {
    exitStatus() = status;
    eng::Director::getInstance()->end();
}

void vuldLibraryLoad() {
    // The platform side is ready from here on.
    PlatformBridge::get();
}

bool vuldRendererInit(int width, int height) {
    eng::Director* director = eng::Director::getInstance();
    if (director->getOpenGLView()) {
        director->restoreContext();
        return true;
    }
    if (width <= 0 || height <= 0) {
        eng::log("vuldRendererInit: bad surface size %dx%d", width, height);
        return false;
    }
    // The frame size must be set before run(), because launching lays the design resolution over
    // this view.
    eng::GLView::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    if (!delegate()) delegate().reset(new AppDelegate());
    return delegate()->run();
}

void vuldRemoveUnusedTextures() {
    eng::TextureCache::getInstance()->removeUnusedTextures();
}

void vuldShutdown() {
    exitStatus() = 0;
    // The delegate goes first: its destructor ends the audio and releases the application object
    // while the director still exists.
    delegate().reset();
    if (eng::Director* director = eng::Director::peekInstance()) director->end();
    eng::AutoreleasePool::getInstance()->drain();
    eng::Director::purge();
    eng::AutoreleasePool::getInstance()->drain();
}
