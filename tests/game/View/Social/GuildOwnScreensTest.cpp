/*
 * Checks the screens of a hero who is in a guild: the joined view with its info panel and member
 * rows, and the boxes opened from it for log, announcement, activity and leaving, plus the notice
 * list on the root node. enterGuild fills the model directly, so a server script is needed only
 * where a request or an answer is under test. Tests that run several cases close the hall by
 * notification, let frames pass and open it again, so that the view is built anew from the changed
 * model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Text/HTextField.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/GuildLogVO.h"
#include "Game/Model/Social/GuildMember.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "Game/View/Social/HGuildHallLayer.h"
#include "Game/View/Social/HGuildHallMediator.h"
#include "Game/View/Social/HGuildOwnViews.h"
#include "Game/View/Social/HGuildRecruiteMembersLayer.h"
#include "Game/View/Social/HGuildScreenSupport.h"
#include "Game/View/Social/HTheJoinedGuildLayer.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"
#include "facade/Facade.h"
#include "game/View/Social/GuildScreenFixture.h"
#include "support/MessageBuilder.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"
#include "support/SentRequests.h"

using testsupport::MessageBuilder;
using testsupport::NodeQuery;
using testsupport::NotificationRecorder;

namespace guildtest {
namespace {

class GameGuildOwnScreens : public GuildScreenFixture {
protected:
    // The online flag becomes mask 1 or 0, which the row shows as "Online" when set. Level and
    // last login are the same for all members, as no test here depends on them.
    static GuildMember* member(int id, const std::string& name, int post, int week, int total, bool online) {
        GuildMember* m = GuildMember::create();
        m->setActorID(id);
        m->setName(eng::String::create(name));
        m->setLevel(30);
        m->setPost(post);
        m->setWeekContribution(week);
        m->setTotalContribution(total);
        m->setMask(online ? 1 : 0);
        m->setLastLoginTime(0);
        return m;
    }

    // The hero in guild "Hawks" of the given level and post, with two members.
    void enterGuild(int level, int post) {
        // The clan name is what makes the hall open on the joined view; the figures below only
        // fill it. The function may be called again for each case: it writes the same two member
        // ids, and the member count is still expected to be 2.
        joinGuild("Hawks");
        Hero::getInstance()->setClanPost(post);
        ClanPart* clan = guildui::clanPart();
        ASSERT_NE(nullptr, clan);
        clan->setName(eng::String::create("Hawks"));
        clan->setLevel(level);
        clan->setWealth(1200);
        clan->setRank(4);
        clan->setExp(77);
        clan->setAnnounce(eng::String::create("Raid at nine"));
        clan->addMember(member(kHeroId, "Kai", post, 5, 50, true));
        clan->addMember(member(901, "Ann", 0, 3, 30, true));
    }

    // Null while the hall is closed. infoTexts and rowOf use the result unchecked, so a test must
    // have the joined view open before calling them.
    HTheJoinedGuildLayer* joined() const {
        return dynamic_cast<HTheJoinedGuildLayer*>(hall_->getChildByTag(HGuildHallLayer::kJoinedViewTag));
    }

    // Reads the six info labels in tag order: name, wealth, level, rank, experience, members with
    // limit. A missing label gives "(none)", so the later entries keep their places and index 1 is
    // still the wealth.
    std::vector<std::string> infoTexts() const {
        std::vector<std::string> texts;
        for (int tag = HTheJoinedGuildLayer::kInfoFirstTag; tag < HTheJoinedGuildLayer::kInfoFirstTag + 6;
             ++tag) {
            auto* label = dynamic_cast<eng::LabelTTF*>(joined()->getChildByTag(tag));
            texts.push_back(label ? label->getString() : "(none)");
        }
        return texts;
    }

    // Cells without member info are passed over. Returns null when no row bears the name, which
    // the tests check before using the row or leave to tapOn's own check.
    HTheJoinedGuildCell* rowOf(const std::string& name) const {
        for (HTheJoinedGuildCell* cell : NodeQuery::findAllOf<HTheJoinedGuildCell>(joined()->getTable()))
            if (cell->getInfo() && guildui::textOf(cell->getInfo()->getName()) == name) return cell;
        return nullptr;
    }

    // The other-functions box and its button of the tag.
    QivAlertView* openOtherBox() {
        // The button with tag 2 opens the box. Type and tag are both tested, because tags are only
        // distinct among related nodes and a plain node could carry a 2 as well.
        tapOn(NodeQuery::find(joined(), [](eng::Node* n) {
            return dynamic_cast<eng::MenuItemSprite*>(n) && n->getTag() == 2;
        }));
        return dynamic_cast<QivAlertView*>(joined()->getChildByTag(HTheJoinedGuildLayer::kOtherBoxTag));
    }
    // Finds one of the box's function buttons by tag. A button whose grandparent is the alert view
    // itself, in a menu directly on the box, is turned down, so the box's own buttons cannot be
    // mistaken for a function with the same tag.
    static eng::MenuItemSprite* otherButton(QivAlertView* box, int tag) {
        return dynamic_cast<eng::MenuItemSprite*>(NodeQuery::find(box, [tag](eng::Node* n) {
            return dynamic_cast<eng::MenuItemSprite*>(n) && n->getTag() == tag && n->getParent() &&
                   n->getParent()->getParent() && !dynamic_cast<QivAlertView*>(n->getParent()->getParent());
        }));
    }
};

TEST_F(GameGuildOwnScreens, TheJoinedViewShowsTheGuildItsMembersAndAChatMenuForOthers) {
    connect();
    struct Case {
        int level;
        std::string members;
    };
    // Level 2 has a table row of 25; level 5 none, so 30.
    const Case cases[] = {{2, "2/25"}, {5, "2/30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Must come before openHall, since the expected texts are those the view shows right after
        // opening.
        enterGuild(c.level, 0);
        openHall();
        ASSERT_NE(nullptr, joined());
        EXPECT_EQ(nullptr, hall_->getHJoinTheGuildLayer());
        EXPECT_EQ((std::vector<std::string>{"Hawks", "1200", std::to_string(c.level), "4", "77", c.members}),
                  infoTexts());
        // The hall counts as closed at once, but its joined view is given a few frames to go
        // before the next case opens a new one.
        mvc::Facade::getInstance()->sendNotification("RemoveHGuildHall_E");
        EXPECT_FALSE(hall_->isShowUI());
        run(0.05f);
    }
    // Opens on the data of the last case, so the members are still Kai and Ann.
    openHall();
    ASSERT_NE(nullptr, rowOf("Ann"));
    auto* post = dynamic_cast<eng::LabelTTF*>(rowOf("Ann")->getChildByTag(HTheJoinedGuildCell::kPostTag));
    auto* time = dynamic_cast<eng::LabelTTF*>(rowOf("Ann")->getChildByTag(HTheJoinedGuildCell::kTimeTag));
    ASSERT_NE(nullptr, post);
    ASSERT_NE(nullptr, time);
    // Ann has post 0, which reads as string 30556, and an online mask, which reads as string
    // 30343.
    EXPECT_EQ("Member", std::string(post->getString()));
    EXPECT_EQ("Online", std::string(time->getString()));
    testsupport::ScreenPicture::save("joined-view");

    // The hero's own row opens nothing; another member's row opens the chat menu.
    tapOn(rowOf("Kai")->getChildByTag(HTheJoinedGuildCell::kNameTag));
    EXPECT_EQ(nullptr, joined()->getChildByTag(HTheJoinedGuildLayer::kChatMenuTag));
    tapOn(rowOf("Ann")->getChildByTag(HTheJoinedGuildCell::kNameTag));
    auto* menu = dynamic_cast<HChatMenuLayer*>(joined()->getChildByTag(HTheJoinedGuildLayer::kChatMenuTag));
    ASSERT_NE(nullptr, menu);
    testsupport::ScreenPicture::save("chat-menu");
    // Created just before the tap, so the single entry checked below can only come from the menu's
    // chat button.
    NotificationRecorder chat({"ShowHChatLayer_E"}, "TestGuildChat");
    tapOn(NodeQuery::findByTag(menu, HChatMenuLayer::kChatTag));
    ASSERT_EQ(1u, chat.entries().size());
    // The chat is opened with type "1" and the member's name as body, which addresses it to Ann.
    EXPECT_EQ("1", chat.entries()[0].type);
    EXPECT_EQ("Ann", chat.entries()[0].bodyText);
    // The menu removes itself after the choice; the frames let that happen before it is looked up.
    run(0.05f);
    EXPECT_EQ(nullptr, joined()->getChildByTag(HTheJoinedGuildLayer::kChatMenuTag));
}

TEST_F(GameGuildOwnScreens, TheOpenViewFollowsTheGuildResultsTheMediatorPassesOn) {
    // The server's new figures, then a property change of the hero, each refresh the info panel.
    connect([](testsupport::FixtureGameServer& server) {
        // The answer waits for the marker, so that it reaches a view already showing the figures
        // of enterGuild. Its numbers appear in the panel as level 2, wealth 3000, experience 88
        // and rank 2.
        server.expectFrame(testsupport::sent::marker())
            .sendFrame(clan(201)
                           .eucText("Hawks", 32)
                           .u8(2)
                           .i32(3000)
                           .i32(88)
                           .u8(0)
                           .i32(2)
                           .u8(0)
                           .u8(0)
                           .i32(0)
                           .bytes());
    });
    enterGuild(1, 0);
    openHall();
    ASSERT_NE(nullptr, joined());
    trigger();
    // Wealth starts at 1200, so reading 3000 here proves that the panel was refreshed and not just
    // built.
    ASSERT_TRUE(waitFor([this] { return infoTexts()[1] == "3000"; }));
    finishScript();
    // The two members from enterGuild are still counted, and the limit has moved from 20 to 25
    // with the new level 2.
    EXPECT_EQ((std::vector<std::string>{"Hawks", "3000", "2", "2", "88", "2/25"}), infoTexts());
    guildui::clanPart()->setWealth(3100);
    // Changing the model alone tells the view nothing. The notification is handled before
    // sendNotification returns, so the new text can be read without running a frame.
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE");
    EXPECT_EQ("3100", infoTexts()[1]);
    // Closed, the window passes nothing on.
    mvc::Facade::getInstance()->sendNotification("RemoveHGuildHall_E");
    run(0.05f);
    // With the view gone, the same notification must neither fail nor bring the view back.
    guildui::clanPart()->setWealth(3200);
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE");
    EXPECT_EQ(nullptr, joined());
}

TEST_F(GameGuildOwnScreens, TheOtherBoxFollowsTheHerosPost) {
    connect();
    struct Case {
        int post;
        bool presidentButtons;
        const char* picture;
    };
    // Posts 1 and 2 get the same buttons; only post 3 has the two reserved ones. A null picture
    // means no screenshot is saved.
    const Case cases[] = {
        {1, false, "other-box-officer"}, {2, false, nullptr}, {3, true, "other-box-president"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.post);
        enterGuild(1, c.post);
        openHall();
        QivAlertView* box = openOtherBox();
        ASSERT_NE(nullptr, box);
        // Tags 0 to 5 are the box's functions. Other tests here use 0 for the announcement, 1 for
        // the log and 4 for leaving, which stay enabled for every post tried.
        for (int tag = 0; tag < 6; ++tag) {
            SCOPED_TRACE(tag);
            eng::MenuItemSprite* button = otherButton(box, tag);
            ASSERT_NE(nullptr, button);
            // The comparison binds before the conditional: tags 3 and 5 follow the case, the
            // remaining tags must be enabled.
            EXPECT_EQ(tag == 3 || tag == 5 ? c.presidentButtons : true, button->isEnabled());
        }
        if (c.picture) testsupport::ScreenPicture::save(c.picture);
        mvc::Facade::getInstance()->sendNotification("RemoveHGuildHall_E");
        run(0.05f);
    }
}

TEST_F(GameGuildOwnScreens, TheLogListsTheEntriesInTheirOrder) {
    connect();
    enterGuild(1, 0);
    // Entries are added to the clan before the hall opens. The two texts differ by name, so a
    // reversed list would fail the comparison below.
    for (const char* name : {"Ann", "Kai"}) {
        GuildLogVO* log = GuildLogVO::create();
        log->setNameOfMember(eng::String::create(name));
        log->setLog(eng::String::create(std::string(name) + " gave silver"));
        log->setTime(0);
        guildui::clanPart()->addLog(log);
    }
    openHall();
    tapOn(otherButton(openOtherBox(), 1));
    auto* view = dynamic_cast<HGuildLogView*>(joined()->getChildByTag(HTheJoinedGuildLayer::kLogTag));
    ASSERT_NE(nullptr, view);
    std::vector<std::string> texts;
    for (HGuildLogCell* cell : NodeQuery::findAllOf<HGuildLogCell>(view->getTable())) {
        auto* text = dynamic_cast<eng::LabelTTF*>(cell->getChildByTag(HGuildLogCell::kTextTag));
        if (text) texts.push_back(text->getString());
    }
    EXPECT_EQ((std::vector<std::string>{"Ann gave silver", "Kai gave silver"}), texts);
    // An entry with time 0 must read as "14d", the letter being string 30548. Should the view have
    // no list, the empty string makes the check fail instead of dereferencing null.
    EXPECT_EQ("14d", view->getLogList()
                         ? static_cast<GuildLogVO*>(view->getLogList()->objectAtIndex(0))->timeDesc()
                         : std::string());
    testsupport::ScreenPicture::save("log");
}

TEST_F(GameGuildOwnScreens, OnlyThePresidentSendsAnAnnouncementOfOneTo256Bytes) {
    struct Case {
        int post;
        std::string text;
        bool sent;
        bool refused;
    };
    // Both sides of the upper limit are tried, 256 and 257 bytes, then the empty text. The last
    // case has a valid text but the wrong post: it is neither sent nor answered with a toast.
    const Case cases[] = {
        {3, std::string(256, 'a'), true, false},
        {3, std::string(257, 'a'), false, true},
        {3, "", false, true},
        {1, "Officer text", false, false},
    };
    // One frame is scripted for four cases, so only the first may send. Its 256 letters pass the
    // length check, yet the frame carries 255 of them.
    connect([](testsupport::FixtureGameServer& server) {
        // The socket's text field keeps its last byte for the terminating zero.
        server.expectFrame(MessageBuilder::message(5, 18).u8(10).text(std::string(255, 'a'), 256).bytes());
    });
    for (const Case& c : cases) {
        // Puts post and length into one number, such as 3257 for the president's text that is one
        // byte too long.
        SCOPED_TRACE(c.post * 1000 + static_cast<int>(c.text.size()));
        // Also sets the announcement back to "Raid at nine", which the field is expected to show
        // in every case.
        enterGuild(1, c.post);
        openHall();
        tapOn(otherButton(openOtherBox(), 0));
        auto* view =
            dynamic_cast<HGuildAnnounce*>(joined()->getChildByTag(HTheJoinedGuildLayer::kAnnounceTag));
        ASSERT_NE(nullptr, view);
        ASSERT_NE(nullptr, view->getField());
        EXPECT_EQ("Raid at nine", view->getField()->getText());
        ASSERT_NE(nullptr, view->getModifyButton());
        EXPECT_EQ(c.post == 3, view->getModifyButton()->isEnabled());
        if (c.post == 3 && c.sent) testsupport::ScreenPicture::save("announcement");
        view->getField()->setText(c.text.c_str());
        toasts.clear();
        // Called directly and not by a tap, because the officer's button is disabled and a tap
        // would not show that the handler itself checks the post.
        view->onModify(nullptr);
        // The refusal is string 40415. A sent text and an officer's attempt both leave the toasts
        // empty.
        EXPECT_EQ(c.refused ? std::vector<std::string>{"Announcement refused"} : std::vector<std::string>{},
                  toasts);
        mvc::Facade::getInstance()->sendNotification("RemoveHGuildHall_E");
        run(0.05f);
    }
    finishScript();
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameGuildOwnScreens, TheActivityBarAndBoxesFollowTheScore) {
    connect();
    enterGuild(1, 0);
    struct Case {
        int score;
        float percent;
        std::vector<bool> boxes;
    };
    // A score of 300 gives 50 percent, which fits a bar that is full at 600; 650 would then be
    // over 108 percent and is held at 100. At 300 the first two boxes are open, and the third
    // needs more.
    const Case cases[] = {{0, 0.0f, {false, false, false}},
                          {300, 50.0f, {true, true, false}},
                          {650, 100.0f, {true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // Set on the proxy before the hall opens, so the activity layer is built with this case's
        // score. The guild itself stays as entered above.
        guilds_->setActivtyScore(c.score);
        openHall();
        // In the joined view the button with tag 3 opens the activity layer.
        tapOn(NodeQuery::find(joined(), [](eng::Node* n) {
            return dynamic_cast<eng::MenuItemSprite*>(n) && n->getTag() == 3;
        }));
        auto* view =
            dynamic_cast<HGuildActivityLayer*>(joined()->getChildByTag(HTheJoinedGuildLayer::kActivityTag));
        ASSERT_NE(nullptr, view);
        eng::Node* score = view->getChildByTag(HGuildActivityLayer::kScoreNodeTag);
        ASSERT_NE(nullptr, score);
        auto* bar = dynamic_cast<eng::ProgressTimer*>(score->getChildByTag(HGuildActivityLayer::kBarTag));
        ASSERT_NE(nullptr, bar);
        EXPECT_FLOAT_EQ(c.percent, bar->getPercentage());
        for (int i = 0; i < 3; ++i) {
            // The boxes have consecutive tags from kFirstBoxTag and are searched at any depth
            // below the score node, so their menu does not matter.
            auto* box = dynamic_cast<eng::MenuItemSprite*>(NodeQuery::find(score, [i](eng::Node* n) {
                return dynamic_cast<eng::MenuItemSprite*>(n) &&
                       n->getTag() == HGuildActivityLayer::kFirstBoxTag + i;
            }));
            ASSERT_NE(nullptr, box);
            EXPECT_EQ(c.boxes[static_cast<std::size_t>(i)], box->isEnabled()) << i;
        }
        if (c.score == 650) testsupport::ScreenPicture::save("activity");
        mvc::Facade::getInstance()->sendNotification("RemoveHGuildHall_E");
        run(0.05f);
    }
}

TEST_F(GameGuildOwnScreens, NoticeListIsReusedWhileOpenAndAnsweredByTheServerProtocol) {
    connect([](testsupport::FixtureGameServer& server) {
        // The answer names the guild and the applicant as text; the id 7 given to Bob's notice
        // does not appear in it.
        server.expectFrame(
            MessageBuilder::message(5, 18).u8(101).text("Hawks", 32).text("Bob", 32).i32(0).i32(1).bytes());
    });
    enterGuild(1, 3);
    auto notice = [](const std::string& name, int id) {
        NoticeBoxVO* n = NoticeBoxVO::create(NoticeBoxVO::kGuildJoinRequest, name);
        n->setText("asks to join");
        n->setActorID(id);
        n->setParam(eng::String::create(name));
        return n;
    };
    // The second list repeats Bob and adds Cid. Two entries afterwards mean that the list was
    // replaced, since plain appending would give three.
    eng::Array* first = eng::Array::create();
    first->addObject(notice("Bob", 7));
    eng::Array* second = eng::Array::create();
    second->addObject(notice("Bob", 7));
    second->addObject(notice("Cid", 8));
    // The hall is not opened in this test: the mediator reacts to the notification by itself and
    // puts the list on the root node.
    mvc::Facade::getInstance()->sendNotification("GUILD_SC_SHOWNOTICEBOX", first);
    eng::Node* root = HBaseLayer::getRootNode();
    auto* box = dynamic_cast<HGuildRecruiteMembersLayer*>(root->getChildByTag(guildui::kRootTagNoticeList));
    ASSERT_NE(nullptr, box);
    mvc::Facade::getInstance()->sendNotification("GUILD_SC_SHOWNOTICEBOX", second);
    // Counted by type, because a lookup by tag returns only one child and would miss a second list
    // lying beneath or above it.
    int lists = 0;
    for (eng::Ref* child : *root->getChildren())
        if (dynamic_cast<HGuildRecruiteMembersLayer*>(child)) ++lists;
    EXPECT_EQ(1, lists);
    EXPECT_EQ(box, root->getChildByTag(guildui::kRootTagNoticeList));
    ASSERT_EQ(2u, box->getEntries()->count());
    // Gives the page view some frames to lay out its cells before they are searched and tapped.
    run(0.1f);
    testsupport::ScreenPicture::save("notice-list");

    std::vector<HMembersCell*> cells = NodeQuery::findAllOf<HMembersCell>(box->getPageView());
    HMembersCell* bob = nullptr;
    // The cell is found through its model. Cells that hold something other than a notice give null
    // in the cast and are skipped.
    for (HMembersCell* cell : cells)
        if (auto* n = dynamic_cast<NoticeBoxVO*>(cell->getModel()); n && n->getName() == "Bob") bob = cell;
    ASSERT_NE(nullptr, bob);
    tapOn(bob);
    // The sure button acts on the selected cell, so the selection is confirmed before it is
    // pressed.
    ASSERT_EQ(bob, box->getSelectedCell());
    tapOn(NodeQuery::findByTag(box, HGuildRecruiteMembersLayer::kSureTag));
    finishScript();
    EXPECT_TRUE(nothingSent());
    // The answered notice is taken out of the list at once and Cid's remains.
    EXPECT_EQ(1u, box->getEntries()->count());
}

TEST_F(GameGuildOwnScreens, LeavingTheGuildClosesEveryGuildScreen) {
    // The confirmation sends the leave request; the server's answer with the hero's name closes the
    // window and the notice list on the root node.
    connect([](testsupport::FixtureGameServer& server) {
        // The leave request must come first. The marker then delays the server's answer, which
        // leaves time to open the notice list over the hall.
        server.expectFrame(MessageBuilder::message(5, 18).u8(3).bytes())
            .expectFrame(testsupport::sent::marker())
            .sendFrame(clan(203).text("Kai", 32).i32(0).i32(0).bytes());
    });
    enterGuild(1, 0);
    openHall();
    QivAlertView* other = openOtherBox();
    ASSERT_NE(nullptr, other);
    tapOn(otherButton(other, 4));
    auto* confirm = dynamic_cast<QivAlertView*>(joined()->getChildByTag(HTheJoinedGuildLayer::kLeaveBoxTag));
    ASSERT_NE(nullptr, confirm);
    testsupport::ScreenPicture::save("leave-confirmation");
    // The confirming button is recognised by the alert view's own main tag, so the test does not
    // depend on a fixed number.
    tapOn(NodeQuery::find(confirm, [confirm](eng::Node* n) {
        return dynamic_cast<eng::MenuItemSprite*>(n) && n->getTag() == confirm->m_mainTag;
    }));
    // The notice list opens over the hall before the server's answer arrives.
    eng::Array* notices = eng::Array::create();
    notices->addObject(NoticeBoxVO::create(NoticeBoxVO::kGuildJoinRequest, "Bob"));
    HGuildHallMediator::showNoticeBoxViewWithList(notices);
    ASSERT_NE(nullptr, HBaseLayer::getRootNode()->getChildByTag(guildui::kRootTagNoticeList));
    trigger();
    ASSERT_TRUE(waitFor([this] { return !hall_->isShowUI(); }));
    finishScript();
    run(0.05f);
    EXPECT_EQ(nullptr, HBaseLayer::getRootNode()->getChildByTag(guildui::kRootTagNoticeList));
    // The answer carries "Kai", the name the fixture gave the hero, so it concerns the hero and
    // empties the clan name.
    EXPECT_EQ("", guildui::textOf(Hero::getInstance()->getClanName()));
    EXPECT_TRUE(nothingSent());
}

}  // namespace
}  // namespace guildtest
