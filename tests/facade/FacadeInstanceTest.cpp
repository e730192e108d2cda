/*
 * Checks the life of the shared facade: created on first use, replaceable by a derived class that
 * is constructed first, and cleared by destroyInstance or by deleting the object itself. It also
 * settles ownership: proxies and mediators still registered die with the facade, while commands
 * and whatever was removed before stay with the caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FacadeRecorders.h"
#include "facade/Facade.h"

namespace {

using facade_test::Log;
using facade_test::RecordingCommand;
using facade_test::RecordingMediator;
using facade_test::RecordingProxy;

// A program facade: binds its start-up command on construction.
class StartupFacade : public mvc::Facade {
public:
    // startup_ is set before the body runs, so the override can use it. The call has to come from
    // this constructor: during the base constructor a virtual call would not reach this class.
    explicit StartupFacade(mvc::ICommand* startup) : startup_(startup) { initializeFacade(); }

protected:
    void initializeFacade() override { registerCommand("STARTUP", startup_); }

private:
    // Borrowed; the facade does not delete it.
    mvc::ICommand* startup_;
};

// SetUp leaves the instance slot empty and creates nothing, so each test decides what the first
// facade is.
class FacadeInstance : public ::testing::Test {
protected:
    void SetUp() override { mvc::Facade::destroyInstance(); }
    void TearDown() override { mvc::Facade::destroyInstance(); }

    Log log_;
};

TEST_F(FacadeInstance, FirstUseMakesOneInstanceAndDestroyStartsAfresh) {
    mvc::Facade* facade = mvc::Facade::getInstance();
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(mvc::Facade::getInstance(), facade);
    RecordingCommand command("C", &log_);
    facade->registerCommand("X", &command);

    mvc::Facade::destroyInstance();
    mvc::Facade::destroyInstance();  // nothing left: harmless
    // Looks for the old binding rather than comparing pointers, because the new instance may get
    // the old address.
    EXPECT_FALSE(mvc::Facade::getInstance()->hasCommand("X"));
}

TEST_F(FacadeInstance, DerivedFacadeBecomesTheInstanceAndInitializesItself) {
    RecordingCommand startup("Startup", &log_);
    auto* facade = new StartupFacade(&startup);
    EXPECT_EQ(mvc::Facade::getInstance(), facade);
    EXPECT_TRUE(facade->hasCommand("STARTUP"));

    facade->registerMediator(new RecordingMediator("M", {"STARTUP"}, &log_));
    mvc::Facade::getInstance()->sendNotification("STARTUP");
    // The command was bound in the constructor, before M was registered, so it runs first.
    EXPECT_EQ(log_, (Log{"+M", "Startup:STARTUP", "M:STARTUP"}));

    // Its owner deletes it directly; the instance slot is freed.
    delete facade;
    // The slot being free, getInstance makes a plain facade here, which has no STARTUP binding.
    EXPECT_FALSE(mvc::Facade::getInstance()->hasCommand("STARTUP"));
}

TEST_F(FacadeInstance, SecondFacadeDoesNotTakeOverTheInstance) {
    mvc::Facade* shared = mvc::Facade::getInstance();
    RecordingCommand command("C", &log_);
    shared->registerCommand("X", &command);
    {
        StartupFacade other(&command);
        EXPECT_EQ(mvc::Facade::getInstance(), shared);
    }
    EXPECT_EQ(mvc::Facade::getInstance(), shared);
    EXPECT_TRUE(shared->hasCommand("X"));
}

TEST_F(FacadeInstance, DestroyingTheFacadeDeletesWhatIsStillRegisteredButNoCommand) {
    int keptProxies = 0;
    int keptMediators = 0;
    int removedDestroyed = 0;
    mvc::Facade* facade = mvc::Facade::getInstance();
    RecordingCommand command("C", &log_);  // on the stack: deleting it would fault
    facade->registerCommand("X", &command);
    for (const char* name : {"P1", "P2"}) {
        auto* proxy = new RecordingProxy(name, &log_);
        proxy->countDestruction(&keptProxies);
        facade->registerProxy(proxy);
    }
    auto* mediator = new RecordingMediator("M1", {"X"}, &log_);
    mediator->countDestruction(&keptMediators);
    facade->registerMediator(mediator);
    auto* removed = new RecordingProxy("Gone", &log_);
    removed->countDestruction(&removedDestroyed);
    facade->registerProxy(removed);
    // Removed before the facade is destroyed, so it belongs to the test and is deleted after the
    // counts are checked.
    std::unique_ptr<mvc::Proxy> removedOwner(facade->removeProxy("Gone"));

    mvc::Facade::destroyInstance();

    EXPECT_EQ(keptProxies, 2);
    EXPECT_EQ(keptMediators, 1);
    EXPECT_EQ(removedDestroyed, 0);
}

}  // namespace
