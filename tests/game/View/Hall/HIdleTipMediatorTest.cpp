/*
 * Drives the hall's idle-tip mediator over a dialog layer: hero properties, level, tasks and
 * notifications go in, and the tests look at which tip or bubble the layer then shows. The fixture
 * puts the dialog on the root, registers the mediator and a task proxy with the facade, and moves
 * the hero past the tutorial, so a test starts where tips can appear. Notifications either show a
 * tip at once or start a wait that the tests step through with run(). Cases in a loop share one
 * hall, so they remove their tip before the next case starts.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Game/CommonUI/Dialogs/HDialogLayer.h"
#include "Game/Model/Character/GroupDataProxy.h"
#include "Game/Model/Character/HTaskPartProxy.h"
#include "Game/Model/Character/TaskPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Hall/HHallParts.h"
#include "Game/View/Hall/HIdleTipMediator.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "game/View/Hall/HallFixture.h"
#include "support/LabelQuery.h"
#include "support/ScreenPicture.h"

using testsupport::LabelQuery;

namespace {

class GameHallIdleTip : public HallFixture {
protected:
    void SetUp() override {
        HallFixture::SetUp();
        // A fatal failure inside the base SetUp ends that function alone, so it has to be checked
        // here before root() is used.
        if (HasFatalFailure()) return;
        dialog_ = HDialogLayer::create();
        root()->addChild(dialog_, 1000);
        mediator_ = new HIdleTipMediator(dialog_);
        mvc::Facade::getInstance()->registerMediator(mediator_);
        tasks_ = new HTaskPartProxy();
        mvc::Facade::getInstance()->registerProxy(tasks_);
        // Past the first tutorial steps.
        setProps({{86, 16}});
    }
    // The facade hands back what it removes and the fixture deletes it. Both go before the base
    // tears down the scene, because the mediator holds a dialog that hangs on the root.
    void TearDown() override {
        delete mvc::Facade::getInstance()->removeMediator(HIdleTipMediator::NAME);
        delete mvc::Facade::getInstance()->removeProxy(HTaskPartProxy::NAME);
        HallFixture::TearDown();
    }
    void send(const char* name, void* body = nullptr) { mvc::Facade::getInstance()->sendNotification(name, body); }
    // Both conditions count: a label left behind in a hidden layer is not a shown tip.
    bool tipShown(const char* text) {
        return dialog_->isShowUI() && LabelQuery::findByText(dialog_, text); }

    // A task group of the hero with its type and status.
    void addTask(int group, int type, int status) {
        // The parameters are decimal strings under integer keys, 1 for the group and 6 for the
        // status. The type goes in through create().
        GroupDataProxy* entry = GroupDataProxy::create(group, type);
        eng::Dictionary* params = eng::Dictionary::create();
        params->setObject(eng::String::createWithFormat("%d", group), 1);
        params->setObject(eng::String::createWithFormat("%d", status), 6);
        entry->UpdateParams(params);
        tasks_->GetTaskPart()->GetTasks()->addObject(entry);
    }

    HDialogLayer* dialog_ = nullptr;
    HIdleTipMediator* mediator_ = nullptr;
    HTaskPartProxy* tasks_ = nullptr;
};

TEST_F(GameHallIdleTip, MapTipByFurthestTrigger) {
    // Scene 1: path points 101 and 102 with triggers 101001 and 102001; scene 2 opens at level 5.
    execSql("INSERT INTO Scenes VALUES ('2', 'scene_2', '5', '99');"
            "INSERT INTO ScenesNode VALUES ('2', 'Second chapter', '0', 'scene_bg_2', '960', '640', '1');"
            "INSERT INTO PathPoint VALUES ('201', '2', '{120,340}', '0', '1', '0', '0', '1', '1');"
            "INSERT INTO TriggerContexts VALUES ('201001', '201', '2', 'Battle', '0', '1', '201', '0', '0', '0', '1',"
            " '0', '0');");
    struct Case {
        int trigger;
        int level;
        bool tip;
    };
    // 101001, 102000 and 102001 give a tip at level 10. At level 4 the last one gives none, as
    // scene 2 needs level 5. Trigger 0 and one far beyond the inserted rows give none either.
    for (const Case& c : {Case{0, 10, false}, Case{101001, 10, true}, Case{102000, 10, true},
                          Case{102001, 10, true}, Case{102001, 4, false}, Case{9900001, 10, false}}) {
        SCOPED_TRACE(c.trigger);
        setProps({{59, c.trigger}});
        setLevel(c.level);
        EXPECT_EQ(c.tip, mediator_->checkMapTip());
    }
}

TEST_F(GameHallIdleTip, TipAfterThreeSecondsInTheHall) {
    setProps({{59, 101001}});
    setLevel(12);
    hallparts::setFeatureSeen("PVP");
    testsupport::ScreenPicture::begin();
    send("HIdleTime_E");
    // 2.5 s and then 1.0 s more make 3.5 s, so the two checks stand half a second on either side
    // of the three-second mark.
    run(2.5f);
    EXPECT_FALSE(dialog_->isShowUI());
    run(1.0f);
    EXPECT_TRUE(tipShown("#IdleTask5"));
    run(1.0f / 60);
    testsupport::ScreenPicture::save("idle-tip");
    // Closing the tip takes it away.
    mediator_->OnDialogClose();
    EXPECT_FALSE(dialog_->isShowUI());
}

TEST_F(GameHallIdleTip, TasksStartTheTimerForTheTaxAndSmeltingTips) {
    // No map tip: only the tasks can start the wait for the tax and smelting bubbles.
    setProps({{59, 0}, {100, 3}, {95, 5}});
    eng::Dictionary* melting = eng::Dictionary::create();
    melting->setObject(eng::Integer::create(0), "leftSeconds");
    mvc::Facade::getInstance()->sendNotification("FUSIONROOM_SC_EVENT", melting, "0");
    struct Case {
        std::vector<std::pair<int, int>> groups;  // type, status
        int finished;
        int unfinished;
        bool wait;  // waits the three seconds for the bubbles
    };
    // Type 9 counts in neither total, and the last row shows the same for type 2 with status 2.
    // The 1 and 1 of the third row therefore come from its first two groups.
    const Case cases[] = {
        {{}, 0, 0, false},
        {{{1, 0}}, 0, 1, false},
        {{{1, 1}, {3, 3}, {2, 2}}, 1, 1, true},
        {{{9, 0}, {9, 1}}, 0, 0, false},
        {{{2, 2}}, 0, 0, false},
    };
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(step++);
        tasks_->GetTaskPart()->GetTasks()->removeAllObjects();
        int group = 10;
        for (const auto& g : c.groups) addTask(++group, g.first, g.second);
        send("HIdleTime_E");
        run(0.2f);
        EXPECT_EQ(mediator_->getFinishedTasks(), c.finished);
        EXPECT_EQ(mediator_->getUnfinishedTasks(), c.unfinished);
        // One counted task is enough to start the timer. The second row expects it too, although
        // its wait is false and the case ends before the bubbles are due.
        const bool tips = c.finished + c.unfinished > 0;
        EXPECT_EQ(tips, dialog_->getActionByTag(HIdleTipMediator::kTimerTag) != nullptr);
        if (c.wait) {
            run(3.0f);
            EXPECT_TRUE(dialog_->isShowUI() && dialog_->isVisible());
            EXPECT_NE(nullptr, dialog_->getChildByTag(HDialogLayer::kShuishouTipTag));
            EXPECT_NE(nullptr, dialog_->getChildByTag(HDialogLayer::kRonlianTipTag));
            EXPECT_NE(nullptr, LabelQuery::findByText(dialog_, "#shuishouGet"));
            EXPECT_NE(nullptr, LabelQuery::findByText(dialog_, "#ronlianRefresh"));
            run(1.0f / 60);
            testsupport::ScreenPicture::save("idle-tax-and-smelting");
            // A touch anywhere takes the bubbles away.
            touch.tap(eng::Point(100, 100));
            EXPECT_FALSE(dialog_->isShowUI());
            EXPECT_EQ(nullptr, dialog_->getChildByTag(HDialogLayer::kShuishouTipTag));
        }
        // Clears what the case started; a leftover timer would spoil a later row that expects
        // none.
        send("RemoveHIdleTip_E");
    }
}

TEST_F(GameHallIdleTip, TextByLevelAndSeenFeatures) {
    setProps({{59, 101001}});
    struct Case {
        int level;
        bool pvpSeen;
        const char* text;
    };
    for (const Case& c : {Case{9, false, "#IdleTask3"}, Case{10, false, "#IdleTask4"}, Case{12, true, "#IdleTask5"},
                          Case{15, false, "#IdleTask3"}}) {
        SCOPED_TRACE(c.level);
        setLevel(c.level);
        // Seen marks outlast a pass of the loop. Without this, PVP marked as seen at level 12
        // would still be seen at level 15.
        clearFeatureSettings();
        if (c.pvpSeen) hallparts::setFeatureSeen("PVP");
        send("ShowHIdleTip_E", eng::Integer::create(0));
        EXPECT_TRUE(tipShown(c.text));
        send("RemoveHIdleTip_E");
    }
}

TEST_F(GameHallIdleTip, NothingDuringTheTutorialOrUnderAScreen) {
    // Property 86 at 15 is one below the value the fixture sets, which is enough to keep the tips
    // back.
    setProps({{59, 101001}, {86, 15}});
    setLevel(12);
    send("HIdleTime_E");
    run(4.0f);
    EXPECT_FALSE(dialog_->isShowUI());
    setProps({{86, 16}});
    // Two windows over each other: no tip.
    auto* first = addScreen(10, true);
    auto* second = addScreen(11, false, 1);
    first->showUI();
    second->showUI();
    run(4.0f);
    EXPECT_FALSE(dialog_->isShowUI());
    second->removeUI();
    // One open window does not hold the tip back: it comes within four seconds, without another
    // HIdleTime_E from the test.
    run(4.0f);
    EXPECT_TRUE(dialog_->isShowUI());
    first->removeUI();
}

TEST_F(GameHallIdleTip, RequestedKindOneShowsNothingAndTaxTipShows) {
    setProps({{59, 101001}});
    setLevel(20);
    send("ShowHIdleTip_E", eng::Integer::create(1));
    // Kind 1 still works out the map tip, but leaves the dialog hidden.
    EXPECT_TRUE(mediator_->getMapTip());
    EXPECT_FALSE(dialog_->isShowUI());
    mediator_->OnDialogClose();
    setProps({{59, 0}, {100, 3}});
    send("ShowHIdleTip_E", eng::Integer::create(0));
    EXPECT_NE(nullptr, dialog_->getChildByTag(HDialogLayer::kShuishouTipTag));
    send("RemoveHIdleTip_E");
    // A drawn menu holds the tips back.
    setProps({{59, 101001}, {100, 0}});
    send("HDrawMenu_E", HDrawMenuVO::create(true));
    send("ShowHIdleTip_E", eng::Integer::create(0));
    EXPECT_FALSE(dialog_->isShowUI());
}

}  // namespace
