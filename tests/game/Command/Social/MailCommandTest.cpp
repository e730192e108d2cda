/*
 * Runs the mail commands against a scripted server and checks the requests sent, the lines raised
 * and the mails the proxy holds afterwards. A script pairs an expected frame with its replies, so
 * a reply arrives only after the client has sent that frame. Tests wait for a line such as "page"
 * or "deleted:22" before they look at the proxy, since its state is settled only then. Sent frames
 * are counted through seen_, so a test that sends a marker by hand has to count it before it calls
 * nothingSent().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Model/Social/HMailProxy.h"
#include "Game/Model/Social/MailVO.h"
#include "Game/Model/Social/SendMailVO.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/Command/Social/MailFixture.h"
#include "support/SentRequests.h"

namespace mailtest {
namespace {

using GameMailCommand = MailFixture;

// Both ends are included: mailsOf(7, 7) gives the single mail 7.
std::vector<Record> mailsOf(uint32_t first, uint32_t last) {
    std::vector<Record> mails;
    for (uint32_t id = first; id <= last; ++id)
        mails.push_back({id, "Bo", "title " + std::to_string(id)});
    return mails;
}

// Hex keeps the binary frames readable when a comparison fails.
std::vector<std::string> hexes(const std::vector<std::string>& messages) {
    std::vector<std::string> shown;
    for (const std::string& message : messages)
        shown.push_back(testsupport::hex(message));
    return shown;
}

// A first page that counts `count` mails but carries only `mails`.
MessageBuilder countingMore(int32_t count, const std::vector<Record>& mails) {
    // The layout is the total, the page number and the number of records. The total equals the
    // claimed count, so no second page is due.
    MessageBuilder message = reply(0).i32(count).i32(0).i32(count);
    for (const Record& record : mails)
        message << record;
    return message;
}

struct PageCase {
    const char* name;
    // The pages the server answers with, in order: the client must ask for page 0, 1, ... in turn.
    std::vector<MessageBuilder> pages;
    // Ids of the mails held at the end, in list order and separated by blanks.
    std::string held;
};

TEST_F(GameMailCommand, PagesAreFetchedUntilTheBoxIsFullOrAPageBringsNothing) {
    // A full page holds six mails here. A total of 7 needs pages 0 and 1. A total of 18 would need
    // a third page, but page 1 brings mails 1 to 6 again and ends the fetch. A total of 8 ends
    // after page 1 with seven mails, because no page is left to ask for.
    const std::vector<PageCase> cases = {
        {"one page holds all", {page(3, 0, mailsOf(1, 3))}, "1 2 3"},
        {"total 7 asks for the second page at once",
         {page(7, 0, mailsOf(1, 6)), page(7, 1, mailsOf(7, 7))},
         "1 2 3 4 5 6 7"},
        {"a page of mails already held stops the requests",
         {page(18, 0, mailsOf(1, 6)), page(18, 1, mailsOf(1, 6))},
         "1 2 3 4 5 6"},
        {"the last page stops the requests though mails are missing",
         {page(8, 0, mailsOf(1, 6)), page(8, 1, mailsOf(7, 7))},
         "1 2 3 4 5 6 7"},
        {"a count above the records sent reads the records there", {countingMore(6, mailsOf(1, 2))}, "1 2"},
        {"an empty box", {page(0, 0, {})}, ""},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp and will run TearDown after the body, so this order
        // closes the state before the case and leaves the last one to the framework.
        TearDown();
        SetUp();
        std::vector<std::string> asked;
        logIn([&](FixtureGameServer& server) {
            for (std::size_t i = 0; i < c.pages.size(); ++i) {
                // Page i is released by the request for page i, so a skipped or repeated request
                // leaves the script waiting.
                asked.push_back(pageRequest(static_cast<int32_t>(i)));
                server.expectFrame(asked.back()).sendFrame(c.pages[i].bytes());
            }
        });
        send("MAIL_CS_REQUEST_PAGE_MSG", eng::Integer::create(0));
        // The whole fetch raises one "page" line, after its last page; the mails of later pages
        // are already held when it arrives.
        EXPECT_EQ((Lines{"page"}), until("page"));
        EXPECT_EQ(c.held, held());
        EXPECT_EQ(hexes(asked), hexes(sent(asked.size())));
        EXPECT_TRUE(nothingSent());
    }
}

TEST_F(GameMailCommand, ARecordIsReadFieldByField) {
    logIn([](FixtureGameServer& server) {
        server.expectFrame(pageRequest(0))
            .sendFrame(page(4, 0,
                            {{11, "System", "ようこそ", 2 | 8, "本文", 305, 40, 1},
                             {12, "Keeper", "b"},
                             {13, "Herald", "c", 0, "", 0, 0, 0},
                             {14, "Bo", "d", 1}})
                           .bytes());
    });
    send("MAIL_CS_REQUEST_PAGE_MSG", eng::Integer::create(0));
    until("page");
    // An ASSERT, because the checks below take mails by their position in the list.
    ASSERT_EQ("11 12 13 14", held());
    auto* mail = static_cast<MailVO*>(mails()->getMailList()->objectAtIndex(0));
    EXPECT_EQ("System", mail->getSenderName()->str());
    EXPECT_EQ("ようこそ", mail->getTitle()->str());
    EXPECT_EQ("本文", mail->getContent()->str());
    // The send time, the item values and the effect are not given in the records above; they are
    // values the fixture supplies.
    EXPECT_EQ("2026-12-30 01:02:03", mail->getSendTime()->str());
    EXPECT_EQ(305, mail->getItemID());
    EXPECT_EQ(40, mail->getCurrency());
    EXPECT_TRUE(mail->isRead());
    EXPECT_TRUE(mail->isCard());
    EXPECT_EQ("MoneyIcon_tpda.png", mail->iconOfCurrency());
    EXPECT_EQ(5, mail->getItemValue1());
    EXPECT_EQ(6, mail->getItemValue2());
    EXPECT_EQ(7, mail->getItemValue3());
    EXPECT_EQ(8, mail->getItemValue4());
    EXPECT_EQ(9, mail->getItemValue5());
    EXPECT_EQ(3, mail->getEffect(2));
    // The icon goes with the sender kind: mails 12 and 13 share kind 1 and the same icon.
    const int kinds[] = {0, 1, 1, 2};
    const char* icons[] = {"MoneyIcon_tpda.png", "MoneyIcon_yinbida.png", "MoneyIcon_yinbida.png",
                           "MoneyIcon_jinbida.png"};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* each = static_cast<MailVO*>(mails()->getMailList()->objectAtIndex(i));
        EXPECT_EQ(kinds[i], each->getSenderKind()) << each->getID();
        EXPECT_EQ(icons[i], each->iconOfCurrency()) << each->getID();
    }
}

TEST_F(GameMailCommand, ANewMailNoticeFetchesFromTheFirstPageAndKeepsHeldMails) {
    std::vector<Record> fresh = mailsOf(1, 5);
    // Changed before the insert below, which moves mail 1 from index 0 to index 1.
    fresh[0].title = "changed";
    fresh.insert(fresh.begin(), Record{9, "Bo", "new"});
    logIn([&](FixtureGameServer& server) {
        server.expectFrame(pageRequest(0)).sendFrame(page(7, 0, mailsOf(1, 6)).bytes());
        server.expectFrame(pageRequest(1))
            .sendFrames({page(7, 1, mailsOf(7, 7)).bytes(), reply(3).i32(1).i32(4).bytes()});
        // The page carries mail 9 and mails 1 to 5 with a total of 8. Mail 9 is the eighth one
        // held, so the box is full and page 1 is not asked for again.
        server.expectFrame(pageRequest(0)).sendFrame(page(8, 0, fresh).bytes());
        server.expectFrame(testsupport::sent::marker()).sendFrame(reply(3).i32(0).i32(0).bytes());
    });
    send("MAIL_CS_REQUEST_PAGE_MSG", eng::Integer::create(0));
    // The two pages of the first fetch give one "page". The notice then shows its second number as
    // the sign, before the page it asked for arrives.
    EXPECT_EQ((Lines{"page", "sign:4", "page"}), lines(3));
    EXPECT_EQ("1 2 3 4 5 6 7 9", held());
    // Mail 1 came again with the title "changed", but a mail already held is not overwritten.
    EXPECT_EQ("title 1", static_cast<MailVO*>(mails()->getMailList()->objectAtIndex(0))->getTitle()->str());
    EXPECT_EQ(hexes({pageRequest(0), pageRequest(1), pageRequest(0)}), hexes(sent(3)));
    // A notice without mails only clears the sign.
    testsupport::sent::sendMarker(proxy_);
    EXPECT_EQ((Lines{"sign:0"}), until("sign:0"));
    // The marker sent by hand is a frame too and has to be counted before nothingSent() looks for
    // new ones.
    ++seen_;
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameMailCommand, TakingAndDeletingActOnTheProxy) {
    logIn([](FixtureGameServer& server) {
        server.expectFrame(pageRequest(0))
            .sendFrame(page(2, 0, {{21, "System", "a", 0, "", 305, 40}, {22, "Bo", "b"}}).bytes());
        server.expectFrame(request(2, 21)).sendFrame(reply(2).i32(21).bytes());
        server.expectFrame(request(1, 22)).sendFrame(reply(1).i32(22).bytes());
        server.expectFrame(request(1, 21)).sendFrame(reply(1).i32(21).bytes());
    });
    send("MAIL_CS_REQUEST_PAGE_MSG", eng::Integer::create(0));
    until("page");
    send("MAIL_CS_REQUEST_GETGOODS_MSG", eng::Integer::create(21));
    EXPECT_EQ((Lines{"taken:21"}), until("taken:21"));
    auto* mail = mails()->mailOf(21);
    ASSERT_NE(nullptr, mail);
    // Taking the goods empties the attachment and keeps the mail in the box.
    EXPECT_EQ(0, mail->getItemID());
    EXPECT_EQ(0, mail->getCurrency());
    EXPECT_FALSE(mail->hasAttachment());
    // Page 0 of a box of two: the page stays below the page count.
    send("MAIL_CS_REQUEST_DELETE_MSG", eng::Integer::create(22));
    EXPECT_EQ((Lines{"deleted:22"}), until("deleted:22"));
    EXPECT_EQ("21", held());
    // With a total of 0 there is no page left for the current page 0 to lie in. The deletion is
    // then followed by a "page" line, and the page number stays at 0 instead of going negative.
    mails()->setTotal(0);
    send("MAIL_CS_REQUEST_DELETE_MSG", eng::Integer::create(21));
    EXPECT_EQ((Lines{"deleted:21", "page"}), until("page"));
    EXPECT_EQ("", held());
    EXPECT_EQ(0, mails()->getPageNum());
}

TEST_F(GameMailCommand, RequestsGoOutByteForByte) {
    const auto mail = [] {
        SendMailVO* vo = SendMailVO::create();
        vo->setRecvName(eng::String::create("Bo"));
        vo->setTitle(eng::String::create("Hi"));
        vo->setContent(eng::String::create("Text"));
        return vo;
    };
    const struct {
        const char* name;
        // Called when the case is sent, so the table holds no finished objects.
        std::function<eng::Ref*()> body;
        std::string bytes;
    } cases[] = {
        {"MAIL_CS_REQUEST_PAGE_MSG", [] { return eng::Integer::create(2); }, request(0, 2)},
        {"MAIL_CS_REQUEST_DELETE_MSG", [] { return eng::Integer::create(31); }, request(1, 31)},
        {"MAIL_CS_REQUEST_GETGOODS_MSG", [] { return eng::Integer::create(32); }, request(2, 32)},
        {"MAIL_CS_REQUEST_READ_MSG", [] { return eng::Integer::create(33); }, request(4, 33)},
        {"MAIL_CS_REQUEST_SEND_MAIL", mail,
         MessageBuilder::message(5, 13).i32(6).text("Bo", 32).text("Hi", 32).text("Text", 256).bytes()},
    };
    logIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        send(c.name, c.body());
        // Takes exactly one frame per case, which leaves none behind for the check after the loop.
        EXPECT_EQ(hexes({c.bytes}), hexes(sent(1)));
    }
    // Bodies of another kind send nothing.
    send("MAIL_CS_REQUEST_READ_MSG", eng::String::create("33"));
    send("MAIL_CS_REQUEST_SEND_MAIL", eng::Integer::create(1));
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameMailCommand, CutShortRepliesChangeNothing) {
    logIn([](FixtureGameServer& server) {
        // The first five replies end early: a page without its record count, half an id, no id, a
        // notice without its second number, and half of the four-byte operation. A sign or
        // deletion line from any of them would appear in the list compared below.
        server.expectFrame(testsupport::sent::marker())
            .sendFrames({reply(0).i32(7).i32(0).bytes(), reply(1).i16(3).bytes(), reply(2).bytes(),
                         reply(3).i32(1).bytes(), MessageBuilder::message(5, 13).i16(0).bytes(),
                         reply(0).i32(1).i32(0).i32(1).bytes(), reply(3).i32(0).i32(0).bytes()});
    });
    testsupport::sent::sendMarker(proxy_);
    ++seen_;
    // Only the last two are whole: a page whose one record is missing, and a notice.
    EXPECT_EQ((Lines{"page", "sign:0"}), until("sign:0"));
    EXPECT_EQ("", held());
    // The total 7 of the first, cut page was not stored; the 1 comes from the whole one. That page
    // is also the last of its box, so the missing mail leads to no new request.
    EXPECT_EQ(1, mails()->getTotal());
    EXPECT_TRUE(nothingSent());
}

}  // namespace
}  // namespace mailtest
