/*
 * Carries one picture from finished download to its waiting targets. A downloaded file goes to the
 * texture cache, whose answer comes back in onAsyLoaded(); a failed download drops the targets
 * instead. Each entry of targets_ holds one reference, which is given back exactly once on either
 * path.
 */
#include "Update/NetTextureSink.h"

#include "Update/AsyTextureManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"

NetTextureSink::NetTextureSink(const std::string& path) : path_(path) {}

NetTextureSink::~NetTextureSink() {
    releaseTargets();
}

void NetTextureSink::addTarget(eng::Ref* target, eng::SEL_CallFuncO callback) {
    if (!target) return;
    target->retain();
    targets_.push_back(Target{target, callback});
}

void NetTextureSink::onProgress(int percent) {
    (void)percent;
}

void NetTextureSink::onLoaded(bool succeeded) {
    (void)succeeded;
}

void NetTextureSink::onFileLoaded(const std::string& path) {
    eng::TextureCache::getInstance()->addImageAsync(path, this,
                                                    callfuncO_selector(NetTextureSink::onAsyLoaded));
}

void NetTextureSink::onFileLoadedFailed(const std::string& path) {
    (void)path;
    releaseTargets();
}

void NetTextureSink::onAsyLoaded(eng::Ref* texture) {
    // Leaving the table or running a callback may drop other references, so this one keeps the
    // object alive until the end.
    retain();
    std::vector<Target> targets;
    // Callbacks may call addTarget(); with the list swapped out, that cannot disturb the loop.
    targets.swap(targets_);
    // Leave the table first, so that a target asking again from its callback
    // finds the picture in the texture cache.
    AsyTextureManager::shareAsyTextureManager()->removeTextureSink(path_, this);
    if (!texture) eng::log("can not load picture %s", path_.c_str());
    for (const Target& target : targets) {
        eng::Ref* object = target.object;
        eng::SEL_CallFuncO callback = target.callback;
        if (texture && callback) (object->*callback)(texture);
        object->release();
    }
    release();
}

void NetTextureSink::releaseTargets() {
    std::vector<Target> targets;
    // Emptied before releasing, so no target can be released twice.
    targets.swap(targets_);
    for (const Target& target : targets)
        target.object->release();
}
