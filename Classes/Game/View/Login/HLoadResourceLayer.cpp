#include "Game/View/Login/HLoadResourceLayer.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/View/Login/HResourceFileList.h"
#include "HIGameApp.h"
#include "Net/HSocketProxy.h"
#include "Update/CCAppConfig.h"
#include "Update/CCDownloadManager.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"

namespace {

const std::vector<const char*> kDirectories = {"Actors/", "Card/", "Monsters/", "Particle/"};
const eng::Color3B kTextColour(227, 193, 142);
const eng::Color3B kDoneColour(41, 228, 27);

CCDownloadManager* downloadManager() {
    return g_pGameApp ? g_pGameApp->getDownloadMgr() : nullptr;
}

// The button picture with its label centred on it.
eng::MenuItemImage* labelledItem(const char* key) {
    eng::MenuItemImage* item =
        eng::MenuItemImage::create("LoadingUI_ajxiazaiziyuan.png", "LoadingUI_ajxiazaiziyuan.png");
    if (!item) return nullptr;
    eng::Size size = item->getContentSize();
    HCommonFun::addStrokeLabelInNode(item, -1, 1, eng::Point(size.width / 2, size.height / 2),
                                     HLocalizedStringGetter::getStringByKey(key), "Arial-Bold", 20, 30,
                                     kTextColour, eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1,
                                     eng::Color3B(0, 0, 0));
    return item;
}

}  // namespace

HLoadResourceLayer* HLoadResourceLayer::create() {
    return eng::initAndAutorelease(new HLoadResourceLayer(), &HLoadResourceLayer::init);
}

bool HLoadResourceLayer::init() {
    count_ = 0;
    downloading_ = false;
    setFullScreen(true);
    return HBaseLayer::init();
}

bool HLoadResourceLayer::getResourceList(std::vector<std::string>& list) {
    return getMissingResources(kDirectories, list);
}

bool HLoadResourceLayer::refreshList() {
    listReadable_ = getResourceList(files_);
    count_ = static_cast<int>(files_.size());
    return listReadable_;
}

void HLoadResourceLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    eng::Size size = eng::Director::getInstance()->getWinSize();
    const float w = size.width;
    const float h = size.height;

    if (eng::MenuItemImage* close =
            eng::MenuItemImage::create("task_btn_close_n.png", "task_btn_close_n.png", this,
                                       menu_selector(HLoadResourceLayer::onExitMenu))) {
        eng::Menu* menu = eng::Menu::createWithItem(close);
        eng::Size button = close->getContentSize();
        menu->setPosition(w - button.width / 2, h - button.height / 2);
        addChild(menu, 10);
    }
    if (eng::Sprite* panel = eng::Sprite::create("LoadingUI_xiazaiziyuandi.jpg")) {
        panel->setPosition(w / 2, h / 2);
        addChild(panel, 1);
    }
    HCommonFun::addLabelInNode(this, -1, kTextTag, eng::Point(0.4f * w, 0.68f * h),
                               HLocalizedStringGetter::getStringByKey("LoadResourceDes"), "Arial", 26, 30,
                               kTextColour, eng::TextHAlignment::Left);
    eng::LabelTTF* prize =
        HCommonFun::addLabelInNode(this, -1, kTextTag, eng::Point(0.4f * w, 0.5f * h),
                                   HLocalizedStringGetter::getStringByKey("LoadResourcepriez"), "Arial", 26,
                                   28, kTextColour, eng::TextHAlignment::Left);
    float prizeHalf = prize ? prize->getContentSize().width / 2 : 0.0f;
    if (eng::Sprite* coin = eng::Sprite::create("MoneyIcon_jinbida.png")) {
        float coinX = 0.41f * w + prizeHalf;
        coin->setPosition(coinX, 0.52f * h);
        addChild(coin, 1);
        HCommonFun::addLabelInNode(this, -1, kTextTag,
                                   eng::Point(coinX + coin->getContentSize().width / 2 + 3, 0.5f * h), "300",
                                   "Arial", 26, 28, kTextColour, eng::TextHAlignment::Left);
    }
    HCommonFun::addLabelInNode(this, -1, kTextTag, eng::Point(0.65f * w, 0.25f * h),
                               HLocalizedStringGetter::getStringByKey("LoadResourceWifi"), "Arial", 26, 30,
                               kTextColour);

    eng::MenuItemImage* begin = labelledItem("LoadResourceBegin");
    eng::MenuItemImage* pause = labelledItem("LoadResourcePause");
    if (begin && pause) {
        eng::MenuItemToggle* toggle = eng::MenuItemToggle::createWithTarget(
            this, menu_selector(HLoadResourceLayer::onLoadMenu), begin, pause, nullptr);
        eng::Menu* menu = eng::Menu::createWithItem(toggle);
        menu->setPosition(0.65f * w, 0.1f * h);
        addChild(menu, 1, kToggleMenuTag);
    }

    addResourceBar(this, 0.66f * w, 0.33f * h, kBarTag);
    refreshList();
    onProgress(0);
}

void HLoadResourceLayer::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
}

void HLoadResourceLayer::onLoadMenu(eng::Ref* sender) {
    auto* toggle = dynamic_cast<eng::MenuItemToggle*>(sender);
    unsigned int index = toggle ? toggle->getSelectedIndex() : 0;
    CCDownloadManager* manager = downloadManager();
    if (index == 1) {
        downloading_ = true;
        if (!refreshList()) return;
        if (count_ == 0) {
            finishIfComplete();
            return;
        }
        eng::String* url = CCAppConfig::shareAppConfig()->getDownloadUrl();
        if (!manager || !url) {
            eng::log("HLoadResourceLayer: no download manager or no download address");
            return;
        }
        failed_ = 0;
        manager->requestAsyLoadList(files_, url->getCString(), this);
    } else {
        downloading_ = false;
        if (manager) manager->cancel(this);
    }
}

void HLoadResourceLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    retain();  // the parent may hold the last reference
    if (downloading_) {
        if (CCDownloadManager* manager = downloadManager()) manager->cancel(this);
        downloading_ = false;
    }
    HSoundHelper::playSoundEffect(28);
    removeUI();
    removeFromParentAndCleanup(true);
    release();
}

void HLoadResourceLayer::loadResourceFinish() {
    auto* socket = static_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy("HSocketProxy"));
    if (!socket) {
        eng::log("HLoadResourceLayer: no socket proxy to tell the server");
        return;
    }
    socket->sendDownloadResourceFinish();
}

void HLoadResourceLayer::showCount(int percent, int count) {
    showResourceCount(getChildByTag(kBarTag), kBarTag, kTextTag, percent, count, 24, kTextColour);
}

void HLoadResourceLayer::finishIfComplete() {
    if (finished_ || !isShowUI()) return;
    std::vector<std::string> left;
    if (!getResourceList(left) || !left.empty()) return;
    finished_ = true;
    loadResourceFinish();
    eng::Size size = eng::Director::getInstance()->getWinSize();
    HCommonFun::addLabelInNode(this, 102, kFinishTag, eng::Point(0.65f * size.width, 0.1f * size.height),
                               HLocalizedStringGetter::getStringByKey("LoadResourceFinish"), "Arial-Bold", 32,
                               20, kDoneColour);
    showCount(100, count_ > 0 ? count_ : 100);
}

void HLoadResourceLayer::onProgress(int percent) {
    if (count_ <= 0 && listReadable_) {
        finishIfComplete();
        return;
    }
    if (count_ > 0 && percent >= 100) {
        finishIfComplete();
        if (finished_) return;
        percent = 99;  // something is still missing
    }
    showCount(percent, count_);
}

void HLoadResourceLayer::onLoaded(bool succeeded) {
    downloading_ = false;
    if (!succeeded) eng::log("HLoadResourceLayer: %d of %d files could not be fetched", failed_, count_);
    onProgress(100);
}

void HLoadResourceLayer::onFileLoaded(const std::string& path) {
    (void)path;
}

void HLoadResourceLayer::onFileLoadedFailed(const std::string& path) {
    ++failed_;
    eng::log("HLoadResourceLayer: %s could not be fetched", path.c_str());
}

void HLoadResourceLayer::aquire() {
    retain();
}

void HLoadResourceLayer::unaquire() {
    release();
}
