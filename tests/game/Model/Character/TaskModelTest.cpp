#include <gtest/gtest.h>

#include "Game/Model/Character/GroupDataProxy.h"
#include "Game/Model/Character/Task.h"
#include "Game/Model/Character/TaskPart.h"
#include "Game/Model/Objects/PerCharacterProxies.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "game/Model/Character/TaskWorld.h"
#include "support/EngineFixture.h"

namespace tasktest {
namespace {

class GameTaskModel : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        world_ = std::make_unique<TaskWorld>();
    }
    void TearDown() override {
        world_.reset();
        EngineFixture::TearDown();
    }
    // The server sends the messages (frames without a length prefix); the client takes them all.
    void serve(const std::vector<MessageBuilder>& messages) {
        world_->connect([&messages](testsupport::FixtureGameServer& server) {
            for (const MessageBuilder& message : messages) server.sendFrame(message.bytes());
        });
        ASSERT_TRUE(world_->waitFor("CC_TASK_UPDATE", messages.size()));
    }
    eng::Array* groups() const { return world_->tasks()->GetTaskPart()->GetTasks(); }
    GroupDataProxy* group(std::size_t index) const { return static_cast<GroupDataProxy*>(groups()->objectAtIndex(index)); }

    std::unique_ptr<TaskWorld> world_;
};

TEST_F(GameTaskModel, UpdatesAddGroupsFinishThemAndMoveTheChainOn) {
    serve({
        update(11, 100, 0, 1),                        // new group, in progress
        update(21, 200, 1),                           // new group, already finished: no finishing note
        update(11, 100, 1),                           // turns finished
        update(11, 100, 1),                           // again: no second finishing note
        update(61, 100, 0),                           // no group row: dropped
        update(12, 400, 0),                           // template without prize: dropped
        update(12, 500, 0),                           // template without goals: dropped
        update(21, 102, 0),                           // the chain moves on
        update(21, 777, 2),                           // a missing template keeps the old task
    });
    EXPECT_EQ(world_->take(), (Lines{"E_TASK|TYPE_ADD:11,0", "CC_TASK_UPDATE|", "E_TASK|TYPE_ADD:21,1",
                                     "CC_TASK_UPDATE|", "E_TASK_FINISHING|", "E_TASK|TYPE_MODIFY:11,1",
                                     "CC_TASK_UPDATE|", "E_TASK|TYPE_MODIFY:11,1", "CC_TASK_UPDATE|",
                                     "CC_TASK_UPDATE|", "CC_TASK_UPDATE|", "CC_TASK_UPDATE|",
                                     "E_TASK|TYPE_MODIFY:21,0", "CC_TASK_UPDATE|", "E_TASK|TYPE_MODIFY:21,2",
                                     "CC_TASK_UPDATE|"}));
    ASSERT_EQ(2u, groups()->count());
    EXPECT_EQ(11, group(0)->GetGroupID());
    EXPECT_EQ(1, group(0)->GetType());
    EXPECT_EQ(2, group(1)->GetType());
    ASSERT_NE(nullptr, group(1)->getTask());
    EXPECT_EQ(102, group(1)->getTask()->GetTaskID());
    // The whole dictionary is replaced: the new mark sent first is gone, key 2 reads the missing template.
    EXPECT_EQ(0, group(0)->getValue(21));
    EXPECT_EQ(777, group(1)->getValue(2));
    EXPECT_EQ(1, world_->tasks()->GetTaskPart()->GetTaskDone());
}

TEST_F(GameTaskModel, ListLengthsAreBoundedByTheBytesReceived) {
    // 13 bytes: two entries, the odd byte unread.
    MessageBuilder thirteen = arrival::ArrivalTest::action(42, 4326).u16(13);
    thirteen.u16(1).i32(11).u16(2).i32(100).u8(6);
    // A length far beyond the body: only the whole entries that arrived are read.
    MessageBuilder overlong = arrival::ArrivalTest::action(42, 4326).u16(60000);
    overlong.u16(1).i32(12).u16(2).i32(101).u16(6).i32(1).u16(7).i32(2).u16(9);
    // A key sent twice keeps the later value; a length below one entry reads nothing.
    MessageBuilder twice = update({{1, 11}, {2, 100}, {7, 1}, {7, 3}});
    MessageBuilder empty = arrival::ArrivalTest::action(42, 4326).u16(5).u16(1).u16(2).u8(3);
    MessageBuilder none = arrival::ArrivalTest::action(42, 4326);
    serve({thirteen, overlong, twice, empty, none});
    EXPECT_EQ(world_->take(), (Lines{"E_TASK|TYPE_ADD:11,0", "CC_TASK_UPDATE|", "E_TASK|TYPE_ADD:12,1",
                                     "CC_TASK_UPDATE|", "E_TASK|TYPE_MODIFY:11,0", "CC_TASK_UPDATE|",
                                     "CC_TASK_UPDATE|", "CC_TASK_UPDATE|"}));
    ASSERT_EQ(2u, groups()->count());
    EXPECT_EQ(0, group(0)->GetStatus());
    EXPECT_EQ(3, group(0)->getValue(7));
    EXPECT_EQ(2, group(1)->getValue(7));
    // Nothing is read after the whole entries that arrived: no key 9 from the cut entry, no key 0 past it.
    EXPECT_EQ(group(1)->getParamsDirct()->allIntKeys(), (std::vector<intptr_t>{1, 2, 6, 7}));
    EXPECT_EQ(group(0)->getParamsDirct()->allIntKeys(), (std::vector<intptr_t>{1, 2, 7}));
}

TEST_F(GameTaskModel, RequestsNameTheGroupAndRefuseIdsBeyondSixteenBits) {
    serve({update(11, 100, 1)});
    world_->tasks()->Prize(11);
    world_->tasks()->CancelNew(11);
    world_->socket()->SendGoldFinshTask(65535);
    eng::String* id = eng::String::create("12");
    mvc::Facade::getInstance()->sendNotification("C_TASK_PRIZE", id);
    // Not truncated into group 1 or 65535.
    world_->tasks()->Prize(65537);
    world_->tasks()->CancelNew(-1);
    world_->socket()->SendGoldFinshTask(70000);
    world_->socket()->SendPrize(0);
    EXPECT_EQ(world_->sent(5), (Lines{request(4327, 11), request(4352, 11), request(4408, 65535),
                                      request(4327, 12), request(4327, 0)}));
}

TEST_F(GameTaskModel, ALogOutOrACharacterSwitchLeavesNoTaskOfTheAccountBefore) {
    serve({update(11, 100, 1), update(21, 200, 0)});
    ASSERT_EQ(2u, groups()->count());
    world_->socket()->onLogOut();
    EXPECT_EQ(0u, groups()->count());
    EXPECT_EQ(0, world_->tasks()->GetTaskPart()->GetTaskDone());
    // The next account's tasks come as new groups.
    world_->take();
    serve({update(11, 100, 1)});
    ASSERT_EQ(1u, groups()->count());
    EXPECT_EQ(1, world_->tasks()->GetTaskPart()->GetTaskDone());
    // Another character of the account gets a task proxy of its own.
    mvc::Facade* facade = mvc::Facade::getInstance();
    PerCharacterProxies::registerFresh(facade);
    auto* fresh = dynamic_cast<HTaskPartProxy*>(facade->retrieveProxy(HTaskPartProxy::NAME));
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(0u, fresh->GetTaskPart()->GetTasks()->count());
}

TEST_F(GameTaskModel, TaskDoneCountsFinishedGroupsOnly) {
    serve({update(11, 100, 1), update(12, 101, 2), update(21, 200, 9), update(31, 200, 1), update(41, 100, 0)});
    EXPECT_EQ(5u, groups()->count());
    EXPECT_EQ(2, world_->tasks()->GetTaskPart()->GetTaskDone());
}

}  // namespace
}  // namespace tasktest
