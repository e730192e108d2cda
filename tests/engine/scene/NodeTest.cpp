/*
 * Exercises the nodes of the scene graph: child order, tags, transforms, life cycle, timers and
 * actions, cascading colour and opacity, and drawing. Most cases build a small tree, drive it with
 * calls or simulated frames, and compare child tags or the journal that Recorder nodes write.
 * Order rules are held against a second way to the same state: a removal and an add, a plain
 * vector model, or calls made one by one. Factory-made nodes are autoreleased, so a test that
 * needs one to outlast its parent's hold over several frames retains it, and a test that needs its
 * death lets the pool drain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "support/EngineFixture.h"
#include "support/FrameStepper.h"
#include "support/NodeQuery.h"

namespace {

using eng::AffineTransform;
using eng::Node;
using eng::Point;
using eng::Rect;
using eng::Size;
using testsupport::FrameStepper;
using testsupport::NodeQuery;

// A node that writes its life cycle, drawing and timer calls into a journal.
class Recorder : public Node {
public:
    // The node comes back autoreleased: to outlive the pool's next drain it needs a parent or a
    // retain. The journal is held by plain pointer and must outlive the node.
    static Recorder* create(std::vector<std::string>* journal, const std::string& name) {
        return eng::initAndAutorelease(new Recorder(journal, name), &Recorder::init);
    }
    ~Recorder() override {
        // Lets a test learn of the death without touching the dead node. The flag it points to has
        // to outlive the node.
        if (destroyed) *destroyed = true;
    }

    void onEnter() override {
        // Written before Node::onEnter, which goes on to the children, so a parent's line stands
        // ahead of its child's: p.enter, then c.enter.
        journal_->push_back(name_ + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        journal_->push_back(name_ + ".entered");
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        journal_->push_back(name_ + ".exit");
        // Runs before Node::onExit does its work, so a hook can remove a sibling while the
        // parent's removal is still walking its children.
        if (onExitHook) onExitHook();
        Node::onExit();
    }
    void draw() override {
        journal_->push_back(name_ + ".draw");
        // Keeps the transform in force at the time of the draw, so that a test can compare it with
        // the node's own world transform after the frame.
        drawTransform = eng::Director::getInstance()->getCurrentTransform();
    }
    // Driven by scheduleUpdate, while tick is handed to schedule with an interval; separate
    // counters keep the two kinds of timer apart.
    void update(float) override { ++updates; }
    void tick(float) {
        // Counted before the hook, since the hook may take the node out of the tree.
        ++ticks;
        if (onTick) onTick();
    }

    int updates = 0;
    int ticks = 0;
    int colorUpdates = 0;
    // Stays null unless a test wants to watch for the node's death.
    bool* destroyed = nullptr;
    AffineTransform drawTransform;
    std::function<void()> onTick;
    std::function<void()> onExitHook;

protected:
    // Counts the refreshes that follow a change of the displayed values; Node's own version is not
    // run.
    void updateColor() override { ++colorUpdates; }

private:
    Recorder(std::vector<std::string>* journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    std::vector<std::string>* journal_;
    std::string name_;
};

class EngineNodeTest : public testsupport::EngineFixture {
protected:
    Recorder* rec(const std::string& name) { return Recorder::create(&journal_, name); }
    // Lists the children from hindmost to frontmost. Tags as strings make a failed comparison
    // readable, and let two parents with different child nodes be compared.
    std::vector<std::string> tagsOf(Node* parent) {
        std::vector<std::string> out;
        for (eng::Ref* obj : *parent->getChildren())
            out.push_back(std::to_string(static_cast<Node*>(obj)->getTag()));
        return out;
    }
    std::vector<std::string> journal_;
};

Node* tagged(int tag) {
    Node* n = Node::create();
    n->setTag(tag);
    return n;
}

TEST_F(EngineNodeTest, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    // An ASSERT, because tagsOf dereferences the list. A node without children still hands out a
    // list and not null.
    ASSERT_NE(parent->getChildren(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    Node* b = tagged(2);
    parent->addChild(tagged(1), 1);
    parent->addChild(b, 0);
    parent->addChild(tagged(3), -1);
    parent->addChild(tagged(4), 0);
    // By z-order this is -1, 0, 0, 1: tag 3 first, then 2 and 4 in the order they were added, then
    // 1.
    EXPECT_EQ(tagsOf(parent), (std::vector<std::string>{"3", "2", "4", "1"}));

    // A reorder counts as a new arrival within the z-order.
    parent->reorderChild(b, 0);
    // Tag 2 keeps its z-order of 0 but moves past 4, its equal.
    EXPECT_EQ(tagsOf(parent), (std::vector<std::string>{"3", "4", "2", "1"}));
    parent->getChildByTag(3)->setZOrder(5);
    // setZOrder moves the child in the parent's list too: at z 5, tag 3 goes from the first place
    // to the last.
    EXPECT_EQ(tagsOf(parent), (std::vector<std::string>{"4", "2", "1", "3"}));
    EXPECT_EQ(parent->getChildByTag(3)->getZOrder(), 5);
}

// A reorder in place leaves the children as a removal and an add with the new z-order would: every child
// of a mixed list moved to every z-order around the others'.
TEST_F(EngineNodeTest, ReorderLeavesTheOrderOfARemovalAndAnAdd) {
    // Three children at 0 and two each at -1 and 2 form runs of equals that a moved child has to
    // land behind. Eight children and six target z-orders give 48 cases.
    const int zOrders[] = {0, -1, 2, 0, 1, 2, -1, 0};
    constexpr int kCount = static_cast<int>(sizeof(zOrders) / sizeof(zOrders[0]));
    for (int moved = 0; moved < kCount; ++moved) {
        // The ends, -2 and 3, lie outside the z-orders in use, so a child is also moved to the
        // very start and the very end of the list.
        for (int z = -2; z <= 3; ++z) {
            SCOPED_TRACE(testing::Message() << "child " << moved << " to z " << z);
            Node* reordered = Node::create();
            Node* plain = Node::create();
            for (int i = 0; i < kCount; ++i) {
                reordered->addChild(tagged(i), zOrders[i]);
                plain->addChild(tagged(i), zOrders[i]);
            }
            Node* child = reordered->getChildByTag(moved);
            reordered->reorderChild(child, z);
            Node* again = plain->getChildByTag(moved);
            // Held over the gap between the removal and the add, when the parent's reference is
            // gone, so the move does not lean on the pool's reference.
            again->retain();
            plain->removeChild(again, false);
            plain->addChild(again, z);
            again->release();
            EXPECT_EQ(tagsOf(reordered), tagsOf(plain));
            EXPECT_EQ(child->getZOrder(), z);
            // The reorder in place must neither gain nor lose a reference compared with the longer
            // way.
            EXPECT_EQ(child->retainCount(), again->retainCount());
        }
    }
}

// Children looked for from where the last one left, from both ends, or anywhere between: a long run of
// reorders (some in a row, as a table hands back its cells), removals and adds keeps the list as a plain
// model of the ordering rule does.
TEST_F(EngineNodeTest, ChildListFollowsTheOrderingRuleThroughLongRunsOfChanges) {
    Node* parent = Node::create();
    std::vector<std::pair<int, int>> model;  // (tag, z) in drawing order
    auto place = [&model](int tag, int z) {
        // Goes before the first entry with a higher z, and so after its equals. Among z-orders -1,
        // 0, 0, 1 a new 0 lands at index 3; with nothing higher it goes to the end.
        auto at = std::find_if(model.begin(), model.end(), [z](const auto& entry) { return entry.second > z; });
        model.insert(at, {tag, z});
    };
    auto take = [&model](int tag) {
        // The tag has to be in the model, because erasing the end iterator is undefined.
        model.erase(std::find_if(model.begin(), model.end(), [tag](const auto& entry) { return entry.first == tag; }));
    };
    int nextTag = 0;
    for (; nextTag < 12; ++nextTag) {
        // The z-orders run -1, 0, 1 and round again, which puts four children on each.
        parent->addChild(tagged(nextTag), nextTag % 3 - 1);
        place(nextTag, nextTag % 3 - 1);
    }
    // A fixed seed repeats the same run, so a failing step number can be reached again.
    unsigned seed = 7;
    auto roll = [&seed](unsigned range) {
        // Unsigned overflow wraps, as the language defines. The result comes from bit 16 upwards
        // because the low bits of such a generator repeat after short periods. The range must be
        // above 0.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        const unsigned op = roll(4);
        if (op == 0 && !model.empty()) {
            // A run from one place down to the front, each to z 0.
            for (std::size_t at = roll(static_cast<unsigned>(model.size())) + 1; at-- > 0;) {
                // Read afresh from the model, since the move before may have shifted the places.
                // With a at z 0 and b and c at z 1, moving c from place 2 gives a, c, b, and c
                // comes up again at place 1.
                const int tag = model[at].first;
                parent->reorderChild(parent->getChildByTag(tag), 0);
                take(tag);
                place(tag, 0);
            }
        } else if (op == 1 && !model.empty()) {
            const int tag = model[roll(static_cast<unsigned>(model.size()))].first;
            const int z = static_cast<int>(roll(3)) - 1;
            // Goes through the child's setZOrder, not the parent's reorderChild. The model takes
            // the child out and places it anew even when the z is unchanged, so that too has to
            // count as a new arrival.
            parent->getChildByTag(tag)->setZOrder(z);
            take(tag);
            place(tag, z);
        } else if (op == 2 && model.size() > 4) {
            // Reached with at least five children, so a removal leaves four or more. On a shorter
            // list this roll becomes an add.
            const int tag = model[roll(static_cast<unsigned>(model.size()))].first;
            parent->removeChildByTag(tag, true);
            take(tag);
        } else {
            const int z = static_cast<int>(roll(3)) - 1;
            parent->addChild(tagged(nextTag), z);
            // Tags count up and are not used again, so a new child cannot be mistaken for a
            // removed one.
            place(nextTag++, z);
        }
        std::vector<std::string> expected;
        for (const auto& entry : model)
            expected.push_back(std::to_string(entry.first));
        // Stops at the first difference, as later steps would start from lists that no longer
        // match.
        ASSERT_EQ(tagsOf(parent), expected);
    }
}

// Children reordered in turn at once leave the list, their z-orders and the order of their arrivals as
// the reorderChild calls one by one do: random lists and turns (repeats, children of another node, a null,
// mixed z-orders that take the one-by-one way).
TEST_F(EngineNodeTest, ReorderInTurnLeavesTheOrderOfReordersOneByOne) {
    unsigned seed = 11;
    auto roll = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    // Has no parent. In the turns below it goes by the number count, one above the highest child
    // tag.
    Node* stranger = tagged(99);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Between 1 and 12 children, so a child with tag 0 exists in each round.
        const int count = static_cast<int>(roll(12)) + 1;
        // Mostly one z-order, as a table's cells; now and then others above or below.
        const bool mixed = roll(3) == 0;
        Node* atOnce = Node::create();
        Node* oneByOne = Node::create();
        for (int i = 0; i < count; ++i) {
            const int z = mixed ? static_cast<int>(roll(3)) - 1 : 0;
            atOnce->addChild(tagged(i), z);
            oneByOne->addChild(tagged(i), z);
        }
        // Holds from 0 to count + 1 turns, each between -1 and count, repeats allowed. With count
        // 3 the rolls 0 to 4 become -1 to 3: null, the children 0, 1 and 2, and the stranger.
        std::vector<int> turns;
        for (int n = static_cast<int>(roll(static_cast<unsigned>(count) + 2)); n > 0; --n)
            turns.push_back(static_cast<int>(roll(static_cast<unsigned>(count) + 2)) - 1);  // -1: null, count: stranger
        std::vector<Node*> atOnceTurns;
        for (int tag : turns) {
            atOnceTurns.push_back(tag < 0 ? nullptr : tag == count ? stranger : atOnce->getChildByTag(tag));
            // Null and the stranger have no counterpart here, so the lists agree only if the call
            // that takes the turns at once passes over them.
            if (tag >= 0 && tag < count) {
                Node* child = oneByOne->getChildByTag(tag);
                // Reordered to the z-order it already has: the z-orders stay and just the place
                // among equals changes.
                oneByOne->reorderChild(child, child->getZOrder());
            }
        }
        // When no turns were rolled the size is 0 and the pointer may be null; the list then has
        // to stay as it was.
        atOnce->reorderChildrenInTurn(atOnceTurns.data(), atOnceTurns.size());
        ASSERT_EQ(tagsOf(atOnce), tagsOf(oneByOne));
        for (int i = 0; i < count; ++i) {
            Node* a = atOnce->getChildByTag(i);
            EXPECT_EQ(a->getZOrder(), oneByOne->getChildByTag(i)->getZOrder());
            EXPECT_EQ(a->getParent(), atOnce);
            // A child named in several turns must not pick up extra references.
            EXPECT_EQ(a->retainCount(), oneByOne->getChildByTag(i)->retainCount());
        }
        // Arrivals rank the children as one by one.
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < count; ++j)
                EXPECT_EQ(atOnce->getChildByTag(i)->getOrderOfArrival() < atOnce->getChildByTag(j)->getOrderOfArrival(),
                          oneByOne->getChildByTag(i)->getOrderOfArrival() <
                              oneByOne->getChildByTag(j)->getOrderOfArrival());
        // Taking the stranger into the list would have given it a parent.
        EXPECT_EQ(stranger->getParent(), nullptr);
        // Later adds and reorders still go behind the others.
        atOnce->addChild(tagged(50), 0);
        // Tag 50 is clear of the children's own tags, which end at 11.
        oneByOne->addChild(tagged(50), 0);
        atOnce->reorderChild(atOnce->getChildByTag(0), 0);
        oneByOne->reorderChild(oneByOne->getChildByTag(0), 0);
        ASSERT_EQ(tagsOf(atOnce), tagsOf(oneByOne));
    }
}

TEST_F(EngineNodeTest, AddChildRefusesBadChildrenWithALogLine) {
    Node* root = Node::create();
    Node* child = Node::create();
    Node* other = Node::create();
    Node* grandchild = Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    // Capturing starts after the valid adds, so the count covers just the refusals below.
    eng::LogCapture capture;
    root->addChild(nullptr);
    other->addChild(child);  // already has a parent
    root->addChild(root);
    // root has no parent, so the rule that refused the add to other does not cover these two; the
    // new parent's ancestors have to be looked at.
    child->addChild(root);       // would make a cycle
    grandchild->addChild(root);  // so would a farther ancestor
    // One line for each refused add, and the checks below show the tree as it was before them.
    EXPECT_EQ(capture.count(), 5u);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(child->getParent(), root);
    EXPECT_EQ(root->getParent(), nullptr);
}

TEST_F(EngineNodeTest, TagsFindAndRemoveChildren) {
    Node* root = Node::create();
    Node* first = Node::create();
    root->addChild(first, 0, 7);
    root->addChild(Node::create(), 0, 7);
    // Two children share tag 7, and the look-up gives the first in the list.
    EXPECT_EQ(root->getChildByTag(7), first);
    EXPECT_EQ(root->getChildByTag(8), nullptr);
    eng::LogCapture capture;
    root->removeChildByTag(8, true);
    // Removing by a tag that no child has is logged and takes nothing away.
    EXPECT_EQ(capture.count(), 1u);
    root->removeChildByTag(7, true);
    // One call removes one child even when another has the same tag, so a look-up of 7 now finds
    // the second.
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_NE(root->getChildByTag(7), first);
}

// One placement of a node, with a local point and the place in the parent where it must land. The
// name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct TransformCase {
    const char* name;
    Point position;
    Point anchor;
    Size size;
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    Point local;
    Point expected;
};

class EngineNodeTransform : public EngineNodeTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(EngineNodeTransform, MapsLocalPointsToTheParent) {
    const TransformCase& c = GetParam();
    Node* n = Node::create();
    n->setContentSize(c.size);
    n->setAnchorPoint(c.anchor);
    n->setPosition(c.position);
    n->setScaleX(c.scaleX);
    n->setScaleY(c.scaleY);
    n->setRotation(c.rotation);
    n->ignoreAnchorPointForPosition(c.ignoreAnchor);
    Point got = n->nodeToParentTransform().apply(c.local);
    EXPECT_NEAR(got.x, c.expected.x, 1e-3) << c.name;
    EXPECT_NEAR(got.y, c.expected.y, 1e-3) << c.name;
    // The inverse is checked from the expected point, not from the computed one, so an error in
    // one direction cannot cancel an error in the other. A case with a scale of 0 would have no
    // inverse to check.
    Point back = n->parentToNodeTransform().apply(c.expected);
    EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.name;
    EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.name;
}

// The anchor in points is anchor times size: half of 100x50 is (50, 25). The corner lands at the
// position less the scaled anchor: (200, 100) - (50, 25) = (150, 75), or (100, 50) at scale 2.
// Ignoring the anchor adds it back unscaled: from (0, 0) at scale 2, 50 - 100 = -50 and 25 - 50 =
// -25. Turning by 90 takes (x, y) to (y, -x): local (100, 25) is (50, 0) from the anchor, becomes
// (0, -50) and lands at (200, 50).
INSTANTIATE_TEST_SUITE_P(
    EngineNodeTransforms, EngineNodeTransform,
    ::testing::Values(
        TransformCase{"translate", {10, 20}, {0, 0}, {0, 0}, 1, 1, 0, false, {1, 2}, {11, 22}},
        TransformCase{
            "anchor_centre_corner", {200, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, false, {0, 0}, {150, 75}},
        TransformCase{"anchor_centre_anchor",
                      {200, 100},
                      {0.5f, 0.5f},
                      {100, 50},
                      1,
                      1,
                      0,
                      false,
                      {50, 25},
                      {200, 100}},
        TransformCase{
            "scale_about_anchor", {200, 100}, {0.5f, 0.5f}, {100, 50}, 2, 2, 0, false, {0, 0}, {100, 50}},
        TransformCase{"rotation_is_clockwise_x", {0, 0}, {0, 0}, {0, 0}, 1, 1, 90, false, {10, 0}, {0, -10}},
        TransformCase{"rotation_is_clockwise_y", {0, 0}, {0, 0}, {0, 0}, 1, 1, 90, false, {0, 10}, {10, 0}},
        TransformCase{"rotation_about_anchor",
                      {200, 100},
                      {0.5f, 0.5f},
                      {100, 50},
                      1,
                      1,
                      90,
                      false,
                      {100, 25},
                      {200, 50}},
        TransformCase{"ignore_anchor", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, true, {0, 0}, {10, 20}},
        TransformCase{
            "ignore_anchor_scaled", {0, 0}, {0.5f, 0.5f}, {100, 50}, 2, 2, 0, true, {0, 0}, {-50, -25}},
        TransformCase{"mirror_x", {100, 0}, {0, 0}, {0, 0}, -1, 1, 0, false, {10, 5}, {90, 5}},
        TransformCase{"scale_y_only", {0, 0}, {0, 1}, {10, 10}, 1, 3, 0, false, {0, 0}, {0, -30}}),
    [](const ::testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

TEST_F(EngineNodeTest, WorldConversionsFollowEveryAncestor) {
    Node* root = Node::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    root->setPosition(5, 5);
    parent->setPosition(100, 100);
    parent->setScale(2.0f);
    child->setContentSize(Size(20, 10));
    child->setAnchorPoint(Point(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setRotation(90);
    root->addChild(parent);
    parent->addChild(child);

    // The anchor sits at the child's position: (5 + 100 + 2 * 10, 5 + 100 + 2 * 10).
    Point anchorWorld = child->convertToWorldSpaceAR(Point());
    EXPECT_NEAR(anchorWorld.x, 125.0f, 1e-3);
    EXPECT_NEAR(anchorWorld.y, 125.0f, 1e-3);
    EXPECT_NEAR(NodeQuery::worldPosition(child).x, 125.0f, 1e-3);
    // The content's right edge, 10 points right of the anchor, turns clockwise to below it, doubled.
    Point right = child->convertToWorldSpace(Point(20, 5));
    // Local (20, 5) is (10, 0) from the anchor at (10, 5). The turn makes it (0, -10) and the
    // parent's scale (0, -20), so y is 125 - 20 = 105.
    EXPECT_NEAR(right.x, 125.0f, 1e-3);
    EXPECT_NEAR(right.y, 105.0f, 1e-3);
    Point back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 20.0f, 1e-3);
    EXPECT_NEAR(back.y, 5.0f, 1e-3);
    // The AR form measures from the anchor, not from the corner: (20, 5) - (10, 5) = (10, 0).
    Point ar = child->convertToNodeSpaceAR(right);
    EXPECT_NEAR(ar.x, 10.0f, 1e-3);
    EXPECT_NEAR(ar.y, 0.0f, 1e-3);

    // Rotated by 90: a 20x10 box becomes 10x20 in the parent.
    Rect box = child->boundingBox();
    // The box is in the parent's points, without the parent's own scale of 2. Around the centre
    // (10, 10), half sizes of 5 and 10 put the origin at (5, 0).
    EXPECT_NEAR(box.origin.x, 5.0f, 1e-3);
    EXPECT_NEAR(box.origin.y, 0.0f, 1e-3);
    EXPECT_NEAR(box.size.width, 10.0f, 1e-3);
    EXPECT_NEAR(box.size.height, 20.0f, 1e-3);
}

TEST_F(EngineNodeTest, TouchesConvertIntoNodeSpace) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 100));
    n->setAnchorPoint(Point(0.5f, 0.5f));
    n->setPosition(300, 200);
    eng::Touch* touch = new eng::Touch();
    // Pixel y runs down: pixel (310, 640 - 220) is design (310, 220) on the 960x640 frame.
    touch->setTouchInfo(1, 310, 420);
    Point p = n->convertTouchToNodeSpace(touch);
    Point ar = n->convertTouchToNodeSpaceAR(touch);
    // Made with new and not autoreleased, so it is released by hand; the two points are values and
    // stay usable.
    touch->release();
    // The node's corner is at (300 - 50, 200 - 50) = (250, 150), so (310, 220) reads (60, 70) from
    // the corner and (10, 20) from the anchor at (300, 200).
    EXPECT_NEAR(p.x, 60.0f, 1e-3);
    EXPECT_NEAR(p.y, 70.0f, 1e-3);
    EXPECT_NEAR(ar.x, 10.0f, 1e-3);
    EXPECT_NEAR(ar.y, 20.0f, 1e-3);
}

TEST_F(EngineNodeTest, LifeCycleReachesEveryChild) {
    eng::Scene* scene = runScene();
    Recorder* parent = rec("p");
    Recorder* child = rec("c");
    parent->addChild(child);
    // The parent is not running yet, so adding a child to it calls no hook.
    EXPECT_TRUE(journal_.empty());
    scene->addChild(parent);
    // The whole subtree enters before the first "entered" call, and in both passes the parent goes
    // before its child.
    EXPECT_EQ(journal_, (std::vector<std::string>{"p.enter", "c.enter", "p.entered", "c.entered"}));
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());

    journal_.clear();
    Recorder* late = rec("late");
    parent->addChild(late);
    // The parent already runs, so a late child gets both calls within addChild, and the others are
    // not called again.
    EXPECT_EQ(journal_, (std::vector<std::string>{"late.enter", "late.entered"}));

    journal_.clear();
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(journal_, (std::vector<std::string>{"p.exit", "c.exit", "late.exit"}));
    // The pool has not drained since the nodes were made, so the removed ones are still there to
    // be asked.
    EXPECT_FALSE(child->isRunning());
}

TEST_F(EngineNodeTest, TimersRunOnlyWhileTheNodeIsRunning) {
    eng::Scene* scene = runScene();
    Recorder* n = rec("n");
    // The node spends many frames outside the tree, where no parent keeps it alive.
    n->retain();
    n->scheduleUpdate();
    n->schedule(schedule_selector(Recorder::tick), 0.5f);
    FrameStepper frames(0.1f);
    frames.frames(10);
    // Both timers were set before the node entered, and ten frames outside the tree move neither.
    EXPECT_EQ(n->updates, 0);
    EXPECT_EQ(n->ticks, 0);

    scene->addChild(n);
    frames.frames(7);
    EXPECT_EQ(n->updates, 7);
    EXPECT_EQ(n->ticks, 1);

    // Out of the tree without cleanup: paused with its time kept.
    n->removeFromParentAndCleanup(false);
    frames.frames(20);
    EXPECT_EQ(n->updates, 7);
    EXPECT_TRUE(n->isScheduled(schedule_selector(Recorder::tick)));
    scene->addChild(n);
    frames.frames(3);
    // Seven running frames before the pause and three after it make 1.0, two intervals of 0.5. Had
    // the pause dropped the time already counted, the three frames alone, 0.3, would be too short
    // for a second tick.
    EXPECT_EQ(n->ticks, 2);
    EXPECT_EQ(n->updates, 10);

    // With cleanup: gone for good.
    n->removeFromParentAndCleanup(true);
    EXPECT_FALSE(n->isScheduled(schedule_selector(Recorder::tick)));
    scene->addChild(n);
    frames.frames(10);
    // Entering again resumes what was paused, but the cleanup left nothing to resume, so both
    // counters stand still.
    EXPECT_EQ(n->ticks, 2);
    EXPECT_EQ(n->updates, 10);
    n->release();
}

TEST_F(EngineNodeTest, CleanupStopsActionsAndTimersOfTheWholeSubtree) {
    eng::Scene* scene = runScene();
    Recorder* parent = rec("p");
    Recorder* child = rec("c");
    parent->addChild(child);
    scene->addChild(parent);
    child->runAction(eng::MoveBy::create(10.0f, Point(100, 0)));
    child->scheduleUpdate();
    // Held over the removal, so that the same subtree can be put back below.
    parent->retain();
    EXPECT_EQ(child->numberOfRunningActions(), 1u);
    parent->removeFromParentAndCleanup(true);
    // The cleanup was asked of the parent and reaches the child's action.
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    scene->addChild(parent);
    FrameStepper().frames(5);
    // The subtree runs again for five frames here. An action or timer that had merely been paused
    // would show itself as a count or a move.
    EXPECT_EQ(child->updates, 0);
    EXPECT_EQ(child->getPosition(), Point());
    parent->release();
}

TEST_F(EngineNodeTest, ActionsOfANodeOutsideTheTreeWaitForItToEnter) {
    eng::Scene* scene = runScene();
    Node* n = Node::create();
    n->runAction(eng::MoveBy::create(1.0f, Point(60, 0)));
    FrameStepper frames(0.1f);
    frames.frames(5);
    EXPECT_EQ(n->getPosition(), Point());
    scene->addChild(n);
    frames.frames(5);
    // Five frames of 0.1 are half of the action's 1.0, so 30 of the 60 points. The five frames
    // before entering do not count towards it.
    EXPECT_NEAR(n->getPositionX(), 30.0f, 1e-3);
}

TEST_F(EngineNodeTest, NodeMayRemoveItselfFromItsOwnTimer) {
    eng::Scene* scene = runScene();
    bool destroyed = false;
    Recorder* n = rec("n");
    n->destroyed = &destroyed;
    scene->addChild(n);
    // Captures a plain pointer; a reference held by the node's own member would keep the node from
    // dying.
    n->onTick = [n] { n->removeFromParentAndCleanup(true); };
    // An interval of 0 asks for a call on each frame, so the removal comes early in the three
    // frames below.
    n->schedule(schedule_selector(Recorder::tick), 0.0f);
    FrameStepper().frames(3);
    // The flag is read and not the node, which is gone by now. It had to live through its own
    // callback and then die with no other holder left.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(EngineNodeTest, RemoveAllChildrenSurvivesCallbacksThatRemoveSiblings) {
    eng::Scene* scene = runScene();
    Recorder* a = rec("a");
    Recorder* b = rec("b");
    Recorder* c = rec("c");
    scene->addChild(a);
    scene->addChild(b);
    scene->addChild(c);
    // a exits first, and its hook takes b away while the scene is still removing its children and
    // b's turn is yet to come.
    a->onExitHook = [scene, b] { scene->removeChild(b, true); };
    journal_.clear();
    scene->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // b.exit stands once: b left inside a's hook, and the walk passes it by afterwards and still
    // gets to c.
    EXPECT_EQ(journal_, (std::vector<std::string>{"a.exit", "b.exit", "c.exit"}));
    EXPECT_EQ(b->getParent(), nullptr);
}

TEST_F(EngineNodeTest, OpacityAndColourCascadeWhereTheParentSaysSo) {
    Node* parent = Node::create();
    Recorder* child = rec("c");
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getOpacity(), 128);
    // 128 * 128 / 255 is 64.25, shown as 64, while the child's own opacity stays 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child does not cascade

    child->setCascadeOpacityEnabled(true);
    // Turning the cascade on passes the present value down at once, with no new setOpacity.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    parent->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);
    parent->setOpacity(0);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 0);
    parent->setCascadeOpacityEnabled(false);
    // The parent's opacity is still 0, but without the cascade the child shows its own value
    // again. The grandchild follows the child, which still cascades.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);

    parent->setCascadeColorEnabled(true);
    parent->setColor(eng::Color3B(255, 128, 0));
    // Read after the parent's colour change, which may already have refreshed the child.
    int before = child->colorUpdates;
    child->setColor(eng::Color3B(128, 255, 255));
    EXPECT_EQ(child->getColor(), eng::Color3B(128, 255, 255));
    // Worked out for each channel: 128 * 255 / 255 = 128, 255 * 128 / 255 = 128 and 255 * 0 / 255
    // = 0.
    EXPECT_EQ(child->getDisplayedColor(), eng::Color3B(128, 128, 0));
    EXPECT_GT(child->colorUpdates, before);

    // Joining and leaving a cascading parent.
    Node* joiner = Node::create();
    joiner->setColor(eng::Color3B(255, 255, 255));
    parent->addChild(joiner);
    EXPECT_EQ(joiner->getDisplayedColor(), eng::Color3B(255, 128, 0));
    joiner->removeFromParent();
    // Its own colour was not altered by the stay, so leaving brings the full white back.
    EXPECT_EQ(joiner->getDisplayedColor(), eng::Color3B(255, 255, 255));
}

TEST_F(EngineNodeTest, VisitDrawsBehindChildrenFirstAndSkipsHiddenSubtrees) {
    eng::Scene* scene = runScene();
    Recorder* parent = rec("p");
    Recorder* front = rec("front");
    Recorder* back = rec("back");
    Recorder* hidden = rec("hidden");
    Recorder* underHidden = rec("underHidden");
    parent->setPosition(100, 50);
    parent->setScale(2.0f);
    front->setPosition(10, 0);
    hidden->setVisible(false);
    hidden->addChild(underHidden);
    // Added in another order than they are drawn, so the journal shows the effect of the z-orders.
    parent->addChild(front, 1);
    parent->addChild(hidden, 0);
    parent->addChild(back, -1);
    scene->addChild(parent);
    journal_.clear();
    step();
    // A child below z 0 is drawn before its parent and one above after it. The hidden node draws
    // neither itself nor its child.
    EXPECT_EQ(journal_, (std::vector<std::string>{"back.draw", "p.draw", "front.draw"}));
    // draw() sees its node's world transform.
    EXPECT_TRUE(front->drawTransform.equals(front->nodeToWorldTransform()));
    Point origin = front->drawTransform.apply(Point());
    // The parent's place and scale apply: 100 + 2 * 10 = 120, and 50 + 2 * 0 = 50.
    EXPECT_FLOAT_EQ(origin.x, 120.0f);
    EXPECT_FLOAT_EQ(origin.y, 50.0f);
    // This node was not hidden itself; its parent's flag decides.
    EXPECT_FALSE(NodeQuery::isEffectivelyVisible(underHidden));
    EXPECT_TRUE(NodeQuery::isEffectivelyVisible(front));
}

TEST_F(EngineNodeTest, UserObjectIsRetainedUntilReplacedOrDestroyed) {
    Node* holder = Node::create();
    Node* payload = Node::create();
    // Taken as a starting count, because the pool's reference is in it too.
    unsigned before = payload->retainCount();
    holder->setUserObject(payload);
    EXPECT_EQ(payload->retainCount(), before + 1);
    holder->setUserObject(nullptr);
    EXPECT_EQ(payload->retainCount(), before);
    holder->setUserObject(payload);
    int data = 3;
    // The address of a local variable: the node hands it back as given and must not try to free
    // it.
    holder->setUserData(&data);
    EXPECT_EQ(holder->getUserData(), &data);
    // User data and user object are kept apart, so setting one leaves the other in place.
    EXPECT_EQ(holder->getUserObject(), payload);
}

TEST_F(EngineNodeTest, ScenesAndLayersFillTheWindowFromTheirCorner) {
    eng::Layer* layer = eng::Layer::create();
    eng::Scene* scene = eng::Scene::create();
    for (Node* n : {static_cast<Node*>(layer), static_cast<Node*>(scene)}) {
        EXPECT_EQ(n->getContentSize(), Size(960, 640));
        EXPECT_TRUE(n->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(n->getAnchorPoint(), Point(0.5f, 0.5f));
        // With the anchor at the centre but ignored for the position, the box starts at (0, 0). If
        // the anchor counted, it would start at (-480, -320).
        EXPECT_EQ(n->boundingBox(), Rect(0, 0, 960, 640));
    }
}

// Keeps the vertices it is handed.
class VertexRecorder : public eng::NullRenderer {
public:
    void drawTriangles(const eng::Vertex* v, int count, eng::TextureId tex,
                       const eng::BlendFunc& blend) override {
        // The base call keeps the counters and the last texture and blend, which the test also
        // reads.
        NullRenderer::drawTriangles(v, count, tex, blend);
        // Copied, since the array belongs to the caller and need not outlive the call. A later
        // call replaces what an earlier one left.
        vertices.assign(v, v + count);
    }
    std::vector<eng::Vertex> vertices;
};

TEST_F(EngineNodeTest, LayerColorDrawsOneQuadInWorldPointsWithItsDisplayedColour) {
    auto* recorder = new VertexRecorder();
    // The director owns the renderer from here on; the plain pointer is good for as long as the
    // director keeps it.
    director()->setRenderer(std::unique_ptr<eng::Renderer>(recorder));
    eng::Scene* scene = runScene();
    Node* holder = Node::create();
    holder->setPosition(100, 100);
    holder->setCascadeOpacityEnabled(true);
    holder->setOpacity(128);
    eng::LayerColor* layer = eng::LayerColor::create(eng::Color4B(10, 20, 30, 200), 40, 20);
    layer->setPosition(5, 5);
    holder->addChild(layer);
    scene->addChild(holder);
    // Clears what was counted before, so the single call expected below belongs to this one step.
    recorder->resetCounters();
    step();
    ASSERT_EQ(recorder->drawTrianglesCalls(), 1);
    // Two triangles of three vertices make the quad.
    ASSERT_EQ(recorder->vertices.size(), 6u);
    EXPECT_EQ(recorder->lastTexture(), 0u);
    EXPECT_EQ(recorder->lastBlend(), eng::kBlendAlpha);
    // Starting values far outside the window, so the first vertex replaces them.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const eng::Vertex& v : recorder->vertices) {
        // The alpha is 200 * 128 / 255 = 100.39, shown as 100. The holder cascades opacity but not
        // colour, so red, green and blue are the layer's own.
        EXPECT_EQ(v.color, eng::Color4B(10, 20, 30, 100));
        minX = std::min(minX, v.pos.x);
        minY = std::min(minY, v.pos.y);
        maxX = std::max(maxX, v.pos.x);
        maxY = std::max(maxY, v.pos.y);
    }
    // The holder's 100 and the layer's 5 give the corner at 105. A layer is placed by its corner,
    // so no half size is taken off.
    EXPECT_EQ(Rect(minX, minY, maxX - minX, maxY - minY), Rect(105, 105, 40, 20));

    layer->changeWidth(0);
    recorder->resetCounters();
    step();
    // A layer of width 0 has no area and makes no draw call at all.
    EXPECT_EQ(recorder->drawTrianglesCalls(), 0);
    layer->changeWidthAndHeight(10, 10);
    layer->setOpacity(0);
    step();
    // Not reset since the zero-width frame, so the 0 covers both frames. The layer has a size
    // again here, and its opacity of 0 is what keeps it from being drawn.
    EXPECT_EQ(recorder->drawTrianglesCalls(), 0);
}

TEST_F(EngineNodeTest, DumpNamesTypesAndTags) {
    Node* root = Node::create();
    root->setTag(1);
    root->addChild(eng::LayerColor::create(eng::Color4B(1, 2, 3, 4)), 0, 2);
    std::string dump = NodeQuery::dump(root);
    EXPECT_NE(dump.find("Node tag=1"), std::string::npos) << dump;
    // The two leading spaces are the indent of one level below the root.
    EXPECT_NE(dump.find("  LayerColor tag=2"), std::string::npos) << dump;
    EXPECT_EQ(NodeQuery::byTagPath(root, {2}), root->getChildByTag(2));
    // The path leads on below a node without children, which gives null.
    EXPECT_EQ(NodeQuery::byTagPath(root, {2, 5}), nullptr);
    EXPECT_EQ(NodeQuery::findFirst<eng::LayerColor>(root), root->getChildByTag(2));
    // The written path starts with the root's own tag, while the path given to byTagPath starts at
    // the root's children.
    EXPECT_EQ(NodeQuery::tagPath(root->getChildByTag(2)), "1/2");
}

}  // namespace

namespace {

// A node's child list is made with its first child; before that, and after the last child goes, the node
// reads as childless everywhere.
TEST_F(EngineNodeTest, ChildListMadeWithTheFirstChildReadsTheSameBeforeAndAfter) {
    eng::Scene* scene = runScene();
    Node* empty = Node::create();
    Node* other = Node::create();
    // Stays outside the tree while frames are stepped, so the test holds it.
    other->retain();
    ASSERT_NE(empty->getChildren(), nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_EQ(empty->getChildByTag(3), nullptr);
    // A childless node goes through the whole life cycle and drawing.
    scene->addChild(empty);
    step();
    // There is nothing to remove here, and the call has to cope with that.
    empty->removeAllChildrenWithCleanup(true);
    // Set while there is no child to pass it to. The child added further down must still show the
    // 100.
    empty->setCascadeOpacityEnabled(true);
    empty->setOpacity(100);
    // The first child of another node leaves the empty one as it was.
    other->addChild(tagged(3));
    EXPECT_EQ(other->getChildrenCount(), 1u);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    // If childless nodes shared a list that an add could write to, the child just given to other
    // would show up here.
    EXPECT_EQ(empty->getChildren()->count(), 0u);
    // The first child of the running node enters at once and draws; removed, the node is childless again.
    Recorder* child = rec("c");
    empty->addChild(child, 0, 7);
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(empty->getChildByTag(7), child);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
    step();
    EXPECT_NE(std::find(journal_.begin(), journal_.end(), "c.draw"), journal_.end());
    empty->removeChildByTag(7, true);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    // The removal from one node leaves the other's child where it was.
    EXPECT_EQ(other->getChildByTag(3)->getParent(), other);
    other->release();
}

// A removed child that dies at once skips its colour reset; any child that lives on, or any node below a
// dying child that passes its values down, reads white and opaque again, with one child or several.
TEST_F(EngineNodeTest, RemovedChildrenThatLiveOnReadWhiteAndOpaqueAgain) {
    eng::Scene* scene = runScene();
    // With 1, kept is removed early and dying is the single child left; with 3, kept, dying and
    // one more node leave together.
    for (int siblings : {1, 3}) {
        SCOPED_TRACE(testing::Message() << siblings << " children");
        Node* parent = Node::create();
        scene->addChild(parent);
        parent->setCascadeOpacityEnabled(true);
        parent->setCascadeColorEnabled(true);
        parent->setOpacity(100);
        parent->setColor(eng::Color3B(200, 100, 50));
        // Kept: a child held elsewhere.
        Node* kept = new Node();
        // Made with new, so the first reference belongs to the test, which gives it up in the loop
        // at the end.
        parent->addChild(kept);
        // Dying: held by the parent alone, cascading to a grandchild held elsewhere.
        Node* dying = new Node();
        parent->addChild(dying);
        // Gives up the test's reference. The node was not autoreleased, so the parent holds the
        // last one and the removal destroys it at once.
        dying->release();
        dying->setCascadeOpacityEnabled(true);
        dying->setCascadeColorEnabled(true);
        Node* grandchild = new Node();
        dying->addChild(grandchild);
        if (siblings == 1) {
            kept->removeFromParentAndCleanup(true);
            EXPECT_EQ(parent->getChildrenCount(), 1u);
        } else {
            parent->addChild(Node::create());
        }
        // The parent's 100 has come down through dying to the grandchild, so the reset below has
        // something to undo.
        EXPECT_EQ(grandchild->getDisplayedOpacity(), 100);
        parent->removeAllChildrenWithCleanup(true);
        EXPECT_EQ(parent->getChildrenCount(), 0u);
        for (Node* alive : {kept, grandchild}) {
            // dying was destroyed while it still had the grandchild, which must not be left
            // pointing at it.
            EXPECT_EQ(alive->getParent(), nullptr);
            EXPECT_EQ(alive->getDisplayedOpacity(), 255);
            EXPECT_EQ(alive->getDisplayedColor(), eng::Color3B(255, 255, 255));
            alive->release();
        }
        // Takes the emptied parent out before the next round builds its own.
        scene->removeAllChildrenWithCleanup(true);
    }
}

// The life cycle walks a copy of the child list: on the stack for a short list, on the heap for a long one.
// Both keep every child alive through the walk and let a callback remove a sibling that has not had its turn.
class EngineNodeChildWalk : public EngineNodeTest, public ::testing::WithParamInterface<int> {};

TEST_P(EngineNodeChildWalk, EveryChildOnceEvenWhenACallbackRemovesASibling) {
    eng::Scene* scene = runScene();
    Node* parent = Node::create();
    scene->addChild(parent);
    const int count = GetParam();
    std::vector<Recorder*> children;
    for (int i = 0; i < count; ++i) {
        children.push_back(rec("n" + std::to_string(i)));
        parent->addChild(children.back());
    }
    bool lastDestroyed = false;
    // Watches the child that is to be freed during the walk.
    children.back()->destroyed = &lastDestroyed;
    // The first child's exit takes the last child away (and frees it) before its turn.
    Recorder* last = children.back();
    // The last child is captured by plain pointer, so the hook adds no reference that could hide a
    // leaked one.
    children.front()->onExitHook = [parent, last] { parent->removeChild(last, true); };
    journal_.clear();
    parent->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The last child exits once, when it is taken away, and is skipped at its own turn.
    std::vector<std::string> expected{"n0.exit", "n" + std::to_string(count - 1) + ".exit"};
    // Adds those in between, in list order. With 2 children there are none, and the two entries
    // above are the whole journal.
    for (int i = 1; i < count - 1; ++i)
        expected.push_back("n" + std::to_string(i) + ".exit");
    EXPECT_EQ(journal_, expected);
    // Nothing holds it once the walk is over and the frame's pool has drained.
    eng::AutoreleasePool::getInstance()->drain();
    // A reference left behind by the walk's copy of the list would keep the flag false.
    EXPECT_TRUE(lastDestroyed);
}

// 2 is the least count at which the first and the last child differ; with 1, the hook would remove
// the very node that is exiting.
INSTANTIATE_TEST_SUITE_P(EngineShortAndLongLists, EngineNodeChildWalk, ::testing::Values(2, 16, 17, 40));

// Timers and actions given straight to the scheduler and the action manager, not through the node, are
// still paused, resumed and dropped by the node's life cycle and its destruction.
// A node's look-ups by tag and selector, and the removals through them, skip the managers only for a node
// never given an action or a timer: one given them straight through the managers is seen.
TEST_F(EngineNodeTest, LookUpsByTagAndSelectorSeeWhatTheManagersWereGivenStraight) {
    eng::Scene* scene = runScene();
    Recorder* plain = rec("plain");
    Recorder* given = rec("given");
    scene->addChild(plain);
    scene->addChild(given);
    EXPECT_EQ(plain->getActionByTag(3), nullptr);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
    EXPECT_FALSE(plain->isScheduled(schedule_selector(Recorder::tick)));
    // These removals find nothing to remove on a node that was given nothing; the test asks just
    // that they return.
    plain->stopActionByTag(3);
    plain->unschedule(schedule_selector(Recorder::tick));
    plain->unscheduleUpdate();

    eng::Action* move = eng::MoveBy::create(1.0f, Point(60, 0));
    move->setTag(3);
    // The closing false asks for an action that is not paused, as the node already runs.
    director()->getActionManager()->addAction(move, given, false);
    director()->getScheduler()->scheduleSelector(schedule_selector(Recorder::tick), given, 0.0f,
                                                 eng::kRepeatForever, 0.0f, false);
    director()->getScheduler()->scheduleUpdateForTarget(given, 0, false);
    // The node has to find the very action that the manager was given, though none of its own
    // methods was used to start it.
    EXPECT_EQ(given->getActionByTag(3), move);
    EXPECT_EQ(given->numberOfRunningActions(), 1u);
    EXPECT_TRUE(given->isScheduled(schedule_selector(Recorder::tick)));
    given->stopActionByTag(3);
    given->unschedule(schedule_selector(Recorder::tick));
    given->unscheduleUpdate();
    EXPECT_EQ(given->numberOfRunningActions(), 0u);
    EXPECT_FALSE(given->isScheduled(schedule_selector(Recorder::tick)));
    // Asked of the scheduler itself, so the answer does not come from anything the node may have
    // noted.
    EXPECT_FALSE(director()->getScheduler()->isUpdateScheduled(given));
    FrameStepper frames(0.1f);
    frames.frames(2);
    // Two frames are run to show that the managers really dropped the work, beyond what the
    // look-ups report.
    EXPECT_EQ(given->ticks, 0);
    EXPECT_EQ(given->updates, 0);
    EXPECT_EQ(given->getPosition(), Point());
}

TEST_F(EngineNodeTest, TargetsGivenStraightToTheSchedulerFollowTheNodesLifeCycle) {
    eng::Scene* scene = runScene();
    eng::Scheduler* scheduler = director()->getScheduler();
    eng::ActionManager* actions = director()->getActionManager();
    Recorder* n = rec("n");
    // The node leaves the tree below while frames run, and the test still asks about it.
    n->retain();
    scene->addChild(n);
    scheduler->scheduleUpdateForTarget(n, 0, false);
    actions->addAction(eng::MoveBy::create(1.0f, Point(60, 0)), n, false);
    FrameStepper frames(0.1f);
    frames.frames(2);
    EXPECT_EQ(n->updates, 2);

    n->removeFromParentAndCleanup(false);
    frames.frames(3);
    EXPECT_EQ(n->updates, 2);
    // Leaving without cleanup pauses the node's work in both managers, though neither was told
    // through the node.
    EXPECT_TRUE(scheduler->isTargetPaused(n));
    EXPECT_TRUE(actions->isTargetPaused(n));
    scene->addChild(n);
    frames.frames(1);
    // One frame after entering again adds one update to the two from before; the three frames
    // outside added none.
    EXPECT_EQ(n->updates, 3);
    EXPECT_FALSE(actions->isTargetPaused(n));

    n->removeFromParentAndCleanup(true);
    EXPECT_FALSE(scheduler->isUpdateScheduled(n));
    EXPECT_EQ(actions->numberOfRunningActionsInTarget(n), 0u);
    n->release();

    // Destroyed without a cleanup: its timers go with it.
    bool destroyed = false;
    Recorder* gone = rec("gone");
    gone->destroyed = &destroyed;
    // Scheduled for a node that has not entered the tree. The scheduler does not keep its target
    // alive, as the drain below destroys it.
    scheduler->scheduleSelector(schedule_selector(Recorder::tick), gone, 0.0f, false);
    EXPECT_EQ(scheduler->timerCount(gone), 1);
    // After the drain this is a bare address to look up by and must not be dereferenced.
    eng::Ref* address = gone;
    eng::AutoreleasePool::getInstance()->drain();
    // Stops here if the node is still alive, as the count below is about a destroyed one.
    ASSERT_TRUE(destroyed);
    EXPECT_EQ(scheduler->timerCount(address), 0);
}

}  // namespace
