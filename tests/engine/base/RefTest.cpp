#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

namespace {

using eng::AutoreleasePool;
using eng::Ref;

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

class EngineRef : public ::testing::Test {
protected:
    void SetUp() override { gAlive = 0; }
    void TearDown() override {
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
    EXPECT_EQ(object->retainCount(), 3u);

    AutoreleasePool::getInstance()->drain();

    ASSERT_EQ(gAlive, 1);
    EXPECT_EQ(object->retainCount(), 1u);
    object->release();
}

TEST_F(EngineRef, ObjectsAutoreleasedDuringDrainGoInTheSameDrain) {
    (new Chained())->autorelease();
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(gAlive, 0);
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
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
    eng::safeAssign(member, member);
    EXPECT_EQ(member->retainCount(), 1u);

    eng::safeRelease(member);
    EXPECT_EQ(member, nullptr);
    EXPECT_EQ(gAlive, 1);
    eng::safeRelease(member);  // no-op on null
    first->release();
}

}  // namespace
