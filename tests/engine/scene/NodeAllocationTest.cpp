#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/NodeAllocation.h"

namespace {

using eng::Node;
namespace nodeblocks = eng::nodeblocks;

bool lineAligned(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p) % 64 == 0;
}

// A node a few lines larger than a plain one.
class Wide : public Node {
public:
    unsigned char payload[200] = {};
};

// Makes a node of its own size while it is destroyed, and keeps it for the test.
class Mourner : public Node {
public:
    explicit Mourner(std::vector<Node*>* heirs) : heirs_(heirs) {}
    ~Mourner() override {
        Node* heir = new Node();
        heir->setTag(static_cast<int>(heirs_->size()));
        heirs_->push_back(heir);
    }

private:
    std::vector<Node*>* heirs_;
};

// Blocks kept on for the test's thread (they are off by default under AddressSanitizer), none kept at the start.
class EngineNodeBlocks : public ::testing::Test {
protected:
    void SetUp() override {
        wasKeeping_ = nodeblocks::isKeepingBlocks();
        nodeblocks::setKeepingBlocks(false);
        nodeblocks::setKeepingBlocks(true);
    }
    void TearDown() override {
        nodeblocks::setKeepingBlocks(false);
        nodeblocks::setKeepingBlocks(wasKeeping_);
    }

private:
    bool wasKeeping_ = false;
};

TEST_F(EngineNodeBlocks, DeadNodesBlocksServeTheNextNodesOfTheirSizeAligned) {
    static_assert(sizeof(Wide) / 64 != sizeof(Node) / 64, "Wide must take another size of block");
    std::vector<Node*> nodes;
    for (int i = 0; i < 8; ++i)
        nodes.push_back(new Node());
    std::set<Node*> freed(nodes.begin(), nodes.end());
    for (Node* node : nodes) {
        EXPECT_TRUE(lineAligned(node));
        node->release();
    }
    EXPECT_EQ(nodeblocks::keptBlocks(sizeof(Node)), 8u);
    EXPECT_EQ(nodeblocks::keptBlocks(sizeof(Wide)), 0u);

    // Another size takes none of them.
    Wide* wide = new Wide();
    EXPECT_TRUE(lineAligned(wide));
    EXPECT_EQ(freed.count(wide), 0u);
    EXPECT_EQ(nodeblocks::keptBlocks(sizeof(Node)), 8u);

    // The same size takes them back, each one once, constructed afresh.
    std::set<Node*> reused;
    for (int i = 0; i < 8; ++i) {
        Node* node = new Node();
        EXPECT_TRUE(lineAligned(node));
        EXPECT_EQ(node->retainCount(), 1u);
        EXPECT_EQ(node->getTag(), eng::kNodeTagInvalid);
        EXPECT_EQ(node->getChildrenCount(), 0u);
        reused.insert(node);
    }
    EXPECT_EQ(reused, freed);
    EXPECT_EQ(nodeblocks::keptBlocks(sizeof(Node)), 0u);
    // Once none is kept, malloc serves them.
    Node* fresh = new Node();
    EXPECT_EQ(reused.count(fresh), 0u);
    EXPECT_TRUE(lineAligned(fresh));

    wide->release();
    EXPECT_EQ(nodeblocks::keptBlocks(sizeof(Wide)), 1u);
    fresh->release();
    for (Node* node : reused)
        node->release();
}

TEST_F(EngineNodeBlocks, KeptBlocksAreBoundedAndGoBackWhenTurnedOff) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 500; ++i)
        nodes.push_back(new Node());
    for (Node* node : nodes)
        node->release();
    const std::size_t kept = nodeblocks::keptBlocks(sizeof(Node));
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, 500u);

    nodeblocks::setKeepingBlocks(false);
    EXPECT_EQ(nodeblocks::keptBlocks(sizeof(Node)), 0u);
    Node* node = new Node();
    node->release();
    EXPECT_EQ(nodeblocks::keptBlocks(sizeof(Node)), 0u);
}

TEST_F(EngineNodeBlocks, NodesMadeWhileOthersDieGetBlocksOfTheirOwn) {
    std::vector<Node*> heirs;
    // Each mourner's heir is made while the mourner is destroyed, before its block is given up; the later
    // heirs take the blocks of the mourners that died before.
    Node* parent = new Node();
    for (int i = 0; i < 6; ++i) {
        auto* mourner = new Mourner(&heirs);
        parent->addChild(mourner);
        mourner->release();
    }
    parent->release();
    ASSERT_EQ(heirs.size(), 6u);

    std::set<Node*> distinct(heirs.begin(), heirs.end());
    EXPECT_EQ(distinct.size(), heirs.size());
    Node* root = new Node();
    for (std::size_t i = 0; i < heirs.size(); ++i) {
        EXPECT_TRUE(lineAligned(heirs[i]));
        EXPECT_EQ(heirs[i]->getTag(), static_cast<int>(i));
        EXPECT_EQ(heirs[i]->getParent(), nullptr);
        root->addChild(heirs[i]);
        heirs[i]->release();
    }
    EXPECT_EQ(root->getChildrenCount(), 6u);
    for (std::size_t i = 0; i < heirs.size(); ++i)
        EXPECT_EQ(root->getChildByTag(static_cast<int>(i)), heirs[i]);
    root->release();
}

TEST_F(EngineNodeBlocks, ThreadsKeepTheirOwnBlocksAndNodesMayDieOnAnotherThread) {
    constexpr int kRounds = 2000;
    std::atomic<int> workerFaults{0};
    std::vector<Node*> handedOver;
    std::thread worker([&] {
        nodeblocks::setKeepingBlocks(true);
        std::vector<Node*> mine;
        for (int round = 0; round < kRounds; ++round) {
            Node* node = round % 2 ? static_cast<Node*>(new Wide()) : new Node();
            if (!lineAligned(node) || node->retainCount() != 1u) ++workerFaults;
            node->setTag(round);
            mine.push_back(node);
            if (mine.size() == 16) {
                for (Node* n : mine)
                    if (n->getTag() < 0) ++workerFaults;
                // Half of them die here, half are handed to the main thread.
                for (std::size_t i = 0; i < mine.size(); ++i) {
                    if (i % 2)
                        handedOver.push_back(mine[i]);
                    else
                        mine[i]->release();
                }
                mine.clear();
            }
        }
        for (Node* n : mine)
            n->release();
        // The worker's kept blocks go back to malloc when it ends.
    });
    // Meanwhile the main thread makes and destroys nodes of the same sizes.
    for (int round = 0; round < kRounds; ++round) {
        Node* node = round % 2 ? static_cast<Node*>(new Wide()) : new Node();
        EXPECT_TRUE(lineAligned(node));
        node->release();
    }
    worker.join();
    EXPECT_EQ(workerFaults.load(), 0);
    for (Node* node : handedOver)
        node->release();
    EXPECT_GT(nodeblocks::keptBlocks(sizeof(Node)), 0u);
    EXPECT_GT(nodeblocks::keptBlocks(sizeof(Wide)), 0u);
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer still reports the use of a dead node: a use after free while blocks are not kept (its
// default), a use of poisoned memory while they are.
TEST(EngineNodeBlocksDeathTest, UseOfADeadNodeIsReported) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    auto useDead = [] {
        Node* node = new Node();
        node->release();
        volatile int tag = node->getTag();
        (void)tag;
    };
    EXPECT_DEATH(useDead(), "heap-use-after-free");
    EXPECT_DEATH(
        {
            nodeblocks::setKeepingBlocks(true);
            useDead();
        },
        "use-after-poison");
}
#endif

}  // namespace
