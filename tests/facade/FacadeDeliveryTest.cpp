/*
 * Pins down how the facade delivers a notification: the order of observers, sends nested in
 * handlers, observers that come and go while a delivery runs, and sending through a channel
 * instead of a name. A delivery test registers recorders that share one log, clears the log to
 * drop the "+name" entries of the set-up, sends, and compares the whole log, so a missing, extra
 * or misplaced delivery fails it. The handlers capture the facade and test locals by reference, so
 * notifications have to be sent while the test body is still running. The last test covers the two
 * numbers by which a caller notices a new facade or a changed set of proxies.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FacadeRecorders.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

using facade_test::Log;
using facade_test::RecordingCommand;
using facade_test::RecordingMediator;
using facade_test::RecordingProxy;

// Starts each test on an empty facade. TearDown runs before the members are destroyed, so
// mediators deleted with the facade still have a live log_ to point to, and bound commands in
// commands_ outlive the facade.
class FacadeDelivery : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops an instance that earlier code in the same process may have left, so no old binding
        // can add entries to the log.
        mvc::Facade::destroyInstance();
        facade_ = mvc::Facade::getInstance();
    }
    void TearDown() override { mvc::Facade::destroyInstance(); }

    // Registered mediators belong to the facade and go with it.
    RecordingMediator* addMediator(const std::string& name, std::vector<std::string> interests) {
        // The raw pointer stays usable until the mediator is removed and deleted or the facade is
        // destroyed.
        auto* mediator = new RecordingMediator(name, std::move(interests), &log_);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(facade_->registerMediator(mediator));
        return mediator;
    }
    RecordingCommand* makeCommand(const std::string& tag) {
        // The facade does not delete commands, so the fixture keeps them. Holding them through
        // unique_ptr keeps a returned address valid when the vector grows.
        commands_.push_back(std::make_unique<RecordingCommand>(tag, &log_));
        return commands_.back().get();
    }

    mvc::Facade* facade_ = nullptr;
    Log log_;
    std::vector<std::unique_ptr<RecordingCommand>> commands_;
};

// Removes itself from inside its own handler and deletes itself.
class SelfDeletingMediator : public mvc::Mediator {
public:
    // Both pointers are borrowed and must outlive the mediator; the destructor writes through
    // destroyed.
    SelfDeletingMediator(Log* log, int* destroyed) : Mediator("Self"), log_(log), destroyed_(destroyed) {}
    ~SelfDeletingMediator() override { ++*destroyed_; }

    // Two names, so the test can see that removal ends delivery for the name being handled and for
    // another one.
    std::vector<std::string> listNotificationInterests() override { return {"X", "Y"}; }
    void handleNotification(mvc::Notification* note) override {
        log_->push_back("Self:" + note->getName());
        // Removal comes before the delete, so the facade lets go of the pointer while the object
        // still exists.
        mvc::Mediator* removed = mvc::Facade::getInstance()->removeMediator(getMediatorName());
        EXPECT_EQ(removed, this);
        // Must stay the last statement, since no member may be touched after it. The delivery that
        // called this handler still goes on to the next observer.
        delete this;
    }

private:
    Log* log_;
    int* destroyed_;
};

// Commands and mediators share one order per name, set by when they were registered. For X that is
// M1, A, M2, M3; for Y it is M2, B. The order in which M2 lists its own interests plays no part.
TEST_F(FacadeDelivery, ObserversRunInRegistrationOrderAcrossCommandsAndMediators) {
    addMediator("M1", {"X"});
    facade_->registerCommand("X", makeCommand("A"));
    addMediator("M2", {"Y", "X"});
    facade_->registerCommand("Y", makeCommand("B"));
    addMediator("M3", {"X", "X"});  // listed twice, delivered once
    log_.clear();

    facade_->sendNotification("X");
    facade_->sendNotification("Y");
    facade_->sendNotification("NOBODY_LISTENS");

    EXPECT_EQ(log_, (Log{"M1:X", "A:X", "M2:X", "M3:X", "M2:Y", "B:Y"}));
}

// A send made inside a handler must not overwrite the name, body or type of the notification that
// handler is still holding.
TEST_F(FacadeDelivery, NestedSendLeavesTheOuterNotificationIntact) {
    int outerBody = 1;
    int innerBody = 2;
    std::vector<const void*> bodies;

    RecordingMediator* first = addMediator("M1", {"X"});
    first->setAction([&](mvc::Notification* note) {
        // Returns after M2, and the C run that M2 triggers, have finished, so the checks below
        // look at the outer notification after two further sends.
        facade_->sendNotification("Y", &innerBody, "7");
        EXPECT_EQ(note->getName(), "X");
        EXPECT_EQ(note->getBody(), &outerBody);
        EXPECT_EQ(note->getType(), "3");
    });
    addMediator("M2", {"Y"})->setAction([&](mvc::Notification* note) {
        bodies.push_back(note->getBody());
        EXPECT_EQ(note->getTypeInt(), 7);
        facade_->sendNotification("Z");  // two levels down
    });
    addMediator("M3", {"X"})->setAction([&](mvc::Notification* note) { bodies.push_back(note->getBody()); });
    facade_->registerCommand("Z", makeCommand("C"));
    log_.clear();

    facade_->sendNotification("X", &outerBody, "3");

    // Nested sends run to their end first: Y and Z are delivered inside M1's handler, and M3 gets
    // X after that. For the same reason the inner body is stored before the outer one.
    EXPECT_EQ(log_, (Log{"M1:X", "M2:Y", "C:Z", "M3:X"}));
    EXPECT_EQ(bodies, (std::vector<const void*>{&innerBody, &outerBody}));
}

// The first X reaches M1, Self and M3 although Self is gone when its handler returns. Y then
// reaches M3 alone, and the second X reaches M1 and M3. SelfDeletingMediator does not log its
// removal, so no "-Self" is expected.
TEST_F(FacadeDelivery, HandlerThatRemovesAndDeletesItselfStopsReceiving) {
    int destroyed = 0;
    addMediator("M1", {"X"});
    facade_->registerMediator(new SelfDeletingMediator(&log_, &destroyed));
    addMediator("M3", {"X", "Y"});
    log_.clear();

    facade_->sendNotification("X");
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(facade_->hasMediator("Self"));
    facade_->sendNotification("Y");
    facade_->sendNotification("X");

    EXPECT_EQ(log_, (Log{"M1:X", "Self:X", "M3:X", "M3:Y", "M1:X", "M3:X"}));
}

TEST_F(FacadeDelivery, ObserverRemovedByAnEarlierHandlerGetsNothing) {
    // Takes over the mediator that removeMediator hands back, since the facade no longer deletes
    // it.
    std::unique_ptr<mvc::Mediator> removedMediator;
    addMediator("M1", {"X"})->setAction([&](mvc::Notification*) {
        // Null on the second X, when M2 is already gone; hence one "-M2" in the log.
        if (mvc::Mediator* mediator = facade_->removeMediator("M2")) {
            removedMediator.reset(mediator);  // deleted while the delivery goes on
        }
        facade_->removeCommand("X");
    });
    addMediator("M2", {"X"});
    facade_->registerCommand("X", makeCommand("C"));
    addMediator("M4", {"X"});
    log_.clear();

    facade_->sendNotification("X");
    facade_->sendNotification("X");

    // M1 is first in the order, so M2 and command C are removed before their turn and neither logs
    // X. "-M2" stands between "M1:X" and "M4:X" because removal happens inside M1's handler.
    EXPECT_EQ(log_, (Log{"M1:X", "-M2", "M4:X", "M1:X", "M4:X"}));
    EXPECT_FALSE(facade_->hasCommand("X"));
}

TEST_F(FacadeDelivery, ObserversAddedDuringDeliveryWaitForTheNextNotification) {
    RecordingCommand* late = makeCommand("A");
    // Limits the changes to the first delivery; otherwise the second X would shuffle M3 and
    // register another M2 again.
    bool first = true;
    addMediator("M1", {"X"})->setAction([&](mvc::Notification*) {
        if (!first) return;
        first = false;
        // Taken out and put back: it moves to the end and misses this one.
        facade_->registerMediator(facade_->removeMediator("M3"));
        addMediator("M2", {"X"});
        facade_->registerCommand("X", late);
    });
    addMediator("M3", {"X"});
    log_.clear();

    facade_->sendNotification("X");
    // M3 was an observer when the send began, yet being put back counts as a new registration, so
    // the log shows it leave and return but no "M3:X".
    EXPECT_EQ(log_, (Log{"M1:X", "-M3", "+M3", "+M2"}));

    log_.clear();
    facade_->sendNotification("X");
    // The new order follows the steps in M1's handler: M3 put back, M2 added, command A bound.
    EXPECT_EQ(log_, (Log{"M1:X", "M3:X", "M2:X", "A:X"}));
}

// An observer removed by an inner send of X must also be skipped by the outer send of X that has
// not reached it yet.
TEST_F(FacadeDelivery, RemovalInsideANestedSendOfTheSameNameHoldsForTheOuterSend) {
    std::unique_ptr<mvc::Mediator> removed;
    int depth = 0;
    addMediator("M1", {"X"})->setAction([&](mvc::Notification*) {
        // The first call sees 0 and sends again; the nested call sees 1 and does not, which ends
        // the recursion. By the last send depth is 2, so that one is not nested either.
        if (depth++ == 0) facade_->sendNotification("X");
    });
    addMediator("M2", {"X"})->setAction([&](mvc::Notification*) {
        if (mvc::Mediator* mediator = facade_->removeMediator("M3")) removed.reset(mediator);
    });
    addMediator("M3", {"X"});
    log_.clear();

    facade_->sendNotification("X");
    // Outer M1 starts the inner send, which runs M1 and M2; M2 removes M3 there. Back in the outer
    // send M2 runs again, finds nothing to remove, and M3 is skipped.
    EXPECT_EQ(log_, (Log{"M1:X", "M1:X", "M2:X", "-M3", "M2:X"}));

    log_.clear();
    facade_->sendNotification("X");
    EXPECT_EQ(log_, (Log{"M1:X", "M2:X"}));
}

TEST_F(FacadeDelivery, CommandMayUnbindItselfAndBindAnotherDuringExecute) {
    RecordingCommand* first = makeCommand("A");
    RecordingCommand* second = makeCommand("B");
    first->setAction([&](mvc::Notification* note) {
        // The same command is bound to Y as well, and handling Y must not rebind X.
        if (note->getName() != "X") return;
        EXPECT_TRUE(facade_->removeCommand("X"));
        EXPECT_TRUE(facade_->registerCommand("X", second));
    });
    facade_->registerCommand("X", first);
    facade_->registerCommand("Y", first);
    addMediator("M1", {"X"});
    log_.clear();

    facade_->sendNotification("X");
    facade_->sendNotification("X");
    facade_->sendNotification("Y");

    // B is bound during the first X and so waits for the second. Removing A first gave up its
    // place in the order, so B now runs after M1. Y is still bound to A.
    EXPECT_EQ(log_, (Log{"A:X", "M1:X", "M1:X", "B:X", "A:Y"}));
}

// A proxy, a command and a mediator can send by themselves, and their notifications reach
// observers of the shared facade with body and type unchanged.
TEST_F(FacadeDelivery, HelpersSendThroughTheSharedFacade) {
    int body = 5;
    std::vector<std::string> seen;
    addMediator("Listener", {"FROM_PROXY", "FROM_COMMAND", "FROM_MEDIATOR"})
        ->setAction([&](mvc::Notification* note) {
            EXPECT_EQ(note->getBody(), &body);
            seen.push_back(note->getName() + "/" + note->getType());
        });
    auto* proxy = new RecordingProxy("P", &log_);
    facade_->registerProxy(proxy);
    // Without interests it receives nothing and serves purely as a sender.
    RecordingMediator* speaker = addMediator("Speaker", {});
    // Not bound to a name: a command can send without being registered.
    RecordingCommand* command = makeCommand("C");

    proxy->sendNotification("FROM_PROXY", &body);
    command->sendNotification("FROM_COMMAND", &body, "2");
    speaker->sendNotification("FROM_MEDIATOR", &body, "x");

    // The proxy passes no type, which arrives as an empty string, hence nothing after the first
    // slash.
    EXPECT_EQ(seen, (std::vector<std::string>{"FROM_PROXY/", "FROM_COMMAND/2", "FROM_MEDIATOR/x"}));
}

}  // namespace

namespace {

// A channel delivers as the name does: the same observers in the same order, the same name, body and an
// empty type, also for observers registered, removed or replaced after the channel was taken and for a
// channel taken before anyone observed the name.
TEST_F(FacadeDelivery, ChannelDeliversExactlyAsTheName) {
    const mvc::Facade::Channel* early = facade_->channel("X");
    ASSERT_NE(early, nullptr);
    facade_->sendNotification(early);  // nobody yet
    EXPECT_TRUE(log_.empty());

    addMediator("M1", {"X"});
    facade_->registerCommand("X", makeCommand("A"));
    addMediator("M2", {"Y", "X"});
    // Registering observers leaves the channel of a name where it was, so the pointer taken
    // earlier still serves.
    EXPECT_EQ(facade_->channel("X"), early);
    int body = 5;
    std::vector<std::string> types;
    addMediator("M3", {"X"})->setAction([&](mvc::Notification* note) {
        EXPECT_EQ(note->getBody(), &body);
        types.push_back(note->getType());
    });
    log_.clear();
    // The send with type "4" goes first, so a type left over from it would show in the channel
    // send that follows.
    facade_->sendNotification("X", &body, "4");
    facade_->sendNotification(early, &body);
    EXPECT_EQ(log_, (Log{"M1:X", "A:X", "M2:X", "M3:X", "M1:X", "A:X", "M2:X", "M3:X"}));
    EXPECT_EQ(types, (std::vector<std::string>{"4", ""}));

    // Every observer gone and one back: the channel still reaches it, as the name does.
    facade_->removeCommand("X");
    // Removal hands the mediators back, so they have to be deleted here.
    delete facade_->removeMediator("M1");
    delete facade_->removeMediator("M2");
    delete facade_->removeMediator("M3");
    // Drops the "-name" entries the removals wrote. Binding a command logs nothing, so no further
    // clear is needed below.
    log_.clear();
    facade_->sendNotification(early);
    EXPECT_TRUE(log_.empty());
    facade_->registerCommand("X", makeCommand("B"));
    facade_->sendNotification(early);
    facade_->sendNotification("X");
    EXPECT_EQ(log_, (Log{"B:X", "B:X"}));
}

// Channel sends nested in channel sends, with a send by name below them: each level keeps its own
// name, body and type while the level below runs, and the outermost one is reused afterwards.
TEST_F(FacadeDelivery, NestedChannelSendsLeaveEachOuterNotificationIntact) {
    int outerBody = 1;
    int innerBody = 2;
    const mvc::Facade::Channel* x = facade_->channel("X");
    const mvc::Facade::Channel* y = facade_->channel("Y");
    // What M1 expects as the type of X; it is set before each send because the handler is shared
    // by all three.
    std::string outerType;
    addMediator("M1", {"X"})->setAction([&](mvc::Notification* note) {
        facade_->sendNotification(y, &innerBody);
        EXPECT_EQ(note->getName(), "X");
        EXPECT_EQ(note->getBody(), &outerBody);
        EXPECT_EQ(note->getType(), outerType);
    });
    addMediator("M2", {"Y"})->setAction([&](mvc::Notification* note) {
        facade_->sendNotification("Z", &outerBody, "9");
        EXPECT_EQ(note->getName(), "Y");
        EXPECT_EQ(note->getBody(), &innerBody);
        EXPECT_EQ(note->getType(), "");
    });
    std::vector<std::string> types;
    // Listens at the deepest level and at the outermost, so each round adds two types: first that
    // of Z, then that of X.
    addMediator("M3", {"Z", "X"})->setAction([&](mvc::Notification* note) { types.push_back(note->getType()); });
    log_.clear();

    // Three rounds: by channel, by name with type "5", and by channel again. The third would show
    // a "5" left behind by the second.
    facade_->sendNotification(x, &outerBody);
    outerType = "5";
    facade_->sendNotification("X", &outerBody, "5");
    outerType = "";
    facade_->sendNotification(x, &outerBody);

    EXPECT_EQ(log_, (Log{"M1:X", "M2:Y", "M3:Z", "M3:X", "M1:X", "M2:Y", "M3:Z", "M3:X", "M1:X", "M2:Y", "M3:Z",
                         "M3:X"}));
    // One pair per round, Z before X: "9" with "", "9" with "5", "9" with "".
    EXPECT_EQ(types, (std::vector<std::string>{"9", "", "9", "5", "9", ""}));
}

// A notification copied by a handler keeps its own name after the facade reuses the pooled one.
TEST_F(FacadeDelivery, CopiedNotificationKeepsItsName) {
    // Holds copies by value; a kept pointer would refer to an object the facade uses again for
    // later sends.
    std::vector<mvc::Notification> kept;
    addMediator("M1", {"X", "Y"})->setAction([&](mvc::Notification* note) { kept.push_back(*note); });
    facade_->sendNotification("X");
    facade_->sendNotification(facade_->channel("Y"));
    // ASSERT, because the indexing below needs both entries.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].getName(), "X");
    EXPECT_EQ(kept[1].getName(), "Y");
}

// Senders key what they keep on these: a new facade, and every proxy registered or removed, changes them.
TEST_F(FacadeDelivery, InstanceIdAndProxyGenerationChangeWhenTheyShould) {
    const std::uint64_t first = facade_->instanceId();
    const std::uint64_t generation = facade_->proxyGeneration();
    facade_->registerCommand("X", makeCommand("A"));
    facade_->sendNotification("X");
    // Binding a command and sending leave the proxy generation as it was.
    EXPECT_EQ(facade_->proxyGeneration(), generation);
    facade_->registerProxy(new RecordingProxy("P", &log_));
    const std::uint64_t registered = facade_->proxyGeneration();
    EXPECT_NE(registered, generation);
    delete facade_->removeProxy("P");
    EXPECT_NE(facade_->proxyGeneration(), registered);
    mvc::Facade::destroyInstance();
    // The old pointer dangles after destroyInstance, so it is fetched again. The ids are compared
    // rather than the addresses, since a new facade may be allocated where the old one was.
    facade_ = mvc::Facade::getInstance();
    EXPECT_NE(facade_->instanceId(), first);
}

}  // namespace
