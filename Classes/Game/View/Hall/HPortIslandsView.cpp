/*
 * Lays out the port's islands as a two-column grid of tiles and turns taps into a selection. The
 * view builds one tile per island record and tags it with its list index, which is how tiles are
 * found again later. Selecting by id only moves the frame, while a tap also tells the delegate.
 * The port screen passes touches in as window points, so the view must work out for itself whether
 * they hit a visible tile.
 */
#include "Game/View/Hall/HPortIslandsView.h"

#include <cmath>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Castle/JostIslandInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "engine/base/Array.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Scale9Sprite.h"

namespace {
// Empty when the config data, the record or its text is absent.
std::string resText(int id) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    StringResInfo* info = data ? data->getStringResInfoOf(id) : nullptr;
    return info && info->getContentDes() ? info->getContentDes()->str() : std::string();
}
}  // namespace

// The tile takes its size from the picture, and name, lock, tip and frame are placed by that size,
// so this must come first. If the picture fails to load the size is unchanged.
void JostPortView::initWithBackground(const std::string& picture) {
    const std::string file = picture + ".jpg";
    if (eng::Sprite* background = eng::Sprite::create(file)) {
        setContentSize(background->getContentSize());
        background->setAnchorPoint(eng::Point(0, 0));
        addChild(background, 0, 1);
        // Removed from the texture cache under the same name it was loaded with, once the sprite
        // has been made from it.
        eng::TextureCache::getInstance()->removeTextureForKey(file);
    }
}

void JostPortView::setPortName(const std::string& name) {
    const eng::Size size = getContentSize();
    HCommonFun::addLabelInNode(this, 2, 2, eng::Point(0.55f * size.width, 0.5f * size.height), name.c_str(), "Arial",
                               28, 0, eng::Color3B(255, 255, 255));
}

void JostPortView::setLock() {
    // Must be set before onAddLevelTip, which ignores unlocked tiles.
    locked_ = true;
    if (auto* background = dynamic_cast<eng::Sprite*>(getChildByTag(1))) background->setColor(eng::Color3B(129, 129, 129));
    if (eng::Sprite* lock = eng::Sprite::create("castle_icon_lock.png")) {
        lock->setPosition(24, getContentSize().height / 2);
        addChild(lock, 3, 3);
    }
}

void JostPortView::onAddLevelTip(const std::string& tip) {
    if (!locked_) return;
    const eng::Size size = getContentSize();
    HCommonFun::addLabelInNodeW(this, 3, 4, eng::Point(0.55f * size.width, 0.2f * size.height), tip.c_str(), "Arial",
                                18, 0.8f * size.width, eng::Color3B(255, 0, 0));
}

void JostPortView::setSelected(bool selected) {
    selected_ = selected;
    // The old frame is removed even when selecting, so selecting twice leaves one frame.
    removeChildByTag(kFrameTag, true);
    if (!selected) return;
    const eng::Size size = getContentSize();
    // Eight points larger than the tile, so it shows four on each side from behind the picture.
    if (eng::Scale9Sprite* frame = HCommonFun::getFrameEffectSprite(eng::Size(size.width + 8, size.height + 8))) {
        frame->setPosition(size.width / 2, size.height / 2);
        addChild(frame, -1, kFrameTag);
    }
}

// Creates the view; null when init fails. The list may be null, which gives an empty view. It is
// retained here and released in the destructor.
HPortIslandsView* HPortIslandsView::initWithIslandInfo(eng::Array* islands) {
    auto* view = eng::initAndAutorelease(new HPortIslandsView(), &HPortIslandsView::init);
    if (!view) return nullptr;
    view->islands_ = islands;
    if (islands) islands->retain();
    view->createIslandView();
    return view;
}

HPortIslandsView::~HPortIslandsView() {
    if (islands_) islands_->release();
}

int HPortIslandsView::count() const { return islands_ ? static_cast<int>(islands_->count()) : 0; }

void HPortIslandsView::createIslandView() {
    const int n = count();
    // Rows of 98 with gaps of 10 between them. Five islands need 3 * 98 + 2 * 10 = 314, four need
    // 2 * 98 + 10 = 206. An empty list would give -10, which is raised to 0 below.
    const float height =
        std::ceil(n / 2.0f) * kTileHeight + static_cast<float>(n / 2 - (n % 2 == 0 ? 1 : 0)) * 10.0f;
    setContentSize(eng::Size(450, std::max(0.0f, height)));
    for (int i = 0; i < n; ++i) {
        auto* info = dynamic_cast<JostIslandInfo*>(islands_->objectAtIndex(i));
        // An entry of another type leaves its place in the grid empty, so tileAt can return null
        // for a valid index.
        if (!info) continue;
        JostPortView* tile = JostPortView::create();
        tile->islandId = info->islandId;
        tile->initWithBackground(info->getPic() ? info->getPic()->str() : "");
        // Fallback for a missing picture: without a size the tile could not be hit and its labels
        // would fall together.
        if (tile->getContentSize().width <= 0) tile->setContentSize(eng::Size(kTileWidth, kTileHeight));
        tile->setPortName(info->getName() ? info->getName()->str() : "");
        if (info->locked) {
            tile->setLock();
            std::string tip;
            // The needLevel text wins over the needPortLevel text; with neither set the tip is
            // empty.
            if (info->needLevel > 0)
                tip = eng::String::createWithFormat("%s%d%s", HLocalizedStringGetter::getStringByKey("NeedPeopleVIP1"),
                                                    info->needLevel,
                                                    HLocalizedStringGetter::getStringByKey("NeedPeopleVIP2"))
                          ->str();
            else if (info->needPortLevel > 0) {
                tip = eng::String::createWithFormat("%s %d %s", resText(30224).c_str(),
                                                    info->needPortLevel,
                                                    HLocalizedStringGetter::getStringByKey("AlchemyOpen"))
                          ->str();
            }
            tile->onAddLevelTip(tip);
        }
        // The first row is at the top, and 108 is tile height plus gap. With five islands, index 4
        // lands at 314 - 98 - 2 * 108 = 0, the bottom edge.
        tile->setPosition(i % 2 == 0 ? 6 : 228, height - kTileHeight - (i / 2) * 108.0f);
        addChild(tile, 1, i);
    }
}

JostPortView* HPortIslandsView::tileAt(int index) const { return dynamic_cast<JostPortView*>(getChildByTag(index)); }

JostPortView* HPortIslandsView::tileOf(int id) const {
    for (int i = 0; i < count(); ++i)
        if (JostPortView* tile = tileAt(i); tile && tile->islandId == id) return tile;
    return nullptr;
}

// Does not call the delegate, so the port screen can use it without being called back. An id with
// no tile leaves nothing selected.
void HPortIslandsView::setSelectedIslandByID(int id) {
    if (selected_) selected_->setSelected(false);
    selected_ = tileOf(id);
    if (selected_) selected_->setSelected(true);
}

void HPortIslandsView::tapAt(const eng::Point& down, const eng::Point& at) {
    if (!isVisible()) return;
    // Tiles scrolled out of sight still have positions, so the release point must lie in the
    // scroll area. A movement of up to 10 points is a tap: 6 across and 8 up is exactly 10 and
    // counts, 7 and 8 is a drag.
    if (!scrollArea().containsPoint(at) || std::hypot(at.x - down.x, at.y - down.y) > 10.0f) return;
    const eng::Point local = convertToNodeSpace(at);
    for (int i = 0; i < count(); ++i) {
        JostPortView* tile = tileAt(i);
        // A tap on the selected tile is passed over and not reported again.
        if (!tile || !tile->boundingBox().containsPoint(local) || tile == selected_) continue;
        // Selected before the delegate is called, so the delegate finds the new frame already in
        // place.
        setSelectedIslandByID(tile->islandId);
        if (delegate_) delegate_->didSelectedIsland(tile, i);
        return;
    }
}
