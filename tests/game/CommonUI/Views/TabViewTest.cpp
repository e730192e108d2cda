/*
 * Checks how a tab view switches tabs, asks its delegate for content and background, and picks the
 * pictures of a tab. makeView() builds three tabs and shows them; a tap or openTab() then selects
 * one, and TabOwner records the tags it was asked about and hands back what the test has scripted.
 * Tests change the owner's fields between two openings, since they are read anew at each call. The
 * last test looks at HTabInfo alone, without a view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Views/HTabInfo.h"
#include "Game/CommonUI/Views/HTabView.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "game/CommonUI/CellFace.h"
#include "game/CommonUI/ViewsFixture.h"

namespace commonui {
namespace {

// Answers with a scripted background per call and a fresh content node per tab.
struct TabOwner : HTabViewDelegate {
    eng::String* HTabViewDidUpdateBackgroundPic(HTabView*, bool* keep, int tag) override {
        askedBackground.push_back(tag);
        *keep = keepBackground;
        return background.empty() ? nullptr : eng::String::create(background);
    }
    eng::Node* HTabViewDidClickTab(HTabView*, int tag) override {
        clicked.push_back(tag);
        eng::Node* node = eng::Node::create();
        // The tag lets a test tell which tab the shown content was made for.
        node->setTag(tag);
        node->addChild(cellFace("Contents of tab " + std::to_string(tag), eng::Size(400.0f, 200.0f), false));
        return node;
    }
    std::string background;
    bool keepBackground = true;
    std::vector<int> askedBackground;
    std::vector<int> clicked;
};

// Three 64-point placeholder tabs, tags 5, 6, 7, from (100, 500) with 10 points between them.
class GameTabViewTest : public ScreenFixture {
protected:
    // `openFirst` decides whether showing the view also opens the tab with tag 5. The delegate may
    // be null, in which case the view falls back on a default one.
    HTabView* makeView(HTabViewDelegate* delegate, bool openFirst) {
        eng::Array* tabs = eng::Array::create();
        tabs->addObject(HTabInfo::create("tab_n.png", "tab_s.png", nullptr, 5));
        tabs->addObject(HTabInfo::create("tab_n.png", "tab_s.png", nullptr, 6));
        tabs->addObject(HTabInfo::create("tab_n.png", "tab_s.png", nullptr, 7));
        HTabView* view = HTabView::createWtihTabList(tabs, delegate, eng::Size(600.0f, 400.0f));
        root()->addChild(view);
        view->showTabView(eng::Point(100.0f, 500.0f), 10, openFirst);
        return view;
    }
    // Centre of the tab at index i: half of 64 is 32, and the step is 64 + 10 = 74, so tab 1 is at
    // x 206.
    static eng::Point tabAt(int i) { return eng::Point(100.0f + 32.0f + 74.0f * static_cast<float>(i), 500.0f); }
    // The toggle's index is 0 for the normal picture and 1 for the selected one.
    static unsigned int shown(HTabView* view, int tag) { return view->toggleForTag(tag)->getSelectedIndex(); }
};

TEST_F(GameTabViewTest, PressingATabSelectsItAndRebuildsItsContentOnlyWhenItChanges) {
    TabOwner owner;
    HTabView* view = makeView(&owner, true);
    EXPECT_EQ(view->getSelectTab(), 5);
    EXPECT_EQ(owner.clicked, std::vector<int>({5}));
    eng::Node* first = view->getSelectedContent();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), view);

    // Pressing the open tab must neither ask for its content again nor switch its toggle back to
    // 0.
    touch.tap(tabAt(0));  // the selected tab again
    EXPECT_EQ(owner.clicked, std::vector<int>({5}));
    EXPECT_EQ(shown(view, 5), 1u);

    touch.tap(tabAt(1));
    EXPECT_EQ(view->getSelectTab(), 6);
    EXPECT_EQ(owner.clicked, std::vector<int>({5, 6}));
    EXPECT_EQ(shown(view, 5), 0u);
    EXPECT_EQ(shown(view, 6), 1u);
    EXPECT_EQ(view->getSelectedContent()->getTag(), 6);
    // Content nodes carry their tab's tag too, so the z-order of 21 is what identifies the menu
    // here.
    EXPECT_EQ(view->getChildByTag(5)->getZOrder(), 21);  // the tab's menu, not a content node

    // An unknown tag leaves the selection, the toggles and the delegate untouched.
    view->openTab(99);  // no such tab
    EXPECT_EQ(view->getSelectTab(), 6);
    EXPECT_EQ(shown(view, 6), 1u);
    EXPECT_EQ(owner.clicked.size(), 2u);
}

TEST_F(GameTabViewTest, BackgroundIsKeptOrChangedByTextNotByObject) {
    TabOwner owner;
    owner.background = "bg_one.png";
    HTabView* view = makeView(&owner, true);
    eng::Sprite* kept = view->getBackgroundSprite();
    ASSERT_NE(kept, nullptr);
    // The middle of the 600 x 400 view.
    EXPECT_EQ(kept->getPosition(), eng::Point(300.0f, 200.0f));

    // Keep left set: the first background stays, whatever the later tabs return.
    owner.background = "bg_two.png";
    view->openTab(6);
    EXPECT_EQ(view->getBackgroundSprite(), kept);

    // Keep cleared with the same text in a new string object: no change.
    owner.keepBackground = false;
    owner.background = "bg_two.png";
    // The text is compared with the one returned for the previous tab, bg_two.png, even though the
    // sprite on show was made for bg_one.png. The view thus remembers the last name it was given
    // while keeping the older sprite.
    view->openTab(7);
    EXPECT_EQ(view->getBackgroundSprite(), kept);
    // A different text: a new background.
    owner.background = "bg_three.png";
    view->openTab(5);
    EXPECT_NE(view->getBackgroundSprite(), kept);
    EXPECT_STREQ(view->getBackgroundName()->getCString(), "bg_three.png");
}

TEST_F(GameTabViewTest, DefaultDelegateGivesAnEmptyContentAndNoBackground) {
    HTabView* view = makeView(nullptr, false);
    // Nothing was opened at the start, so no tab is selected until openTab() is called.
    EXPECT_EQ(view->getSelectTab(), HTabView::kNoTab);
    view->openTab(7);
    EXPECT_EQ(view->getBackgroundSprite(), nullptr);
    // The default delegate still supplies a content node, just one without children.
    ASSERT_NE(view->getSelectedContent(), nullptr);
    EXPECT_EQ(view->getSelectedContent()->getChildrenCount(), 0u);
}

TEST_F(GameTabViewTest, SameNormalAndSelectedPictureDarkensTheNormalState) {
    HTabInfo* same = HTabInfo::create("tab.png", "tab.png", nullptr, 1);
    // With one picture for both states, the tint of 100 per channel is what sets the normal state
    // apart. Two different pictures keep the full 255.
    EXPECT_EQ(same->getNormalSprite()->getColor(), eng::Color3B(100, 100, 100));
    HTabInfo* differ = HTabInfo::create("tab.png", "tab_s.png", nullptr, 1);
    EXPECT_EQ(differ->getNormalSprite()->getColor(), eng::Color3B(255, 255, 255));
    // Without picture names there is no sprite at all, so callers have to expect null.
    EXPECT_EQ(HTabInfo::create(nullptr, nullptr, nullptr, 1)->getNormalSprite(), nullptr);
}

}  // namespace
}  // namespace commonui
