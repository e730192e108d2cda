#include "Game/CommonUI/Base/HBaseLayer.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/ScopedRetain.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "facade/Facade.h"

namespace {

// Action tag of the snapshot's hide at the end of an entering slide.
constexpr int kSnapshotHideAction = 1101;

// Layers that saw the beginning of one touch, in the order they saw it. Touch and layers are retained.
struct TouchChain {
    int id = 0;
    eng::Touch* touch = nullptr;
    std::vector<HBaseLayer*> layers;
};

void releaseChain(TouchChain& chain) {
    for (HBaseLayer* layer : chain.layers) layer->release();
    chain.layers.clear();
    if (chain.touch) chain.touch->release();
    chain.touch = nullptr;
}

// Process-wide window state. Allocated once and never destroyed: it holds engine objects that must not be
// released after the engine has gone at process end.
struct WindowState {
    eng::Node* root = nullptr;
    std::vector<HBaseLayer*> fullScreen;  // shown full-screen windows, the top last (retained)
    std::vector<HBaseLayer*> counted;     // shown windows of screen type 1 (retained)
    // In ascending touch id (a few: one per finger). An entry whose touch is over stays, empty (a null
    // touch), for the next touch of its id.
    std::vector<TouchChain> chains;
    // Layer lists of ended chains, emptied, kept for the next chains (no allocation per touch): the first
    // spareCount entries; a few are enough (one per finger).
    static constexpr std::size_t kSpareLists = 8;
    std::vector<HBaseLayer*> spareLists[kSpareLists];
    std::size_t spareCount = 0;
};

// Null until first asked for (constant-initialised, so safe from any static constructor).
WindowState* sharedState = nullptr;

WindowState& makeState() {
    sharedState = new WindowState();
    return *sharedState;
}

// Asked several times per touch: the made state is one load away.
inline WindowState& state() {
    return sharedState ? *sharedState : makeState();
}

void removeFrom(std::vector<HBaseLayer*>& list, HBaseLayer* layer) {
    auto it = std::find(list.begin(), list.end(), layer);
    if (it == list.end()) return;
    list.erase(it);
    layer->release();
}

// The notifications a layer sends, each through its facade channel (no name look-up per send).
enum Note { kIdleTime, kRemoveIdleTip, kShowUI, kRemoveUI, kNoteCount };

void notify(Note note, void* body) {
    static const char* const kNames[kNoteCount] = {"HIdleTime_E", "RemoveHIdleTip_E", "ShowHBaseLayerUI_E",
                                                   "RemoveHBaseLayerUI_E"};
    static const mvc::Facade::Channel* channels[kNoteCount] = {};
    static std::uint64_t channelsFacade = 0;
    mvc::Facade* facade = mvc::Facade::getInstance();
    if (channelsFacade != facade->instanceId()) {
        for (const mvc::Facade::Channel*& channel : channels) channel = nullptr;
        channelsFacade = facade->instanceId();
    }
    if (!channels[note]) channels[note] = facade->channel(kNames[note]);
    facade->sendNotification(channels[note], body);
}

// Sends the idle-count notification that follows a window being shown or removed.
void notifyIdle(bool counts) {
    if (HBaseLayer::getWndVisibleCount() == 1)
        notify(kIdleTime, nullptr);
    else if (counts)
        notify(kRemoveIdleTip, nullptr);
}

// The chain of this touch; a chain left by an earlier touch of the same id starts again. Chains whose
// touch nobody else holds any more (their touch is over) are dropped.
TouchChain& chainFor(eng::Touch* touch) {
    WindowState& s = state();
    for (TouchChain& entry : s.chains)
        if (entry.touch != touch && entry.touch && entry.touch->retainCount() == 1) releaseChain(entry);
    const int id = touch->getID();
    auto it = s.chains.begin();
    while (it != s.chains.end() && it->id < id) ++it;
    if (it == s.chains.end() || it->id != id) {
        it = s.chains.insert(it, TouchChain());
        it->id = id;
    }
    TouchChain& chain = *it;
    if (chain.touch != touch) {
        if (chain.touch || !chain.layers.empty()) releaseChain(chain);
        chain.touch = touch;
        touch->retain();
        if (chain.layers.capacity() == 0 && s.spareCount > 0) {
            chain.layers.swap(s.spareLists[--s.spareCount]);
        }
    }
    return chain;
}

// The chain of this very touch (not of an earlier touch of its id); null when none.
TouchChain* findChain(eng::Touch* touch) {
    const int id = touch->getID();
    for (TouchChain& chain : state().chains)
        if (chain.id == id) return chain.touch == touch ? &chain : nullptr;
    return nullptr;
}

// Takes the chain out of the table; the caller releases it.
TouchChain detachChain(TouchChain& chain) {
    TouchChain out;
    out.id = chain.id;
    out.touch = chain.touch;
    out.layers.swap(chain.layers);
    chain.touch = nullptr;
    return out;
}

TouchChain detachChain(eng::Touch* touch) {
    TouchChain* chain = findChain(touch);
    return chain ? detachChain(*chain) : TouchChain();
}

// The touch whose chain is calling its layers, and the layer that calls (null while a detached chain
// ends). Meanwhile the chain's last entry stays that layer (or the touch has no chain): layers are added
// to a chain only when its touch begins. So the other layers' forwardToChain for that touch would find
// nothing to do, and it returns at once.
struct ChainCall {
    const eng::Touch* touch = nullptr;
    const HBaseLayer* from = nullptr;
};
ChainCall chainCall;

class ChainCallScope {
public:
    ChainCallScope(const eng::Touch* touch, const HBaseLayer* from) : saved_(chainCall) {
        chainCall.touch = touch;
        chainCall.from = from;
    }
    ~ChainCallScope() { chainCall = saved_; }
    ChainCallScope(const ChainCallScope&) = delete;
    ChainCallScope& operator=(const ChainCallScope&) = delete;

private:
    ChainCall saved_;
};

// Ends (or cancels) the touch for every layer of a detached chain other than `except`, last entry first.
void endChain(TouchChain& chain, HBaseLayer* except, bool cancel, eng::Touch* touch, eng::Event* event) {
    {
        const ChainCallScope calling(touch, nullptr);
        for (auto it = chain.layers.rbegin(); it != chain.layers.rend(); ++it) {
            if (*it == except) continue;
            if (cancel)
                (*it)->ccTouchCancelled(touch, event);
            else
                (*it)->ccTouchEnded(touch, event);
        }
    }
    releaseChain(chain);
    // The list's storage serves a later chain.
    WindowState& s = state();
    if (chain.layers.capacity() > 0 && s.spareCount < WindowState::kSpareLists)
        s.spareLists[s.spareCount++].swap(chain.layers);
}

// forwardToChain's end of the chain by its last entry, kept out of its way.
[[gnu::noinline]] void endChainOf(TouchChain& entry, HBaseLayer* last, bool cancel, eng::Touch* touch,
                                  eng::Event* event) {
    TouchChain seen = detachChain(entry);
    endChain(seen, last, cancel, touch, event);
}

// forwardToChain's move for more than one other layer.
[[gnu::noinline]] void moveOthersOf(const TouchChain& chain, std::size_t count, eng::Touch* touch,
                                    eng::Event* event) {
    // The other layers as they are now (a move may change the chain), on the stack when few.
    constexpr std::size_t kOnStack = 8;
    HBaseLayer* few[kOnStack];
    std::vector<HBaseLayer*> many;
    HBaseLayer** others = few;
    if (count > kOnStack) {
        many.assign(chain.layers.begin(), chain.layers.end() - 1);
        others = many.data();
    } else {
        std::copy(chain.layers.begin(), chain.layers.end() - 1, few);
    }
    for (std::size_t i = 0; i < count; ++i) others[i]->retain();
    for (std::size_t i = 0; i < count; ++i) {
        others[i]->ccTouchMoved(touch, event);
        others[i]->release();
    }
}

// Ends the chain of a touch that no layer claimed (or that a delegate outside the layers took): the layers
// that saw it begin see its end or cancel when the finger leaves.
class UnclaimedTouchEnder : public eng::TouchEndObserver {
public:
    void touchFinished(eng::Touch* touch, eng::Event* event, bool cancelled) override {
        TouchChain* chain = findChain(touch);
        if (!chain) return;
        TouchChain seen = detachChain(*chain);
        endChain(seen, nullptr, cancelled, touch, event);
    }
};

UnclaimedTouchEnder& unclaimedTouchEnder() {
    static UnclaimedTouchEnder* ender = new UnclaimedTouchEnder();
    return *ender;
}

enum class ControlKind { None, Menu, EditBox };

// Whether a node is a menu, an edit box or neither, looked up once per dynamic type: the touch search
// asks this of every node under a screen on every touch-down.
ControlKind controlKind(eng::Ref* node) {
    static std::vector<std::pair<const std::type_info*, ControlKind>> known;
    const std::type_info* type = &typeid(*node);
    for (const auto& entry : known)
        if (entry.first == type) return entry.second;
    ControlKind kind = ControlKind::None;
    if (dynamic_cast<eng::Menu*>(node))
        kind = ControlKind::Menu;
    else if (dynamic_cast<eng::EditBox*>(node))
        kind = ControlKind::EditBox;
    known.emplace_back(type, kind);
    return kind;
}

// Whether a held control still waits for the end of its touch.
bool readyForEnd(eng::Layer* control) {
    if (auto* menu = dynamic_cast<eng::Menu*>(control)) return menu->isTrackingTouch();
    if (auto* box = dynamic_cast<eng::EditBox*>(control)) return box->isEnabled();
    return true;
}

}  // namespace

HBaseLayer* HBaseLayer::create() {
    return eng::initAndAutorelease(new HBaseLayer(), &HBaseLayer::init);
}

HBaseLayer::HBaseLayer() {
    setTouchPriority(kScreenTouchPriority);
}

HBaseLayer::~HBaseLayer() {
    eng::safeRelease(touchedMenu_);
}

bool HBaseLayer::init() {
    if (!initWithColor(eng::Color4B(100, 0, 0, 0))) return false;
    // A layer at the origin, unscaled and unturned, is its own bounding box: the same rect without the
    // transform.
    const eng::Size size = getContentSize();
    if (getPosition() == eng::Point(0.0f, 0.0f) && getScaleX() == 1.0f && getScaleY() == 1.0f &&
        getRotation() == 0.0f && isIgnoreAnchorPointForPosition())
        modalRect_ = eng::Rect(0.0f, 0.0f, size.width, size.height);
    else
        modalRect_ = boundingBox();
    setContentSize(eng::Size(0.0f, 0.0f));
    return true;
}

bool HBaseLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    return false;
}

void HBaseLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
}

void HBaseLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
}

void HBaseLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
}

void HBaseLayer::setTouchedMenu(eng::Layer* menu) {
    eng::safeAssign(touchedMenu_, menu);
    if (!menu) touchedMenuTouchId_ = -1;
}

void HBaseLayer::setModeDialog(bool modal, const eng::Rect& rect) {
    modal_ = modal;
    if (modal) modalRect_ = rect;
}

void HBaseLayer::setModeDialog(bool modal) {
    modal_ = modal;
}

void HBaseLayer::resetTouchOrder() {
    setTouchEnabled(false);
    setTouchEnabled(true);
}

// ---- Life cycle and the window stack ----

void HBaseLayer::showUI() {
    if (shown_) return;
    WindowState& s = state();
    if (fullScreen_) {
        if (enterTime_ > 0.0f) drawSnapshot(enterTime_);
        const std::vector<HBaseLayer*> below = s.fullScreen;
        for (HBaseLayer* window : below) window->setVisible(false);
        retain();
        s.fullScreen.push_back(this);
        onStack_ = true;
        if (s.root && s.root->getChildByTag(kRootTagCardDetail)) s.root->removeChildByTag(kRootTagCardDetail, true);
    } else if (screenType_ == 1) {
        retain();
        s.counted.push_back(this);
        counted_ = true;
    }
    shown_ = true;
    setTouchEnabled(true);
    setVisible(true);
    notifyIdle(onStack_ || counted_);
    notify(kShowUI, static_cast<eng::Ref*>(this));
}

void HBaseLayer::drawSnapshot(float enterTime) {
    WindowState& s = state();
    if (!s.root) return;
    auto* snapshot = dynamic_cast<eng::RenderTexture*>(s.root->getChildByTag(kRootTagSnapshot));
    if (!snapshot) {
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        snapshot = eng::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
        if (!snapshot) return;
        if (s.root->getChildByTag(kRootTagSnapshot)) s.root->removeChildByTag(kRootTagSnapshot, true);
        snapshot->setPosition(eng::Point(win.width / 2.0f, win.height / 2.0f));
        s.root->addChild(snapshot, kRootZOrderSnapshot, kRootTagSnapshot);
    }
    // The windows are drawn oldest first over a cleared picture, which shows only while the new window
    // slides in.
    snapshot->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    const std::vector<HBaseLayer*> below = s.fullScreen;
    for (HBaseLayer* window : below) window->visit();
    snapshot->end();
    snapshot->stopActionByTag(kSnapshotHideAction);
    snapshot->setVisible(true);
    eng::Action* hide = eng::Sequence::createWithTwoActions(eng::DelayTime::create(enterTime), eng::Hide::create());
    hide->setTag(kSnapshotHideAction);
    snapshot->runAction(hide);
}

void HBaseLayer::removeUI() {
    if (!shown_) return;
    eng::ScopedRetain hold(this);  // the stack may hold the last reference
    WindowState& s = state();
    setTouchedMenu(nullptr);
    bool wasTop = false;
    const bool counts = onStack_ || counted_;
    if (onStack_) {
        wasTop = !s.fullScreen.empty() && s.fullScreen.back() == this;
        removeFrom(s.fullScreen, this);
        onStack_ = false;
        if (wasTop && !s.fullScreen.empty()) {
            // The most recently shown window, unless an older one has a strictly higher z-order; it
            // becomes the top again.
            auto pick = s.fullScreen.end() - 1;
            for (auto it = s.fullScreen.begin(); it != s.fullScreen.end(); ++it)
                if ((*it)->getZOrder() > (*pick)->getZOrder()) pick = it;
            HBaseLayer* window = *pick;
            s.fullScreen.erase(pick);
            s.fullScreen.push_back(window);
            window->setVisible(true);
        }
    } else if (counted_) {
        removeFrom(s.counted, this);
        counted_ = false;
    }
    shown_ = false;
    setTouchEnabled(false);
    removeAllChildrenWithCleanup(true);
    setVisible(false);
    if (wasTop) {
        // After the teardown, so the closed window's own pictures go too.
        eng::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
        eng::TextureCache::getInstance()->removeUnusedTextures();
    }
    notifyIdle(counts);
    notify(kRemoveUI, static_cast<eng::Ref*>(this));
}

void HBaseLayer::removeRootUI() {
    WindowState& s = state();
    if (!s.root) return;
    eng::ScopedRetain holdRoot(s.root);
    // A copy: removeUI may take screens off the root node.
    std::vector<HBaseLayer*> screens;
    for (eng::Ref* child : *s.root->getChildren())
        if (auto* layer = dynamic_cast<HBaseLayer*>(child))
            if (layer->isShowUI()) screens.push_back(layer);
    for (HBaseLayer* layer : screens) layer->retain();
    for (HBaseLayer* layer : screens) {
        layer->removeUI();
        layer->release();
    }
    // Counted windows that are not on the root node.
    std::vector<HBaseLayer*> rest = s.fullScreen;
    rest.insert(rest.end(), s.counted.begin(), s.counted.end());
    for (HBaseLayer* layer : rest) layer->retain();
    for (HBaseLayer* layer : rest) {
        layer->removeUI();
        layer->release();
    }
}

void HBaseLayer::resetWindowState() {
    WindowState& s = state();
    for (TouchChain& chain : s.chains) releaseChain(chain);
    s.chains.clear();
    for (HBaseLayer* layer : s.fullScreen) {
        layer->onStack_ = false;
        layer->release();
    }
    s.fullScreen.clear();
    for (HBaseLayer* layer : s.counted) {
        layer->counted_ = false;
        layer->release();
    }
    s.counted.clear();
    eng::safeRelease(s.root);
}

eng::Node* HBaseLayer::getRootNode() {
    return state().root;
}

void HBaseLayer::setRootNode(eng::Node* node) {
    eng::safeAssign(state().root, node);
}

int HBaseLayer::getWndVisibleCount() {
    const WindowState& s = state();
    return static_cast<int>(s.fullScreen.size() + s.counted.size());
}

int HBaseLayer::getVisibleFullScreenWnds() {
    return static_cast<int>(state().fullScreen.size());
}

// ---- Node overrides ----

void HBaseLayer::onEnter() {
    eng::LayerColor::onEnter();
    if (shown_ && touchBeforeExit_) setTouchEnabled(true);
}

void HBaseLayer::onExit() {
    touchBeforeExit_ = isTouchEnabled();
    setTouchEnabled(false);
    eng::LayerColor::onExit();
}

void HBaseLayer::removeFromParentAndCleanup(bool cleanup) {
    eng::LayerColor::removeFromParentAndCleanup(cleanup);
}

void HBaseLayer::removeAllChildrenWithCleanup(bool cleanup) {
    eng::LayerColor::removeAllChildrenWithCleanup(cleanup);
}

void HBaseLayer::removeFromParentAndCleanup(eng::Node* node, void* data) {
    if (node) node->removeFromParentAndCleanup(data != nullptr);
}

void HBaseLayer::removeAllChildrenWithCleanup(eng::Node* node, void* data) {
    if (node) node->removeAllChildrenWithCleanup(data != nullptr);
}

// ---- Touch ----

void HBaseLayer::registerWithTouchDispatcher() {
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool HBaseLayer::isShownOnScreen() const {
    for (const eng::Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

eng::Layer* HBaseLayer::getTouchedMenu(eng::Node* node, eng::Touch* touch, eng::Event* event) {
    if (!node) return nullptr;
    // Nothing to find while no menu or edit box exists.
    if (eng::Menu::liveCount() == 0 && eng::EditBox::liveCount() == 0) return nullptr;
    // By index and holding only the child at hand: the search runs on every touch-down.
    eng::Array* children = node->getChildren();
    if (!children) return nullptr;
    for (std::size_t i = 0; i < children->count(); ++i) {
        eng::Ref* child = children->objectAtIndex(i);
        if (!child) continue;
        eng::ScopedRetain hold(child);
        const ControlKind kind = controlKind(child);
        if (kind == ControlKind::Menu) {
            auto* menu = static_cast<eng::Menu*>(child);
            if (menu->ccTouchBegan(touch, event)) return menu;
        } else if (kind == ControlKind::EditBox) {
            auto* box = static_cast<eng::EditBox*>(child);
            if (box->ccTouchBegan(touch, event)) return box;
        } else if (eng::Layer* found = getTouchedMenu(static_cast<eng::Node*>(child), touch, event)) {
            return found;
        }
    }
    return nullptr;
}

bool HBaseLayer::ccTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!isTouchEnabled() || !isShownOnScreen()) return false;
    eng::ScopedRetain hold(this);
    // Whoever takes the touch (or nobody), the chain is ended when the finger leaves.
    eng::Director::getInstance()->getTouchDispatcher()->addTouchEndObserver(&unclaimedTouchEnder());
    TouchChain& chain = chainFor(touch);
    if (std::find(chain.layers.begin(), chain.layers.end(), this) == chain.layers.end()) {
        retain();
        chain.layers.push_back(this);
    }
    if (!touchedMenu_ && (eng::Menu::liveCount() != 0 || eng::EditBox::liveCount() != 0) &&
        beginOnControl(touch, event))
        return true;
    onTouchBegan(touch, event);
    return modal_ && isInModalRect(touch);
}

bool HBaseLayer::beginOnControl(eng::Touch* touch, eng::Event* event) {
    eng::Layer* control = getTouchedMenu(this, touch, event);
    if (!control) return false;
    setTouchedMenu(control);
    touchedMenuTouchId_ = touch->getID();
    TouchChain seen = detachChain(touch);
    endChain(seen, this, false, touch, event);
    return true;
}

bool HBaseLayer::isInModalRect(const eng::Touch* touch) const {
    return modalRect_.containsPoint(worldToNode(worldTransformOf(this), touch->getLocation()));
}

void HBaseLayer::ccTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (touchedMenu_ && touchedMenuTouchId_ == touch->getID()) {
        eng::Layer* control = touchedMenu_;
        eng::ScopedRetain hold(control);
        control->ccTouchMoved(touch, event);
        return;
    }
    eng::ScopedRetain hold(this);
    onTouchMoved(touch, event);
    forwardToChain(Phase::Moved, touch, event);
}

void HBaseLayer::ccTouchEnded(eng::Touch* touch, eng::Event* event) {
    finishTouch(Phase::Ended, touch, event);
}

void HBaseLayer::ccTouchCancelled(eng::Touch* touch, eng::Event* event) {
    finishTouch(Phase::Cancelled, touch, event);
}

void HBaseLayer::finishTouch(Phase phase, eng::Touch* touch, eng::Event* event) {
    eng::ScopedRetain hold(this);
    if (touchedMenu_ && touchedMenuTouchId_ == touch->getID()) {
        finishOnControl(phase, touch, event);
        return;
    }
    if (phase == Phase::Cancelled)
        onTouchCancelled(touch, event);
    else
        onTouchEnded(touch, event);
    forwardToChain(phase, touch, event);
}

void HBaseLayer::finishOnControl(Phase phase, eng::Touch* touch, eng::Event* event) {
    // The control's callback may close this screen and free its children: hold the control until it has
    // returned.
    eng::Layer* control = touchedMenu_;
    eng::ScopedRetain holdControl(control);
    if (readyForEnd(control)) {
        if (phase == Phase::Cancelled)
            control->ccTouchCancelled(touch, event);
        else
            control->ccTouchEnded(touch, event);
    }
    if (touchedMenu_ == control) setTouchedMenu(nullptr);
}

void HBaseLayer::forwardToChain(Phase phase, eng::Touch* touch, eng::Event* event) {
    if (touch == chainCall.touch && this != chainCall.from) return;
    TouchChain* chain = findChain(touch);
    if (!chain || chain->layers.empty() || chain->layers.back() != this) return;
    if (phase != Phase::Moved) {
        endChainOf(*chain, this, phase == Phase::Cancelled, touch, event);
        return;
    }
    const std::size_t count = chain->layers.size() - 1;
    if (count == 0) return;
    const ChainCallScope calling(touch, this);
    if (count > 1) {
        moveOthersOf(*chain, count, touch, event);
        return;
    }
    HBaseLayer* other = chain->layers.front();
    eng::ScopedRetain hold(other);
    other->ccTouchMoved(touch, event);
}
