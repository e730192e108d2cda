/*
 * Feeds scripted server messages to a GuildCommand and checks the frames it sends, the
 * notifications it raises and the state left in the guild proxy, the hero and his clan part. A
 * test logs in with a script of turns; a call of results() plays the next turn and returns the
 * notifications recorded since the previous call, and the assertions behind it see the state of
 * that moment. The calls must therefore keep the order of the turns. Outgoing frames are compared
 * as hex with messages put together by the same builder that writes the replies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Game/Command/Social/GuildCommand.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/GuildInvitedMemberVO.h"
#include "Game/Model/Social/GuildLogVO.h"
#include "Game/Model/Social/GuildMember.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Game/Model/Social/GuildVO.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "Game/Model/Social/SearchClanVO.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/Command/Social/FriendFixture.h"
#include "support/SentRequests.h"

namespace {

using friendtest::kHeroId;
using friendtest::kHeroName;
using testsupport::FixtureGameServer;
using testsupport::MessageBuilder;
using Lines = std::vector<std::string>;

// SetUp binds these names to the one command under test, beside CLAN_MSG. GUILD_CS_SEARCH is also
// among the recorder's interests, so a search that the command raises by itself shows up twice: as
// a recorded line and as a frame.
const char* const kRequests[] = {
    "GUILD_CS_SEARCH",        "GUILD_CS_CREATEGUILD",     "GUILD_CS_JOINGUILD",       "GUILD_CS_GETRANKLIST",
    "GUILD_CS_INVITIESLIST",  "GUILD_CS_CONTRIBUTE",      "GUILD_CS_HANDLEAPPLY",     "GUILD_CS_SENDINVITED",
    "GUILD_CS_UPGRADE",       "GUILD_CS_UPGRADE_SCIENCE", "GUILD_CS_NOTICEBOX_EVENT", "GUILD_CS_QUITGUILD",
    "GUILD_CS_MODIFYANNOUNCE"};

// Each text is its own id behind a t, so an expected string such as t30499 tells which row was
// looked up.
std::string guildRows() {
    std::string sql;
    for (int id : {30147, 30347, 30353, 30485, 30499, 30500, 30501, 30502, 30504, 30505, 30506})
        sql += "INSERT INTO StringRes VALUES ('" + std::to_string(id) + "', 't" + std::to_string(id) +
               "', '{0,0}');";
    // The same placeholder twice shows that both occurrences are filled: a value of 25 reads "gain
    // 25 (25)".
    sql += "INSERT INTO StringRes VALUES ('30503', 'gain %1 (%1)', '{0,0}');";
    // Level 1 ships with 20 members and 500 contribution; level 9 has no row.
    sql += "INSERT INTO Guild VALUES ('2', '2', '0', '0', '700', '25', 'Second', '1', '2');";
    return sql;
}

// Null gets a visible text, so an expectation can tell a string that is not set from an empty one.
std::string str(const eng::String* text) {
    return text ? text->str() : "<null>";
}

// Bars separate the actor's data, the text and the parameter. A parameter that is null or not a
// string ends up as <null>, because the cast gives null and str() prints it that way.
std::string noticeLine(const NoticeBoxVO* notice) {
    return std::to_string(notice->getType()) + " " + notice->getName() + " id" +
           std::to_string(notice->getActorID()) + " lv" + std::to_string(notice->getLevel()) + " vip" +
           std::to_string(notice->getVip()) + "|" + notice->getText() + "|" +
           str(dynamic_cast<eng::String*>(notice->getParam()));
}

// Every guild result, one line each: "<name>[:<type>][:<body>]".
class GuildRecorder : public mvc::Mediator {
public:
    GuildRecorder() : mvc::Mediator("GuildRecorder") {}
    std::vector<std::string> listNotificationInterests() override {
        return {"ADD_NOTICE_MESSAGE",     "GUILD_CS_SEARCH",
                "GUILD_CS_SEARCH_RESULT", "GUILD_UI_OPEN_JOINEDGUILDVIEW",
                "GUILD_SC_INVITIESLIST",  "GUILD_SC_DID_GETRANKLIST",
                "ADD_CHAT_ANNOUNCE",      "GUILD_SC_UPDATEINFO",
                "GUILD_SC_UPDATEMEMBERS", "GUILD_SC_UPDATEHEROINFO",
                "GUILD_SC_QUITGUILD"};
    }
    void handleNotification(mvc::Notification* note) override {
        std::string line = note->getName();
        if (!note->getType().empty()) line += ":" + note->getType();
        // A null body, or one of a kind not listed below, makes the casts give null, and the line
        // then ends after the name and type. A new kind of body needs its own cast here before a
        // test can see its content.
        auto* body = static_cast<eng::Ref*>(note->getBody());
        if (auto* notice = dynamic_cast<NoticeBoxVO*>(body)) line += ":" + noticeLine(notice);
        if (auto* text = dynamic_cast<eng::String*>(body)) line += ":" + text->str();
        if (auto* search = dynamic_cast<SearchClanVO*>(body))
            line += ":page " + std::to_string(search->getPage());
        lines.push_back(line);
    }
    // Grows through the whole test. The fixture's read_ is an index into it, so lines must not be
    // removed or reordered.
    Lines lines;
};

// A part in the clan part's slot that is not a clan part: the hero has no guild part.
class NotAClanPart : public IThingPart {
public:
    bool create(IThing*, void*) override { return true; }
    // Claims the clan slot, so getPart(PART_ID_CLAN) returns this object while the cast in clan()
    // gives null.
    int getPartID() const override { return PART_ID_CLAN; }
    IThing* getMaster() const override { return nullptr; }
    int activation(void*) override { return 0; }
    int freeze() override { return 0; }
};

// Replies and requests share the header 5, 18 and a one-byte operation; the two names only show
// the direction of a message in a test.
MessageBuilder reply(uint8_t operation) {
    return MessageBuilder::message(5, 18).u8(operation);
}
MessageBuilder request(uint8_t operation) {
    return MessageBuilder::message(5, 18).u8(operation);
}

struct Guild {
    std::string name;
    uint8_t level;
};
// A negative count writes the real number of guilds. Any other count goes out as given, so a count
// of 9 with one guild in the list announces nine records and carries one.
MessageBuilder page(int32_t number, int32_t total, const std::vector<Guild>& guilds, int32_t count = -1) {
    MessageBuilder message =
        reply(102).i32(number).i32(total).i32(count < 0 ? static_cast<int32_t>(guilds.size()) : count);
    for (const Guild& guild : guilds)
        message.eucText(guild.name, 32)
            .eucText("Boss of " + guild.name, 32)
            .u8(guild.level)
            .u8(7)
            .i32(3)
            .u8(1);
    return message;
}

// The fields a test can choose. The operator below writes fixed values for the rest of the record.
struct Member {
    int32_t id;
    std::string name;
    uint8_t post;
    uint8_t mask;
};
// The order and widths of these calls are the layout of one member record, so a field moved here
// shifts what is read for those behind it.
MessageBuilder& operator<<(MessageBuilder& message, const Member& m) {
    return message.i32(m.id)
        .eucText(m.name, 32)
        .i32(10)
        .i32(20)
        .u8(4)
        .u8(m.post)
        .u8(1)
        .u32(1600000000u)
        .u8(m.mask)
        .u8(2)
        .i32(900);
}
// Operation 200 (with the announcement) or 201.
MessageBuilder info(bool withAnnouncement, const std::string& announcement,
                    const std::vector<Member>& members, int32_t activity = 9, int count = -1) {
    // Name, level, wealth and experience come first in both operations; the joined-guild test
    // reads them back as Lions, 3, 100 and 200.
    MessageBuilder message = reply(withAnnouncement ? 200 : 201).eucText("Lions", 32).u8(3).i32(100).i32(200);
    if (withAnnouncement) message.text(announcement, 256);
    // The member count is a single byte, so a false count has to stay within 255. Behind it stand
    // rank 4, week rank 2, a zero byte and the activity score.
    message.u8(static_cast<uint8_t>(count < 0 ? members.size() : static_cast<std::size_t>(count)))
        .i32(4)
        .u8(2)
        .u8(0)
        .i32(activity);
    for (const Member& m : members)
        message << m;
    return message;
}

MessageBuilder logs(const std::vector<std::pair<int, int>>& entries, const std::string& name = "Aki",
                    int count = -1) {
    // The entries share one name and one time; only kind and value differ. The count follows the
    // same rule as in page().
    MessageBuilder message = reply(205).i32(count < 0 ? static_cast<int32_t>(entries.size()) : count);
    for (const auto& [kind, value] : entries)
        message.u8(static_cast<uint8_t>(kind)).text(name, 32).i32(value).u32(1600000000u);
    return message;
}

// The command is registered with the facade by address, so the fixture has to stay alive for as
// long as a notification can reach it.
class GameGuildCommandTest : public friendtest::FriendFixture {
protected:
    void SetUp() override {
        FriendFixture::SetUp();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        // Emptied before the new DataCentre is built: a plain assignment would construct the new
        // one first and destroy the old one after it, with both alive for a moment.
        centre_.reset();
        // A copy, not a reference, because the loop below adds to the very list it came from.
        const std::vector<std::string> paths = files->getSearchPaths();
        centre_ = std::make_unique<gameconfig::DataCentre>(guildRows(), true);
        for (const std::string& path : paths)
            files->addSearchPath(path, false);
        // Done after the new rows are in place, so that texts looked up from here on come from
        // them.
        HLocalizedStringGetter::reset();
        mvc::Facade* facade = mvc::Facade::getInstance();
        // The proxy and the recorder are handed to the facade as plain pointers; the fixture keeps
        // them for access and does not delete them.
        guild_ = new GuildProxy();
        facade->registerProxy(guild_);
        facade->registerCommand("CLAN_MSG", &command_);
        for (const char* name : kRequests)
            facade->registerCommand(name, &command_);
        recorder_ = new GuildRecorder();
        facade->registerMediator(recorder_);
    }

    // Logs in; each list of replies is one turn, released by play().
    void logInWith(const std::vector<std::vector<MessageBuilder>>& turns) {
        // Replies stay queued until play() releases their turn. A test can use the time between
        // log-in and the first results() to change the hero or the proxy.
        logIn([&](FixtureGameServer& server) {
            for (const auto& replies : turns)
                turn(server, replies);
        });
    }
    // Plays the next turn; the guild results it gave.
    Lines results() {
        play();
        // Copies the lines from read_ to the end and then moves read_ behind them, so a line is
        // returned once. A turn that raises nothing gives an empty list, which the tests check as
        // a result of its own.
        Lines fresh(recorder_->lines.begin() + static_cast<long>(read_), recorder_->lines.end());
        read_ = recorder_->lines.size();
        return fresh;
    }
    // Null when the slot holds a part of another kind. members() needs a real ClanPart there.
    ClanPart* clan() const { return dynamic_cast<ClanPart*>(Hero::getInstance()->getPart(PART_ID_CLAN)); }
    // The clan part's members by actor id: "7 Kai p1 m0 c0".
    std::string members() const {
        std::vector<std::string> lines;
        for (eng::Ref* object : *clan()->getMember()) {
            auto* m = static_cast<GuildMember*>(object);
            lines.push_back(std::to_string(m->getActorID()) + " " + str(m->getName()) + " p" +
                            std::to_string(m->getPost()) + " m" + std::to_string(m->getMask()) + " c" +
                            std::to_string(m->getCurrentContribution()));
        }
        // Sorted as text and not by number, so member 11 comes before member 7 in the expected
        // strings. The sorting makes the result independent of the order in which the part holds
        // its members.
        std::sort(lines.begin(), lines.end());
        std::string text;
        for (const std::string& line : lines)
            text += "[" + line + "]";
        return text;
    }
    // Serves the search, rank, invite and notice lists alike. An object of another kind adds no
    // name, so a foreign object shows as a list that is too short.
    static std::vector<std::string> names(eng::Array* list) {
        std::vector<std::string> out;
        for (eng::Ref* object : *list) {
            if (auto* guild = dynamic_cast<GuildVO*>(object)) out.push_back(str(guild->getName()));
            if (auto* player = dynamic_cast<GuildInvitedMemberVO*>(object))
                out.push_back(str(player->getName()));
            if (auto* notice = dynamic_cast<NoticeBoxVO*>(object)) out.push_back(notice->getName());
        }
        return out;
    }

    GuildCommand command_;
    GuildProxy* guild_ = nullptr;
    GuildRecorder* recorder_ = nullptr;
    std::size_t read_ = 0;
};

TEST_F(GameGuildCommandTest, RequestsGoOutByteForByte) {
    logIn();
    // Requests 1 and 101 carry the name of the hero's guild, so it has to be set before the cases
    // run.
    clan()->setName(eng::String::create("Lions"));
    auto dictionary = [] {
        eng::Dictionary* values = eng::Dictionary::create();
        values->setObject(eng::String::create("Wolves"), "name");
        values->setObject(eng::String::create("We hunt"), "desc");
        return values;
    };
    // An invitation is answered with request 100, which takes the actor id 55 and the parameter
    // Wolves. A join request is answered with 101, which takes the name Aki and the hero's guild
    // instead; both end with the answer.
    auto noticeOf = [](int type, int answer) {
        NoticeBoxVO* notice = NoticeBoxVO::create(type, "Aki");
        notice->setActorID(55);
        notice->setParam(eng::String::create("Wolves"));
        notice->setReturn(answer);
        return notice;
    };
    const struct {
        const char* name;
        // A function rather than an object, so a body is made when its case is sent and not while
        // the table is built.
        std::function<eng::Ref*()> body;
        // The type carries part of the request. For request 7, "day" puts 3 into the first byte
        // and "vip" puts 500 into the last number; for request 101, "1" and "0" become the answer.
        const char* type;
        // Empty where no frame may go out: for the contribution type "gold", and for a friend
        // request that arrives through the notice box event.
        std::vector<MessageBuilder> expected;
    } cases[] = {
        {"GUILD_CS_SEARCH",
         [] {
             // The two names fill the two text fields in this order, and the search starts at page
             // 1.
             return SearchClanVO::createVoForSearchGuildName(eng::String::create("Li"),
                                                             eng::String::create("Ak"));
         },
         "",
         {request(11).i32(1).text("Li", 32).text("Ak", 32)}},
        {"GUILD_CS_CREATEGUILD", dictionary, "", {request(0).text("Wolves", 32).text("We hunt", 256)}},
        {"GUILD_CS_JOINGUILD",
         [] { return eng::String::create("Wolves"); },
         "",
         {request(2).text("Wolves", 32).text(kHeroName, 32).i32(kHeroId).u8(0).u8(0)}},
        {"GUILD_CS_GETRANKLIST",
         [] { return SearchClanVO::createVoForRankListWithType(1, 2); },
         "",
         {request(13).text("", 32).text("", 32).u8(1).i32(0)}},
        {"GUILD_CS_INVITIESLIST", [] { return nullptr; }, "", {request(12).text("", 32)}},
        {"GUILD_CS_INVITIESLIST", [] { return eng::String::create("Ak"); }, "", {request(12).text("Ak", 32)}},
        {"GUILD_CS_CONTRIBUTE",
         [] { return eng::Integer::create(3); },
         "day",
         {request(7).u8(3).i32(0).i32(0)}},
        {"GUILD_CS_CONTRIBUTE",
         [] { return eng::Integer::create(500); },
         "vip",
         {request(7).u8(0).i32(0).i32(500)}},
        {"GUILD_CS_CONTRIBUTE", [] { return eng::Integer::create(500); }, "gold", {}},
        {"GUILD_CS_HANDLEAPPLY",
         [] { return eng::String::create("Aki"); },
         "1",
         {request(101).text("Lions", 32).text("Aki", 32).i32(0).i32(1)}},
        {"GUILD_CS_HANDLEAPPLY",
         [] { return eng::String::create("Aki"); },
         "0",
         {request(101).text("Lions", 32).text("Aki", 32).i32(0).i32(0)}},
        {"GUILD_CS_SENDINVITED",
         [] { return eng::String::create("Aki"); },
         "",
         {request(1).text(kHeroName, 32).i32(kHeroId).text("Aki", 32).text("Lions", 32)}},
        {"GUILD_CS_UPGRADE", [] { return nullptr; }, "", {request(9)}},
        {"GUILD_CS_UPGRADE_SCIENCE", [] { return eng::Integer::create(12); }, "", {request(8).i32(12)}},
        {"GUILD_CS_NOTICEBOX_EVENT",
         [&] { return noticeOf(NoticeBoxVO::kGuildInvitation, 1); },
         "",
         {request(100).i32(55).text("Wolves", 32).i32(1)}},
        {"GUILD_CS_NOTICEBOX_EVENT",
         [&] { return noticeOf(NoticeBoxVO::kGuildJoinRequest, 0); },
         "",
         {request(101).text("Lions", 32).text("Aki", 32).i32(0).i32(0)}},
        {"GUILD_CS_NOTICEBOX_EVENT", [&] { return noticeOf(NoticeBoxVO::kFriendRequest, 1); }, "", {}},
        {"GUILD_CS_QUITGUILD", [] { return nullptr; }, "", {request(3)}},
        {"GUILD_CS_MODIFYANNOUNCE",
         [] { return eng::String::create("Hi all"); },
         "",
         {request(10).text("Hi all", 256)}},
    };
    for (const auto& c : cases) {
        // Several cases share a name, so the type goes into the trace as well.
        SCOPED_TRACE(std::string(c.name) + " " + c.type);
        send(c.name, c.body(), c.type);
        std::vector<std::string> expected;
        for (const MessageBuilder& message : c.expected)
            expected.push_back(testsupport::hex(message.bytes()));
        std::vector<std::string> got;
        // Collecting the frames in front of a marker gives a definite empty list for a case that
        // sends nothing, and keeps the frames of one case out of the next.
        for (const std::string& frame : testsupport::sent::beforeMarker(proxy_, *server_, seen_))
            got.push_back(testsupport::hex(frame));
        EXPECT_EQ(got, expected);
    }
}

// The guild list fetched page after page: a bounded number of requests whatever the server answers.
struct SearchCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    bool requestList;
    std::vector<MessageBuilder> pages;
    // Pages the command asks for by itself. Page 1 is not among them, because the test raises no
    // search and the server delivers that page unasked.
    std::vector<int> requestedPages;
    std::vector<std::string> guilds;
};

// GoogleTest finds this function by its name and argument type and prints the label for a
// parameter instead of the bytes of the struct.
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.label;
}

class GameGuildSearchTest : public GameGuildCommandTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(GameGuildSearchTest, StopsOnTheTotalOnAnEmptyPageAndOnARepeatedPage) {
    const SearchCase& c = GetParam();
    // The pages form a single turn, so they arrive without waiting for the requests. A page that
    // nobody asked for would still come, and the number of requests depends on the command alone.
    logInWith({c.pages});
    // The list and the flag are set after log-in and before results() plays the pages. With the
    // flag off, a page short of the total leads to no further request.
    guild_->clearSearchList();
    guild_->setIsRequstList(c.requestList);
    const Lines lines = results();
    Lines expectedLines;
    std::vector<std::string> expectedRequests;
    // One search leaves two traces, a recorded line and a frame with both names empty, and they
    // are checked separately.
    for (int number : c.requestedPages) {
        expectedLines.push_back("GUILD_CS_SEARCH:page " + std::to_string(number));
        expectedRequests.push_back(
            testsupport::hex(request(11).i32(number).text("", 32).text("", 32).bytes()));
    }
    expectedLines.push_back("GUILD_CS_SEARCH_RESULT");
    // Requests only while pages add guilds short of the total, then one result.
    EXPECT_EQ(lines, expectedLines);
    std::vector<std::string> got;
    for (const std::string& frame : testsupport::sent::beforeMarker(proxy_, *server_, seen_))
        got.push_back(testsupport::hex(frame));
    EXPECT_EQ(got, expectedRequests);
    EXPECT_EQ(names(guild_->getSearchResultList()), c.guilds);
}

// With a total of 3, two guilds on page 1 lead to a request for page 2, and C completes the list.
// With a total of 100, an empty page or page 1 once more adds no guild, so the requests end with A
// and B held. Without the flag, one guild out of 100 is taken as the result.
INSTANTIATE_TEST_SUITE_P(
    GameGuildSearch, GameGuildSearchTest,
    ::testing::Values(SearchCase{"UntilTheTotal",
                                 true,
                                 {page(1, 3, {{"A", 1}, {"B", 1}}), page(2, 3, {{"C", 1}})},
                                 {2},
                                 {"A", "B", "C"}},
                      SearchCase{"EmptyPageShortOfTheTotal",
                                 true,
                                 {page(1, 100, {{"A", 1}, {"B", 1}}), page(2, 100, {})},
                                 {2},
                                 {"A", "B"}},
                      SearchCase{"RepeatedPage",
                                 true,
                                 {page(1, 100, {{"A", 1}, {"B", 1}}), page(1, 100, {{"A", 1}, {"B", 1}})},
                                 {2},
                                 {"A", "B"}},
                      SearchCase{"OnePageWithoutTheFlag", false, {page(1, 100, {{"A", 1}})}, {}, {"A"}}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.label); });

TEST_F(GameGuildCommandTest, NoticesAreAnnouncedOnlyWhenAddedToTheApplicationList) {
    // A notice counts as known by its actor id and not by its name: Sho is dropped because Ryo
    // already has id 55, and Ken because Aki has 66. Operation 204 brings several join requests at
    // once. Of the three here only Mio with id 77 is new, and the last message repeats Aki to no
    // effect.
    logInWith({{
        reply(1).text("Ryo", 32).i32(55).eucText(kHeroName, 32).eucText("Wolves", 32),
        reply(1).text("Sho", 32).i32(55).eucText(kHeroName, 32).eucText("Bears", 32),
        reply(2).eucText("Lions", 32).eucText("Aki", 32).i32(66).u8(9).u8(2),
        reply(2).eucText("Lions", 32).eucText("Ken", 32).i32(66).u8(9).u8(2),
        reply(204)
            .i32(3)
            .text("Aki", 32)
            .u8(9)
            .u8(2)
            .i32(66)
            .text("Mio", 32)
            .u8(3)
            .u8(1)
            .i32(77)
            .text("Ken", 32)
            .u8(1)
            .u8(0)
            .i32(66),
        reply(204).i32(1).text("Aki", 32).u8(9).u8(2).i32(66),
    }});
    // The invitation's text puts the guild name between texts 30147 and 30485. A join request that
    // comes alone has the guild name as its parameter, while one from the 204 list has the
    // applicant's own name.
    EXPECT_EQ(results(), (Lines{"ADD_NOTICE_MESSAGE:1 Ryo id55 lv0 vip0|t30147:Wolvest30485:|Wolves",
                                "ADD_NOTICE_MESSAGE:2 Aki id66 lv9 vip2|t30499|Lions",
                                "ADD_NOTICE_MESSAGE:2 Mio id77 lv3 vip1|t30499|Mio"}));
    // Invitations and join requests share this list, in the order of their arrival.
    EXPECT_EQ(names(guild_->getListForApplyFor()), (std::vector<std::string>{"Ryo", "Aki", "Mio"}));
}

TEST_F(GameGuildCommandTest, JoinedGuildInformationMembersLogAndLeaving) {
    // Nine turns stand against nine calls of results() below, and later turns build on the state
    // left by earlier ones. In the 202 message the skill pairs are (1, 2), (0, 9), (4, 5) and 61
    // pairs of zeros, which makes 64 pairs or 128 bytes.
    logInWith({
        {info(true, "Welcome", {{kHeroId, kHeroName, 1, 0}, {11, "アキ", 3, 1}})},
        {info(true, "Welcome", {})},
        {info(true, "Rally at nine", {})},
        {info(false, "", {{kHeroId, kHeroName, 2, 1}})},
        {reply(202)
             .i32(5)
             .i32(6)
             .i32(7)
             .u8(9)
             .u8(3)
             .u8(1)
             .u8(2)
             .u8(0)
             .u8(9)
             .u8(4)
             .u8(5)
             .raw(std::string(122, '\0'))
             .u8(5)
             .u8(1)},
        {logs({{0, 0}, {1, 0}, {2, 0}, {2, 4}, {3, 25}, {4, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {9, 1}}),
         logs({{6, 3}}, "50%s%d")},
        {reply(206).i32(42)},
        {reply(203).eucText("アキ", 32).i32(0).i32(300), reply(203).text("Nobody", 32).i32(0).i32(301)},
        {reply(203).text(kHeroName, 32).i32(0).i32(0)},
    });
    // The first announcement after log-in is stored without a chat line; the hero's post is not 200's.
    EXPECT_EQ(results(), (Lines{"GUILD_SC_UPDATEINFO", "GUILD_SC_UPDATEMEMBERS"}));
    EXPECT_EQ(str(Hero::getInstance()->getClanName()), "Lions");
    EXPECT_EQ(Hero::getInstance()->getClanPost(), 0);
    EXPECT_EQ(str(clan()->getName()), "Lions");
    EXPECT_EQ(clan()->getLevel(), 3);
    EXPECT_EQ(clan()->getWealth(), 100);
    EXPECT_EQ(clan()->getExp(), 200);
    EXPECT_EQ(clan()->getRank(), 4);
    EXPECT_EQ(clan()->getUnitWeekRank(), 2);
    EXPECT_EQ(clan()->getActivityScore(), 9);
    EXPECT_EQ(guild_->getActivtyScore(), 9);
    EXPECT_EQ(str(clan()->getAnnounce()), "Welcome");
    // The hero's entry has post 1 from the message while getClanPost() above still gives 0:
    // operation 200 fills the member list and leaves the hero's own post alone.
    EXPECT_EQ(members(), "[11 アキ p3 m1 c0][7 Kai p1 m0 c0]");

    // The same announcement again is no chat line; a changed one is.
    EXPECT_EQ(results(), (Lines{"GUILD_SC_UPDATEINFO"}));
    // The chat line comes before the information update. These two turns list no members, so
    // GUILD_SC_UPDATEMEMBERS is not raised.
    EXPECT_EQ(results(), (Lines{"ADD_CHAT_ANNOUNCE:GuildAnnounce:Rally at nine", "GUILD_SC_UPDATEINFO"}));
    EXPECT_EQ(str(clan()->getAnnounce()), "Rally at nine");

    // 201 carries no announcement and sets the hero's post.
    EXPECT_EQ(results(), (Lines{"GUILD_SC_UPDATEINFO", "GUILD_SC_UPDATEMEMBERS"}));
    EXPECT_EQ(Hero::getInstance()->getClanPost(), 2);
    EXPECT_EQ(str(clan()->getAnnounce()), "Rally at nine");

    // The hero's own record: pairs with id 0 are skipped, all 64 are read.
    EXPECT_EQ(results(), (Lines{"GUILD_SC_UPDATEHEROINFO"}));
    EXPECT_EQ(Hero::getInstance()->getClanPost(), 3);
    EXPECT_EQ(clan()->getSkillLevelBySkillID(1), 2);
    EXPECT_EQ(clan()->getSkillLevelBySkillID(4), 5);
    // The 9 in the message is the level of the skipped pair (0, 9). A reader one byte out of step
    // would take (9, 4) for a pair and give 4 here.
    EXPECT_EQ(clan()->getSkillLevelBySkillID(9), 0);
    EXPECT_EQ(clan()->getJuanXian(), 5u);
    // Operation 201 listed the hero alone, yet member 11 is still present: entries are merged into
    // the list and do not replace it. The 6 is the second number of the 202 message, stored in the
    // hero's own entry.
    EXPECT_EQ(members(), "[11 アキ p3 m1 c0][7 Kai p3 m1 c6]");

    // Both log messages of this turn land in one list, eleven entries and then one. Kind 2 gives
    // t30501 for the value 0 and t30502 for 4, and kind 5 has a text for each of the values 1 to
    // 3. The entries {5, 4} and {9, 1} match no text and are kept with an empty one.
    EXPECT_EQ(results(), Lines{});
    std::vector<std::string> texts;
    for (eng::Ref* object : *clan()->getLog()) {
        auto* log = static_cast<GuildLogVO*>(object);
        EXPECT_EQ(log->getTime(), 1600000000L);
        texts.push_back(str(log->getLog()));
    }
    // A science entry takes the name and value as text, never as a format.
    EXPECT_EQ(texts, (std::vector<std::string>{"t30347", "t30500", "t30501", "t30502", "gain 25 (25)",
                                               "t30353", "t30504", "t30505", "t30506", "", "",
                                               "你的公會科技：50%s%d提升到了3級！"}));

    EXPECT_EQ(results(), Lines{});
    // The score is held in the proxy and in the clan part, and both have to change together. No
    // notification tells of it.
    EXPECT_EQ(guild_->getActivtyScore(), 42);
    EXPECT_EQ(clan()->getActivityScore(), 42);

    // Another member leaves; an unknown name removes nothing and tells nothing.
    EXPECT_EQ(results(), (Lines{"GUILD_SC_UPDATEMEMBERS"}));
    EXPECT_EQ(members(), "[7 Kai p3 m1 c6]");
    // The unknown name still brings a new experience value: the first message set 300 and the
    // second 301.
    EXPECT_EQ(clan()->getExp(), 301);

    // The hero leaves.
    EXPECT_EQ(results(), (Lines{"GUILD_SC_QUITGUILD"}));
    EXPECT_EQ(str(Hero::getInstance()->getClanName()), "");
    EXPECT_EQ(Hero::getInstance()->getClanPost(), 0);
    // A null name and an empty one both count as having no guild.
    EXPECT_TRUE(!clan()->getName() || clan()->getName()->str().empty());
    EXPECT_EQ(members(), "");
    EXPECT_EQ(clan()->getLevel(), 0);
}

TEST_F(GameGuildCommandTest, OwnGuildMessagesDoNothingWithoutAClanPart) {
    // One message for each operation that changes the hero's own guild, with 203 both for the hero
    // and for another member. They wait as a single turn until the clan part has been replaced.
    const std::vector<MessageBuilder> messages = {
        info(true, "Welcome", {{11, "Aki", 3, 1}}),
        info(false, "", {{kHeroId, kHeroName, 2, 1}}),
        reply(202).i32(5).i32(6).i32(7).u8(9).u8(3).raw(std::string(128, '\1')).u8(5).u8(1),
        reply(203).text(kHeroName, 32).i32(0).i32(0),
        reply(203).text("Aki", 32).i32(0).i32(300),
        logs({{0, 0}}),
        reply(206).i32(42),
    };
    logInWith({messages});
    // Name and post differ from what the messages would set, so a write that skips the check for a
    // clan part would show.
    Hero::getInstance()->setClanName("Bears");
    Hero::getInstance()->setClanPost(1);
    Hero::getInstance()->addPart(new NotAClanPart());
    // Gives up the reference that came with new and leaves the part to the hero.
    Hero::getInstance()->getPart(PART_ID_CLAN)->release();
    EXPECT_EQ(results(), Lines{});
    EXPECT_EQ(str(Hero::getInstance()->getClanName()), "Bears");
    EXPECT_EQ(Hero::getInstance()->getClanPost(), 1);
    EXPECT_EQ(guild_->getActivtyScore(), 0);
    // A real clan part goes back into the slot, so that whatever runs after the test body finds
    // the hero complete again.
    ClanPart* part = ClanPart::create();
    part->create(Hero::getInstance(), nullptr);
    Hero::getInstance()->addPart(part);
}

TEST_F(GameGuildCommandTest, CountsAreBoundedByTheBytesLeftAndCutMessagesChangeNothing) {
    // Claims 60 guilds and carries 55, both above the 50 that the rank list keeps.
    std::vector<MessageBuilder> ranking = {reply(105).i32(60).u8(0).u32(0)};
    for (int i = 0; i < 55; ++i)
        ranking[0].eucText("G" + std::to_string(i), 32).eucText("P", 32).u8(1).u8(3).i32(1).i32(2);
    // The first six turns claim more records than follow, up to a million notices with one behind
    // the count; the records that are present are still used. The last turn holds messages that
    // end inside their fixed part, down to one without an operation byte.
    logInWith({
        {reply(104).i32(1000).text("Aki", 32).u8(4).i32(77).u8(1).u8(2)},
        ranking,
        {page(1, 100, {{"A", 1}}, 9)},
        {info(true, "Welcome", {{11, "Aki", 3, 1}}, 9, 200)},
        {logs({{0, 0}, {1, 0}}, "Aki", 1000)},
        {reply(204).i32(1000000).text("Mio", 32).u8(3).u8(1).i32(77)},
        {reply(200).eucText("Cut", 32).u8(9), reply(201).eucText("Cut", 32), reply(203).text(kHeroName, 20),
         reply(202).i32(1), reply(102).i32(1), MessageBuilder::message(5, 18)},
    });
    EXPECT_EQ(results(), (Lines{"GUILD_SC_INVITIESLIST"}));
    // An ASSERT, because the next line takes object 0 and needs the list to hold one.
    ASSERT_EQ(guild_->getInvitiesList()->count(), 1u);
    auto* player = static_cast<GuildInvitedMemberVO*>(guild_->getInvitiesList()->objectAtIndex(0));
    EXPECT_EQ(str(player->getName()), "Aki");
    // The byte 4 sent after the name reads back as level 5.
    EXPECT_EQ(player->getLevel(), 5);
    EXPECT_EQ(player->getPower(), 77);
    EXPECT_EQ(player->getAlready(), 1);
    EXPECT_EQ(player->getVip(), 2);
    EXPECT_EQ(player->getSex(), 0);

    EXPECT_EQ(results(), (Lines{"GUILD_SC_DID_GETRANKLIST"}));
    // The limit of 50 applies here, not the 60 claimed or the 55 sent.
    EXPECT_EQ(guild_->getRankList()->count(), 50u);
    EXPECT_EQ(results(), (Lines{"GUILD_CS_SEARCH_RESULT"}));
    EXPECT_EQ(names(guild_->getSearchResultList()), std::vector<std::string>{"A"});
    EXPECT_EQ(results(), (Lines{"GUILD_SC_UPDATEINFO", "GUILD_SC_UPDATEMEMBERS"}));
    EXPECT_EQ(members(), "[11 Aki p3 m1 c0]");
    EXPECT_EQ(results(), Lines{});
    EXPECT_EQ(clan()->getLog()->count(), 2u);
    EXPECT_EQ(results(), (Lines{"ADD_NOTICE_MESSAGE:2 Mio id77 lv3 vip1|t30499|Mio"}));
    // The cut messages 200 and 201 contain a complete guild name, and the cut 203 names the hero.
    // Fields must therefore be read in full before any of them is stored, or the guild would now
    // be called Cut or the hero would have left.
    EXPECT_EQ(results(), Lines{});
    EXPECT_EQ(str(clan()->getName()), "Lions");
    EXPECT_EQ(str(Hero::getInstance()->getClanName()), "Lions");
    EXPECT_EQ(members(), "[11 Aki p3 m1 c0]");
}

TEST_F(GameGuildCommandTest, RankingsInvitesAndSearchKeepListsOfTheirOwn) {
    // The same two guilds serve both ranking types. Their last two numbers differ, 10 and 3 for
    // Lions and 10 and 4 for Bears, so the result shows which of them was used.
    auto ranking = [](uint8_t type) {
        return reply(105)
            .i32(2)
            .u8(type)
            .u32(0)
            .eucText("Lions", 32)
            .eucText("Aki", 32)
            .u8(1)
            .u8(5)
            .i32(10)
            .i32(3)
            .eucText("Bears", 32)
            .eucText("Ken", 32)
            .u8(9)
            .u8(6)
            .i32(10)
            .i32(4);
    };
    logInWith({{page(1, 2, {{"A", 1}, {"B", 9}}), reply(103).u8(0), reply(103).u8(1)},
               {ranking(0)},
               {ranking(1), reply(104).i32(1).text("Mio", 32).u8(0).i32(1).u8(0).u8(0)}});
    // Of the two 103 replies in this turn, one opens the view and the other raises nothing.
    EXPECT_EQ(results(), (Lines{"GUILD_CS_SEARCH_RESULT", "GUILD_UI_OPEN_JOINEDGUILDVIEW"}));
    auto* first = static_cast<GuildVO*>(guild_->getSearchResultList()->objectAtIndex(0));
    auto* second = static_cast<GuildVO*>(guild_->getSearchResultList()->objectAtIndex(1));
    EXPECT_EQ(str(first->getChairMan()), "Boss of A");
    EXPECT_EQ(first->getMaxCapacity(), 20);
    // Without a table row for level 9 the capacity is 0, not that of some other level.
    EXPECT_EQ(second->getMaxCapacity(), 0);
    EXPECT_EQ(guild_->getCurrentPage(), 1);

    // The total adds the table's contribution for the guild's level: 500 + 10 = 510 at level 1,
    // and just 10 at level 9. The weekly figure is the last number of the record as it stands. The
    // rank follows the position in the message, since the weekly list puts 3 before 4.
    const struct {
        int contribution;
        int capacity;
        int rank;
    } total[] = {{510, 20, 1}, {10, 0, 2}}, weekly[] = {{3, 20, 1}, {4, 0, 2}};
    // The order must match the turns above, type 0 first and then type 1, because results() plays
    // the next one on each pass.
    for (const auto* expected : {total, weekly}) {
        results();
        ASSERT_EQ(guild_->getRankList()->count(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            auto* vo = static_cast<GuildVO*>(guild_->getRankList()->objectAtIndex(i));
            EXPECT_EQ(vo->getTotalContribute(), expected[i].contribution) << i;
            EXPECT_EQ(vo->getMaxCapacity(), expected[i].capacity) << i;
            EXPECT_EQ(vo->getRank(), expected[i].rank) << i;
        }
        // Both arrays have decayed to pointers, so comparing addresses tells which ranking this
        // pass checks.
        EXPECT_EQ(guild_->getCurrentSearchType(), expected == total ? 0 : 1);
    }
    // Neither the rankings nor the invite list landed in the search results.
    EXPECT_EQ(names(guild_->getSearchResultList()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(names(guild_->getInvitiesList()), std::vector<std::string>{"Mio"});
}

}  // namespace
