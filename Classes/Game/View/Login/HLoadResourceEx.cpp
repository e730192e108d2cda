#include "Game/View/Login/HLoadResourceEx.h"

#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/View/Login/HResourceFileList.h"
#include "HIGameApp.h"
#include "Update/CCDownloadManager.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"

namespace {

const std::vector<const char*> kDirectories = {"Media/", "GameUI/Ectype", "GameUI/Shop"};

}  // namespace

HLoadResourceEx* HLoadResourceEx::create() {
    return eng::initAndAutorelease(new HLoadResourceEx(), &HLoadResourceEx::init);
}

HLoadResourceEx::~HLoadResourceEx() {
    eng::safeRelease(loadUrl_);
}

bool HLoadResourceEx::init() {
    count_ = 0;
    downloading_ = false;
    setFullScreen(true);
    return HBaseLayer::init();
}

void HLoadResourceEx::setLoadUrl(eng::String* url) {
    eng::safeAssign(loadUrl_, url);
}

bool HLoadResourceEx::getResourceList(std::vector<std::string>& list) {
    return getMissingResources(kDirectories, list);
}

bool HLoadResourceEx::needDownloadResoure() {
    if (!getResourceList(files_))
        eng::log("HLoadResourceEx: the file list is unreadable; nothing is fetched");
    count_ = static_cast<int>(files_.size());
    return count_ != 0;
}

void HLoadResourceEx::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    eng::Size size = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* background = eng::Sprite::create("Login_Bg2.jpg")) {
        background->setPosition(size.width / 2, size.height / 2);
        addChild(background, 1);
    }
    addResourceBar(this, size.width * 0.5f, size.height * 0.33f, kBarTag);
    onProgress(0);
    if (!loadUrl_) return;
    CCDownloadManager* manager = g_pGameApp ? g_pGameApp->getDownloadMgr() : nullptr;
    if (!manager) {
        eng::log("HLoadResourceEx: no download manager");
        return;
    }
    downloading_ = true;
    failed_ = 0;
    manager->requestAsyLoadList(files_, loadUrl_->getCString(), this);
}

void HLoadResourceEx::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    retain();  // the parent may hold the last reference
    removeFromParentAndCleanup(true);
    HSoundHelper::PreloadAllEffect();
    release();
}

void HLoadResourceEx::onProgress(int percent) {
    if (count_ <= 0 || percent > 99) return;
    showResourceCount(getChildByTag(kBarTag), kBarTag, kCountLabelTag, percent, count_, 20,
                      eng::Color3B(41, 228, 27));
}

void HLoadResourceEx::onLoaded(bool succeeded) {
    downloading_ = false;
    if (succeeded) {
        onProgress(100);
    } else {
        eng::log("HLoadResourceEx: %d of %d files could not be fetched", failed_, count_);
    }
}

void HLoadResourceEx::onFileLoaded(const std::string& path) {
    (void)path;
}

void HLoadResourceEx::onFileLoadedFailed(const std::string& path) {
    ++failed_;
    eng::log("HLoadResourceEx: %s could not be fetched", path.c_str());
}

void HLoadResourceEx::aquire() {
    retain();
}

void HLoadResourceEx::unaquire() {
    downloading_ = false;
    removeUI();
    release();
}
