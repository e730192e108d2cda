/*
 * Exercises NotificationCenter through its shared instance: registration, object filters, removal,
 * refused input, and changes made while a post is being delivered. Listeners register by name, a
 * post calls their selectors, and each call appends a string to the fixture's journal, which the
 * tests compare with the expected order. The center outlives each test, so the fixture's teardown
 * has to release the listeners, whose destructors drop any registrations left over. Without that,
 * one test's observers could be called in the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/base/Ref.h"

namespace {

using eng::NotificationCenter;

// Records "<id>" or "<id>:<tag of object>" for every delivery, then runs its
// optional action. Unregisters itself when it dies.
class Listener : public eng::Ref {
public:
    Listener(std::string id, std::vector<std::string>* journal) : id_(std::move(id)), journal_(journal) {}
    ~Listener() override { NotificationCenter::getInstance()->removeAllObservers(this); }

    void onNote(eng::Ref* object) {
        // Every non-null object is journaled with the same suffix, so a test that cares which
        // object arrived compares lastObject. The entry is written before the action runs, which
        // puts it ahead of entries from a nested post.
        journal_->push_back(object ? id_ + ":obj" : id_);
        lastObject = object;
        if (action) action(this);
    }
    void onOther(eng::Ref*) { journal_->push_back(id_ + "-other"); }

    // Borrowed pointer that is not retained here; the tests only compare it.
    eng::Ref* lastObject = nullptr;
    std::function<void(Listener*)> action;

private:
    std::string id_;
    std::vector<std::string>* journal_;
};

class Token : public eng::Ref {};

class EngineNotificationCenterTest : public ::testing::Test {
public:  // the case tables below reach these through a pointer
    // The reference from new belongs to the fixture and is given back in TearDown, so callers must
    // not release the result unless they also null its slot in owned_.
    Listener* make(const std::string& id) {
        Listener* listener = new Listener(id, &journal_);
        owned_.push_back(listener);
        return listener;
    }
    void observe(Listener* listener, const std::string& name, eng::Ref* object = nullptr) {
        center()->addObserver(listener, callfuncO_selector(Listener::onNote), name, object);
    }
    static NotificationCenter* center() { return NotificationCenter::getInstance(); }

    void TearDown() override {
        // A null slot marks a listener that a test has already released.
        for (Listener* listener : owned_) {
            if (listener) listener->release();
        }
        eng::AutoreleasePool::getInstance()->drain();
    }

    std::vector<std::string> journal_;
    std::vector<Listener*> owned_;
};

TEST_F(EngineNotificationCenterTest, DeliversInRegistrationOrderOncePerTargetAndName) {
    Listener* a = make("a");
    Listener* b = make("b");
    Listener* c = make("c");
    // Registered as b, a, c although created as a, b, c, so the expected journal can only come
    // from registration order.
    observe(b, "order");
    observe(a, "order");
    observe(c, "order");
    // Same target and name again, even with another selector: ignored.
    center()->addObserver(a, callfuncO_selector(Listener::onOther), "order", nullptr);
    // The same target under a different name is a separate registration and still gets its own
    // delivery.
    observe(b, "order.elsewhere");

    center()->postNotification("order");
    EXPECT_EQ(journal_, (std::vector<std::string>{"b", "a", "c"}));

    journal_.clear();
    center()->postNotification("order.nobody");
    center()->postNotification("order.elsewhere");
    EXPECT_EQ(journal_, (std::vector<std::string>{"b"}));
}

TEST_F(EngineNotificationCenterTest, ObjectFilterLimitsDeliveryToThatObject) {
    Token* mine = new Token();
    Token* other = new Token();
    Listener* filtered = make("filtered");
    Listener* open = make("open");
    // With mine as the filter, posting other or null skips this listener, while a null filter
    // accepts all three posts.
    observe(filtered, "filter", mine);
    observe(open, "filter");

    struct Case {
        eng::Ref* posted;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {mine, {"filtered:obj", "open:obj"}},
        {other, {"open:obj"}},
        {nullptr, {"open"}},
    };
    for (const Case& c : cases) {
        journal_.clear();
        center()->postNotification("filter", c.posted);
        EXPECT_EQ(journal_, c.expected) << "posted " << c.posted;
        EXPECT_EQ(open->lastObject, c.posted);
    }
    // Still mine after the two later posts, since neither reached this listener.
    EXPECT_EQ(filtered->lastObject, mine);
    mine->release();
    other->release();
}

TEST_F(EngineNotificationCenterTest, ChangesDuringPostAreSafe) {
    struct Case {
        const char* what;
        // Builds observers a, b, c on "during" and gives a its action.
        std::function<void(Listener* a, Listener* b, Listener* c, EngineNotificationCenterTest* t)> arrange;
        std::vector<std::string> firstPost;
        std::vector<std::string> secondPost;
    };
    const Case cases[] = {
        {"a removes itself",
         [](Listener* a, Listener*, Listener*, EngineNotificationCenterTest*) {
             a->action = [](Listener* self) { center()->removeObserver(self, "during"); };
         },
         {"a", "b", "c"},
         {"b", "c"}},
        {"a removes a later observer",
         [](Listener* a, Listener* b, Listener*, EngineNotificationCenterTest*) {
             a->action = [b](Listener*) { center()->removeObserver(b, "during"); };
         },
         {"a", "c"},
         {"a", "c"}},
        {"a removes every registration of a later observer",
         [](Listener* a, Listener*, Listener* c, EngineNotificationCenterTest*) {
             // The counter lives inside the stored action and so lasts across both posts: the
             // first call removes c's single registration and returns 1, the second finds nothing
             // and returns 0.
             a->action = [c, calls = 0](Listener*) mutable {
                 EXPECT_EQ(center()->removeAllObservers(c), calls++ == 0 ? 1 : 0);
             };
         },
         {"a", "b"},
         {"a", "b"}},
        {"a adds a new observer",
         [](Listener* a, Listener*, Listener*, EngineNotificationCenterTest* t) {
             Listener* d = t->make("d");
             // An observer added during a post waits for the next one, so d is missing from the
             // first journal. The second post runs this again, but the repeated registration is
             // ignored and d is delivered once.
             a->action = [d, t](Listener*) { t->observe(d, "during"); };
         },
         {"a", "b", "c"},
         {"a", "b", "c", "d"}},
        {"a destroys a later observer",
         [](Listener* a, Listener* b, Listener*, EngineNotificationCenterTest* t) {
             a->action = [b, t](Listener* self) {
                 for (Listener*& owned : t->owned_) {
                     // Nulls the fixture's slot first, so that TearDown does not release b a
                     // second time.
                     if (owned == b) owned = nullptr;
                 }
                 b->release();  // its destructor unregisters it
                 // Cleared so that the second post does not release b again.
                 self->action = nullptr;
             };
         },
         {"a", "c"},
         {"a", "c"}},
        {"a posts again from inside the post",
         [](Listener* a, Listener*, Listener*, EngineNotificationCenterTest*) {
             a->action = [](Listener* self) {
                 // Cleared before reposting, otherwise each nested delivery to a would post again
                 // without end. The inner post delivers a, b, c in full before the outer one goes
                 // on to b and c, giving a, a, b, c, b, c.
                 self->action = nullptr;
                 center()->postNotification("during");
             };
         },
         {"a", "a", "b", "c", "b", "c"},
         {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Listener* a = make("a");
        Listener* b = make("b");
        Listener* l = make("c");
        observe(a, "during");
        observe(b, "during");
        observe(l, "during");
        // Runs after a, b and c are registered, so whatever the action changes happens in the
        // middle of the first post.
        c.arrange(a, b, l, this);

        journal_.clear();
        center()->postNotification("during");
        EXPECT_EQ(journal_, c.firstPost);
        journal_.clear();
        center()->postNotification("during");
        EXPECT_EQ(journal_, c.secondPost);

        // Each case needs an empty center, so teardown is run by hand here. The list is then
        // cleared because the framework calls TearDown again after the test body and would release
        // the same pointers twice.
        TearDown();
        owned_.clear();
    }
}

TEST_F(EngineNotificationCenterTest, RemovalByNameAndByTarget) {
    Listener* a = make("a");
    Listener* b = make("b");
    observe(a, "one");
    observe(a, "two");
    observe(a, "three");
    observe(b, "one");

    center()->removeObserver(a, "two");
    // Removing a name that was never registered leaves the other registrations alone, as the count
    // of 2 below confirms.
    center()->removeObserver(a, "never.added");
    center()->postNotification("two");
    EXPECT_TRUE(journal_.empty());

    // Three registrations minus "two" leaves "one" and "three"; a repeat call finds none.
    EXPECT_EQ(center()->removeAllObservers(a), 2);
    EXPECT_EQ(center()->removeAllObservers(a), 0);
    center()->postNotification("one");
    center()->postNotification("three");
    EXPECT_EQ(journal_, (std::vector<std::string>{"b"}));

    // Removed observers may register again.
    observe(a, "two");
    center()->postNotification("two");
    // The journal was not cleared, so b's entry from the earlier post comes first.
    EXPECT_EQ(journal_, (std::vector<std::string>{"b", "a"}));
}

TEST_F(EngineNotificationCenterTest, RefusesObserverWithoutTargetOrSelector) {
    Listener* a = make("a");
    // Must exist before the two bad calls, each of which is expected to log one message.
    eng::LogCapture capture;
    center()->addObserver(nullptr, callfuncO_selector(Listener::onNote), "refused", nullptr);
    center()->addObserver(a, nullptr, "refused", nullptr);
    EXPECT_EQ(capture.count(), 2u);
    center()->postNotification("refused");
    EXPECT_TRUE(journal_.empty());
    // Zero shows that the call with a null selector stored nothing for a.
    EXPECT_EQ(center()->removeAllObservers(a), 0);
}

}  // namespace
