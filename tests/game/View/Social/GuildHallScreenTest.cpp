/*
 * Drives the guild hall as a hero without a guild sees it: listing guilds, searching, asking to
 * join, creating one and being taken into one. A test first scripts the frames the server expects
 * and answers, then opens the hall, acts on its buttons and waits for the list or view to change.
 * Rows are compared as joined label texts, refusals as recorded toasts. Where a test ends with
 * finishScript and nothingSent, the first confirms that the scripted frames came and the second
 * that no further request followed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Game/Model/Social/GuildVO.h"
#include "Game/View/Social/HCreateGuildView.h"
#include "Game/View/Social/HGuildHallLayer.h"
#include "Game/View/Social/HGuildScreenSupport.h"
#include "Game/View/Social/HJoinTheGuildLayer.h"
#include "Game/View/Social/HTheJoinedGuildLayer.h"
#include "engine/base/Array.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/View/Social/GuildScreenFixture.h"
#include "support/LabelQuery.h"
#include "support/MessageBuilder.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"
#include "support/SentRequests.h"

using testsupport::MessageBuilder;
using testsupport::NodeQuery;

namespace guildtest {
namespace {

class GameGuildJoin : public GuildScreenFixture {
protected:
    // One row of a search answer. Level and member count travel as single bytes, so values above
    // 255 would wrap in page().
    struct Guild {
        std::string name;
        std::string chairman;
        int level;
        int members;
        int rank;
    };

    // Builds a search answer: operation 102, page number, total, row count, then the rows. The
    // count comes from the vector, so an empty list gives a well-formed page with count 0, which
    // is how the paging test ends its search.
    static MessageBuilder page(int number, int total, const std::vector<Guild>& guilds) {
        MessageBuilder m = clan(102);
        m.i32(number).i32(total).i32(static_cast<int>(guilds.size()));
        for (const Guild& g : guilds)
            m.eucText(g.name, 32)
                .eucText(g.chairman, 32)
                .u8(static_cast<uint8_t>(g.level))
                .u8(static_cast<uint8_t>(g.members))
                .i32(g.rank)
                .u8(0);
        return m;
    }

    // Null once the hall has switched to the joined view, so tests check it before use.
    HJoinTheGuildLayer* join() const { return hall_->getHJoinTheGuildLayer(); }

    // Gives an empty list while the layer or its table is missing, so it can be polled inside
    // waitFor. Cells without guild info are skipped; a missing label is left out of the row text
    // instead of leaving an empty place.
    std::vector<std::string> rowTexts() const {
        std::vector<std::string> rows;
        if (!join() || !join()->getTable()) return rows;
        for (HJoinTheGuildCell* cell : NodeQuery::findAllOf<HJoinTheGuildCell>(join()->getTable())) {
            if (!cell->getInfo()) continue;
            std::string row;
            // Relies on the tags from rank to members being consecutive, in the order rank, name,
            // chairman, level, members, as in "1|Wolves|Ann|1|12/20".
            for (int tag = HJoinTheGuildCell::kRankTag; tag <= HJoinTheGuildCell::kMembersTag; ++tag)
                if (auto* label = dynamic_cast<eng::LabelTTF*>(cell->getChildByTag(tag)))
                    row += (row.empty() ? "" : "|") + std::string(label->getString());
            rows.push_back(row);
        }
        return rows;
    }

    // Unlike rowTexts this needs the layer and its table to exist. With equal names the first cell
    // wins.
    HJoinTheGuildCell* rowOf(const std::string& name) const {
        for (HJoinTheGuildCell* cell : NodeQuery::findAllOf<HJoinTheGuildCell>(join()->getTable()))
            if (cell->getInfo() && guildui::textOf(cell->getInfo()->getName()) == name) return cell;
        return nullptr;
    }

    // Opens the hall without a guild; the first search is answered with two guilds of two, then the
    // script goes on.
    void openWithTwoGuilds(const Script& then = nullptr) {
        // The total of 2 is reached by this one page, so the list asks for no second page and the
        // next frame the server sees is the one that the follow-up script expects.
        connect([then](testsupport::FixtureGameServer& server) {
            server.expectFrame(searchRequest(1))
                .sendFrame(page(1, 2, {{"Wolves", "Ann", 1, 12, 1}, {"Hawks", "Bob", 7, 3, 2}}).bytes());
            if (then) then(server);
        });
        openHall();
        ASSERT_NE(nullptr, join());
        ASSERT_TRUE(waitFor([this] { return rowTexts().size() == 2; }));
    }

    // The frame the client must send to join: operation 2, the guild's name, then the name and id
    // that the fixture gave the hero.
    static std::string joinRequest(const std::string& guild) {
        return MessageBuilder::message(5, 18)
            .u8(2)
            .text(guild, 32)
            .text("Kai", 32)
            .i32(kHeroId)
            .u8(0)
            .u8(0)
            .bytes();
    }
};

TEST_F(GameGuildJoin, TheListIsFetchedPageAfterPageUntilAPageAddsNothingOrTheTotalIsReached) {
    // A total never reached: the second page is asked for, the empty third ends the search, and a page
    // that came again adds nothing and asks for nothing.
    connect([](testsupport::FixtureGameServer& server) {
        server.expectFrame(searchRequest(1))
            .sendFrame(page(1, 50, {{"Wolves", "Ann", 1, 12, 1}}).bytes())
            .expectFrame(searchRequest(2))
            .sendFrame(page(2, 50, {{"Hawks", "Bob", 2, 3, 2}}).bytes())
            .expectFrame(searchRequest(3))
            .sendFrame(page(3, 50, {}).bytes())
            .sendFrame(page(2, 50, {{"Hawks", "Bob", 2, 3, 2}}).bytes());
    });
    testsupport::NotificationRecorder results({"GUILD_CS_SEARCH_RESULT"}, "TestGuildResults");
    openHall();
    ASSERT_NE(nullptr, join());
    // The hero's clan name is empty here, so the hall must have chosen the guild list over the
    // joined view.
    EXPECT_EQ(nullptr, hall_->getChildByTag(HGuildHallLayer::kJoinedViewTag));
    ASSERT_TRUE(waitFor([&] { return results.count("GUILD_CS_SEARCH_RESULT") == 2; }));
    finishScript();
    // The page that came again must not have led to another search request.
    EXPECT_TRUE(nothingSent());
    // The limits after the slash come from the Guild rows the fixture inserts: 20 for level 1 and
    // 25 for level 2.
    EXPECT_EQ((std::vector<std::string>{"1|Wolves|Ann|1|12/20", "2|Hawks|Bob|2|3/25"}), rowTexts());
    testsupport::ScreenPicture::save("guild-list");
}

TEST_F(GameGuildJoin, JoiningNeedsARowAndLevelNine) {
    openWithTwoGuilds(
        [](testsupport::FixtureGameServer& server) { server.expectFrame(joinRequest("Hawks")); });
    ASSERT_NE(nullptr, join()->getJoinButton());
    EXPECT_FALSE(join()->getJoinButton()->isEnabled());

    // Pressed before any row was touched: nothing (the script's next frame would differ).
    join()->onJoinGuild(nullptr);
    EXPECT_TRUE(toasts.empty());

    ASSERT_NE(nullptr, rowOf("Hawks"));
    tapOn(rowOf("Hawks")->getChildByTag(HJoinTheGuildCell::kNameTag));
    ASSERT_NE(nullptr, join()->getSelectedGuild());
    EXPECT_EQ("Hawks", guildui::textOf(join()->getSelectedGuild()->getName()));
    EXPECT_TRUE(join()->getJoinButton()->isEnabled());
    testsupport::ScreenPicture::save("row-selected");

    struct Case {
        int level;
        std::string toast;
    };
    // Level 8 is refused with string 30025, both of its %1 filled with 10. Level 9 goes through
    // and shows the fixture's "#" text. The script holds one join frame for the two presses, so a
    // request sent at level 8 would be one too many.
    const Case cases[] = {{8, "Reach level 10 first (10)"}, {9, "#JoinGuildRequenset"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Only the hero's record changes; the row selected above stays selected for both cases.
        setLevelRecord(c.level);
        toasts.clear();
        tapOn(join()->getJoinButton());
        EXPECT_EQ((std::vector<std::string>{c.toast}), toasts);
    }
    finishScript();
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameGuildJoin, ASearchAsksForItsFirstPageOnlyAndListsThatPage) {
    // Page 1 of a larger total: listed alone, no further page asked for.
    openWithTwoGuilds([](testsupport::FixtureGameServer& server) {
        // The empty chairman is part of the expected frame, since only the guild field is filled
        // in.
        server.expectFrame(searchRequest(1, "Hawk", ""))
            .sendFrame(page(1, 9, {{"Hawks", "Bob", 7, 3, 2}}).bytes());
    });
    join()->getGuildField()->setText("Hawk");
    tapOn(NodeQuery::findByTag(join(), HJoinTheGuildLayer::kSearchTag));
    // Falling from two rows to one shows that the search result replaces the old list and is not
    // appended to it.
    ASSERT_TRUE(waitFor([this] { return rowTexts().size() == 1; }));
    finishScript();
    EXPECT_TRUE(nothingSent());
    // Level 7 has no row in the Guild table, so this list shows a limit of 0.
    EXPECT_EQ((std::vector<std::string>{"2|Hawks|Bob|7|3/0"}), rowTexts());
}

TEST_F(GameGuildJoin, TheCreatePanelChecksTheNameAndSendsOrStaysOpen) {
    // Only the good name reaches the server; its yes swaps in the joined-guild view.
    openWithTwoGuilds([](testsupport::FixtureGameServer& server) {
        // The welcome text is string 30410 from the fixture, sent along with the name. Operation
        // 103 with a 1 is the server's yes.
        server
            .expectFrame(
                MessageBuilder::message(5, 18).u8(0).text("Foxes", 32).text("We welcome all", 256).bytes())
            .sendFrame(clan(103).u8(1).bytes());
    });
    join()->onCreateGuild(nullptr);
    HCreateGuildView* panel = join()->getCreatePanel();
    ASSERT_NE(nullptr, panel);
    // The panel hangs on the root node, not inside the list layer, so its removal has to be
    // checked there as well.
    EXPECT_EQ(panel, HBaseLayer::getRootNode()->getChildByTag(guildui::kRootTagCreatePanel));
    ASSERT_NE(nullptr, panel->getOkButton());
    EXPECT_TRUE(panel->getOkButton()->isEnabled());
    testsupport::ScreenPicture::save("create-panel");

    struct Case {
        const char* name;
        const char* toast;  // null: sent and closed
    };
    // The order matters: a refused name leaves the panel open for the next case, while the good
    // name closes it and so must come last.
    const Case cases[] = {
        // Six characters of three bytes: 18 bytes, although the field takes ten characters.
        {"\xe7\x8b\xbc\xe7\x8b\xbc\xe7\x8b\xbc\xe7\x8b\xbc\xe7\x8b\xbc\xe7\x8b\xbc", "Name too long"},
        {"", "Name refused"},
        {"Foxes", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(nullptr, join()->getCreatePanel());
        toasts.clear();
        join()->getCreatePanel()->getNameField()->setText(c.name);
        tapOn(join()->getCreatePanel()->getOkButton());
        if (c.toast) {
            EXPECT_EQ((std::vector<std::string>{c.toast}), toasts);
            EXPECT_NE(nullptr, HBaseLayer::getRootNode()->getChildByTag(guildui::kRootTagCreatePanel));
        } else {
            EXPECT_TRUE(toasts.empty());
            EXPECT_EQ(nullptr, join()->getCreatePanel());
            // The layer forgets the panel at once; the root node is looked at only after some
            // frames have run.
            run(0.05f);
            EXPECT_EQ(nullptr, HBaseLayer::getRootNode()->getChildByTag(guildui::kRootTagCreatePanel));
        }
    }
    ASSERT_TRUE(waitFor([this] { return hall_->getChildByTag(HGuildHallLayer::kJoinedViewTag) != nullptr; }));
    finishScript();
    EXPECT_TRUE(hall_->isShowUI());
    EXPECT_EQ(nullptr, hall_->getHJoinTheGuildLayer());
}

TEST_F(GameGuildJoin, TheOkButtonNeedsSilverAndLevel) {
    struct Case {
        int silver;
        int level;
        bool enabled;
    };
    // Each refused case misses one limit by one: 4999 silver at a sufficient level, then level 8
    // with exactly 5000 silver. The last meets both limits exactly.
    const Case cases[] = {{4999, 20, false}, {5000, 8, false}, {5000, 9, true}};
    openWithTwoGuilds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.silver * 100 + c.level);
        setLevelRecord(c.level);
        // Must follow setLevelRecord, which puts property 84 back to 6000 and would undo the
        // silver of the case.
        setProps({{84, c.silver}});
        // Opened after level and silver are set, so that the new panel's button is judged by this
        // case's values.
        join()->onCreateGuild(nullptr);
        ASSERT_NE(nullptr, join()->getCreatePanel());
        EXPECT_EQ(c.enabled, join()->getCreatePanel()->getOkButton()->isEnabled());
        if (!c.enabled) testsupport::ScreenPicture::save("create-panel-disabled");
        join()->onClickWithText("", HCreateGuildView::kCancelTag);
        EXPECT_EQ(nullptr, join()->getCreatePanel());
        run(0.05f);
    }
}

TEST_F(GameGuildJoin, TakenIntoAGuildTheHallReopensOnTheJoinedViewAFrameLater) {
    // The guild's member list arrives while the guild list and the create panel are shown.
    openWithTwoGuilds([](testsupport::FixtureGameServer& server) {
        MessageBuilder info = clan(201);
        info.eucText("Hawks", 32).u8(1).i32(10).i32(20).u8(1).i32(3).u8(0).u8(0).i32(0);
        info.i32(kHeroId).eucText("Kai", 32).i32(1).i32(2).u8(19).u8(0).u8(1).u32(0).u8(1).u8(0).i32(0);
        // The marker holds the member list back until trigger() is called, by which time the
        // create panel is open.
        server.expectFrame(testsupport::sent::marker()).sendFrame(info.bytes());
    });
    join()->onCreateGuild(nullptr);
    trigger();
    ASSERT_TRUE(waitFor([this] { return hall_->getChildByTag(HGuildHallLayer::kJoinedViewTag) != nullptr; }));
    finishScript();
    EXPECT_TRUE(hall_->isShowUI());
    EXPECT_EQ("Hawks", guildui::textOf(Hero::getInstance()->getClanName()));
    EXPECT_EQ(nullptr, hall_->getHJoinTheGuildLayer());
    // The create panel sits on the root node, so closing the list alone would leave it over the
    // joined view.
    EXPECT_EQ(nullptr, HBaseLayer::getRootNode()->getChildByTag(guildui::kRootTagCreatePanel));
    testsupport::ScreenPicture::save("joined-after-acceptance");
}

}  // namespace
}  // namespace guildtest
