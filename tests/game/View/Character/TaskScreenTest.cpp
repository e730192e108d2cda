/*
 * Runs the task screen on task groups that a test server sends, and checks its rows, marks,
 * selection, info and prize panels, and the requests and notifications that touches cause. A test
 * normally calls serve() to connect and take the first updates, then open() to show the screen,
 * then resume() for each further batch that must arrive while the screen is open. The world holds
 * the task data and the connection; the screen rebuilds its list from that data when it opens and
 * follows the later updates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Text/CCLinkLabel.h"
#include "Game/Model/Character/GroupDataProxy.h"
#include "Game/Model/Character/TaskPart.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "game/Teach/TipSupport.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Character/HTaskLayer.h"
#include "Game/View/Character/HTaskMediator.h"
#include "Game/View/Character/HTaskModel.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"
#include "game/CommonUI/ScreenFixture.h"
#include "game/Model/Character/TaskWorld.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace tasktest {
namespace {

using testsupport::LabelQuery;
using testsupport::NodeQuery;

// Rows are addressed as (section, row), where row 0 is the section's header and tasks start at row
// 1. With groups 11 and 12 in section 0, cell(0, 1) is group 11 and cell(0, 2) is group 12.
class GameTaskScreen : public commonui::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        world_ = std::make_unique<TaskWorld>(false);
        // picture() saves into the writable folder, so that folder has to be on the search path
        // for the screen to find the images by name.
        eng::FileUtils::getInstance()->addSearchPath(writablePath(), true);
        // The images are flat colour blocks at fixed sizes. The sizes matter to the layout checks:
        // the table background is 262 wide, the width the first test uses for the table's view.
        picture("task_table_background.png", 262, 628, 3, 60, 70);
        picture("task_info_background.png", 640, 290, 10, 70, 84);
        picture("task_info_title.png", 300, 40, 120, 90, 30);
        picture("task_btn_prize.png", 120, 40, 200, 150, 20);
        picture("task_btn_close_n.png", 60, 60, 160, 40, 40);
        picture("task_finished_bg.png", 120, 50, 40, 40, 40);
        picture("task_btn_wancheng.png", 44, 40, 60, 160, 60);
        for (const char* icon : {"port_icon_exp.png", "port_icon_gold.png", "port_icon_silver.png",
                                 "port_icon_crystal.png", "port_icon_contribution.png", "Task_tianmashiping.png",
                                 "MoneyIcon_jingbi.png"})
            picture(icon, 30, 30, 220, 200, 60);
        picture("goods_4001.jpg", 50, 50, 150, 150, 220);
        picture("goods_4002.jpg", 50, 50, 220, 120, 150);
        // Points the two goods at the pictures written above: id 4001 becomes 'goods_4001', the
        // name of goods_4001.jpg without its extension.
        ASSERT_TRUE(world_->centre().db().exec(
            "UPDATE Goods SET Goods_articleID_z = 'goods_' || Goods_ID WHERE Goods_ID IN ('4001', '4002');"));
        // Marks the tip as seen so that it does not lie over the screen and take the first touch.
        // The test about the tip turns this off again before it opens the screen.
        tipteach::setSeen(9, true);
        screen_ = addScreenWithMediator<HTaskLayer, HTaskMediator>(0);
    }
    // The seen mark is cleared so it does not carry over into other tests, and the world goes
    // before the base fixture it was built on.
    void TearDown() override {
        tipteach::setSeen(9, false);
        world_.reset();
        ScreenFixture::TearDown();
    }
    void picture(const std::string& name, int width, int height, uint8_t r, uint8_t g, uint8_t b) {
        // Four bytes per pixel, red, green, blue and alpha: the 262 x 628 background needs 262 *
        // 628 * 4 = 658144 bytes. Alpha is 255 throughout, so the blocks are opaque.
        std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4));
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = r;
            pixels[i + 1] = g;
            pixels[i + 2] = b;
            pixels[i + 3] = 255;
        }
        eng::Image image;
        ASSERT_TRUE(image.initWithRawData(width, height, pixels.data()));
        ASSERT_TRUE(image.saveToFile(writablePath() + name));
    }
    // The server sends the first batch of updates, then each further batch after a resume().
    void serve(const std::vector<MessageBuilder>& first, const std::vector<std::vector<MessageBuilder>>& later = {}) {
        world_->connect([&first, &later](testsupport::FixtureGameServer& server) {
            for (const MessageBuilder& message : first) server.sendFrame(message.bytes());
            for (const std::vector<MessageBuilder>& batch : later) {
                server.holdReading();
                for (const MessageBuilder& message : batch) server.sendFrame(message.bytes());
            }
        });
        // Each message is expected to raise one CC_TASK_UPDATE, so waiting for as many as were
        // sent means the whole first batch has been taken in before the test goes on.
        ASSERT_TRUE(world_->waitFor("CC_TASK_UPDATE", first.size()));
        received_ = first.size();
        // Only the sizes of the later batches are kept; resume() uses them up from the front, in
        // sending order.
        for (const std::vector<MessageBuilder>& batch : later) batches_.push_back(batch.size());
    }
    // The next batch, taken whole.
    void resume() {
        // Calling resume() more often than serve() was given later batches is a mistake in the
        // test, and is reported here instead of as a wait that runs out.
        ASSERT_FALSE(batches_.empty());
        // The wait counts updates since the connection was made, not since the last call. After a
        // first batch of 3 and a second of 3 it must wait for 6; a wait for 3 would be met at once
        // by the old ones.
        received_ += batches_.front();
        batches_.erase(batches_.begin());
        world_->server().resumeReading();
        ASSERT_TRUE(world_->waitFor("CC_TASK_UPDATE", received_));
    }
    void open() {
        mvc::Facade::getInstance()->sendNotification("ShowHTaskLayer_E");
        // Gives the slide-in time to finish; touches are aimed at world positions, so the screen
        // has to be at rest before a test taps it.
        run(0.3f);
    }
    // An empty section gives 0 even though its header still exists as cell(section, 0).
    int rows(int section) const { return screen_->NubSubSectionForTableView(screen_->getTable(), section); }
    // Reads the screen's task dictionary, keyed by the section number as text, so it also works
    // for sections whose rows are not unfolded. The group id goes in front of the name because two
    // groups can share a template and so a name. A section without an entry gives an empty list.
    std::vector<std::string> names(int section) const {
        std::vector<std::string> out;
        eng::Array* models = dynamic_cast<eng::Array*>(screen_->gettasks()->objectForKey(std::to_string(section)));
        if (!models) return out;
        for (eng::Ref* object : *models) {
            auto* model = static_cast<HTaskModel*>(object);
            out.push_back(std::to_string(model->m_iGroupID) + ":" + model->gettaskName()->str());
        }
        return out;
    }
    std::string shownName() const {
        return LabelQuery::textOf(screen_->getInfoView()->getChildByTag(HTaskInfoView::kNameTag));
    }
    HTableCell* cell(int section, int row) const { return screen_->getTable()->cellAtIndexPath(HIndexPath(section, row)); }
    // Taps the centre of the node's world box, so the touch takes the same path as a finger and
    // reaches whatever lies on top there. The node must be on the screen and not covered.
    void tapNode(eng::Node* node) {
        const eng::Rect box = NodeQuery::worldBoundingBox(node);
        touch.tap(box.origin + eng::Point(box.size.width / 2, box.size.height / 2));
    }
    // Headers come from the screen's own array of header cells, indexed by section, while mark()
    // below goes through the table and expects a task row, from 1 up.
    std::string headerMark(int section) const {
        auto* head = static_cast<HTaskTableHeader*>(screen_->getheadcell()->objectAtIndex(static_cast<std::size_t>(section)));
        return LabelQuery::textOf(head->getChildByTag(HTaskTableCell::kMarkTag));
    }
    std::string mark(int section, int row) const {
        return LabelQuery::textOf(cell(section, row)->getChildByTag(HTaskTableCell::kMarkTag));
    }

    std::unique_ptr<TaskWorld> world_;
    HTaskLayer* screen_ = nullptr;
    // The running total of updates waited for, raised by serve() and resume().
    std::size_t received_ = 0;
    std::vector<std::size_t> batches_;
};

TEST_F(GameTaskScreen, OpensOnTheFirstFinishedTaskWithItsGoalsAndPrize) {
    setHero({{59, 101000}});
    // The arguments are group id, template, status and an optional new flag. Status 0 is still
    // open, 1 is finished with its prize waiting, and 2, used further down, means the prize was
    // taken. In these tests the tens digit of the group id matches the list: 11 and 12 go to
    // section 0, 21 to section 1, 31 to section 2.
    serve({update(11, 100, 0, 1), update(12, 101, 0), update(31, 200, 1), update(21, 300, 0), update(41, 100, 9),
           update(51, 100, 1)});
    // Has to exist before open(), because the notification it counts is sent while the screen
    // opens.
    testsupport::NotificationRecorder finish({"ShowHTaskLayerFinish_E"}, "TaskFinishRecorder");
    open();
    ASSERT_TRUE(screen_->isShowUI());
    EXPECT_EQ(eng::Point(0, 0), screen_->getPosition());
    EXPECT_EQ(1u, finish.count("ShowHTaskLayerFinish_E"));
    // A far scene's task, a status-9 group and a fifth-type group are not listed.
    EXPECT_EQ((std::vector<std::string>{"11:Reach the gate", "12:Clear the gate thrice"}), names(0));
    // Group 21 is finished or not regardless of its listing: its template 300 belongs to the far
    // scene, so section 1 stays empty.
    EXPECT_EQ(0, rows(1));
    EXPECT_EQ((std::vector<std::string>{"31:Daily duty"}), names(2));
    EXPECT_EQ(0, rows(3));
    // The daily task is finished: selected, its prize can be taken.
    EXPECT_EQ(2, screen_->getCurrentSection());
    EXPECT_EQ(1, screen_->getCurrentRow());
    EXPECT_EQ("Daily duty", shownName());
    EXPECT_TRUE(screen_->getPrizeButton()->isEnabled());
    ASSERT_NE(nullptr, screen_->getPrizeGlow());
    EXPECT_TRUE(screen_->getPrizeGlow()->isVisible());
    // A header sums up its section: group 31 is finished, so section 2 reads "Done", and group 11
    // carries the new flag, so section 0 reads "New".
    EXPECT_EQ("Done", headerMark(2));
    EXPECT_EQ("New", headerMark(0));
    // Goal lines and prize.
    eng::Node* lines = screen_->getInfoView()->getChildByTag(HTaskInfoView::kTargetsTag);
    std::vector<CCLinkLabel*> goals = NodeQuery::findAllOf<CCLinkLabel>(lines);
    ASSERT_EQ(2u, goals.size());
    EXPECT_EQ("Play today", goals[0]->getLabel()->getString());
    EXPECT_EQ("Reach level 2", goals[1]->getLabel()->getString());
    // y grows upwards, so the second goal having the smaller y means it stands below the first.
    EXPECT_LT(goals[1]->getPositionY(), goals[0]->getPositionY());
    EXPECT_TRUE(LabelQuery::isTextVisible(screen_->getInfoView(), "Every day a little."));
    HTaskPrizeView* prize = screen_->getPrizeView();
    eng::Node* entries = prize->getChildByTag(HTaskPrizeView::kEntriesTag);
    EXPECT_EQ((std::vector<std::string>{"20", "4", "2"}), LabelQuery::allTexts(entries));
    EXPECT_NE(nullptr, dynamic_cast<HCardSprite*>(prize->getChildByTag(HTaskPrizeView::kCardTag)));
    EXPECT_NE(nullptr, prize->getChildByTag(HTaskPrizeView::kGoodsTag));
    EXPECT_NE(nullptr, prize->getChildByTag(HTaskPrizeView::kGoodsTag + 1));
    EXPECT_TRUE(LabelQuery::isTextVisible(prize, "Sample sword"));
    // No prize text runs under the prize button or into another.
    const eng::Rect button = NodeQuery::worldBoundingBox(screen_->getPrizeButton());
    // Boxes are compared in world coordinates because the button and the texts have different
    // parents. The texts are gathered from the whole prize view, nested ones included.
    std::vector<eng::LabelTTF*> texts = NodeQuery::findAllOf<eng::LabelTTF>(prize);
    for (eng::LabelTTF* text : texts) {
        const eng::Rect box = NodeQuery::worldBoundingBox(text);
        EXPECT_FALSE(box.intersectsRect(button)) << text->getString();
        // Texts are compared with each other only under the same parent.
        for (eng::LabelTTF* other : texts)
            if (other != text && other->getParent() == text->getParent()) {
                EXPECT_FALSE(box.intersectsRect(NodeQuery::worldBoundingBox(other)))
                    << text->getString() << " / " << other->getString();
            }
    }
    // No gold price: no gold panel.
    EXPECT_EQ(nullptr, screen_->getChildByTag(HTaskLayer::kGoldPanelTag));
    testsupport::ScreenPicture::save("daily-finished");
    // The rows sit inside the table's view, the first at its top.
    const eng::Point viewAt = screen_->getTable()->convertToWorldSpace(eng::Point(0, 0));
    // The origin is the lower left corner. Testing a cell's lower left and upper right corners is
    // enough to show that its whole box lies inside the view.
    const eng::Rect view(viewAt.x, viewAt.y, 262, 618);
    for (const HIndexPath& path : {HIndexPath(0, 0), HIndexPath(1, 0), HIndexPath(2, 0), HIndexPath(2, 1), HIndexPath(3, 0)}) {
        ASSERT_NE(nullptr, cell(path.section, path.row));
        const eng::Rect box = NodeQuery::worldBoundingBox(cell(path.section, path.row));
        EXPECT_TRUE(view.containsPoint(box.origin) && view.containsPoint(box.origin + eng::Point(box.size.width, box.size.height)))
            << path.section << "," << path.row;
    }
    // The first row's top edge is its origin plus its height of 68, and it has to meet the top of
    // the view exactly.
    EXPECT_FLOAT_EQ(view.origin.y + view.size.height, NodeQuery::worldBoundingBox(cell(0, 0)).origin.y + 68);

    // The main task with a gold price: its panel, its goal with progress.
    tapNode(cell(0, 0));
    // Row 2 can be tapped only after the tap on the header has unfolded section 0; until then the
    // finished daily task's section was the open one.
    tapNode(cell(0, 2));
    EXPECT_EQ("Clear the gate thrice", shownName());
    // Group 12 still has status 0, so there is no prize to take yet and the glow is hidden along
    // with it.
    EXPECT_FALSE(screen_->getPrizeButton()->isEnabled());
    EXPECT_FALSE(screen_->getPrizeGlow()->isVisible());
    eng::Node* gold = screen_->getChildByTag(HTaskLayer::kGoldPanelTag);
    ASSERT_NE(nullptr, gold);
    EXPECT_TRUE(gold->isVisible());
    EXPECT_TRUE(LabelQuery::isTextVisible(gold, "10"));
    EXPECT_NE(nullptr, LabelQuery::findLabel(screen_->getInfoView(), "Win the gate battle  (0/3)"));
    testsupport::ScreenPicture::save("main-with-gold");
}

TEST_F(GameTaskScreen, TouchesClearTheNewMarkOnceTakePrizesAndFinishForGold) {
    serve({update(11, 100, 0, 1), update(12, 101, 0), update(31, 200, 1)});
    open();
    // Drops whatever was sent up to here, so that the next sent(1) sees just the prize request.
    world_->sent();
    // The finished daily task is selected; its prize.
    tapNode(screen_->getPrizeButton());
    EXPECT_FALSE(screen_->getPrizeButton()->isEnabled());
    EXPECT_FALSE(screen_->getPrizeGlow()->isVisible());
    // The request names the group, 31, and not its template 200.
    EXPECT_EQ(world_->sent(1), (Lines{request(4327, 31)}));

    // The new main task: one clear-new request, and its mark goes.
    tapNode(cell(0, 0));
    // Unfolding the section also selected its first task, group 11, and selecting it is what
    // clears the mark.
    EXPECT_EQ("", mark(0, 1));
    EXPECT_EQ(world_->sent(1), (Lines{request(4352, 11)}));
    tapNode(cell(0, 1));
    tapNode(cell(0, 2));
    tapNode(cell(0, 1));
    // Group 11 was already cleared and group 12 never had the new flag, so moving between them
    // sends nothing.
    EXPECT_TRUE(world_->nothingSent());

    // Finish at once: too little gold gives the toast and nothing else; enough sends the group id.
    tapNode(cell(0, 2));
    eng::Node* pass = NodeQuery::findFirst<eng::MenuItemSprite>(screen_->getChildByTag(HTaskLayer::kGoldPanelTag));
    ASSERT_NE(nullptr, pass);
    // The price on the panel is 10. With 9 in property 62 the hero is one short; with exactly 10
    // the purchase goes through, so both sides of the limit are covered.
    setHero({{62, 9}});
    // Empties the recorded notifications, so the comparison after the tap holds only what the tap
    // caused.
    world_->take();
    tapNode(pass);
    EXPECT_EQ((Lines{"FLOAT_MESSAGE|"}), world_->take());
    EXPECT_TRUE(world_->nothingSent());
    setHero({{62, 10}});
    tapNode(pass);
    // The button goes off with the request, which keeps a second tap from asking for the same
    // finish again.
    EXPECT_FALSE(static_cast<eng::MenuItem*>(pass)->isEnabled());
    EXPECT_EQ(world_->sent(1), (Lines{request(4408, 12)}));
}

TEST_F(GameTaskScreen, GroupChangesKeepRowsByGroupAndMoveTheSelection) {
    // Two main groups on one template stay two rows.
    serve({update(11, 100, 0), update(12, 100, 0), update(31, 200, 1)},
          {{update(31, 200, 2), update(12, 102, 0), update(21, 101, 1)}});
    open();
    // Both names are equal, so only the group ids show that the rows are kept by group and not by
    // template.
    EXPECT_EQ((std::vector<std::string>{"11:Reach the gate", "12:Reach the gate"}), names(0));
    EXPECT_EQ(2, screen_->getCurrentSection());
    resume();
    // The taken prize leaves; the chain of group 12 moved on without a new mark and its row shows it; the
    // added extension task is finished and selected.
    EXPECT_EQ(0, rows(2));
    EXPECT_EQ((std::vector<std::string>{"11:Reach the gate", "12:Open a pack"}), names(0));
    EXPECT_EQ((std::vector<std::string>{"21:Clear the gate thrice"}), names(1));
    // The selected group 31 has left the list, so the selection moves to the finished group 21 in
    // section 1, past the unfinished ones in section 0.
    EXPECT_EQ(1, screen_->getCurrentSection());
    EXPECT_EQ(1, screen_->getCurrentRow());
    EXPECT_TRUE(screen_->getPrizeButton()->isEnabled());
    EXPECT_EQ("Clear the gate thrice", shownName());
    // A long title and the row's mark stay apart.
    HTableCell* row = cell(1, 1);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("Done", mark(1, 1));
    EXPECT_FALSE(NodeQuery::worldBoundingBox(row->getChildByTag(HTaskTableCell::kTitleTag))
                     .intersectsRect(NodeQuery::worldBoundingBox(row->getChildByTag(HTaskTableCell::kMarkTag))));
    testsupport::ScreenPicture::save("after-changes");
}

TEST_F(GameTaskScreen, AFinishedShownTaskLightsThePrizeAndATakenOneMovesTheSelection) {
    serve({update(12, 101, 0)}, {{update(12, 101, 1)}, {update(12, 101, 2)}});
    open();
    // With no finished task in the list, the first one is selected.
    EXPECT_EQ("Clear the gate thrice", shownName());
    EXPECT_TRUE(screen_->getChildByTag(HTaskLayer::kGoldPanelTag)->isVisible());
    resume();
    EXPECT_TRUE(screen_->getPrizeButton()->isEnabled());
    // The panel is hidden, not removed: it was built for the open task and is still found by its
    // tag. In a screen that has shown no gold price the same lookup gives null.
    EXPECT_FALSE(screen_->getChildByTag(HTaskLayer::kGoldPanelTag)->isVisible());
    EXPECT_EQ("Done", mark(0, 1));
    resume();
    EXPECT_EQ(0, rows(0));
    // -1 stands for no selection. The last task is gone, so the prize button goes off and the name
    // label is taken out of the info panel.
    EXPECT_EQ(-1, screen_->getCurrentRow());
    EXPECT_FALSE(screen_->getPrizeButton()->isEnabled());
    EXPECT_EQ(nullptr, screen_->getInfoView()->getChildByTag(HTaskInfoView::kNameTag));
}

TEST_F(GameTaskScreen, AGoalLinkClosesTheScreenAndJumps) {
    serve({update(11, 100, 0)});
    open();
    std::vector<CCLinkLabel*> goals =
        NodeQuery::findAllOf<CCLinkLabel>(screen_->getInfoView()->getChildByTag(HTaskInfoView::kTargetsTag));
    ASSERT_EQ(1u, goals.size());
    world_->take();
    // The tap goes to the label inside the link, since the label's box is where the text is drawn.
    tapNode(goals[0]->getLabel());
    // The order is part of the check: the screen closes first, then the hall is shown, and only
    // then is the scene requested.
    EXPECT_EQ((Lines{"RemoveHTaskLayer_E|", "ShowHGameHallLayer_E|", "REQ_OPEN_SCENE|:1"}), world_->take());
    EXPECT_FALSE(screen_->isShowUI());
    EXPECT_FALSE(screen_->isVisible());
    // Open again: the screen is rebuilt from the task part.
    open();
    // The server sent nothing in between, so the task shown again comes from the data kept outside
    // the screen.
    EXPECT_EQ("Reach the gate", shownName());
}

TEST_F(GameTaskScreen, EmptyListShowsNothingAndTheCloseButtonSlidesOut) {
    // Undoes the seen mark from SetUp. This and the tip's texts must be in place before open(),
    // which is when the tip is offered. serve() is not called, so the list stays empty.
    tipteach::setSeen(9, false);
    ASSERT_TRUE(tipteach::addTexts());
    open();
    // The tip is offered once, its arrow on the prize button.
    HTipTeachLayer* tip = dynamic_cast<HTipTeachLayer*>(screen_->getChildByTag(HTipTeachLayer::kTag));
    ASSERT_NE(nullptr, tip);
    EXPECT_NE(nullptr, LabelQuery::findByText(tip, tipteach::text(10133)));
    eng::Node* arrow = tip->getChildByTag(HTipTeachLayer::kArrowTag);
    ASSERT_NE(nullptr, arrow);
    // Somewhere in its bounce of 15 points up from (610, 120).
    EXPECT_FLOAT_EQ(610.0f, arrow->getPositionX());
    // The arrow is moving, so its height depends on the time that has passed; a range is checked
    // instead of one value.
    EXPECT_GE(arrow->getPositionY(), 120.0f);
    EXPECT_LE(arrow->getPositionY(), 135.0f);
    testsupport::ScreenPicture::save("tip");
    // A touch away from the arrow is enough to close the tip, and it selects nothing on the screen
    // below.
    touch.tap(eng::Point(400, 300));
    EXPECT_EQ(nullptr, screen_->getChildByTag(HTipTeachLayer::kTag));
    EXPECT_EQ(-1, screen_->getCurrentRow());
    EXPECT_FALSE(screen_->getPrizeButton()->isEnabled());
    EXPECT_EQ(nullptr, screen_->getInfoView()->getChildByTag(HTaskInfoView::kNameTag));
    EXPECT_EQ(nullptr, screen_->getPrizeView()->getChildByTag(HTaskPrizeView::kTitleTag));
    testsupport::ScreenPicture::save("empty");

    world_->take();
    tapNode(NodeQuery::findFirst<eng::MenuItemSprite>(screen_->getChildByTag(HTaskLayer::kCloseMenuTag)));
    // The closing slide needs the same time as the opening one; the notification and the hidden
    // state are checked after it.
    run(0.3f);
    EXPECT_EQ((Lines{"RemoveHTaskLayer_E|"}), world_->take());
    EXPECT_FALSE(screen_->isShowUI());
    open();
    // Closing the tip marked it as seen, so the second opening comes without it.
    EXPECT_EQ(nullptr, screen_->getChildByTag(HTipTeachLayer::kTag));
}

}  // namespace
}  // namespace tasktest
