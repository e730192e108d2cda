/*
 * Tracks one touch over a set of item children and activates the item under it when the touch
 * ends. ccTouchBegan picks an item and moves the state to TrackingTouch; the later touch entries
 * do nothing in any other state. The menu holds a reference to selectedItem_ while it is set, and
 * dropTracking is the common way to abandon a touch when it is cancelled, the item is removed or
 * the menu leaves the scene. The align methods only set item positions.
 */
#include "engine/ui/Menu.h"

#include <algorithm>
#include <cstdarg>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/scene/Touch.h"

namespace eng {

namespace {

constexpr float kDefaultPadding = 5.0f;

// Children of other kinds are skipped, so a menu may also hold decoration; it takes no touches and
// no space in an alignment.
std::vector<MenuItem*> itemsOf(const Node* menu) {
    std::vector<MenuItem*> items;
    for (Ref* object : *menu->getChildren())
        if (MenuItem* item = dynamic_cast<MenuItem*>(object)) items.push_back(item);
    return items;
}

}  // namespace

namespace {
std::size_t g_liveMenus = 0;
}  // namespace

Menu::Menu() { ++g_liveMenus; }

Menu::~Menu() {
    --g_liveMenus;
    safeRelease(selectedItem_);
}

std::size_t Menu::liveCount() { return g_liveMenus; }

Menu* Menu::create() {
    return createWithArray(nullptr);
}

Menu* Menu::create(MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    Array* items = menuItemArray(item, args);
    va_end(args);
    return createWithArray(items);
}

Menu* Menu::createWithItem(MenuItem* item) {
    return create(item, nullptr);
}

Menu* Menu::createWithArray(Array* items) {
    return initAndAutorelease(new Menu(), &Menu::initWithArray, items);
}

bool Menu::init() {
    return initWithArray(nullptr);
}

bool Menu::initWithArray(Array* items) {
    // The call names Layer explicitly: Menu::init itself calls initWithArray, so an unqualified
    // init() here would recurse without end.
    if (!Layer::init()) return false;
    setTouchPriority(kMenuHandlerPriority);
    setTouchEnabled(true);
    enabled_ = true;
    state_ = State::Waiting;
    Size win = Director::getInstance()->getWinSize();
    // Position now refers to the menu's origin, not its centre. In a 480 x 320 window the origin
    // goes to (240, 160), and an item at (0, 0) appears in the middle of the window.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(win);
    setPosition(Point(win.width / 2, win.height / 2));
    if (items) {
        int z = 0;
        for (Ref* object : *items) {
            MenuItem* item = dynamic_cast<MenuItem*>(object);
            if (!item) {
                log("Menu: an entry of the item list is not a menu item");
                continue;
            }
            // z rises only for accepted items, so a later item lies above an earlier one and a
            // refused entry leaves no gap.
            addChild(item, z++);
        }
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void Menu::setSelectedItem(MenuItem* item) {
    safeAssign(selectedItem_, item);
}

void Menu::dropTracking() {
    // The item is told before the reference is given up, since that release may destroy it.
    if (selectedItem_) selectedItem_->unselected();
    setSelectedItem(nullptr);
    state_ = State::Waiting;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Tracking must end while the item is still a child. Otherwise the touch's end would activate
    // an item that is no longer in the menu.
    if (child && child == selectedItem_) dropTracking();
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    if (selectedItem_) dropTracking();
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void Menu::onExit() {
    if (state_ == State::TrackingTouch) dropTracking();
    Layer::onExit();
}

void Menu::alignItemsVertically() {
    alignItemsVerticallyWithPadding(kDefaultPadding);
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    alignItemsInLine(padding, true);
}

void Menu::alignItemsHorizontally() {
    alignItemsHorizontallyWithPadding(kDefaultPadding);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    alignItemsInLine(padding, false);
}

// Lays the items end to end around the origin, using scaled lengths. In a column with heights 40
// and 20 and padding 5, total is 65 and at starts at 32.5; the centres become 12.5 and -22.5, so
// the column spans 32.5 to -32.5.
void Menu::alignItemsInLine(float padding, bool vertical) {
    std::vector<MenuItem*> items = itemsOf(this);
    if (items.empty()) return;
    auto length = [vertical](const MenuItem* item) {
        Size size = item->getContentSize();
        return vertical ? size.height * item->getScaleY() : size.width * item->getScaleX();
    };
    // Starts one padding short because the loop adds one per item, while n items have only n - 1
    // gaps.
    float total = -padding;
    for (MenuItem* item : items)
        total += length(item) + padding;
    // A column runs down from its top, a row right from its left end.
    float direction = vertical ? -1.0f : 1.0f;
    float at = -direction * total / 2.0f;
    for (MenuItem* item : items) {
        float extent = length(item);
        float centre = at + direction * extent / 2.0f;
        item->setPosition(vertical ? Point(0.0f, centre) : Point(centre, 0.0f));
        at += direction * (extent + padding);
    }
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    if (!touch) return nullptr;
    Point location = touch->getLocation();
    std::vector<MenuItem*> items = itemsOf(this);
    // Walks from the last child to the first, so where items overlap the one on top wins.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        MenuItem* item = *it;
        if (!item->isVisible() || !item->isEnabled()) continue;
        // The touch is converted into the item's own space, so its scale and rotation are
        // accounted for and the plain content size is the right box to test.
        Point local = item->convertToNodeSpace(location);
        Size size = item->getContentSize();
        if (Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch, Event* event) {
    (void)event;
    // Refusing while a touch is tracked means a second finger cannot take over the selection.
    if (state_ != State::Waiting || !enabled_ || !isVisible()) return false;
    for (Node* node = getParent(); node; node = node->getParent())
        if (!node->isVisible()) return false;
    if (!isInsideAncestorClipping(touch->getLocation())) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    setSelectedItem(item);
    state_ = State::TrackingTouch;
    item->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event* event) {
    (void)event;
    if (state_ != State::TrackingTouch) return;
    MenuItem* item = itemForTouch(touch);
    // Moving within the same item, or on where no item is, changes nothing, so selected() is not
    // repeated. With no item under the touch tracking goes on, and sliding back onto an item
    // selects it again.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    setSelectedItem(item);
    if (item) item->selected();
}

void Menu::ccTouchEnded(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
    if (state_ != State::TrackingTouch) return;
    // The item's handlers may remove the menu or the item.
    retain();
    MenuItem* item = selectedItem_;
    // Cleared directly and not through setSelectedItem: the menu's reference passes to the local
    // pointer and is released after activation. The state is reset before the handlers run, so one
    // that removes the item or the menu finds no touch to drop, and a new touch can begin.
    selectedItem_ = nullptr;
    state_ = State::Waiting;
    if (item) {
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::ccTouchCancelled(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
    if (state_ != State::TrackingTouch) return;
    dropTracking();
}

}  // namespace eng
