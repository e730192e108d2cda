/*
 * Exercises reference counting, the delayed release through the autorelease pool and the helpers
 * that assign or clear a counted pointer. An object starts with one reference; autorelease leaves
 * the count as it is and books one release, which drain carries out. The counted test objects keep
 * a shared tally of how many are alive, and the fixture drains the pool and expects zero after
 * each test. Other objects autorelease or drain from their destructors, so the pool changes while
 * it is being drained.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

namespace {

using eng::AutoreleasePool;
using eng::Ref;

// Tally of living Counted objects. Chained and Crowd do not add themselves, only the Counted
// objects they create.
int gAlive = 0;

class Counted : public Ref {
public:
    Counted() { ++gAlive; }
    ~Counted() override { --gAlive; }
};

// Autoreleases a partner object while being destroyed.
class Chained : public Ref {
public:
    ~Chained() override {
        Counted* partner = new Counted();
        partner->autorelease();
    }
};

// Autoreleases many objects while being destroyed (the pool grows in the middle of a drain), or drains the
// pool itself.
class Crowd : public Ref {
public:
    explicit Crowd(int count, bool drains) : count_(count), drains_(drains) {}
    ~Crowd() override {
        // These enter the pool while an outer drain is releasing this object, so the pool's
        // storage may move under that loop.
        for (int i = 0; i < count_; ++i)
            (new Counted())->autorelease();
        // Objects queued after this one are still pending in the outer drain; only one of the two
        // drains may release each of them.
        if (drains_) AutoreleasePool::getInstance()->drain();
    }

private:
    int count_;
    bool drains_;
};

class EngineRef : public ::testing::Test {
protected:
    void SetUp() override { gAlive = 0; }
    void TearDown() override {
        // Pending objects still count as alive, so the drain has to come before the check.
        AutoreleasePool::getInstance()->drain();
        EXPECT_EQ(gAlive, 0);
    }
};

TEST_F(EngineRef, DrainReleasesAutoreleasedObjectsAndKeepsRetainedOnes) {
    Counted* dropped = new Counted();
    dropped->autorelease();
    Counted* kept = new Counted();
    kept->autorelease();
    kept->retain();
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(dropped));
    // One reference from new and one from retain; the pending release is not subtracted before the
    // drain.
    EXPECT_EQ(kept->retainCount(), 2u);

    AutoreleasePool::getInstance()->drain();

    EXPECT_EQ(gAlive, 1);
    EXPECT_EQ(kept->retainCount(), 1u);
    EXPECT_FALSE(AutoreleasePool::getInstance()->contains(kept));
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
    kept->release();
    EXPECT_EQ(gAlive, 0);
}

TEST_F(EngineRef, ObjectAutoreleasedTwiceIsReleasedTwice) {
    Counted* object = new Counted();
    object->retain();
    object->retain();
    object->autorelease();
    object->autorelease();
    // Three references with two releases booked, so the drain must leave one. A pool that dropped
    // duplicates would leave two.
    EXPECT_EQ(object->retainCount(), 3u);

    AutoreleasePool::getInstance()->drain();

    ASSERT_EQ(gAlive, 1);
    EXPECT_EQ(object->retainCount(), 1u);
    object->release();
}

TEST_F(EngineRef, ObjectsAutoreleasedDuringDrainGoInTheSameDrain) {
    (new Chained())->autorelease();
    // The partner joins the pool during this call. A loop bound to the size at the start would
    // leave it behind with gAlive at 1.
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(gAlive, 0);
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
}

TEST_F(EngineRef, EachPendingObjectIsReleasedOnceWhenTheDrainGrowsThePoolOrDrainsAgain) {
    struct Case {
        const char* what;
        int autoreleased;
        bool drains;
    };
    const Case cases[] = {
        {"a release autoreleases many more", 500, false},
        {"a release drains the pool", 3, true},
        {"a release autoreleases many more and drains", 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // kept and later sit on either side of the Crowd in the pool, each with two references and
        // one pending release. A skipped release would leave 2, and a double one would delete the
        // object.
        Counted* kept = new Counted();
        kept->retain();
        kept->autorelease();
        (new Crowd(c.autoreleased, c.drains))->autorelease();
        Counted* later = new Counted();
        later->retain();
        later->autorelease();
        EXPECT_EQ(AutoreleasePool::getInstance()->size(), 3u);

        AutoreleasePool::getInstance()->drain();

        EXPECT_EQ(gAlive, 2);
        EXPECT_EQ(kept->retainCount(), 1u);
        EXPECT_EQ(later->retainCount(), 1u);
        EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
        EXPECT_FALSE(AutoreleasePool::getInstance()->contains(later));
        // The pool takes objects again after the drain.
        kept->autorelease();
        EXPECT_TRUE(AutoreleasePool::getInstance()->contains(kept));
        AutoreleasePool::getInstance()->drain();
        later->release();
        EXPECT_EQ(gAlive, 0);
    }
}

TEST_F(EngineRef, SafeAssignKeepsCounts) {
    Counted* first = new Counted();
    Counted* second = new Counted();
    Counted* member = nullptr;

    eng::safeAssign(member, first);
    EXPECT_EQ(first->retainCount(), 2u);

    eng::safeAssign(member, first);  // self-assignment
    EXPECT_EQ(first->retainCount(), 2u);

    eng::safeAssign(member, second);
    EXPECT_EQ(first->retainCount(), 1u);
    EXPECT_EQ(second->retainCount(), 2u);

    // The creator's reference goes first: the member alone keeps it alive.
    second->release();
    // The member holds the only reference, so releasing the old value before retaining the new one
    // would delete the object halfway through.
    eng::safeAssign(member, member);
    EXPECT_EQ(member->retainCount(), 1u);

    eng::safeRelease(member);
    EXPECT_EQ(member, nullptr);
    // second died with its last reference; first still has its creator's.
    EXPECT_EQ(gAlive, 1);
    eng::safeRelease(member);  // no-op on null
    first->release();
}

}  // namespace
