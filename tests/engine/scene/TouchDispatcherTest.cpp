/*
 * Sends made-up touches through the running director's TouchDispatcher and checks which delegates
 * and end observers are told, in what order and with what positions. Probe layers claim or decline
 * a touch and write their calls into a shared journal, which the tests compare as a list of
 * strings. Many tests set hooks that change the registry, free a layer or send further touches
 * while an event is being dispatched, to pin down what the outer event and nested ones may see.
 * The fixture starts a scene first, because layers are registered with the dispatcher only while
 * they run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchDispatcher.h"
#include "support/EngineFixture.h"
#include "support/TouchInjector.h"

namespace {

using eng::Event;
using eng::Point;
using eng::Touch;
using eng::TouchDispatcher;
using testsupport::TouchInjector;

// A layer that claims touches when told to and writes every call into a journal.
class Probe : public eng::Layer {
public:
    // The returned probe is autoreleased, so something such as a parent has to hold it if it is to
    // outlive the pool.
    static Probe* create(std::vector<std::string>* journal, const std::string& name, bool claims) {
        return eng::initAndAutorelease(new Probe(journal, name, claims), &Probe::init);
    }
    ~Probe() override {
        // Reports the end of the object through a flag owned by the test, which can still be read
        // when the probe itself is gone.
        if (destroyed) *destroyed = true;
    }

    bool ccTouchBegan(Touch* touch, Event*) override {
        note("began", touch);
        if (onBegan) onBegan(touch);
        // Read after onBegan has run, so a hook can set claims for the very touch being offered.
        return claims;
    }
    void ccTouchMoved(Touch* touch, Event*) override {
        note("moved", touch);
        // Stored before the hook, so it keeps this event's position even when the hook sends other
        // touches.
        lastMove = touch->getLocation();
        if (onMoved) onMoved(touch);
    }
    void ccTouchEnded(Touch* touch, Event*) override {
        note("ended", touch);
        if (onEnded) onEnded(touch);
    }
    void ccTouchCancelled(Touch* touch, Event*) override { note("cancelled", touch); }
    void registerWithTouchDispatcher() override {
        // Counts the registrations and then lets the base class do the real work; without that
        // call the probe would not be registered at all.
        ++registrations;
        Layer::registerWithTouchDispatcher();
    }

    bool claims;
    int registrations = 0;
    bool* destroyed = nullptr;
    Point lastMove;
    std::function<void(Touch*)> onBegan, onMoved, onEnded;

private:
    Probe(std::vector<std::string>* journal, std::string name, bool c)
        : claims(c), journal_(journal), name_(std::move(name)) {}
    void note(const char* what, Touch* touch) {
        // The touch id is added only when it is not 0, so touch 0 gives "p.began" and touch 2
        // gives "p.began2".
        journal_->push_back(name_ + "." + what + (touch->getID() ? std::to_string(touch->getID()) : ""));
    }
    std::vector<std::string>* journal_;
    std::string name_;
};

class EngineTouchTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture has to be set up before runScene() can be used.
        EngineFixture::SetUp();
        scene_ = runScene();
    }
    // A running, touch-enabled probe layer.
    Probe* probe(const std::string& name, int priority, bool claims, bool swallows = true) {
        Probe* p = Probe::create(&journal_, name, claims);
        // Priority, swallowing and enabling are set before addChild, because joining the running
        // scene is what registers the layer, and it should register with its final values.
        p->setTouchPriority(priority);
        p->setSwallowsTouches(swallows);
        p->setTouchEnabled(true);
        scene_->addChild(p);
        return p;
    }
    // The dispatcher is reached through the director, so delegates and observers a test adds are
    // seen by all touches it sends.
    TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }

    eng::Scene* scene_ = nullptr;
    std::vector<std::string> journal_;
    TouchInjector touches_;
};

TEST_F(EngineTouchTest, LowerPriorityFirstThenMostRecentlyAdded) {
    probe("a0", 0, false);
    probe("b0", 0, false);
    probe("menu", -128, false);
    probe("screen", -129, false);
    probe("c0", 0, false);
    // Lower numbers come first, so "screen" at -129 beats "menu" at -128. The three layers with 0
    // were added as a0, b0, c0 and are asked in reverse.
    touches_.begin(0, Point(10, 10));
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"screen.began", "menu.began", "c0.began", "b0.began", "a0.began"}));
}

// Removals, priority changes and re-registrations in the middle of a registry keep the dispatch order and
// drop exactly the delegates removed.
TEST_F(EngineTouchTest, RegistryKeepsItsOrderThroughRemovalsAndPriorityChanges) {
    TouchDispatcher registry;
    // Sized once and never grown, since the registry is given the addresses of the elements.
    std::vector<eng::TargetedTouchDelegate> d(8);
    const int priorities[8] = {0, -5, 0, 3, -5, 0, 3, -5};
    for (int i = 0; i < 8; ++i) registry.addTargetedDelegate(&d[i], priorities[i], true);
    // Turns each delegate back into its index in d. The cast to the element type has to come
    // before the subtraction, which counts in whole elements.
    const auto order = [&] {
        std::vector<int> out;
        for (eng::TouchDelegate* delegate : registry.delegatesInOrder())
            out.push_back(static_cast<int>(static_cast<eng::TargetedTouchDelegate*>(delegate) - d.data()));
        return out;
    };
    // Priority -5 holds 7, 4, 1, then 0 holds 5, 2, 0, then 3 holds 6, 3: the newest comes first
    // within each group.
    EXPECT_EQ(order(), (std::vector<int>{7, 4, 1, 5, 2, 0, 6, 3}));
    registry.removeDelegate(&d[2]);
    registry.removeDelegate(&d[7]);
    // Removing a delegate that is already gone changes nothing.
    registry.removeDelegate(&d[2]);
    EXPECT_EQ(order(), (std::vector<int>{4, 1, 5, 0, 6, 3}));
    // A changed priority moves the delegate to the front of its new group: 6 leaves the group with
    // 3 and lands ahead of 4 and 1.
    registry.setPriority(-5, &d[6]);
    registry.removeDelegate(&d[1]);
    EXPECT_EQ(order(), (std::vector<int>{6, 4, 5, 0, 3}));
    registry.addTargetedDelegate(&d[2], 0, true);
    registry.addTargetedDelegate(&d[1], 3, true);
    // d[5] is still registered with priority 0, so this call is refused and 5 keeps both its place
    // and its priority instead of moving to the end.
    registry.addTargetedDelegate(&d[5], 9, true);
    EXPECT_EQ(order(), (std::vector<int>{6, 4, 2, 5, 0, 1, 3}));
    // Empties the registry one by one, checking that each delegate is known up to its own removal
    // and not after it.
    for (int i : {6, 4, 2, 5, 0, 1, 3}) {
        EXPECT_TRUE(registry.hasDelegate(&d[i]));
        registry.removeDelegate(&d[i]);
        EXPECT_FALSE(registry.hasDelegate(&d[i]));
    }
    EXPECT_EQ(registry.delegateCount(), 0);
}

TEST_F(EngineTouchTest, ClaimerGetsMovesAndEndAndASwallowingClaimHidesTheTouch) {
    probe("behind", 0, true);
    probe("claimer", -1, true, true);
    probe("first", -2, false);
    // "first" is asked and declines, so it hears nothing more of the touch. "claimer" takes and
    // swallows it, so "behind" is not even asked.
    touches_.begin(0, Point(10, 10));
    touches_.move(0, Point(20, 10));
    touches_.end(0, Point(30, 10));
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"first.began", "claimer.began", "claimer.moved", "claimer.ended"}));
}

TEST_F(EngineTouchTest, NonSwallowingClaimLetsLaterDelegatesClaimToo) {
    probe("behind", 0, true);
    probe("watcher", -1, true, false);
    // Both layers claim the same touch, so each later phase is told to both, in the order in which
    // they were asked.
    touches_.begin(0, Point(10, 10));
    touches_.move(0, Point(20, 10));
    touches_.cancel(0, Point(20, 10));
    EXPECT_EQ(journal_, (std::vector<std::string>{"watcher.began", "behind.began", "watcher.moved",
                                                  "behind.moved", "watcher.cancelled", "behind.cancelled"}));
    // A cancelled touch leaves the list of active ones just as an ended one does.
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0);
}

// Writes each finished touch into the journal; may remove itself when told.
struct EndObserver : eng::TouchEndObserver {
    EndObserver(std::vector<std::string>* journal, TouchDispatcher* dispatcher)
        : journal(journal), dispatcher(dispatcher) {}
    void touchFinished(Touch* touch, Event*, bool cancelled) override {
        journal->push_back(std::string(cancelled ? "observer.cancelled" : "observer.ended") +
                           (touch->getID() ? std::to_string(touch->getID()) : ""));
        // Removes itself while the dispatcher is still telling its observers, which the dispatcher
        // has to cope with.
        if (leaveAfterOne) dispatcher->removeTouchEndObserver(this);
    }
    std::vector<std::string>* journal;
    TouchDispatcher* dispatcher;
    bool leaveAfterOne = false;
};

TEST_F(EngineTouchTest, EndObserversHearEveryTouchFinishAfterTheDelegatesClaimedOrNot) {
    Probe* claimer = probe("claimer", 0, true);
    EndObserver observer(&journal_, dispatcher());
    dispatcher()->addTouchEndObserver(&observer);
    // Added a second time on purpose: the observer must still be told once per touch.
    dispatcher()->addTouchEndObserver(&observer);
    touches_.begin(0, Point(10, 10));
    touches_.move(0, Point(20, 10));
    touches_.end(0, Point(20, 10));
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"claimer.began", "claimer.moved", "claimer.ended", "observer.ended"}));

    // Unclaimed touches too, one call per touch; an observer that leaves is not told again.
    journal_.clear();
    // From here on the layer is asked about each touch but gets no end or cancel, while the
    // observer still hears both.
    claimer->claims = false;
    touches_.beginMany({{1, Point(10, 10)}, {2, Point(30, 10)}});
    touches_.cancel(1, Point(10, 10));
    // Set between the two finishes, so the observer leaves during the end of touch 2 and misses
    // the later tap.
    observer.leaveAfterOne = true;
    touches_.end(2, Point(30, 10));
    touches_.tap(Point(10, 10));
    EXPECT_FALSE(dispatcher()->hasTouchEndObserver(&observer));
    EXPECT_EQ(journal_, (std::vector<std::string>{"claimer.began1", "claimer.began2", "observer.cancelled1",
                                                  "observer.ended2", "claimer.began"}));
}

// An observer that sends a whole touch while the observers of an end are told: the inner event tells every
// observer, and the outer one goes on with the rest of its own list.
TEST_F(EngineTouchTest, TouchSentByAnEndObserverLeavesTheOuterObserversWhole) {
    probe("claimer", 0, true);
    struct Nesting : EndObserver {
        using EndObserver::EndObserver;
        void touchFinished(Touch* touch, Event* event, bool cancelled) override {
            // The journal line is written first, so it stands ahead of whatever the nested touch
            // adds.
            EndObserver::touchFinished(touch, event, cancelled);
            if (onFinished) onFinished(touch);
        }
        std::function<void(Touch*)> onFinished;
    };
    Nesting first(&journal_, dispatcher());
    EndObserver second(&journal_, dispatcher());
    first.onFinished = [&](Touch* touch) {
        // The nested tap ends too and calls this hook again with id 2; the check on id 1 stops it
        // from going on for ever.
        if (touch->getID() == 1) touches_.tap(Point(30, 30), 2);
    };
    dispatcher()->addTouchEndObserver(&first);
    dispatcher()->addTouchEndObserver(&second);
    touches_.begin(1, Point(10, 10));
    journal_.clear();
    touches_.end(1, Point(10, 10));
    // Both observers write the same words, so position tells them apart. The first observer.ended1
    // comes from "first", then all of touch 2 follows, and the last line is "second" getting its
    // turn for touch 1.
    EXPECT_EQ(journal_, (std::vector<std::string>{"claimer.ended1", "observer.ended1", "claimer.began2",
                                                  "claimer.ended2", "observer.ended2", "observer.ended2",
                                                  "observer.ended1"}));
    // The observers live on this function's stack while the dispatcher belongs to the director, so
    // they are taken out before they disappear.
    dispatcher()->removeTouchEndObserver(&first);
    dispatcher()->removeTouchEndObserver(&second);
}

// The list of delegates an event works through is kept from one event to the next: every change of the
// registry between events (priority, removal, addition) shows in the next one, and a change made inside an
// event shows in an event nested in it but not in the rest of the outer one.
TEST_F(EngineTouchTest, EveryRegistryChangeShowsInTheNextEventAndInNestedOnes) {
    Probe* a = probe("a", 0, false);
    Probe* b = probe("b", 1, false);
    // Returns a copy of the journal for one tap alone. With no claimer a tap shows only the began
    // calls, as the end goes to claimers.
    auto tapOnce = [&](int id) {
        journal_.clear();
        touches_.tap(Point(10, 10), id);
        return journal_;
    };
    using Journal = std::vector<std::string>;
    EXPECT_EQ(tapOnce(1), (Journal{"a.began1", "b.began1"}));
    // Moves b ahead of a, as -1 is lower than 0.
    dispatcher()->setPriority(-1, b);
    EXPECT_EQ(tapOnce(2), (Journal{"b.began2", "a.began2"}));
    a->setTouchEnabled(false);
    EXPECT_EQ(tapOnce(3), (Journal{"b.began3"}));
    // Enabling again registers a anew; it still follows b because its priority is higher.
    a->setTouchEnabled(true);
    EXPECT_EQ(tapOnce(4), (Journal{"b.began4", "a.began4"}));

    // Inside b's call: a leaves, c comes, and a second finger taps.
    Probe* c = Probe::create(&journal_, "c", true);
    c->setTouchPriority(-2);
    c->setSwallowsTouches(true);
    c->setTouchEnabled(true);
    b->onBegan = [&](Touch* touch) {
        // Only touch 5 triggers the changes; the nested tap with id 6 and the later taps pass
        // through without effect.
        if (touch->getID() != 5) return;
        a->setTouchEnabled(false);
        scene_->addChild(c);
        touches_.tap(Point(20, 20), 6);
    };
    // In the nested tap c goes first with priority -2 and swallows touch 6, so b is not asked
    // about it. Back in the outer event, a has been removed and c came too late, so touch 5 ends
    // with b alone.
    EXPECT_EQ(tapOnce(5), (Journal{"b.began5", "c.began6", "c.ended6"}));
    b->onBegan = nullptr;
    // c is now part of the registry for a fresh event and swallows it before b.
    EXPECT_EQ(tapOnce(7), (Journal{"c.began7", "c.ended7"}));
    c->removeFromParentAndCleanup(true);
    // a is still disabled since touch 5, which leaves only b once c is gone.
    EXPECT_EQ(tapOnce(8), (Journal{"b.began8"}));
}

// Observers added or removed while the end of a touch is told: one removed is not told any more, one added
// is told from the next end on; the list kept between ends follows both.
TEST_F(EngineTouchTest, EndObserversChangedWhileAnEndIsToldShowFromTheNextOneOn) {
    probe("claimer", 0, true);
    EndObserver first(&journal_, dispatcher());
    EndObserver second(&journal_, dispatcher());
    EndObserver third(&journal_, dispatcher());
    struct Changer : eng::TouchEndObserver {
        void touchFinished(Touch*, Event*, bool) override {
            // Acts during the first end only and stays silent afterwards, so the journal shows
            // nothing of this observer.
            if (!act) return;
            act = false;
            dispatcher->removeTouchEndObserver(gone);
            dispatcher->addTouchEndObserver(added);
        }
        TouchDispatcher* dispatcher = nullptr;
        eng::TouchEndObserver* gone = nullptr;
        eng::TouchEndObserver* added = nullptr;
        bool act = true;
    } changer;
    changer.dispatcher = dispatcher();
    changer.gone = &second;
    changer.added = &third;
    dispatcher()->addTouchEndObserver(&first);
    dispatcher()->addTouchEndObserver(&changer);
    // Added after changer, so when changer removes it during the first end its turn has not yet
    // come.
    dispatcher()->addTouchEndObserver(&second);
    touches_.tap(Point(10, 10), 1);
    touches_.tap(Point(10, 10), 2);
    // The first end gives one observer line, from "first", as "second" is gone and "third" must
    // wait. The second end gives two, from "first" and "third".
    EXPECT_EQ(journal_, (std::vector<std::string>{"claimer.began1", "claimer.ended1", "observer.ended1",
                                                  "claimer.began2", "claimer.ended2", "observer.ended2",
                                                  "observer.ended2"}));
    // "second" needs no removal here, because changer has already taken it out.
    dispatcher()->removeTouchEndObserver(&first);
    dispatcher()->removeTouchEndObserver(&changer);
    dispatcher()->removeTouchEndObserver(&third);
}

TEST_F(EngineTouchTest, TwoTouchesAtOnceGoToTheirOwnClaimers) {
    Probe* left = probe("left", 0, true);
    Probe* right = probe("right", -1, true);
    // right claims only touches on the right half.
    right->onBegan = [right](Touch* t) { right->claims = t->getLocation().x > 480; };
    touches_.beginMany({{1, Point(100, 100)}, {2, Point(800, 100)}});
    journal_.clear();
    touches_.moveMany({{1, Point(110, 100)}, {2, Point(810, 120)}});
    // Touch 2 is listed before touch 1 here, and the ends are delivered in that same order.
    touches_.endMany({{2, Point(810, 120)}, {1, Point(110, 100)}});
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"left.moved1", "right.moved2", "right.ended2", "left.ended1"}));
    // Each layer holds the last position of its own touch, so the two moves sent together were not
    // mixed up.
    EXPECT_EQ(left->lastMove, Point(110, 100));
    EXPECT_EQ(right->lastMove, Point(810, 120));
}

TEST_F(EngineTouchTest, DelegatesAddedDuringADispatchWaitForTheNextEvent) {
    Probe* first = probe("first", 0, false);
    Probe* added = Probe::create(&journal_, "added", true);
    // Enabled but without a parent, so it is not registered until the hook below adds it to the
    // scene.
    added->setTouchEnabled(true);
    first->onBegan = [this, added](Touch*) {
        if (!added->getParent()) scene_->addChild(added);
    };
    touches_.begin(1, Point(10, 10));
    touches_.end(1, Point(10, 10));
    // The new layer is not asked about touch 1 although it would claim it, and the end goes to
    // nobody because nobody claimed.
    EXPECT_EQ(journal_, (std::vector<std::string>{"first.began1"}));
    journal_.clear();
    touches_.begin(2, Point(10, 10));
    // As the newest layer with priority 0 it now goes ahead of "first" and swallows the touch.
    EXPECT_EQ(journal_, (std::vector<std::string>{"added.began2"}));
}

TEST_F(EngineTouchTest, DelegateRemovedDuringADispatchIsCalledNoMoreEvenWhenFreed) {
    Probe* killer = probe("killer", -1, false);
    Probe* victim = probe("victim", 0, true);
    bool destroyed = false;
    victim->destroyed = &destroyed;
    step();  // the scene holds the only reference now
    // The killer has the lower priority and runs first, so the victim is already gone when its
    // turn would come.
    killer->onBegan = [victim](Touch*) { victim->removeFromParentAndCleanup(true); };
    touches_.begin(0, Point(10, 10));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(journal_, (std::vector<std::string>{"killer.began"}));
    // Only the killer is left, so the removal made during the dispatch also reached the registry.
    EXPECT_EQ(dispatcher()->delegateCount(), 1);
}

TEST_F(EngineTouchTest, ReRegisteringDuringADispatchPutsTheDelegateFirstAfterIt) {
    Probe* older = probe("older", 0, false);
    probe("newer", 0, false);
    // Leaves and comes back within its own call. It must not be asked about touch 1 a second time
    // because of that.
    older->onBegan = [older](Touch*) {
        older->setTouchEnabled(false);
        older->setTouchEnabled(true);
    };
    touches_.begin(1, Point(10, 10));
    EXPECT_EQ(journal_, (std::vector<std::string>{"newer.began1", "older.began1"}));
    journal_.clear();
    older->onBegan = nullptr;
    touches_.begin(2, Point(10, 10));
    // The new registration counts as the most recent one, so older now goes ahead of newer within
    // priority 0.
    EXPECT_EQ(journal_, (std::vector<std::string>{"older.began2", "newer.began2"}));
}

// Events sent from inside a delegate's call (a second finger down and up) are dispatched whole, and the event
// they interrupt goes on to the rest of its delegates with its own touch.
TEST_F(EngineTouchTest, EventsSentDuringADispatchLeaveTheOuterEventWhole) {
    Probe* first = probe("first", -1, true, false);
    Probe* second = probe("second", 0, true, false);
    bool sent = false;
    first->onMoved = [&](Touch* touch) {
        // Lets the hook send its extra touch once, and only for touch 1.
        if (sent || touch->getID() != 1) return;
        sent = true;
        touches_.begin(2, Point(30, 30));
        touches_.end(2, Point(30, 30));
    };
    touches_.begin(1, Point(10, 10));
    journal_.clear();
    touches_.move(1, Point(12, 12));
    // Touch 2 runs from began to ended for both layers before second.moved1 appears, so the outer
    // move is paused and then finished.
    EXPECT_EQ(journal_, (std::vector<std::string>{"first.moved1", "first.began2", "second.began2",
                                                  "first.ended2", "second.ended2", "second.moved1"}));
    // Still the position of touch 1; the nested touch at (30, 30) has not leaked into the outer
    // event.
    EXPECT_EQ(second->lastMove, Point(12, 12));
    // Touch 1 is still down, while touch 2 came and went inside the move.
    EXPECT_EQ(dispatcher()->activeTouchCount(), 1);
    journal_.clear();
    touches_.end(1, Point(12, 12));
    touches_.begin(3, Point(10, 10));
    // Cancels the touch that is still down: touch 3 is cancelled for both of its claimers, and
    // touch 1, already ended, is not told again.
    dispatcher()->cancelAllTouches();
    EXPECT_EQ(journal_, (std::vector<std::string>{"first.ended1", "second.ended1", "first.began3",
                                                  "second.began3", "first.cancelled3", "second.cancelled3"}));
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0);
}

TEST_F(EngineTouchTest, ClaimerMayRemoveAndFreeItselfOnEnd) {
    Probe* p = probe("p", 0, true);
    bool destroyed = false;
    p->destroyed = &destroyed;
    // Drops the last reference inside the layer's own ended call, so the dispatcher must not
    // depend on the layer after that call.
    p->onEnded = [p](Touch*) { p->removeFromParentAndCleanup(true); };
    step();  // the scene holds the only reference now
    touches_.tap(Point(10, 10));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(dispatcher()->delegateCount(), 0);
}

// A finished touch nobody kept may serve as the next one, which starts afresh; one kept past its end stays
// as it was and the next touch is another object.
TEST_F(EngineTouchTest, TouchesKeptPastTheirEndAreNeverReused) {
    Probe* p = probe("p", 0, true);
    // Holds plain pointers without references, so an entry may refer to a finished touch. began[0]
    // is for that reason not read again.
    std::vector<Touch*> began;
    p->onBegan = [&](Touch* touch) { began.push_back(touch); };
    touches_.drag(Point(10, 10), Point(40, 20), 2);
    touches_.begin(0, Point(100, 50));
    ASSERT_EQ(began.size(), 2u);
    Touch* kept = began[1];
    EXPECT_EQ(kept->getStartLocation(), Point(100, 50));
    // A new touch starts with its previous position equal to its start, so its delta is zero and
    // nothing remains of the drag before it.
    EXPECT_EQ(kept->getPreviousLocation(), Point(100, 50));
    EXPECT_EQ(kept->getDelta(), Point(0, 0));
    // This reference is what marks the touch as kept; the release at the end of the test balances
    // it.
    kept->retain();
    touches_.end(0, Point(110, 60));
    touches_.begin(0, Point(200, 80));
    ASSERT_EQ(began.size(), 3u);
    // Both touches use id 0, so the id alone does not make them the same object.
    EXPECT_NE(began[2], kept);
    // Keeps the position of its end, (110, 60), and not the (200, 80) of the touch that followed.
    EXPECT_EQ(kept->getLocation(), Point(110, 60));
    EXPECT_EQ(kept->getStartLocation(), Point(100, 50));
    EXPECT_EQ(began[2]->getStartLocation(), Point(200, 80));
    EXPECT_EQ(began[2]->getID(), 0);
    touches_.end(0, Point(200, 80));
    kept->release();
}

TEST_F(EngineTouchTest, LayersAreRegisteredOnlyWhileRunning) {
    Probe* p = Probe::create(&journal_, "p", true);
    p->setTouchPriority(-129);
    p->setTouchEnabled(true);
    // Enabling touches outside a running scene only stores the wish; registration waits for
    // addChild.
    EXPECT_FALSE(dispatcher()->hasDelegate(p));
    EXPECT_EQ(p->registrations, 0);
    scene_->addChild(p);
    EXPECT_TRUE(dispatcher()->hasDelegate(p));
    EXPECT_EQ(dispatcher()->getPriority(p), -129);
    EXPECT_EQ(p->registrations, 1);
    // Keeps the layer alive while it has no parent, so that it can be added a second time.
    p->retain();
    p->removeFromParentAndCleanup(false);
    EXPECT_FALSE(dispatcher()->hasDelegate(p));
    scene_->addChild(p);
    // Coming back to the scene registers the layer again without another setTouchEnabled call.
    EXPECT_EQ(p->registrations, 2);
    p->setTouchEnabled(false);
    // Still a child of the running scene, yet switching touches off is enough to drop it from the
    // registry.
    EXPECT_FALSE(dispatcher()->hasDelegate(p));
    p->release();
}

TEST_F(EngineTouchTest, TouchesCarryTheirLocations) {
    Probe* p = probe("p", 0, true);
    Point start, previous, location, delta, inView;
    // Each move overwrites these values, so the checks see the second move: from (110, 105) to
    // (130, 100), a delta of (20, -5).
    p->onMoved = [&](Touch* t) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        location = t->getLocation();
        delta = t->getDelta();
        inView = t->getLocationInView();
    };
    touches_.begin(3, Point(100, 100));
    touches_.move(3, Point(110, 105));
    touches_.move(3, Point(130, 100));
    EXPECT_EQ(start, Point(100, 100));
    EXPECT_EQ(previous, Point(110, 105));
    EXPECT_EQ(location, Point(130, 100));
    EXPECT_EQ(delta, Point(20, -5));
    // The view counts y from the top and the design space from the bottom: 640 - 100 gives 540.
    EXPECT_EQ(inView, Point(130, 540));
}

TEST_F(EngineTouchTest, DesignPointsUnderShowAllWithBarsOnEitherSide) {
    struct Case {
        float frameW, frameH;
        Point pixel, design;
    };
    // Pixels have y running down and design points have y running up. With a frame of 1280 by 640
    // the 960 wide design leaves (1280 - 960) / 2 = 160 px on each side, so pixel (160, 640) is
    // design (0, 0). With 960 by 800 the bars are (800 - 640) / 2 = 80 px high, so pixel y 720 is
    // design y 0.
    const Case cases[] = {
        {1280, 640, {160, 640}, {0, 0}},  // bars left and right, 160 px each
        {1280, 640, {1120, 0}, {960, 640}}, {1280, 640, {640, 320}, {480, 320}},
        {960, 800, {0, 720}, {0, 0}},  // bars above and below, 80 px each
        {960, 800, {960, 80}, {960, 640}},  {1920, 1280, {960, 640}, {480, 320}},  // scale 2
    };
    probe("p", 0, false);
    for (const Case& c : cases) {
        view()->setFrameSize(c.frameW, c.frameH);
        Point got;
        // The probe is the last child of the scene. Its hook is set anew in each round because got
        // lives for one round only.
        static_cast<Probe*>(scene_->getChildren()->lastObject())->onBegan = [&](Touch* t) {
            got = t->getLocation();
        };
        touches_.beginPixel(9, c.pixel);
        // Finishes touch 9 so that the next round can begin it again; a second begin of an active
        // id would be refused.
        touches_.cancelPixel(9, c.pixel);
        EXPECT_NEAR(got.x, c.design.x, 1e-3) << c.frameW << "x" << c.frameH;
        EXPECT_NEAR(got.y, c.design.y, 1e-3) << c.frameW << "x" << c.frameH;
    }
}

TEST_F(EngineTouchTest, BadTouchSequencesAreIgnoredWithALogLine) {
    probe("p", 0, true);
    eng::LogCapture capture;
    // Touch 5 was never begun, so the move and the end are each logged and reach no delegate.
    touches_.move(5, Point(1, 1));
    touches_.end(5, Point(1, 1));
    touches_.begin(6, Point(1, 1));
    // Touch 6 is already down. The repeated begin is the third log line and is not passed on, so
    // the journal shows one began.
    touches_.begin(6, Point(2, 2));
    EXPECT_EQ(capture.count(), 3u);
    EXPECT_EQ(journal_, (std::vector<std::string>{"p.began6"}));
    eng::TargetedTouchDelegate plain;
    dispatcher()->addTargetedDelegate(&plain, 0, true);
    // Registering the same delegate twice is refused with the fourth log line.
    dispatcher()->addTargetedDelegate(&plain, 0, true);
    EXPECT_EQ(capture.count(), 4u);
    // The delegate is a local variable, so it has to leave the registry before the test returns.
    dispatcher()->removeDelegate(&plain);
}

// Fingers put down in any order of ids are each found by their id, and cancelling them all goes by id.
TEST_F(EngineTouchTest, FingersDownInAnyIdOrderAreFoundAndCancelledByTheirIds) {
    probe("p", 0, true);
    touches_.begin(7, Point(70, 10));
    touches_.begin(2, Point(20, 10));
    touches_.begin(5, Point(50, 10));
    {
        eng::LogCapture capture;
        // Id 5 is already down, so this begin is logged and dropped, and the first touch 5 goes on
        // with the move below.
        touches_.begin(5, Point(55, 10));
        EXPECT_EQ(capture.count(), 1u);
    }
    touches_.move(5, Point(51, 10));
    touches_.end(2, Point(21, 10));
    touches_.begin(9, Point(90, 10));
    touches_.begin(3, Point(30, 10));
    // Fingers 7, 5, 9 and 3 are down; 2 has ended and the refused begin of 5 does not count.
    EXPECT_EQ(dispatcher()->activeTouchCount(), 4);
    EXPECT_EQ(journal_, (std::vector<std::string>{"p.began7", "p.began2", "p.began5", "p.moved5", "p.ended2",
                                                  "p.began9", "p.began3"}));
    journal_.clear();
    dispatcher()->cancelAllTouches();
    // Cancelled in rising order of id, not in the order the fingers came down, which was 7, 5, 9,
    // 3.
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"p.cancelled3", "p.cancelled5", "p.cancelled7", "p.cancelled9"}));
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0);
}

TEST_F(EngineTouchTest, EndingTheDirectorCancelsTouchesAndDropsDelegates) {
    probe("p", 0, true);
    touches_.begin(1, Point(1, 1));
    director()->end();
    // The layer still hears the cancel, so touches have to be cancelled before the delegates are
    // dropped. In the reverse order p would be left with a touch that never finishes.
    EXPECT_EQ(journal_, (std::vector<std::string>{"p.began1", "p.cancelled1"}));
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0);
    EXPECT_EQ(dispatcher()->delegateCount(), 0);
    EXPECT_TRUE(director()->isEnded());
}

}  // namespace
