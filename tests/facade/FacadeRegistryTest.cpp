/*
 * Checks what the facade keeps under a name and who owns it. Registering a different object under
 * a taken name replaces the old one, registering the same object again changes nothing, and
 * removal or replacement returns ownership to the caller without deleting. Tests read the effect
 * from the log and from destruction counters, and send notifications to confirm that the set of
 * observers follows the registrations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FacadeRecorders.h"
#include "facade/Facade.h"

namespace {

using facade_test::Log;
using facade_test::RecordingCommand;
using facade_test::RecordingMediator;
using facade_test::RecordingProxy;

// TearDown runs before log_ is destroyed, so recorders still registered can be deleted while the
// log they point to exists.
class FacadeRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        mvc::Facade::destroyInstance();
        facade_ = mvc::Facade::getInstance();
    }
    void TearDown() override { mvc::Facade::destroyInstance(); }

    mvc::Facade* facade_ = nullptr;
    Log log_;
};

TEST_F(FacadeRegistry, MediatorUnderATakenNameReplacesTheOldOne) {
    int oldDestroyed = 0;
    auto* oldOne = new RecordingMediator("Screen", {"X", "ONLY_OLD"}, &log_, "old");
    oldOne->countDestruction(&oldDestroyed);
    std::unique_ptr<RecordingMediator> oldOwner(oldOne);  // the facade hands it back on replacement
    ASSERT_TRUE(facade_->registerMediator(oldOne));
    auto* newOne = new RecordingMediator("Screen", {"X", "Y"}, &log_, "new");

    ASSERT_TRUE(facade_->registerMediator(newOne));
    // Zero shows that replacing did not delete the old mediator, which oldOwner still holds.
    EXPECT_EQ(oldDestroyed, 0);
    EXPECT_EQ(facade_->retrieveMediator("Screen"), newOne);

    facade_->sendNotification("X");
    facade_->sendNotification("Y");
    facade_->sendNotification("ONLY_OLD");
    // The old one is told of its removal before the new one is registered. Its interests go with
    // it: X reaches the new mediator once, and ONLY_OLD reaches nobody.
    EXPECT_EQ(log_, (Log{"+old", "-old", "+new", "new:X", "new:Y"}));
}

TEST_F(FacadeRegistry, RegisteringTheSameMediatorAgainChangesNothing) {
    auto* mediator = new RecordingMediator("Screen", {"X"}, &log_);
    facade_->registerMediator(mediator);
    EXPECT_TRUE(facade_->registerMediator(mediator));

    facade_->sendNotification("X");
    // A second registration calls no second onRegister and adds no second observer, so X is
    // delivered once.
    EXPECT_EQ(log_, (Log{"+Screen", "Screen:X"}));
}

TEST_F(FacadeRegistry, ProxyUnderATakenNameReplacesTheOldOne) {
    int oldDestroyed = 0;
    auto* oldOne = new RecordingProxy("Data", &log_, "old");
    oldOne->countDestruction(&oldDestroyed);
    // Replacement passes ownership back, so the test has to delete the old proxy.
    std::unique_ptr<RecordingProxy> oldOwner(oldOne);
    facade_->registerProxy(oldOne);
    auto* newOne = new RecordingProxy("Data", &log_, "new");

    ASSERT_TRUE(facade_->registerProxy(newOne));
    EXPECT_EQ(oldDestroyed, 0);
    EXPECT_EQ(facade_->retrieveProxy("Data"), newOne);
    EXPECT_EQ(log_, (Log{"+old", "-old", "+new"}));

    EXPECT_TRUE(facade_->registerProxy(newOne));  // same object: no churn
    // Still the three entries from above: no "-new" and no second "+new".
    EXPECT_EQ(log_.size(), 3u);
}

TEST_F(FacadeRegistry, RemoveHandsBackTheObjectUndeleted) {
    int data = 9;
    int proxyDestroyed = 0;
    int mediatorDestroyed = 0;
    auto* proxy = new RecordingProxy("Data", &log_);
    proxy->setData(&data);
    proxy->countDestruction(&proxyDestroyed);
    auto* mediator = new RecordingMediator("Screen", {"X"}, &log_);
    mediator->countDestruction(&mediatorDestroyed);
    facade_->registerProxy(proxy);
    facade_->registerMediator(mediator);

    // From here the test owns both objects. The counters they point to are declared earlier and so
    // outlive them.
    std::unique_ptr<mvc::Proxy> removedProxy(facade_->removeProxy("Data"));
    std::unique_ptr<mvc::Mediator> removedMediator(facade_->removeMediator("Screen"));

    EXPECT_EQ(removedProxy.get(), proxy);
    EXPECT_EQ(removedProxy->getData(), &data);
    EXPECT_EQ(removedMediator.get(), mediator);
    EXPECT_EQ(proxyDestroyed + mediatorDestroyed, 0);
    EXPECT_FALSE(facade_->hasProxy("Data"));
    EXPECT_FALSE(facade_->hasMediator("Screen"));
    EXPECT_EQ(facade_->retrieveProxy("Data"), nullptr);
    // Removing a name that is already gone gives null, not the former object.
    EXPECT_EQ(facade_->removeProxy("Data"), nullptr);
    EXPECT_EQ(facade_->removeMediator("Screen"), nullptr);

    facade_->sendNotification("X");  // its interests went with it
    EXPECT_EQ(log_, (Log{"+Data", "+Screen", "-Data", "-Screen"}));

    // Taken back, then destroyed by its owner: the facade keeps no pointer.
    removedMediator.reset();
    // The mediator no longer exists, so a pointer kept by the facade would be used after deletion
    // here.
    facade_->sendNotification("X");
}

TEST_F(FacadeRegistry, OneCommandServesSeveralNames) {
    RecordingCommand command("Cmd", &log_);
    const std::vector<std::string> names{"SCENE_OPEN", "SCENE_LEAVE", "SCENE_CLICK"};
    // One command object can be bound to many names; the notification it receives tells it which
    // one was sent.
    for (const std::string& name : names)
        ASSERT_TRUE(facade_->registerCommand(name, &command));
    for (const std::string& name : names)
        facade_->sendNotification(name);
    EXPECT_EQ(log_, (Log{"Cmd:SCENE_OPEN", "Cmd:SCENE_LEAVE", "Cmd:SCENE_CLICK"}));

    EXPECT_TRUE(facade_->removeCommand("SCENE_LEAVE"));
    // The result tells whether a binding was there, so the second removal gives false.
    EXPECT_FALSE(facade_->removeCommand("SCENE_LEAVE"));
    EXPECT_FALSE(facade_->hasCommand("SCENE_LEAVE"));
    EXPECT_TRUE(facade_->hasCommand("SCENE_OPEN"));

    log_.clear();
    for (const std::string& name : names)
        facade_->sendNotification(name);
    // Taking away one name leaves the command bound to the other two.
    EXPECT_EQ(log_, (Log{"Cmd:SCENE_OPEN", "Cmd:SCENE_CLICK"}));
}

TEST_F(FacadeRegistry, RebindingANameKeepsItsPlaceInTheOrder) {
    RecordingCommand first("A", &log_);
    RecordingCommand second("B", &log_);
    facade_->registerCommand("X", &first);
    facade_->registerMediator(new RecordingMediator("M1", {"X"}, &log_));
    log_.clear();

    facade_->registerCommand("X", &first);  // same binding again: still runs once
    facade_->sendNotification("X");
    // Bound over the old command without removing it first, so B takes over A's place ahead of M1.
    // Removing and then binding would put it at the end instead.
    facade_->registerCommand("X", &second);
    facade_->sendNotification("X");

    EXPECT_EQ(log_, (Log{"A:X", "M1:X", "B:X", "M1:X"}));
}

// Null objects and unknown names are reported through false or null.
TEST_F(FacadeRegistry, NullAndUnknownInputsFailQuietly) {
    EXPECT_FALSE(facade_->registerCommand("X", nullptr));
    // The refused null command must not leave an empty binding behind.
    EXPECT_FALSE(facade_->hasCommand("X"));
    EXPECT_FALSE(facade_->registerProxy(nullptr));
    EXPECT_FALSE(facade_->registerMediator(nullptr));
    EXPECT_FALSE(facade_->removeCommand("X"));
    EXPECT_EQ(facade_->retrieveMediator("Nobody"), nullptr);
    EXPECT_EQ(facade_->removeMediator("Nobody"), nullptr);
    // With nothing registered for X, the send simply returns.
    facade_->sendNotification("X");
}

}  // namespace
