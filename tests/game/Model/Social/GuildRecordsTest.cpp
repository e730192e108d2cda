/*
 * These tests cover the guild records: how long ago something happened, post names, search
 * requests, and the proxy's lists. The records take their wording from a string table in which
 * each text names its own id, so an expected value such as "3t30549" shows both the number and the
 * text chosen. Times are measured against a fixed moment passed in, which keeps the results
 * independent of the clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Model/Social/GuildLogVO.h"
#include "Game/Model/Social/GuildMember.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Game/Model/Social/GuildVO.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "Game/Model/Social/SearchClanVO.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"

namespace {

// Every static text the records use reads "t<id>".
std::string rows() {
    std::string sql;
    for (int id : {30343, 30547, 30548, 30549, 30556, 30557, 30558, 30559})
        sql += "INSERT INTO StringRes VALUES ('" + std::to_string(id) + "', 't" + std::to_string(id) +
               "', '{0,0}');";
    return sql;
}

std::string str(const eng::String* text) {
    return text ? text->str() : "<null>";
}

// Seconds since the epoch, as the records store their times; each case subtracts its age from
// this.
constexpr long kNow = 1700000000L;
constexpr long kDay = 86400L;

class GameGuildRecordsTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }
    // Built anew for each test and destroyed after TearDown, so the pool is drained while the
    // string table still exists.
    gameconfig::DataCentre centre_{rows(), true};
};

// Days, hours and minutes are tried in that order and rounded down: 3 h 59 min gives 3 hours, and
// a day and 5 hours gives 1 day. Under a minute still reads as 1 minute. Days stop at 30 for a
// member and at 14 for a log entry, so 20 days reads as 20 in one and 14 in the other.
TEST_F(GameGuildRecordsTest, TimeSinceIsTheLargestWholeUnitWithTheirOwnDayCaps) {
    struct Case {
        long ago;
        int mask;
        const char* member;
        const char* log;
    } cases[] = {
        {45 * kDay, 0, "30t30548", "14t30548"},
        {20 * kDay, 0, "20t30548", "14t30548"},
        {14 * kDay, 0, "14t30548", "14t30548"},
        {kDay + 5 * 3600, 0, "1t30548", "1t30548"},
        {3 * 3600 + 59 * 60, 0, "3t30549", "3t30549"},
        {5 * 60 + 59, 0, "5t30547", "5t30547"},
        {20, 0, "1t30547", "1t30547"},
        {0, 0, "1t30547", "1t30547"},
        // Online wins whatever the last log-in; the log has no online state.
        {45 * kDay, 1, "t30343", "14t30548"},
        {45 * kDay, 3, "t30343", "14t30548"},
        {45 * kDay, 2, "30t30548", "14t30548"},
    };
    for (const Case& c : cases) {
        GuildMember* member = GuildMember::create();
        member->setLastLoginTime(kNow - c.ago);
        // Only the lowest bit of the mask means online: 1 and 3 have it set, 2 does not.
        member->setMask(c.mask);
        EXPECT_EQ(member->timeDescAt(kNow), c.member) << c.ago << " s, mask " << c.mask;
        // Takes no time argument, yet must match the text for kNow, so it has to follow
        // timeDescAt.
        EXPECT_EQ(member->getLastTimeDesc(), c.member);
        GuildLogVO* log = GuildLogVO::create();
        log->setTime(kNow - c.ago);
        EXPECT_EQ(log->timeDescAt(kNow), c.log) << c.ago << " s";
    }
}

// The text ids do not run in post order: post 2, the vice president, has 30559 and post 3, the
// chairman, has 30558. A post outside the known ones gives an empty text and neither role.
TEST_F(GameGuildRecordsTest, PostsHaveTheirTextsAndAnUnknownPostNone) {
    const struct {
        int post;
        const char* text;
        bool chairman;
        bool vice;
    } cases[] = {{0, "t30556", false, false}, {1, "t30557", false, false}, {2, "t30559", false, true},
                 {3, "t30558", true, false},  {5, "", false, false},       {-1, "", false, false}};
    for (const auto& c : cases) {
        GuildMember* member = GuildMember::create();
        member->setPost(c.post);
        EXPECT_EQ(member->postOfMember(), c.text) << "post " << c.post;
        EXPECT_EQ(member->isChairman(), c.chairman) << "post " << c.post;
        EXPECT_EQ(member->isVicePresident(), c.vice) << "post " << c.post;
    }
}

// A plain create leaves both names null, while the factory functions fill unused names with empty
// strings. A search by name starts at page 1. The rank list takes its type first and its page
// second, so (1, 3) means page 3 of type 1.
TEST_F(GameGuildRecordsTest, SearchRecordsCarryTheirFiltersPageAndType) {
    const struct {
        SearchClanVO* vo;
        const char* name;
        const char* chairman;
        int page;
        int type;
    } cases[] = {
        {SearchClanVO::create(), "<null>", "<null>", 0, 0},
        {SearchClanVO::createVoForSearchPage(4), "", "", 4, 0},
        {SearchClanVO::createVoForSearchGuildName(eng::String::create("Lions"), eng::String::create("Aki")),
         "Lions", "Aki", 1, 0},
        {SearchClanVO::createVoForRankListWithType(1, 3), "", "", 3, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(str(c.vo->getGuildName()), c.name);
        EXPECT_EQ(str(c.vo->getChairmanName()), c.chairman);
        EXPECT_EQ(c.vo->getPage(), c.page);
        EXPECT_EQ(c.vo->getType(), c.type);
    }
}

NoticeBoxVO* notice(int actorId, const char* name) {
    NoticeBoxVO* vo = NoticeBoxVO::create(NoticeBoxVO::kGuildJoinRequest, name);
    vo->setActorID(actorId);
    return vo;
}

// Join requests are unique by actor id, whatever the name. The result tells whether the notice was
// added, so it is false for a repeated actor and for null.
TEST_F(GameGuildRecordsTest, ProxyKeepsTheFirstNoticeOfAnActorAndAListPerUse) {
    GuildProxy proxy;
    ASSERT_NE(proxy.getListForApplyFor(), nullptr);
    EXPECT_TRUE(proxy.addApplyForGuild(notice(5, "first")));
    EXPECT_FALSE(proxy.addApplyForGuild(notice(5, "second")));
    EXPECT_TRUE(proxy.addApplyForGuild(notice(6, "other")));
    EXPECT_FALSE(proxy.addApplyForGuild(nullptr));
    ASSERT_EQ(proxy.getListForApplyFor()->count(), 2u);
    // The later notice did not replace the earlier one.
    EXPECT_EQ(static_cast<NoticeBoxVO*>(proxy.getListForApplyFor()->objectAtIndex(0))->getName(), "first");
    // A list set to null by a caller is made again.
    proxy.setListForApplyFor(nullptr);
    // Actor 5 is accepted again because duplicates are looked for in the list itself, which is now
    // new.
    EXPECT_TRUE(proxy.addApplyForGuild(notice(5, "again")));

    proxy.addGuildToSearchList(GuildVO::create());
    proxy.addGuildToSearchList(nullptr);
    EXPECT_EQ(proxy.getSearchResultList()->count(), 1u);
    // The other lists exist from the start and stay empty, as adding to the search results touches
    // no other list.
    EXPECT_EQ(proxy.getRankList()->count(), 0u);
    EXPECT_EQ(proxy.getInvitiesList()->count(), 0u);

    // True only the first time a page is marked, which lets a caller tell a new page from one
    // already marked.
    EXPECT_TRUE(proxy.markSearchPage(1));
    EXPECT_FALSE(proxy.markSearchPage(1));
    EXPECT_TRUE(proxy.markSearchPage(2));
    proxy.clearSearchList();
    EXPECT_EQ(proxy.getSearchResultList()->count(), 0u);
    // Clearing the results also forgets the marked pages, so page 1 counts as new for the next
    // search.
    EXPECT_TRUE(proxy.markSearchPage(1));
}

}  // namespace
