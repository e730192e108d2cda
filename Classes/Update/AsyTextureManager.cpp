/*
 * Loads pictures by name and passes the texture to a callback, downloading the file when it is not
 * on the device. Requests are kept in a dictionary from full path to sink, so several requesters
 * of one picture share one sink and one transfer. loadAsyTexture() tries the texture cache first,
 * then a sink already waiting, and last a new sink with a local load or a download. The shared
 * instance lives until it is purged.
 */
#include "Update/AsyTextureManager.h"

#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "Update/NetTextureSink.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace {

AsyTextureManager* g_sharedTextureManager = nullptr;

}  // namespace

AsyTextureManager* AsyTextureManager::shareAsyTextureManager() {
    if (!g_sharedTextureManager) g_sharedTextureManager = new AsyTextureManager();
    return g_sharedTextureManager;
}

void AsyTextureManager::purgeAsyTextureManager() {
    delete g_sharedTextureManager;
    g_sharedTextureManager = nullptr;
}

AsyTextureManager::AsyTextureManager() : requests_(nullptr) {
    // The setter releases the old value, so requests_ has to be null before this call, as the
    // initializer makes it.
    setRequestDic(eng::Dictionary::create());
}

AsyTextureManager::~AsyTextureManager() {
    eng::safeRelease(requests_);
}

void AsyTextureManager::setRequestDic(eng::Dictionary* requests) {
    eng::safeAssign(requests_, requests);
}

void AsyTextureManager::addTextureSink(const std::string& path, NetTextureSink* sink) {
    if (requests_ && sink) requests_->setObject(sink, path);
}

void AsyTextureManager::removeTextureSink(const std::string& path) {
    if (requests_) requests_->removeObjectForKey(path);
}

// A sink that finishes late must not remove a newer sink stored under the same path, so the entry
// is compared first.
void AsyTextureManager::removeTextureSink(const std::string& path, NetTextureSink* sink) {
    if (getTextureSink(path) == sink) removeTextureSink(path);
}

NetTextureSink* AsyTextureManager::getTextureSink(const std::string& path) const {
    return requests_ ? dynamic_cast<NetTextureSink*>(requests_->objectForKey(path)) : nullptr;
}

void AsyTextureManager::loadAsyTexture(const std::string& name, eng::Ref* target,
                                       eng::SEL_CallFuncO callback) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string directory;
    // The full path is the key for the cache and the sinks alike, so both lookups below must use
    // it unchanged.
    std::string path = files->fullPathForFilename(name);
    if (path.empty()) {
        // Not in the package: where a download of it lands.
        directory = CCAppConfig::shareAppConfig()->getFileDirectory(name);
        path = files->getWritablePath() + directory + name;
    }

    if (eng::Texture2D* texture = eng::TextureCache::getInstance()->textureForKey(path)) {
        if (target && callback) (target->*callback)(texture);
        return;
    }

    const bool present = files->isFileExist(path);
    if (NetTextureSink* sink = getTextureSink(path)) {
        // The target joins before onFileLoaded(), so that the load begun there has it on its list.
        sink->addTarget(target, callback);
        // Otherwise the target waits for the transfer under way.
        if (present) sink->onFileLoaded(path);
        return;
    }

    NetTextureSink* sink = new NetTextureSink(path);
    addTextureSink(path, sink);
    // Drops the reference held since new. The dictionary's reference now keeps the sink alive,
    // which is why addTextureSink() comes before this.
    sink->release();
    sink->addTarget(target, callback);
    if (present) {
        sink->onFileLoaded(path);
        return;
    }
    // The directory is filled only for a picture the file lookup did not find. If files.xml does
    // not list the name either, it stays empty and no download is started.
    if (directory.empty()) return;
    eng::String* base = CCAppConfig::shareAppConfig()->getDownloadUrl();
    if (!base) {
        eng::log("no download address for %s", name.c_str());
        return;
    }
    // The relative path matches the key built above: directory "ui/" and name "a.png" are
    // requested as "ui/a.png" and looked for at the writable path plus "ui/a.png".
    CCDownloadManager::shareDownloadManager()->requestAsyLoad(directory + name, base->str(), sink);
}
