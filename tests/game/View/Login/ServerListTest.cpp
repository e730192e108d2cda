/*
 * Drives the login screen's server panel by touch and checks what each choice leaves behind. A
 * test gives the servers to the fixture with setServers, sets the stored last choice if it needs
 * one, and only then calls open, so that the panel shows both. Taps go to the cells, to the
 * last-server row or to the bare screen. Results are read from site_.chosen, HConfig and the
 * kLastServerKey entry. Since site_ lives through a whole test, loops that count choices clear its
 * list each round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/View/Login/HServerListLayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "game/View/Login/LoginFixture.h"
#include "support/LabelQuery.h"

namespace {

using loginview::server;
using testsupport::LabelQuery;
using testsupport::NodeQuery;

class GameServerList : public loginview::LoginFixture {
protected:
    // Ids run from 1 while cell positions run from 0, so here a server's position is its id minus
    // one: servers(4) gives srv1 to srv4 at positions 0 to 3. The second argument is the part that
    // ends up after the colon in the stored key.
    std::vector<server_item> servers(int count) {
        std::vector<server_item> list;
        for (int i = 1; i <= count; ++i) list.push_back(server(i, 0, "srv" + std::to_string(i)));
        return list;
    }
    // The result is null when no child has the tag or the child is of another type, so callers
    // assert it first. The pointer is good only while the panel is open: choosing a server takes
    // the panel off login_, and a test then has to call open() again.
    HServerListLayer* open() {
        show();
        return dynamic_cast<HServerListLayer*>(login_->getChildByTag(HLoginLayer::kServerListTag));
    }
    // The position of the server marked as the last one, -1 when none is.
    int lastMarked(HServerListLayer* list) {
        // With no servers there is no panel to search, and that case counts as no mark too.
        eng::Node* menu = list->getPanel() ? list->getPanel()->getChildByTag(HServerListLayer::kLastServerMenuTag)
                                           : nullptr;
        if (!menu) return -1;
        // The menu item's tag holds the server's position in the list, not its id: with ids 3, 31
        // and 5, server 5 is reported as 2.
        eng::Node* item = NodeQuery::findFirst<eng::MenuItem>(menu);
        return item ? item->getTag() : -1;
    }
    // Takes a position, not a server id. The ASSERT leaves only this helper, so a missing cell
    // marks the test as failed but the caller runs on to its next line.
    void tapCell(HServerListLayer* list, int index) {
        eng::Node* cell = list->getPageView()->getCellAtIndex(index);
        ASSERT_NE(nullptr, cell);
        tapNode(cell);
    }
};

// The layer is still created and counts as shown, but it has no children and does not act as a
// modal dialog.
TEST_F(GameServerList, AnEmptyListBuildsNothingAndIsNotModal) {
    setServers({});
    HServerListLayer* list = open();
    ASSERT_NE(nullptr, list);
    EXPECT_TRUE(list->isShowUI());
    EXPECT_FALSE(list->isModeDialog());
    EXPECT_EQ(0u, list->getChildrenCount());
}

TEST_F(GameServerList, PagesOfSixAndOnlyMoreThanSixDrag) {
    struct Case {
        int count;
        unsigned int pages;
        bool drags;
    };
    // The page count is the number of servers divided by six, rounded up: 6 gives 1, 7 gives 2 and
    // 13 gives 3. The pair 6 and 7 pins the exact limit at which dragging begins.
    for (const Case& c : {Case{6, 1, false}, Case{7, 2, true}, Case{13, 3, true}}) {
        SCOPED_TRACE(c.count);
        setServers(servers(c.count));
        HServerListLayer* list = open();
        ASSERT_NE(nullptr, list);
        HPageView* pages = list->getPageView();
        ASSERT_NE(nullptr, pages);
        EXPECT_EQ(c.pages, pages->getPageCount());
        EXPECT_EQ(c.drags, pages->touchScrollEnabled);
        EXPECT_TRUE(LabelQuery::findLabel(list, "V 0.0.0") || LabelQuery::findContaining(list, "V "));

        // Up across most of the view: the next page comes into view.
        const eng::Point centre = NodeQuery::worldPosition(pages);
        // The finger travels 220 points, from 100 below the centre to 120 above it, and the run
        // afterwards gives the page time to settle. Pages count from 1, so one drag ends on page
        // 2, even with the three pages of 13 servers, and a list that cannot drag stays on 1.
        touch.drag(centre - eng::Point(0, 100), centre + eng::Point(0, 120), 6);
        run(1.5f);
        EXPECT_EQ(c.drags ? 2u : 1u, pages->getCurrentPage());
    }
}

TEST_F(GameServerList, ChoosingACellStoresTheServerAndHandsItToTheSiteService) {
    struct Case {
        int showType;
        int chosenId;  // the server touched in the first cell
    };
    // showType decides which server fills the first cell: with 1 it is server 1, with 0 it is
    // server 4, the one given debug 2 below. Both rounds touch position 0, so a mix-up of position
    // and id would show in the second.
    for (const Case& c : {Case{1, 1}, Case{0, 4}}) {
        SCOPED_TRACE(c.showType);
        site_.showType = c.showType;
        // The list would otherwise still hold the choice of the round before, and the count of one
        // below would fail.
        site_.chosen.clear();
        std::vector<server_item> list = servers(4);
        list[3].debug = 2;
        setServers(list);
        HServerListLayer* panel = open();
        ASSERT_NE(nullptr, panel);
        // Cells are filled as they come into view.
        run(0.1f);
        eng::Node* first = panel->getPageView()->getCellAtIndex(0);
        ASSERT_NE(nullptr, first);
        EXPECT_NE(nullptr, LabelQuery::findContaining(first, "srv" + std::to_string(c.chosenId) + "(new)"));

        tapCell(panel, 0);
        ASSERT_EQ(1u, site_.chosen.size());
        // A reference into site_.chosen, valid only until that list is cleared or grows.
        const server_item& chosen = site_.chosen[0];
        EXPECT_EQ(c.chosenId, chosen.id);
        EXPECT_EQ(nullptr, login_->getChildByTag(HLoginLayer::kServerListTag)) << "the panel closes";
        HConfig* config = HConfig::getInstance();
        EXPECT_EQ("127.0.0.1", config->GetServerIP());
        // Port and serverid differ for each server, so a choice stored from the wrong entry cannot
        // pass: server 4 must give port 7004 and serverid 40.
        EXPECT_EQ(7000 + c.chosenId, config->GetServerPort());
        EXPECT_EQ(c.chosenId, config->getSelectServer().id);
        EXPECT_EQ(c.chosenId * 10, config->getSelectServer().serverid);
        EXPECT_EQ(c.chosenId, config->getSelectServerID());
        // The key holds the id, a colon and the debug value: "4:2" for server 4 with debug 2,
        // "1:0" for server 1.
        EXPECT_EQ(c.chosenId == 4 ? "4:2" : "1:0",
                  eng::UserDefault::getInstance()->getStringForKey(HServerListLayer::kLastServerKey));
    }
}

TEST_F(GameServerList, TheStoredChoiceMarksOneServerOnly) {
    // Ids 3 with 10 and 31 with 0 are picked because both read "310" once the colon is left out.
    setServers({server(3, 10, "three"), server(31, 0, "thirtyone"), server(5, 0, "five")});
    eng::UserDefault* stored = eng::UserDefault::getInstance();
    struct Case {
        const char* stored;
        int marked;  // position, -1 none
    };
    // With a colon both parts must match, so "3:1" marks nothing although "3:10" begins with it.
    // Without one the two numbers are read joined: "50" is 5 and 0, at position 2, while "310"
    // fits both position 0 and position 1 and the first one wins.
    const Case cases[] = {
        {"", -1},
        {"3:10", 0},
        {"31:0", 1},
        {"5:0", 2},
        {"3:1", -1},
        // Written by an older version: read as it was.
        {"50", 2},
        {"310", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        stored->setStringForKey(HServerListLayer::kLastServerKey, c.stored);
        HServerListLayer* list = open();
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(c.marked, lastMarked(list));
    }
    // Choosing either of the two that read alike marks that one alone afterwards.
    HServerListLayer* list = open();
    ASSERT_NE(nullptr, list);
    eng::MenuItem* item = NodeQuery::findFirst<eng::MenuItem>(list->getPanel()->getChildByTag(
        HServerListLayer::kLastServerMenuTag));
    ASSERT_NE(nullptr, item);
    tapNode(item);
    ASSERT_EQ(1u, site_.chosen.size());
    EXPECT_EQ(3, site_.chosen[0].id);
    EXPECT_EQ("3:10", stored->getStringForKey(HServerListLayer::kLastServerKey));
    EXPECT_EQ(0, lastMarked(open()));
    EXPECT_FALSE(HServerListLayer::isLastServer("3:10", server(31, 0)));
    EXPECT_FALSE(HServerListLayer::isLastServer("31:0", server(3, 10)));
}

// Every server button lies on the screen, and the last server's row reads apart from the list below it,
// whatever size the panel picture has (a missing one stands in at the size of what it holds).
TEST_F(GameServerList, ButtonsLieOnTheScreenAndTheLastServersRowApartFromTheList) {
    setServers(servers(4));
    // The joined form of id 2 and 0. It has to name a listed server, or there would be no
    // last-server row to measure.
    eng::UserDefault::getInstance()->setStringForKey(HServerListLayer::kLastServerKey, "20");
    HServerListLayer* list = open();
    ASSERT_NE(nullptr, list);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Rect screen(0, 0, win.width, win.height);
    std::vector<eng::Rect> cells;
    for (int i = 0; i < 4; ++i) {
        eng::Node* cell = list->getPageView()->getCellAtIndex(i);
        ASSERT_NE(nullptr, cell) << i;
        eng::Node* button = NodeQuery::findFirst<eng::Sprite>(cell);
        ASSERT_NE(nullptr, button) << i;
        const eng::Rect box = NodeQuery::worldBoundingBox(button);
        // The box is upright, so if its lowest and highest corners are on the screen the whole of
        // it is.
        EXPECT_TRUE(screen.containsPoint(box.origin) && screen.containsPoint(eng::Point(box.getMaxX(), box.getMaxY())))
            << "server " << i << " at " << box.origin.x << ".." << box.getMaxX();
        cells.push_back(box);
    }
    eng::Node* caption = list->getPanel()->getChildByTag(HServerListLayer::kLastServerCaptionTag);
    eng::Node* menu = list->getPanel()->getChildByTag(HServerListLayer::kLastServerMenuTag);
    ASSERT_NE(nullptr, caption);
    ASSERT_NE(nullptr, menu);
    const eng::Rect captionBox = NodeQuery::worldBoundingBox(caption);
    const eng::Rect buttonBox = NodeQuery::worldBoundingBox(NodeQuery::findFirst<eng::MenuItem>(menu));
    EXPECT_FALSE(captionBox.intersectsRect(buttonBox));
    for (const eng::Rect& cell : cells) {
        EXPECT_FALSE(captionBox.intersectsRect(cell));
        EXPECT_FALSE(buttonBox.intersectsRect(cell));
    }
    EXPECT_TRUE(screen.containsPoint(eng::Point(buttonBox.getMaxX(), buttonBox.getMaxY())));
}

// "Touch the screen to start": a tap off the buttons starts with the server played last, else with the
// first one shown; a tap on a cell still chooses that cell.
TEST_F(GameServerList, ATapOffTheButtonsStartsWithTheLastOrTheFirstServer) {
    struct Case {
        const char* stored;
        int chosenId;
    };
    // An empty key falls back to position 0, server 1; "3:0" leads to position 2, server 3.
    for (const Case& c : {Case{"", 1}, Case{"3:0", 3}}) {
        SCOPED_TRACE(c.stored);
        site_.chosen.clear();
        setServers(servers(4));
        eng::UserDefault::getInstance()->setStringForKey(HServerListLayer::kLastServerKey, c.stored);
        HServerListLayer* list = open();
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(c.chosenId - 1, list->defaultPosition());
        touch.tap(eng::Point(480, 50));  // on the "Touch the screen to start" line
        ASSERT_EQ(1u, site_.chosen.size());
        EXPECT_EQ(c.chosenId, site_.chosen[0].id);
        EXPECT_EQ(nullptr, login_->getChildByTag(HLoginLayer::kServerListTag)) << "the panel closes";
    }
    // The key names server 3 by now, so getting server 2 from the cell at position 1 shows that a
    // tap on a cell goes before the default.
    site_.chosen.clear();
    HServerListLayer* list = open();
    ASSERT_NE(nullptr, list);
    run(0.1f);
    tapCell(list, 1);
    ASSERT_EQ(1u, site_.chosen.size());
    EXPECT_EQ(2, site_.chosen[0].id);
}

TEST_F(GameServerList, VersionTextOfTheConfiguration) {
    // Up to 9999 the last two digits are the second and third parts and the rest is the first:
    // 9999 gives 99.9.9. From 10000 on the two lowest digits are dropped before the same split:
    // 10203 becomes 102 and gives 1.0.2, 123456 becomes 1234 and gives 12.3.4.
    const std::pair<int, const char*> cases[] = {
        {0, "V 0.0.0"}, {123, "V 1.2.3"}, {9999, "V 99.9.9"}, {10000, "V 1.0.0"}, {10203, "V 1.0.2"}, {123456, "V 12.3.4"}};
    for (const auto& c : cases) EXPECT_EQ(c.second, HServerListLayer::versionText(c.first)) << c.first;
    // Set before open(), so that the label is built from this number.
    CCAppConfig::shareAppConfig()->setVer(123);
    setServers(servers(1));
    EXPECT_NE(nullptr, LabelQuery::findLabel(open(), "V 1.2.3"));
}

}  // namespace
