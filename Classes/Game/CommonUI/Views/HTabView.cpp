/*
 * Lays out one menu per tab and swaps background and content when a tab opens. A press reaches
 * onHandleEvent, which hands the toggle's tag to openTab; that flips the toggles, records the tag
 * and has reloadTabViewContent ask the delegate for the background, then the content. The tag ties
 * info, menu, toggle and selectedTab_ together, so each tab needs its own, different from kNoTab.
 * Until showTabView has added the menus, openTab finds no tab and does nothing.
 */
#include "Game/CommonUI/Views/HTabView.h"

#include <string>

#include "Game/CommonUI/Views/HTabInfo.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"

namespace {

// Tabs draw above the content (1) and the background (0), so neither can cover them.
constexpr int kTabZOrder = 21;
constexpr int kBackgroundZOrder = 0;
constexpr int kContentZOrder = 1;

// The default delegate's answers.
HTabViewDelegate& defaultDelegate() {
    static HTabViewDelegate delegate;
    return delegate;
}

// Two nulls count as equal, and a null never equals a string, not even an empty one.
bool sameText(const eng::String* a, const eng::String* b) {
    if (!a || !b) return a == b;
    return std::string(a->getCString()) == b->getCString();
}

// A missing picture still gives the item a node to show.
eng::Node* orEmpty(eng::Sprite* sprite) {
    return sprite ? static_cast<eng::Node*>(sprite) : eng::Node::create();
}

}  // namespace

eng::String* HTabViewDelegate::HTabViewDidUpdateBackgroundPic(HTabView* view, bool* keep, int tag) {
    (void)view;
    (void)keep;
    (void)tag;
    return nullptr;
}

eng::Node* HTabViewDelegate::HTabViewDidClickTab(HTabView* view, int tag) {
    (void)view;
    (void)tag;
    return eng::Node::create();
}

HTabView* HTabView::createWtihTabList(eng::Array* tabs, HTabViewDelegate* delegate, const eng::Size& size) {
    return eng::initAndAutorelease(new HTabView(), &HTabView::initWithTabList, tabs, delegate, size);
}

HTabView::~HTabView() {
    // The background sprite is not released here: the view holds it only as a child, with no
    // reference of its own. The delegate is not owned either.
    eng::safeRelease(backgroundName_);
    eng::safeRelease(tabList_);
    eng::safeRelease(selectedContent_);
}

bool HTabView::initWithTabList(eng::Array* tabs, HTabViewDelegate* delegate, const eng::Size& size) {
    if (!init()) return false;
    setContentSize(size);
    setTabList(tabs);
    delegate_ = delegate;
    selectedTab_ = kNoTab;
    return true;
}

void HTabView::setTabList(eng::Array* tabs) {
    eng::safeAssign(tabList_, tabs);
}

void HTabView::showTabView(const eng::Point& p, int spacing, bool openFirst) {
    if (!tabList_) return;
    eng::MenuItemToggle* first = nullptr;
    int i = 0;
    for (eng::Ref* ref : *tabList_) {
        auto* info = dynamic_cast<HTabInfo*>(ref);
        if (!info) continue;
        eng::MenuItemSprite* normal = eng::MenuItemSprite::create(orEmpty(info->getNormalSprite()), info->getDisableSprite());
        eng::MenuItemSprite* selected =
            eng::MenuItemSprite::create(orEmpty(info->getSelectedSprite()), info->getDisableSprite());
        eng::MenuItemToggle* toggle =
            eng::MenuItemToggle::createWithTarget(this, menu_selector(HTabView::onHandleEvent), normal, selected, nullptr);
        toggle->setTag(info->getTag());
        const float w = normal->getContentSize().width;
        eng::Menu* menu = eng::Menu::createWithItem(toggle);
        // With p.x 10, width 80 and spacing 5 the menus sit at x 50, 135 and 220. The step uses
        // this tab's own width, so spacing is even only when the normal pictures are equally wide.
        menu->setPosition(p + eng::Point(w / 2.0f + (w + static_cast<float>(spacing)) * static_cast<float>(i), 0.0f));
        // The menu carries the same tag as its toggle because toggleForTag matches both.
        addChild(menu, kTabZOrder, info->getTag());
        if (!first) first = toggle;
        ++i;
    }
    if (openFirst && first) first->activate();
}

eng::MenuItemToggle* HTabView::toggleForTag(int tag) const {
    for (eng::Ref* child : *getChildren()) {
        auto* menu = dynamic_cast<eng::Menu*>(child);
        if (!menu || menu->getTag() != tag) continue;
        if (auto* toggle = dynamic_cast<eng::MenuItemToggle*>(menu->getChildByTag(tag))) return toggle;
    }
    return nullptr;
}

void HTabView::onHandleEvent(eng::Ref* sender) {
    auto* toggle = dynamic_cast<eng::MenuItemToggle*>(sender);
    if (!toggle) return;
    // Set before openTab, which returns early for the tab already open, so pressing that tab again
    // still leaves it shown as selected.
    toggle->setSelectedIndex(1);
    openTab(toggle->getTag());
}

void HTabView::openTab(int tag) {
    if (tag == selectedTab_) return;
    eng::MenuItemToggle* next = toggleForTag(tag);
    if (!next) return;
    if (eng::MenuItemToggle* previous = toggleForTag(selectedTab_)) previous->setSelectedIndex(0);
    next->setSelectedIndex(1);
    // Must precede the reload, which ignores a tag other than the selected one.
    selectedTab_ = tag;
    reloadTabViewContent(tag);
}

void HTabView::reloadTabViewContent(int tag) {
    if (tag != selectedTab_) return;
    eng::ScopedRetain hold(this);  // the delegate may remove the view
    if (selectedContent_) {
        selectedContent_->removeFromParentAndCleanup(true);
        eng::safeRelease(selectedContent_);
    }
    HTabViewDelegate* delegate = delegate_ ? delegate_ : &defaultDelegate();
    bool keep = true;
    eng::String* name = delegate->HTabViewDidUpdateBackgroundPic(this, &keep, tag);
    const bool stored = backgroundName_ != nullptr;
    // With keep true a background is built only if no name is stored; with keep false, also when
    // the text differs. Stored "a" and returned "a" with keep false leaves the sprite alone.
    const bool changes = keep ? !stored : (!stored || !sameText(name, backgroundName_));
    // Assigned after the comparison, which needs the old name.
    eng::safeAssign(backgroundName_, name);
    if (changes) {
        if (backgroundSprite_) {
            backgroundSprite_->removeFromParentAndCleanup(true);
            backgroundSprite_ = nullptr;
        }
        if (backgroundName_) {
            backgroundSprite_ = eng::Sprite::create(backgroundName_->getCString());
            if (backgroundSprite_) {
                const eng::Size size = getContentSize();
                backgroundSprite_->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
                addChild(backgroundSprite_, kBackgroundZOrder);
            }
        }
    }
    // The delegate is read again because the background call may have replaced or cleared it.
    eng::Node* content = (delegate_ ? delegate_ : &defaultDelegate())->HTabViewDidClickTab(this, tag);
    eng::safeAssign(selectedContent_, content);
    // Content the delegate has already placed under a parent stays there; a null content leaves
    // the area empty.
    if (content && !content->getParent()) addChild(content, kContentZOrder);
}
