/*
 * Builds a strip of banner pictures that pages by itself and turns a tap into the feature of the
 * page shown. SetBannerResoure fills maps keyed by file name, and showUI makes one sprite and one
 * page per entry in map order; that shared order links pages, sprites, dots and kinds. The banners
 * therefore have to be set before showUI and left alone while the strip is visible. Missing files
 * are requested last and swapped into their sprites by onFileLoaded.
 */
#include "Game/View/Hall/HBannerLayer.h"

#include <algorithm>
#include <cmath>

#include "Game/Model/Rooms/JingjisaiProxy.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "HIGameApp.h"
#include "Update/CCDownloadManager.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "facade/Facade.h"

namespace {

const eng::Size kBannerSize(415.0f, 89.0f);
const eng::Size kViewSize(415.0f, 99.0f);

// Null while the application object does not exist, so callers test the result before using it.
CCDownloadManager* downloadManager() { return g_pGameApp ? g_pGameApp->getDownloadMgr() : nullptr; }

std::string writablePath() { return eng::FileUtils::getInstance()->getWritablePath(); }

bool inWritableDirectory(const std::string& name) {
    return eng::FileUtils::getInstance()->isFileExist(writablePath() + name);
}

// Engine integers and int pointers as the notifications' bodies.
void sendInteger(const char* name, int value) {
    mvc::Facade::getInstance()->sendNotification(name, eng::Integer::create(value));
}

// The body points at a local variable that ends with this function, so a receiver has to copy the
// number during the call.
void enterZone(int kind) {
    int zone = kind;
    mvc::Facade::getInstance()->sendNotification("REQ_ENTER_ZONE", &zone);
}

}  // namespace

HBannerLayer* HBannerLayer::create() { return eng::initAndAutorelease(new HBannerLayer(), &HBannerLayer::init); }

HBannerLayer::~HBannerLayer() {
    if (CCDownloadManager* manager = downloadManager()) manager->cancel(this);
}

std::string HBannerLayer::safeFileName(const std::string& text) {
    std::string path = text;
    // Backslashes count as separators too, so "a\b/c.png" and "a\c.png" both come out as "c.png".
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A text ending in a separator leaves an empty name and is refused here; 64 characters still
    // pass, 65 do not.
    if (name.empty() || name.size() > kNameLimit || name == "." || name == "..") return std::string();
    // A colon can have a special meaning in paths on some systems, and a zero byte would cut the
    // name short once it is read as a C string.
    if (name.find(':') != std::string::npos || name.find('\0') != std::string::npos) return std::string();
    return name;
}

void HBannerLayer::SetBannerResoure(const std::map<std::string, int>& banners) {
    banners_.clear();
    bases_.clear();
    downloads_.clear();
    for (const auto& entry : banners) {
        const std::string& address = entry.first;
        const std::size_t slash = address.rfind('/');
        const std::string raw = slash == std::string::npos ? address : address.substr(slash + 1);
        // The address "pics/hall/a.png" splits into base "pics/hall" and name "a.png"; without a
        // slash the base stays empty.
        const std::string base = slash == std::string::npos ? std::string() : address.substr(0, slash);
        // A backslash in the last part refuses the whole address, where safeFileName alone would
        // cut the name after it.
        const std::string name = raw.find('\\') == std::string::npos ? safeFileName(raw) : std::string();
        if (name.empty() || base.size() > kBaseLimit) {
            eng::log("HBannerLayer: banner address refused: %s", address.c_str());
            continue;
        }
        // Files are stored by bare name, so two addresses ending in the same name collide. The
        // first in map order wins, and the kind and base of the second are dropped.
        if (!banners_.emplace(name, entry.second).second) continue;
        bases_[name] = base;
        if (!inWritableDirectory(name)) downloads_.push_back(name);
    }
}

void HBannerLayer::setPageInterval(float seconds) {
    // std::max would return a NaN first argument unchanged, because comparing with NaN is false.
    // showUI reads the interval when it starts the timer, so a later change waits for the next
    // showUI.
    if (std::isnan(seconds)) return;
    // An interval of 0 would page the strip every frame.
    interval_ = std::max(seconds, kMinPageInterval);
}

eng::Node* HBannerLayer::getBannerSprite(const std::string& name) const {
    if (!container_) return nullptr;
    auto found = banners_.find(name);
    if (found == banners_.end()) return nullptr;
    // The position in the map doubles as the child index, which works because showUI adds one
    // child per entry in the same order and with the same z order.
    const auto index = static_cast<std::size_t>(std::distance(banners_.begin(), found));
    eng::Array* children = container_->getChildren();
    return index < children->count() ? static_cast<eng::Node*>(children->objectAtIndex(index)) : nullptr;
}

void HBannerLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    container_ = eng::Node::create();
    int k = 0;
    for (const auto& entry : banners_) {
        eng::Sprite* sprite = nullptr;
        if (inWritableDirectory(entry.first)) sprite = eng::Sprite::create(writablePath() + entry.first);
        if (!sprite) sprite = eng::Sprite::create("GameHallUI_Banner.png");
        // The empty sprite is the last resort: it keeps one child per banner, without which the
        // indexes in getBannerSprite would shift.
        if (!sprite) sprite = eng::Sprite::create();
        // Page centres lie one page width apart: 207.5, 622.5, 1037.5 and so on.
        sprite->setPosition(eng::Point(207.5f + kPageWidth * static_cast<float>(k), 54.0f));
        const eng::Size size = sprite->getContentSize();
        // An empty sprite can have size zero, and the scale divides by that size.
        if (size.width > 0 && size.height > 0)
            {
            sprite->setScaleX(kBannerSize.width / size.width);
            sprite->setScaleY(kBannerSize.height / size.height);
        }
        container_->addChild(sprite, 0, entry.second);
        ++k;
    }
    pageCount_ = static_cast<int>(banners_.size());
    page_ = 1;
    backward_ = false;
    // With no banners the container is still one page wide.
    container_->setContentSize(eng::Size(kPageWidth * static_cast<float>(std::max(pageCount_, 1)), kViewSize.height));
    scroll_ = HScrollView::create(kViewSize, container_);
    scroll_->setDirection(kHScrollViewDirectionHorizontal);
    scroll_->setContentOffset(eng::Point(0, 0));
    scroll_->setTouchEnabled(false);
    scroll_->setDelegate(this);
    const eng::Point at(win.width / 2 - kViewSize.width / 2, 0);
    scroll_->setPosition(at);
    addChild(scroll_, 1, kScrollTag);
    // ccTouchBegan tests taps against this rectangle, so it has to match the position and size of
    // the scroll view.
    setModeDialog(true, eng::Rect(at.x, at.y, kViewSize.width, kViewSize.height));
    if (pageCount_ > 1) schedule(schedule_selector(HBannerLayer::onUpdateBanner), interval_);
    dots_ = eng::Node::create();
    dots_->setContentSize(eng::Size(kPageWidth, 10));
    dots_->setPosition(at);
    addChild(dots_, 2, kDotsTag);
    for (int i = 0; i < pageCount_; ++i) {
        eng::Sprite* dot = eng::Sprite::create("MenuIcon_fanyedian_2.png");
        if (!dot) continue;
        const float w = dot->getContentSize().width;
        // Centres the row of dots with a gap of one dot between neighbours: three dots 10 wide sit
        // at 187.5, 207.5 and 227.5. The tag is the page number minus one.
        dot->setPosition(eng::Point(kPageWidth / 2 + static_cast<float>(2 * i - (pageCount_ - 1)) * w, 7));
        dots_->addChild(dot, 0, i);
    }
    updatePageNum();
    // Comes last so that the sprites already exist when a finished file is reported.
    startDownloads();
}

void HBannerLayer::startDownloads() {
    if (downloads_.empty()) return;
    CCDownloadManager* manager = downloadManager();
    if (!manager) {
        eng::log("HBannerLayer: no download manager for %zu banner pictures", downloads_.size());
        return;
    }
    // One request per address, so each file comes from its own.
    std::map<std::string, std::vector<std::string>> byBase;
    // Files with the same base share one request. SetBannerResoure stores a base for each name it
    // queues, so the lookup finds an existing entry.
    for (const std::string& name : downloads_) byBase[bases_[name]].push_back(name);
    for (const auto& group : byBase) manager->requestAsyLoadList(group.second, group.first, this);
}

void HBannerLayer::removeUI() {
    // The cancelled downloads and the parent may hold the last references, so this one keeps the
    // object alive until the function ends.
    eng::ScopedRetain hold(this);
    if (CCDownloadManager* manager = downloadManager()) manager->cancel(this);
    unschedule(schedule_selector(HBannerLayer::onUpdateBanner));
    banners_.clear();
    bases_.clear();
    downloads_.clear();
    // These nodes belong to the scene tree. Clearing the pointers makes the timer, the dots and
    // getBannerSprite stop at their null checks.
    scroll_ = nullptr;
    container_ = nullptr;
    dots_ = nullptr;
    HBaseLayer::removeUI();
    removeFromParentAndCleanup(true);
}

void HBannerLayer::onUpdateBanner(float dt) {
    (void)dt;
    if (pageCount_ < 2 || !scroll_) return;
    // The direction turns at both ends, so three pages run 1, 2, 3, 2, 1, 2.
    if (page_ <= 1) backward_ = false;
    if (page_ >= pageCount_) backward_ = true;
    page_ += backward_ ? -1 : 1;
    // Page 1 has offset 0, page 2 has -415 and page 3 has -830.
    scroll_->setContentOffset(eng::Point(kPageWidth - kPageWidth * static_cast<float>(page_), 0), true);
    updatePageNum();
}

void HBannerLayer::updatePageNum() {
    if (!dots_) return;
    for (int i = 0; i < pageCount_; ++i) {
        auto* dot = static_cast<eng::Sprite*>(dots_->getChildByTag(i));
        if (!dot) continue;
        dot->setColor(i + 1 == page_ ? eng::Color3B(255, 255, 255) : eng::Color3B(100, 100, 100));
    }
}

bool HBannerLayer::ccTouchBegan(eng::Touch* touch, eng::Event* event) {
    // The strip leaves the tap alone while two or more windows are counted as visible.
    if (!isShowUI() || !scroll_ || HBaseLayer::getWndVisibleCount() >= 2) return false;
    if (!getModeRect().containsPoint(convertTouchToNodeSpace(touch))) return false;
    if (!HBaseLayer::ccTouchBegan(touch, event)) return false;
    eng::log("m_iCurrentPage = %d", page_);
    // This kind is used when no page matches, as with an empty strip, where page_ is 1 and
    // pageCount_ is 0.
    int kind = 1001;
    if (page_ >= 1 && page_ <= pageCount_) {
        auto entry = banners_.begin();
        std::advance(entry, page_ - 1);
        kind = entry->second;
    }
    // The opened feature may remove this layer from its parent, so the object is held until the
    // call has returned.
    eng::ScopedRetain hold(this);
    runKind(kind);
    return true;
}

void HBannerLayer::runKind(int kind) {
    mvc::Facade* facade = mvc::Facade::getInstance();
    switch (kind) {
        case 1001: sendInteger("ShowHShopLayer_E", 4); break;
        case 1002: sendInteger("ShowHShopLayer_E", 2); break;
        case 1003: enterZone(2); break;
        case 1004: enterZone(1); break;
        case 1005:
            if (auto* arena = dynamic_cast<JingjisaiProxy*>(facade->retrieveProxy(JingjisaiProxy::NAME))) {
                arena->requestInfo();
            } else {
                eng::log("HBannerLayer: no arena proxy for the season information");
            }
            break;
        case 1006:
            // The cast gives null when the parent is not the hall layer, and the tap then opens
            // nothing.
            if (auto* hall = dynamic_cast<HGameHallLayer*>(getParent())) hall->ShowAnnouceUI(nullptr);
            break;
        case 1007:
            if (auto* hall = dynamic_cast<HGameHallLayer*>(getParent())) {
                if (HGameHallLayerDelegate* delegate = hall->getDelegate()) delegate->onRechargeListLayer();
            }
            break;
        case 1008: sendInteger("ShowHSmithStoreLayer_E", 1); break;
        case 1009: sendInteger("ShowHSmithStoreLayer_E", 0); break;
        case 1010: facade->sendNotification("ShowHPortLayer_E"); break;
        // An unknown kind does nothing, yet ccTouchBegan still consumes the tap.
        default: break;
    }
}

void HBannerLayer::onFileLoaded(const std::string& path) {
    const std::string name = safeFileName(path);
    // After removeUI the map is empty, so a late file ends here.
    if (name.empty() || banners_.find(name) == banners_.end()) return;
    auto* sprite = dynamic_cast<eng::Sprite*>(getBannerSprite(name));
    if (!sprite) return;
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(writablePath() + name);
    if (!texture) {
        eng::log("HBannerLayer: banner picture %s cannot be read", name.c_str());
        return;
    }
    const eng::Size size = texture->getContentSize();
    sprite->setTexture(texture);
    // Rectangle and scale were set for the placeholder, so both are worked out again from the new
    // picture's size.
    sprite->setTextureRect(eng::Rect(0, 0, size.width, size.height));
    if (size.width > 0 && size.height > 0)
        {
            sprite->setScaleX(kBannerSize.width / size.width);
            sprite->setScaleY(kBannerSize.height / size.height);
        }
}

void HBannerLayer::onFileLoadedFailed(const std::string& path) {
    // The sprite made by showUI stays in place, so the page remains usable without its own
    // picture.
    eng::log("HBannerLayer: banner picture did not arrive: %s", safeFileName(path).c_str());
}
