/*
 * Opens and closes the smithy frame by notification and checks three things that must stay in
 * step: the show and remove notifications for its pages, the page layers among its children, and
 * the mediators registered for them. A recorder collects the page notifications in order, and
 * tests clear it just before the action they measure. Page layers are counted by type, so a page
 * left behind or added twice shows up as a wrong count. The last tests cover the one-time tips,
 * whose seen state must outlive the pages that show them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Teach/HTipTeachLayer.h"
#include "Game/View/Character/HSmithStoreLayer.h"
#include "Game/View/Character/HSmithStoreMediator.h"
#include "Game/View/Character/HSmithyFuWenMediator.h"
#include "Game/View/Character/HSmithyHechengMediator.h"
#include "Game/View/Character/HSmithyQiangHuaMediator.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/ui/MenuItem.h"
#include "facade/Facade.h"
#include "game/Teach/TipSupport.h"
#include "game/View/Character/SmithyFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"

namespace smithy {
namespace {

// The show and remove names of the three pages. Tests compare the recorded names as exact lists,
// so a name added here can change the expected lists below.
const std::vector<std::string> kPageNotes = {
    "ShowSmithQiangHuaLayer_E", "RemoveHSmithQiangHuaLayer_E", "ShowSmithHechengLayer_E", "RemoveHechengLayer_E",
    "ShowSmithFuWenLayer_E",    "RemoveHSmithFuWenLayer_E"};

class GameSmithStore : public SmithyFixture {
protected:
    void SetUp() override {
        SmithyFixture::SetUp();
        frame_ = addScreenWithMediator<HSmithStoreLayer, HSmithStoreMediator>(10);
        pages_.reset(new testsupport::NotificationRecorder(kPageNotes, "SmithPageRecorder"));
    }
    void TearDown() override {
        pages_.reset();
        SmithyFixture::TearDown();
    }
    // The body decides the start page: an Integer is a page index, while a String together with a
    // page's show name as the type carries a goods id. With neither, the strengthen page opens.
    // The frame run afterwards lets the opening take effect before the checks.
    void open(eng::Ref* body = nullptr, const std::string& type = std::string()) {
        mvc::Facade::getInstance()->sendNotification("ShowHSmithStoreLayer_E", body, type);
        frame();
    }
    void close() {
        mvc::Facade::getInstance()->sendNotification("RemoveHSmithStoreLayer_E");
        frame();
    }
    // Counts by layer type, so the frame's other children, such as the menu and the rune backdrop,
    // do not disturb the number.
    int pageCount() const {
        int count = 0;
        for (eng::Ref* child : *frame_->getChildren())
            if (dynamic_cast<SmithyQiangHuaLayer*>(child) || dynamic_cast<SmithyHechengLayer*>(child) ||
                dynamic_cast<SmithyFuWenLayer*>(child))
                ++count;
        return count;
    }
    static bool registered(const char* name) { return mvc::Facade::getInstance()->hasMediator(name); }

    HSmithStoreLayer* frame_ = nullptr;
    std::unique_ptr<testsupport::NotificationRecorder> pages_;
};

TEST_F(GameSmithStore, OpeningWithAPageIndexShowsThatPageAndTheOthersAreRemoved) {
    open(eng::Integer::create(1));
    ASSERT_TRUE(frame_->isShowUI());
    EXPECT_EQ(pages_->names(), (std::vector<std::string>{"RemoveHSmithQiangHuaLayer_E", "ShowSmithHechengLayer_E",
                                                          "RemoveHSmithFuWenLayer_E"}));
    // Three pages although one was shown: opening creates the whole set, and the page index
    // decides which of them gets the show notification.
    EXPECT_EQ(pageCount(), 3);
    // The tab of the current page is disabled, while the other two can still be pressed.
    EXPECT_FALSE(frame_->tab(1)->isEnabled());
    EXPECT_TRUE(frame_->tab(0)->isEnabled());
    EXPECT_TRUE(frame_->tab(2)->isEnabled());
    frames(3);
    testsupport::ScreenPicture::save("synthesis");
    // The synthesis page's one-time tip takes the first touch; then the tab of the rune page: its backdrop and
    // the selected goods id (0) as the body.
    touch.tap(eng::Point(480, 320));
    frame();
    // Clears what opening recorded, so that entry 0 below is the first notification caused by the
    // tab press.
    pages_->clear();
    press(frame_->tab(2));
    ASSERT_EQ(pages_->names().size(), 3u);
    EXPECT_EQ(pages_->entries()[0].name, "ShowSmithFuWenLayer_E");
    EXPECT_EQ(pages_->entries()[0].bodyText, "0");
    EXPECT_NE(frame_->getChildByTag(HSmithStoreLayer::kRuneBackdropTag), nullptr);
    // Once open, a page index in the body is not honoured and nothing is shown again.
    pages_->clear();
    open(eng::Integer::create(0));
    EXPECT_TRUE(pages_->names().empty());
    EXPECT_EQ(pageCount(), 3);
}

TEST_F(GameSmithStore, TheRuneTypeOpensTheRunePageWithTheScroll) {
    open(eng::String::create("1234"), "ShowSmithFuWenLayer_E");
    ASSERT_GE(pages_->entries().size(), 1u);
    EXPECT_EQ(pages_->entries()[0].name, "ShowSmithFuWenLayer_E");
    EXPECT_EQ(pages_->entries()[0].bodyText, "1234");
    // The string body "1234" must also arrive in the frame as the number 1234.
    EXPECT_EQ(frame_->getSelectGoodID(), 1234);
}

TEST_F(GameSmithStore, ClosingRemovesPagesAndMediatorsSoASecondOpeningHasOneSet) {
    open();
    EXPECT_EQ(pages_->names().front(), "ShowSmithQiangHuaLayer_E");
    EXPECT_TRUE(registered(HSmithyQiangHuaMediator::NAME));
    pages_->clear();
    close();
    // Closing sends two removals and none for the rune page, yet the checks below expect all three
    // layers and all three mediators to be gone.
    EXPECT_EQ(pages_->names(), (std::vector<std::string>{"RemoveHechengLayer_E", "RemoveHSmithQiangHuaLayer_E"}));
    EXPECT_FALSE(frame_->isShowUI());
    EXPECT_EQ(pageCount(), 0);
    for (const char* name : {HSmithyQiangHuaMediator::NAME, HSmithyHechengMediator::NAME, HSmithyFuWenMediator::NAME})
        EXPECT_FALSE(registered(name)) << name;
    EXPECT_EQ(frame_->getOpenMenuItemIndex(), 0);
    // After a close the page index in the body counts again, unlike in an open frame, where it is
    // ignored.
    open(eng::Integer::create(2));
    EXPECT_EQ(pageCount(), 3);
    EXPECT_EQ(frame_->getOpenMenuItemIndex(), 2);
    // Closing by the close button, then a removal while closed: only the frame's removeUI.
    pages_->clear();
    press(frame_->getChildByTag(HSmithStoreLayer::kMenuTag)->getChildByTag(HSmithStoreLayer::kCloseTag));
    EXPECT_EQ(pages_->names().size(), 2u);
    EXPECT_EQ(pageCount(), 0);
    pages_->clear();
    close();
    EXPECT_TRUE(pages_->names().empty());
    open();
    EXPECT_EQ(pageCount(), 3);
}

TEST_F(GameSmithStore, AFrameClearedWithoutTheNotificationGetsFreshPagesOnTheNextOpening) {
    open();
    // Clears the frame directly, so no remove notification goes out. The next opening must still
    // end with three pages, neither none nor a doubled set.
    frame_->removeUI();
    EXPECT_EQ(pageCount(), 0);
    open();
    EXPECT_EQ(pageCount(), 3);
    EXPECT_TRUE(registered(HSmithyQiangHuaMediator::NAME));
}

TEST_F(GameSmithStore, TheStrengthenTipIsShownOncePerHero) {
    // Looks for the tip on the strengthen page alone, and also answers false when that page does
    // not exist.
    auto tipOnPage = [this] {
        for (eng::Ref* child : *frame_->getChildren())
            if (auto* page = dynamic_cast<SmithyQiangHuaLayer*>(child))
                return page->getChildByTag(HTipTeachLayer::kTag) != nullptr;
        return false;
    };
    open();
    EXPECT_TRUE(tipOnPage());
    touch.tap(eng::Point(480, 320));
    frames(2);
    EXPECT_FALSE(tipOnPage());
    // Closing removes the page layers, so the tip can stay away on the next opening only if its
    // seen state is kept outside them.
    close();
    open();
    EXPECT_FALSE(tipOnPage());
}

}  // namespace
}  // namespace smithy

namespace smithy {
namespace {

// The tip of the page the smithy opens on reads over that page, and goes with its tap.
TEST_F(GameSmithStore, ThePageOpenedFirstShowsItsTipOverIt) {
    ASSERT_TRUE(tipteach::addTexts());
    struct Case {
        int page;
        int text;
    };
    // The order of the cases matters, because the hero's seen tips carry over from one to the
    // next. Page 0 reports tipBit(3) alone; page 1 then reports tipBit(3) | tipBit(2), the earlier
    // bit included.
    for (const Case& c : {Case{0, 10123}, Case{1, 10124}}) {
        SCOPED_TRACE(c.page);
        open(eng::Integer::create(c.page));
        // Takes the two opening requests out of the way, so that sent(1) after the tap returns the
        // tip request by itself.
        sent(2);  // the containers opened
        HTipTeachLayer* shown = nullptr;
        for (eng::Ref* child : *frame_->getChildren()) {
            auto* page = dynamic_cast<eng::Node*>(child);
            auto* tip = page ? dynamic_cast<HTipTeachLayer*>(page->getChildByTag(HTipTeachLayer::kTag)) : nullptr;
            // All three pages are children of the frame, so a tip counts only when it can really
            // be seen, not when it sits on a hidden page.
            if (tip && testsupport::NodeQuery::isEffectivelyVisible(tip)) shown = tip;
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(testsupport::LabelQuery::findByText(shown, tipteach::text(c.text)), nullptr);
        testsupport::ScreenPicture::save("tip-" + std::to_string(c.page));
        touch.tap(eng::Point(480, 320));
        frames(2);
        EXPECT_EQ(sent(1), (std::vector<std::string>{testsupport::MessageBuilder::message(5, 5)
                                                         .u16(4336)
                                                         .i32(static_cast<int>(HTipTeachLayer::tipBit(3) |
                                                                               (c.page ? HTipTeachLayer::tipBit(2) : 0)))
                                                         .bytes()}));
        // Needed before the next case, since an open frame would ignore the new page index.
        close();
    }
}

}  // namespace
}  // namespace smithy
