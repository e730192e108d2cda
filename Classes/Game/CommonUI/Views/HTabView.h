#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {
class Array;
class MenuItemToggle;
class Sprite;
class String;
}  // namespace eng

class HTabView;

// What a tab bar asks its owner.
class HTabViewDelegate {
public:
    virtual ~HTabViewDelegate() = default;
    // The background picture for the tab; keep comes in true. Default: keep stays true, no picture.
    virtual eng::String* HTabViewDidUpdateBackgroundPic(HTabView* view, bool* keep, int tag);
    // The content for the tab. Default: a new empty node.
    virtual eng::Node* HTabViewDidClickTab(HTabView* view, int tag);
};

// A row of toggle tabs over a content area: pressing a tab selects it and asks the delegate for the
// background and the content of that tab; the previous content node is removed each time.
class HTabView : public eng::Node {
public:
    static constexpr int kNoTab = -21;

    // tabs: an array of HTabInfo.
    static HTabView* createWtihTabList(eng::Array* tabs, HTabViewDelegate* delegate, const eng::Size& size);
    ~HTabView() override;
    bool initWithTabList(eng::Array* tabs, HTabViewDelegate* delegate, const eng::Size& size);

    // Lays the tabs out from p, left to right, spacing apart; openFirst presses the first.
    void showTabView(const eng::Point& p, int spacing, bool openFirst);
    // Selects the tab with the tag; nothing for the selected tag or a tag no tab has.
    void openTab(int tag);
    // The tab handler: the pressed tab stays selected and opens.
    void onHandleEvent(eng::Ref* sender);
    void reloadTabViewContent(int tag);
    eng::Node* getSelectedContent() const { return selectedContent_; }

    virtual int getSelectTab() const { return selectedTab_; }
    virtual void setSelectTab(int tag) { selectedTab_ = tag; }
    virtual eng::Array* getTabList() const { return tabList_; }
    virtual void setTabList(eng::Array* tabs);
    virtual HTabViewDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(HTabViewDelegate* delegate) { delegate_ = delegate; }

    eng::String* getBackgroundName() const { return backgroundName_; }
    eng::Sprite* getBackgroundSprite() const { return backgroundSprite_; }
    // Null when no tab has the tag.
    eng::MenuItemToggle* toggleForTag(int tag) const;

private:
    HTabView() = default;

    int selectedTab_ = kNoTab;
    eng::String* backgroundName_ = nullptr;
    eng::Sprite* backgroundSprite_ = nullptr;
    eng::Node* selectedContent_ = nullptr;
    eng::Array* tabList_ = nullptr;
    HTabViewDelegate* delegate_ = nullptr;
};
