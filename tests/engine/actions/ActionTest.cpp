/*
 * Runs actions on nodes of a live scene and checks what the nodes look like after a known amount
 * of frame time. A test puts an action on a node, advances the engine with step() or frames(),
 * then reads position, scale, opacity or the count of running actions. Small helper nodes and
 * actions record what reached them: a progress value, a flip flag, a destruction, an update count.
 * Since actions change a node during a step, expectations come after the step that should cause
 * them. Many frame times are binary fractions such as 0.125, so sums of time are exact and results
 * can be compared with ==.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/ActionManager.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using namespace eng;

// A node that the progress actions can drive.
class ProgressNode : public Node, public ProgressTarget {
public:
    static ProgressNode* create() { return eng::autoreleased(new ProgressNode()); }
    void setPercentage(float percentage) override { percentage_ = percentage; }
    float getPercentage() const override { return percentage_; }

private:
    float percentage_ = 0.0f;
};

// Gives the flip actions a target with both flags off, so a true flag afterwards can be traced to
// the action.
class FlipNode : public Node, public Flippable {
public:
    static FlipNode* create() { return eng::autoreleased(new FlipNode()); }
    void setFlipX(bool flip) override { flipX_ = flip; }
    void setFlipY(bool flip) override { flipY_ = flip; }
    bool isFlipX() const override { return flipX_; }
    bool isFlipY() const override { return flipY_; }

private:
    bool flipX_ = false;
    bool flipY_ = false;
};

// A node that reports its destruction.
class WatchedNode : public Node {
public:
    // The flag belongs to the test and is written from the destructor, so it must outlive the
    // node. Tests declare it before they create the node.
    explicit WatchedNode(bool* destroyed) : destroyed_(destroyed) {}
    ~WatchedNode() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};

// An instant action of the kind a game class writes: it runs a closure and
// follows the copy protocol.
class ClosureAction : public ActionInstant {
public:
    // The new action's first reference is handed to the autorelease pool, so a caller who wants to
    // keep the action must retain it or give it to something that does.
    static ClosureAction* create(std::function<void()> closure) {
        auto* action = new ClosureAction();
        action->closure_ = std::move(closure);
        action->autorelease();
        return action;
    }
    void update(float) override {
        if (closure_) closure_();
    }
    // Works in two modes. With a zone that already carries an object, that object is filled in,
    // which lets a subclass create the copy and use this method for the closure part. Without one,
    // a ClosureAction is made here and passed on to the base class in a zone of its own.
    Ref* copyWithZone(Zone* zone) override {
        ClosureAction* copy = nullptr;
        Zone* ownZone = nullptr;
        if (zone && zone->copyObject) {
            // The cast is unchecked: whoever fills the zone must have put a ClosureAction, or a
            // class derived from it, there.
            copy = static_cast<ClosureAction*>(zone->copyObject);
        } else {
            copy = new ClosureAction();
            // zone is redirected too, so that the base call below works on this copy and does not
            // create a second object.
            zone = ownZone = new Zone(copy);
        }
        // The base class gets its turn before the closure is copied; it sees the same object
        // through the zone.
        ActionInstant::copyWithZone(zone);
        copy->closure_ = closure_;
        // ownZone is still null when the caller supplied the zone, and deleting null does nothing,
        // so a caller's zone stays the caller's.
        delete ownZone;
        return copy;
    }

private:
    std::function<void()> closure_;
};

// An interval action whose update runs a hook with the progress.
class HookAction : public ActionInterval {
public:
    // The duration goes through initWithDuration, as the object is built with its default
    // constructor. An empty hook is allowed and leaves an action that just counts its updates.
    static HookAction* create(float duration, std::function<void(float)> hook) {
        auto* action = new HookAction();
        action->initWithDuration(duration);
        action->hook_ = std::move(hook);
        action->autorelease();
        return action;
    }
    void update(float t) override {
        // Counted before the hook runs, so a hook that stops this action still leaves its own
        // update in the count.
        ++updates;
        if (hook_) hook_(t);
    }
    int updates = 0;

private:
    std::function<void(float)> hook_;
};

// Each test starts with an empty running scene. Nodes must hang in that scene for their actions to
// advance.
class EngineActionTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, because runScene() relies on the engine it
        // prepares.
        EngineFixture::SetUp();
        scene_ = runScene();
    }

    // Adds the given node to the scene, or creates a T when given none. T must have a create()
    // that returns a T*, even when a node is passed, because that branch is compiled either way.
    template <typename T = Node>
    T* addNode(T* node = nullptr) {
        if (!node) node = T::create();
        scene_->addChild(node);
        return node;
    }
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i)
            step(dt);
    }
    // Frames of dt that make up the seconds (at least one).
    static int framesFor(float seconds, float dt) {
        // Rounds instead of truncating, because a float quotient can land just below a whole
        // number and would then lose a frame. 0.5 s at 1/60 gives 30; a duration of 0 gives 0 and
        // is raised to 1, the one step an instant action needs.
        return std::max(1, static_cast<int>(std::lround(seconds / dt)));
    }

    Scene* scene_ = nullptr;
};

// --- end values ---------------------------------------------------------------

struct EndCase {
    // Not just a label: nodeFor() picks the node class from how this name begins, so a case that
    // needs a ProgressNode or FlipNode must start with "Progress" or "Flip".
    const char* name;
    // Must equal the duration used in make, since the number of frames to run is worked out from
    // this value; 0 for instant actions.
    float duration;
    // May be null, in which case the node keeps its default state.
    std::function<void(Node*)> setUp;
    // A factory and not a finished action, so that each run gets an action with no elapsed time.
    std::function<Action*()> make;
    std::function<void(Node*)> expectEnd;
};

// The end values are compared exactly. For the relative actions the expected value is therefore
// written as start plus delta, so that it goes through the same float addition and rounding,
// rather than as a decimal sum.
std::vector<EndCase> endCases() {
    return {
        {"MoveTo", 0.5f, [](Node* n) { n->setPosition(10.3f, 20.7f); },
         [] { return MoveTo::create(0.5f, Point(100.1f, -50.9f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(100.1f, -50.9f)); }},
        {"MoveBy", 0.6f, [](Node* n) { n->setPosition(10.3f, 20.7f); },
         [] { return MoveBy::create(0.6f, Point(30.1f, -40.2f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(10.3f, 20.7f) + Point(30.1f, -40.2f)); }},
        {"JumpBy", 0.6f, [](Node* n) { n->setPosition(10.0f, 20.0f); },
         [] { return JumpBy::create(0.6f, Point(50.0f, 5.5f), 70.0f, 3); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(10.0f, 20.0f) + Point(50.0f, 5.5f)); }},
        {"JumpTo", 1.0f, [](Node* n) { n->setPosition(10.1f, 20.2f); },
         [] { return JumpTo::create(1.0f, Point(200.3f, 100.7f), 15.0f, 1); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(200.3f, 100.7f)); }},
        {"ScaleToUniform", 0.3f, [](Node* n) { n->setScale(0.3f); },
         [] { return ScaleTo::create(0.3f, 1.7f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 1.7f);
             EXPECT_EQ(n->getScaleY(), 1.7f);
         }},
        {"ScaleToPerAxis", 0.2f, nullptr, [] { return ScaleTo::create(0.2f, 1.0f, 0.2f); },
         [](Node* n) {
             // With no setUp the node starts at scale 1 on both axes, so x has to hold its value
             // while y shrinks.
             EXPECT_EQ(n->getScaleX(), 1.0f);
             EXPECT_EQ(n->getScaleY(), 0.2f);
         }},
        {"ScaleBy", 0.5f, [](Node* n) { n->setScale(2.0f); },
         [] { return ScaleBy::create(0.5f, 3.0f, 0.5f); },
         [](Node* n) {
             // The factors multiply the starting scale of 2: 2 * 3 = 6 on x and 2 * 0.5 = 1 on y.
             EXPECT_EQ(n->getScaleX(), 6.0f);
             EXPECT_EQ(n->getScaleY(), 1.0f);
         }},
        {"RotateTo", 0.3f, [](Node* n) { n->setRotation(1.1f); },
         [] { return RotateTo::create(0.3f, 93.3f); }, [](Node* n) { EXPECT_EQ(n->getRotation(), 93.3f); }},
        {"RotateToAcrossZero", 0.4f, [](Node* n) { n->setRotation(350.0f); },
         [] { return RotateTo::create(0.4f, 10.0f); }, [](Node* n) { EXPECT_EQ(n->getRotation(), 10.0f); }},
        {"RotateBy", 0.5f, [](Node* n) { n->setRotation(30.3f); },
         [] { return RotateBy::create(0.5f, -45.1f); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 30.3f + -45.1f); }},
        {"FadeIn", 0.2f, [](Node* n) { n->setOpacity(40); }, [] { return FadeIn::create(0.2f); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeOut", 1.0f, nullptr, [] { return FadeOut::create(1.0f); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeTo", 0.2f, [](Node* n) { n->setOpacity(0); }, [] { return FadeTo::create(0.2f, 100); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        {"TintTo", 0.4f, nullptr, [] { return TintTo::create(0.4f, 200, 100, 50); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(200, 100, 50)); }},
        {"TintByClamps", 0.4f, [](Node* n) { n->setColor(Color3B(150, 150, 150)); },
         [] { return TintBy::create(0.4f, -100, 200, -200); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(50, 255, 0)); }},
        {"BlinkRestoresVisible", 1.0f, nullptr, [] { return Blink::create(1.0f, 4); },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"BlinkRestoresHidden", 0.6f, [](Node* n) { n->setVisible(false); },
         [] { return Blink::create(0.6f, 3); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"DelayTime", 0.5f, [](Node* n) { n->setPosition(1.0f, 2.0f); },
         [] { return DelayTime::create(0.5f); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(1.0f, 2.0f)); }},
        {"ProgressTo", 0.3f, [](Node* n) { dynamic_cast<ProgressNode*>(n)->setPercentage(12.5f); },
         [] { return ProgressTo::create(0.3f, 87.3f); },
         [](Node* n) { EXPECT_EQ(dynamic_cast<ProgressNode*>(n)->getPercentage(), 87.3f); }},
        {"ProgressFromTo", 0.6f, nullptr, [] { return ProgressFromTo::create(0.6f, 100.0f, 33.3f); },
         [](Node* n) { EXPECT_EQ(dynamic_cast<ProgressNode*>(n)->getPercentage(), 33.3f); }},
        {"Place", 0.0f, nullptr, [] { return Place::create(Point(7.7f, 8.8f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(7.7f, 8.8f)); }},
        {"Hide", 0.0f, nullptr, [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"Show", 0.0f, [](Node* n) { n->setVisible(false); }, [] { return Show::create(); },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"ToggleVisibility", 0.0f, nullptr, [] { return ToggleVisibility::create(); },
         [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"FlipX", 0.0f, nullptr, [] { return FlipX::create(true); },
         [](Node* n) { EXPECT_TRUE(dynamic_cast<FlipNode*>(n)->isFlipX()); }},
        {"FlipY", 0.0f, nullptr, [] { return FlipY::create(true); },
         [](Node* n) { EXPECT_TRUE(dynamic_cast<FlipNode*>(n)->isFlipY()); }},
    };
}

// rfind with position 0 can match at index 0 alone, which makes it a prefix test. Other names get
// a plain Node.
Node* nodeFor(const std::string& name) {
    if (name.rfind("Progress", 0) == 0) return ProgressNode::create();
    if (name.rfind("Flip", 0) == 0) return FlipNode::create();
    return Node::create();
}

// Every action reaches its end value on the frame where its duration is used
// up, and not a frame earlier; for frame times that are not binary fractions
// too.
TEST_F(EngineActionTest, ActionsEndExactlyAtTheirDuration) {
    for (float dt : {1.0f / 60.0f, 0.1f}) {
        for (const EndCase& c : endCases()) {
            SCOPED_TRACE(std::string(c.name) + " dt " + std::to_string(dt));
            // The node class has to fit the action, because the set-up and check closures use the
            // result of a dynamic_cast without testing it.
            Node* node = addNode(nodeFor(c.name));
            if (c.setUp) c.setUp(node);
            Action* action = c.make();
            ASSERT_NE(action, nullptr);
            node->runAction(action);
            int n = framesFor(c.duration, dt);
            // Stops one frame short of the end. For instant actions n is 1, so no frame runs here
            // and the check below shows that the action is still pending after runAction.
            frames(n - 1, dt);
            EXPECT_EQ(node->numberOfRunningActions(), 1u) << "finished early";
            step(dt);
            EXPECT_EQ(node->numberOfRunningActions(), 0u) << "still running at its duration";
            c.expectEnd(node);
            // Takes the node out before the next case, so that finished nodes do not pile up in
            // the shared scene.
            node->removeFromParentAndCleanup(true);
        }
    }
}

TEST_F(EngineActionTest, IntervalActionsMoveAlongTheirPath) {
    // An eighth of a second is exact in binary, so the positions below can be compared without a
    // tolerance.
    const float dt = 0.125f;
    Node* move = addNode();
    move->runAction(MoveTo::create(1.0f, Point(80.0f, 40.0f)));
    Node* jump = addNode();
    jump->runAction(JumpBy::create(1.0f, Point(100.0f, 0.0f), 70.0f, 2));
    Node* fade = addNode();
    fade->runAction(FadeIn::create(1.0f));
    Node* blink = addNode();
    blink->runAction(Blink::create(1.0f, 2));

    step(dt);
    // FadeIn starts from transparent whatever the opacity was.
    EXPECT_EQ(fade->getOpacity(), 32);
    // Two blinks in one second take 0.5 s each, hidden first and visible after. At 0.125 s the
    // node is in the hidden half; at 0.375 s, checked further down, it is in the visible one.
    EXPECT_FALSE(blink->isVisible());
    frames(1, dt);
    // A quarter of the way: the top of the first of two hops.
    EXPECT_EQ(move->getPosition(), Point(20.0f, 10.0f));
    // Each hop lasts 0.5 s, so 0.25 s is the peak: the full height of 70, with x at a quarter of
    // 100.
    EXPECT_EQ(jump->getPosition(), Point(25.0f, 70.0f));
    // A quarter of 255 is 63.75, which is rounded to 64. The earlier 32 comes from 31.875 in the
    // same way.
    EXPECT_EQ(fade->getOpacity(), 64);
    frames(1, dt);
    EXPECT_TRUE(blink->isVisible());
    frames(1, dt);
    // Halfway through, the first hop has landed and the second has not begun, so the height is
    // back at 0.
    EXPECT_EQ(jump->getPosition(), Point(50.0f, 0.0f));
}

TEST_F(EngineActionTest, RotateToTakesTheShortWay) {
    Node* node = addNode();
    node->setRotation(350.0f);
    std::vector<float> seen;
    // From 350 to 10 the short way is +20 degrees, or 5 for each quarter of the duration.
    node->runAction(RotateTo::create(0.5f, 10.0f));
    for (int i = 0; i < 4; ++i) {
        step(0.125f);
        seen.push_back(node->getRotation());
    }
    // Through 360, not back through 180.
    EXPECT_EQ(seen[0], 355.0f);
    EXPECT_EQ(seen[1], 360.0f);
    EXPECT_EQ(seen[2], 365.0f);
    // The last step stores the requested angle itself, 10, and not the 370 that the path would
    // arrive at.
    EXPECT_EQ(seen[3], 10.0f);
}

// --- composition --------------------------------------------------------------

TEST_F(EngineActionTest, SequenceRunsPartsInOrderWithExactTotals) {
    // One sixteenth of a second is exact, so the whole second takes 16 frames: 8 for the first
    // move, 4 for the delay and 4 for the second move.
    const float dt = 0.0625f;
    Node* node = addNode();
    std::vector<std::string> calls;
    // The argument list is variable and ends at the nullptr, which must stay last.
    auto* seq = Sequence::create(MoveBy::create(0.5f, Point(100.0f, 0.0f)),
                                 CallFunc::create([&] { calls.push_back("a"); }), DelayTime::create(0.25f),
                                 MoveBy::create(0.25f, Point(0.0f, 50.0f)),
                                 CallFunc::create([&] { calls.push_back("b"); }), nullptr);
    ASSERT_NE(seq, nullptr);
    // The two calls take no time: 0.5 + 0.25 + 0.25 = 1.
    EXPECT_EQ(seq->getDuration(), 1.0f);
    node->runAction(seq);

    frames(8, dt);  // 0.5 s: the first move is complete, the call made
    EXPECT_EQ(node->getPosition(), Point(100.0f, 0.0f));
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    frames(4, dt);  // the delay
    EXPECT_EQ(node->getPosition(), Point(100.0f, 0.0f));
    // Frame 14 is two of the four frames into the second move, hence 25 of 50.
    frames(2, dt);
    EXPECT_EQ(node->getPosition(), Point(100.0f, 25.0f));
    // On frame 15 the second move still has a frame to go, so the call behind it must not have
    // been made yet.
    frames(1, dt);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(1, dt);
    EXPECT_EQ(node->getPosition(), Point(100.0f, 50.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(EngineActionTest, LargeFramesRunEverySkippedPartOnce) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(
        Sequence::create(MoveBy::create(0.1f, Point(10.0f, 0.0f)), CallFunc::create([&] { ++calls; }),
                         MoveBy::create(0.1f, Point(0.0f, 10.0f)), CallFunc::create([&] { ++calls; }),
                         MoveBy::create(0.1f, Point(5.0f, 0.0f)), nullptr));
    // One step of 1 s passes over all 0.3 s of the sequence. Parts that start and end inside a
    // single frame must still apply their full effect: (10, 0) + (0, 10) + (5, 0) = (15, 10).
    step(1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getPosition(), Point(15.0f, 10.0f));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(EngineActionTest, SpawnRepeatAndEaseCompose) {
    const float dt = 0.0625f;
    Node* node = addNode();
    // Spawn lasts as long as its longest part.
    auto* spawn = Spawn::create(MoveBy::create(1.0f, Point(64.0f, 0.0f)), ScaleTo::create(0.5f, 2.0f),
                                FadeTo::create(0.25f, 0), nullptr);
    EXPECT_EQ(spawn->getDuration(), 1.0f);
    node->runAction(spawn);
    // After 0.25 s the shortest part is done. It has to keep its end value while the longer parts
    // go on.
    frames(4, dt);
    EXPECT_EQ(node->getOpacity(), 0);
    frames(4, dt);
    // At 0.5 s the scaling has just ended and the move is halfway, at 32 of 64.
    EXPECT_EQ(node->getScale(), 2.0f);
    EXPECT_EQ(node->getPosition(), Point(32.0f, 0.0f));
    frames(8, dt);
    EXPECT_EQ(node->getPosition(), Point(64.0f, 0.0f));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // Three rounds of out and half back: 0.75 s, ending 15 further on.
    Node* repeated = addNode();
    auto* repeat = Repeat::create(Sequence::create(MoveBy::create(0.125f, Point(10.0f, 0.0f)),
                                                   MoveBy::create(0.125f, Point(-5.0f, 0.0f)), nullptr),
                                  3);
    EXPECT_EQ(repeat->getDuration(), 0.75f);
    repeated->runAction(repeat);
    frames(2, dt);
    EXPECT_EQ(repeated->getPosition(), Point(10.0f, 0.0f));
    frames(4, dt);
    // Six frames are 0.375 s: one full round, which nets +5, plus the outward move of the second
    // round, +10.
    EXPECT_EQ(repeated->getPosition(), Point(10.0f, 0.0f) + Point(5.0f, 0.0f));
    frames(5, dt);
    // Eleven of the twelve frames have run, so the last half-way-back move is unfinished.
    EXPECT_EQ(repeated->numberOfRunningActions(), 1u);
    frames(1, dt);
    EXPECT_EQ(repeated->getPosition(), Point(15.0f, 0.0f));
    EXPECT_EQ(repeated->numberOfRunningActions(), 0u);

    // Eases reshape the time line but keep the duration and the end.
    auto move = [] { return MoveBy::create(1.0f, Point(100.0f, 0.0f)); };
    // Pairs an ease with the x position expected at 0.25 s of a move over 100. The factories use
    // the move lambda by reference, so they must not outlive this scope.
    struct EaseCase {
        const char* name;
        std::function<ActionInterval*()> make;
        float atQuarter;
    };
    // With rate 2 and t = 0.25: easing in gives 0.25^2 = 0.0625, easing out gives 0.25^(1/2) =
    // 0.5, and in-out gives 0.5 * (2 * 0.25)^2 = 0.125. Times 100, these are the values in the
    // table.
    EaseCase eases[] = {
        {"in", [&] { return EaseIn::create(move(), 2.0f); }, 6.25f},
        {"out", [&] { return EaseOut::create(move(), 2.0f); }, 50.0f},
        {"inout", [&] { return EaseInOut::create(move(), 2.0f); }, 12.5f},
    };
    for (EaseCase& e : eases) {
        SCOPED_TRACE(e.name);
        Node* eased = addNode();
        ActionInterval* action = e.make();
        EXPECT_EQ(action->getDuration(), 1.0f);
        eased->runAction(action);
        frames(4, dt);
        EXPECT_FLOAT_EQ(eased->getPositionX(), e.atQuarter);
        // Brings the count to 15 of 16 frames, so an ease that shortened its inner move would show
        // up as finished here.
        frames(11, dt);
        EXPECT_EQ(eased->numberOfRunningActions(), 1u);
        frames(1, dt);
        EXPECT_EQ(eased->getPosition(), Point(100.0f, 0.0f));
        EXPECT_EQ(eased->numberOfRunningActions(), 0u);
    }
}

TEST_F(EngineActionTest, NestedCompositesAddUpExactly) {
    const float dt = 1.0f / 60.0f;
    Node* node = addNode();
    int calls = 0;
    auto* action = Sequence::create(
        Repeat::create(
            Sequence::create(MoveBy::create(0.1f, Point(3.0f, 0.0f)), CallFunc::create([&] { ++calls; }),
                             DelayTime::create(0.05f), nullptr),
            4),
        Spawn::create(EaseInOut::create(RotateBy::create(0.3f, 90.0f), 3.0f),
                      Sequence::create(DelayTime::create(0.1f), ScaleTo::create(0.1f, 0.5f), nullptr),
                      nullptr),
        nullptr);
    // Four rounds of 0.15 s make 0.6 s, and the spawn adds its longest part, 0.3 s against 0.2 s.
    // The comparison allows for rounding because these parts are not exact in binary.
    EXPECT_FLOAT_EQ(action->getDuration(), 0.9f);
    node->runAction(action);
    // 0.9 s at 60 frames a second is 54 frames. After 53 the action must still run, however much
    // rounding the nested parts add up. The fourth call was due at 0.55 s, on frame 33.
    frames(53, dt);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(calls, 4);
    frames(1, dt);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Point(12.0f, 0.0f));
    EXPECT_EQ(node->getRotation(), 90.0f);
    EXPECT_EQ(node->getScale(), 0.5f);
}

TEST_F(EngineActionTest, RepeatForeverCarriesTimeIntoTheNextRound) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr)));
    // Frames longer than a round still give one call per 0.1 s.
    for (int i = 0; i < 8; ++i)
        step(0.25f);
    // Eight frames of 0.25 s are 2 s, or 20 rounds. The first frame covers two rounds and leaves
    // 0.05 s over; if such remainders were dropped, each frame would give two calls and the total
    // would be 16.
    EXPECT_EQ(calls, 20);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);

    // A moving round ends where the previous one left off.
    Node* mover = addNode();
    mover->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.25f, Point(4.0f, 0.0f)), RotateBy::create(0.25f, 90.0f), nullptr)));
    // 2.5 s hold five rounds of 0.5 s, so the node moves 5 * 4 = 20 and turns 5 * 90 = 450
    // degrees. The angle is not wrapped at 360.
    frames(20, 0.125f);
    EXPECT_EQ(mover->getPosition(), Point(20.0f, 0.0f));
    EXPECT_EQ(mover->getRotation(), 450.0f);
}

TEST_F(EngineActionTest, InstantPartsRunOnceAtTheirPlace) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    // The repeated action has no length, so all three rounds fit into the first step, however
    // short it is.
    step(0.01f);
    EXPECT_EQ(calls, 3);

    // Instants at both ends of a sequence.
    std::vector<int> order;
    node->runAction(Sequence::create(CallFunc::create([&] { order.push_back(1); }), DelayTime::create(0.1f),
                                     CallFunc::create([&] { order.push_back(2); }), nullptr));
    step(0.05f);
    EXPECT_EQ(order, std::vector<int>{1});
    step(0.05f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Runs on well past the end to show that neither call is made a second time.
    frames(5, 0.05f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(EngineActionTest, SeveralActionsOnOneNodeCombine) {
    Node* node = addNode();
    node->setPosition(10.0f, 10.0f);
    node->runAction(MoveBy::create(0.5f, Point(100.0f, 0.0f)));
    node->runAction(MoveBy::create(1.0f, Point(0.0f, 40.0f)));
    node->runAction(JumpBy::create(0.5f, Point(0.0f, 0.0f), 30.0f, 1));
    node->runAction(FadeTo::create(0.25f, 51));
    EXPECT_EQ(node->numberOfRunningActions(), 4u);
    // At 0.25 s the first move adds 50 to x, the second adds 10 to y, and the jump is at its peak
    // of 30. This works only if the moves add to the current position instead of overwriting it.
    // The fade has just ended, leaving three actions.
    frames(2, 0.125f);
    EXPECT_EQ(node->getPosition(), Point(60.0f, 10.0f + 10.0f + 30.0f));
    EXPECT_EQ(node->numberOfRunningActions(), 3u);
    frames(6, 0.125f);
    // The jump is back on the ground and contributes nothing, so the start (10, 10) plus (100, 0)
    // and (0, 40) remains.
    EXPECT_EQ(node->getPosition(), Point(110.0f, 50.0f));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// --- reverse ------------------------------------------------------------------

TEST_F(EngineActionTest, ReversedActionsUndoTheOriginals) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
    };
    Case cases[] = {
        {"MoveBy", [] { return MoveBy::create(0.25f, Point(30.0f, -12.0f)); }},
        {"JumpBy", [] { return JumpBy::create(0.25f, Point(30.0f, 5.0f), 20.0f, 2); }},
        {"ScaleBy", [] { return ScaleBy::create(0.25f, 4.0f, 0.5f); }},
        {"RotateBy", [] { return RotateBy::create(0.25f, 60.0f); }},
        {"TintBy", [] { return TintBy::create(0.25f, -100, 50, 0); }},
        {"Sequence",
         [] {
             return Sequence::create(MoveBy::create(0.25f, Point(8.0f, 0.0f)), RotateBy::create(0.25f, 30.0f),
                                     ScaleBy::create(0.25f, 2.0f), nullptr);
         }},
        {"Spawn",
         [] {
             return Spawn::create(MoveBy::create(0.5f, Point(0.0f, 16.0f)), RotateBy::create(0.25f, -90.0f),
                                  nullptr);
         }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.125f, Point(2.0f, 2.0f)), 3); }},
        {"Ease", [] { return EaseIn::create(MoveBy::create(0.5f, Point(64.0f, 0.0f)), 3.0f); }},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->setPosition(50.0f, 60.0f);
        node->setScale(2.0f);
        // A middle grey leaves room for the TintBy case: red goes to 50 and green to 200. No
        // channel reaches 0 or 255, where clamping would lose the amount to be undone.
        node->setColor(Color3B(150, 150, 150));
        FiniteTimeAction* action = c.make();
        // The reverse is taken before the original has run, so it has to follow from the action's
        // own parameters and not from any node.
        FiniteTimeAction* back = action->reverse();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getDuration(), action->getDuration());
        node->runAction(Sequence::create(action, back, nullptr));
        // The original and its reverse run back to back, hence twice the duration. The Sequence
        // case lasts 0.75 s, so 1.5 s make 12 frames.
        frames(framesFor(2.0f * action->getDuration(), 0.125f), 0.125f);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        // Going out and back adds and subtracts floats, so a small tolerance is allowed for
        // position, scale and angle; the colour is made of whole numbers and must match exactly.
        EXPECT_TRUE(node->getPosition().fuzzyEquals(Point(50.0f, 60.0f), 1e-4f));
        EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
        EXPECT_FLOAT_EQ(node->getScaleY(), 2.0f);
        EXPECT_NEAR(node->getRotation(), 0.0f, 1e-4f);
        EXPECT_EQ(node->getColor(), Color3B(150, 150, 150));
        node->removeFromParentAndCleanup(true);
    }
}

TEST_F(EngineActionTest, ReversedSequenceRunsPartsBackwards) {
    Node* node = addNode();
    auto* seq = Sequence::create(MoveBy::create(0.25f, Point(10.0f, 0.0f)),
                                 MoveBy::create(0.25f, Point(0.0f, 20.0f)), nullptr);
    // Both the order and the parts are reversed: first (0, -20), then (-10, 0). The original
    // sequence is never run.
    node->runAction(seq->reverse());
    step(0.25f);
    EXPECT_EQ(node->getPosition(), Point(0.0f, -20.0f));
    step(0.25f);
    EXPECT_EQ(node->getPosition(), Point(-10.0f, -20.0f));
}

TEST_F(EngineActionTest, ActionsWithoutReverseSayNull) {
    eng::LogCapture capture;
    EXPECT_EQ(MoveTo::create(1.0f, Point(1.0f, 1.0f))->reverse(), nullptr);
    EXPECT_EQ(ScaleTo::create(1.0f, 2.0f)->reverse(), nullptr);
    EXPECT_EQ(JumpTo::create(1.0f, Point(1.0f, 1.0f), 1.0f, 1)->reverse(), nullptr);
    // One log line for each of the three refusals above.
    EXPECT_EQ(capture.count(), 3u);
    capture.clear();
    // A composite with such a part has no reverse either.
    EXPECT_EQ(
        Sequence::create(MoveBy::create(1.0f, Point()), TintTo::create(1.0f, 1, 2, 3), nullptr)->reverse(),
        nullptr);
    // The refusal is logged once for the whole composite, not once by the part and again by the
    // sequence.
    EXPECT_EQ(capture.count(), 1u);
    // Instants reverse into their opposite or themselves.
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Show*>(Hide::create()->reverse()), nullptr);
    int calls = 0;
    Node* node = addNode();
    node->runAction(CallFunc::create([&] { ++calls; })->reverse());
    step();
    EXPECT_EQ(calls, 1);
}

// What a selector target saw.
struct CallLog {
    std::vector<std::string> calls;
    std::vector<Node*> nodes;
    void* data = nullptr;
    bool destroyed = false;
};

// A selector target that records its calls.
class Recorder : public Ref {
public:
    explicit Recorder(CallLog* log) : log_(log) {}
    // Writes through the log pointer at the very end of its life, so the CallLog must outlive
    // whatever holds the recorder, including running actions.
    ~Recorder() override { log_->destroyed = true; }
    void plain() { log_->calls.push_back("plain"); }
    void withNode(Node* node) {
        log_->calls.push_back("node");
        log_->nodes.push_back(node);
    }
    void withData(Node* node, void* data) {
        log_->calls.push_back("data");
        log_->nodes.push_back(node);
        log_->data = data;
    }

private:
    CallLog* log_;
};

TEST_F(EngineActionTest, SelectorCallbacksReachTheirRetainedTarget) {
    CallLog log;
    // Starts with one reference, owned by the test until the release below.
    auto* recorder = new Recorder(&log);
    int payload = 7;
    Node* node = addNode();
    node->runAction(Sequence::create(
        CallFunc::create(recorder, callfunc_selector(Recorder::plain)), DelayTime::create(0.1f),
        CallFuncN::create(recorder, callfuncN_selector(Recorder::withNode)),
        CallFuncND::create(recorder, callfuncND_selector(Recorder::withData), &payload), nullptr));
    // From here on only the actions hold the target.
    recorder->release();
    // Half of the delay: the first call is made at once, while the two behind the delay still need
    // the target alive.
    step(0.05f);
    EXPECT_FALSE(log.destroyed);
    EXPECT_EQ(log.calls, std::vector<std::string>{"plain"});
    // Completes the delay, and both remaining calls follow in the same step.
    step(0.05f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"plain", "node", "data"}));
    EXPECT_EQ(log.nodes, (std::vector<Node*>{node, node}));
    EXPECT_EQ(log.data, &payload);
    // The finished actions let it go.
    EXPECT_TRUE(log.destroyed);
}

// --- removal during a step ----------------------------------------------------

TEST_F(EngineActionTest, CallFuncNRemovingItsOwnNodeMidSequenceIsSafe) {
    bool destroyed = false;
    auto* node = eng::autoreleased(new WatchedNode(&destroyed));
    // T is spelled out because WatchedNode has no create() of its own. The one it inherits yields
    // a plain Node, which addNode could not assign to a WatchedNode pointer.
    addNode<Node>(node);
    Node* other = addNode();
    other->runAction(MoveBy::create(1.0f, Point(10.0f, 0.0f)));
    bool after = false;
    // The removal happens at 0.1 s, inside the step that reaches 0.15 s. That step still has 0.05
    // s to give, yet the parts behind the removal must not start, and so after stays false.
    node->runAction(Sequence::create(MoveBy::create(0.1f, Point(5.0f, 0.0f)),
                                     CallFuncN::create([](Node* n) { n->removeFromParentAndCleanup(true); }),
                                     MoveBy::create(0.1f, Point(5.0f, 0.0f)),
                                     CallFunc::create([&] { after = true; }), nullptr));
    // A second action on the same node, so the removal also has to deal with an entry other than
    // the one being stepped.
    node->runAction(RotateBy::create(1.0f, 90.0f));
    step(0.05f);
    EXPECT_FALSE(destroyed);
    step(0.1f);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    frames(10, 0.1f);
    EXPECT_FALSE(after);
    // Actions of other nodes go on.
    EXPECT_EQ(other->getPosition(), Point(10.0f, 0.0f));
}

TEST_F(EngineActionTest, RemoveSelfEndsTheNodeAndItsActions) {
    bool destroyed = false;
    auto* node = eng::autoreleased(new WatchedNode(&destroyed));
    addNode<Node>(node);
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), nullptr));
    // Has no end of its own, so it must be dropped together with the node and must not keep it
    // alive.
    node->runAction(RepeatForever::create(RotateBy::create(0.5f, 10.0f)));
    step(0.05f);
    EXPECT_FALSE(destroyed);
    step(0.05f);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(EngineActionTest, ChangesMadeDuringAStepAreSafe) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    Action* selfStopping = nullptr;
    int selfSteps = 0;
    // The hook captures selfStopping by reference, because its value is known only once runAction
    // returns. The first update comes in a later step, when the pointer is set.
    selfStopping = a->runAction(HookAction::create(1.0f, [&](float) {
        ++selfSteps;
        a->stopAction(selfStopping);
    }));
    // b's action stops c's action, which comes later, and every other action
    // of b, and adds a new one to b, which first runs in the next frame.
    auto* bOther = HookAction::create(1.0f, nullptr);
    // stopAllActions drops the manager's hold on this action, but its update count is read
    // afterwards, so the test keeps a reference until the end.
    bOther->retain();
    HookAction* added = HookAction::create(1.0f, nullptr);
    b->runAction(HookAction::create(1.0f, [&](float) {
        // In the first step b holds two actions, this one and bOther, so the changes below go
        // ahead.
        if (b->numberOfRunningActions() < 2) return;
        c->stopAllActions();
        b->stopAllActions();
        b->runAction(added);
    }));
    b->runAction(bOther);
    c->runAction(MoveBy::create(1.0f, Point(10.0f, 0.0f)));

    step(0.1f);
    EXPECT_EQ(selfSteps, 1);
    EXPECT_EQ(a->numberOfRunningActions(), 0u);
    EXPECT_EQ(bOther->updates, 0);
    // c was added after b, so its action is stopped before its turn in this step and has not moved
    // it at all.
    EXPECT_EQ(c->getPosition(), Point(0.0f, 0.0f));
    EXPECT_EQ(added->updates, 0);
    EXPECT_EQ(b->numberOfRunningActions(), 1u);
    step(0.1f);
    EXPECT_EQ(selfSteps, 1);
    EXPECT_EQ(added->updates, 1);
    // The elapsed time is one frame, not two: the frame in which the action was added does not
    // count towards it.
    EXPECT_FLOAT_EQ(added->getElapsed(), 0.1f);
    EXPECT_EQ(bOther->updates, 0);
    bOther->release();
}

TEST_F(EngineActionTest, PausingItsTargetDuringAStepHoldsTheRest) {
    Node* node = addNode();
    auto* later = HookAction::create(1.0f, nullptr);
    node->runAction(HookAction::create(1.0f, [&](float) { node->pauseSchedulerAndActions(); }));
    node->runAction(later);
    step(0.1f);
    // The pause takes hold within the same step: the second action of the node, whose turn was
    // still to come, gets no update.
    EXPECT_EQ(later->updates, 0);
    EXPECT_TRUE(Director::getInstance()->getActionManager()->isTargetPaused(node));
}

// --- tags ---------------------------------------------------------------------

TEST_F(EngineActionTest, TagsFindAndStopActions) {
    Node* node = addNode();
    Action* first = MoveBy::create(1.0f, Point(10.0f, 0.0f));
    first->setTag(5);
    Action* second = RotateBy::create(1.0f, 10.0f);
    second->setTag(5);
    Action* third = FadeOut::create(1.0f);
    third->setTag(7);
    node->runAction(first);
    node->runAction(second);
    node->runAction(third);

    // Two actions share tag 5, and the lookup returns the one added first.
    EXPECT_EQ(node->getActionByTag(5), first);
    EXPECT_EQ(node->getActionByTag(7), third);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    // Stops one match, not all of them, so the second action with tag 5 stays and is found next.
    node->stopActionByTag(5);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(5), second);
    // A tag that no action carries leaves the list as it is.
    node->stopActionByTag(9);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    step(0.5f);
    // The move was stopped before its first step and so had no effect, while the turn with the
    // same tag is halfway, at 5 of 10 degrees.
    EXPECT_EQ(node->getPosition(), Point(0.0f, 0.0f));
    EXPECT_EQ(node->getRotation(), 5.0f);

    // The delayed-call idiom: replacing a pending action under a tag gives one call.
    int calls = 0;
    for (int i = 0; i < 3; ++i) {
        // Finds nothing in the first round. In the later ones it drops a sequence that has used
        // 0.1 s of its 0.3 s delay, so that call is not made.
        node->stopActionByTag(1101);
        Action* pending =
            Sequence::create(DelayTime::create(0.3f), CallFunc::create([&] { ++calls; }), nullptr);
        pending->setTag(1101);
        node->runAction(pending);
        step(0.1f);
    }
    // The last sequence already has 0.1 s behind it, so these frames carry it past 0.3 s and a
    // little beyond, which would show a second call.
    frames(3, 0.1f);
    EXPECT_EQ(calls, 1);
}

// --- pause and resume ---------------------------------------------------------

TEST_F(EngineActionTest, PausedTargetsHoldTheirElapsedTime) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.0f, Point(100.0f, 0.0f)));
    frames(4, 0.125f);
    EXPECT_EQ(node->getPositionX(), 50.0f);

    node->pauseSchedulerAndActions();
    // A full second of pause, longer than the 0.5 s the move has left, so any time that leaked
    // through would be visible.
    frames(8, 0.125f);
    EXPECT_EQ(node->getPositionX(), 50.0f);
    node->resumeSchedulerAndActions();
    frames(3, 0.125f);
    // Seven running frames in all, 0.875 s; the paused second does not count.
    EXPECT_EQ(node->getPositionX(), 87.5f);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(1, 0.125f);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // Leaving the tree pauses the node's actions; coming back resumes them.
    node->retain();
    node->runAction(MoveBy::create(0.5f, Point(0.0f, 10.0f)));
    step(0.25f);
    // The argument false keeps the node's actions, where true would have ended them.
    node->removeFromParentAndCleanup(false);
    frames(4, 0.25f);
    EXPECT_EQ(node->getPositionY(), 5.0f);
    scene_->addChild(node);
    node->release();
    step(0.25f);
    EXPECT_EQ(node->getPositionY(), 10.0f);

    // An action run on a node that is not in a running tree waits.
    Node* loose = Node::create();
    loose->runAction(MoveBy::create(0.5f, Point(10.0f, 0.0f)));
    frames(4, 0.25f);
    // One second has passed, twice the length of the move, and nothing of it has been used up. The
    // move takes its full 0.5 s after the node is added.
    EXPECT_EQ(loose->getPositionX(), 0.0f);
    addNode(loose);
    frames(2, 0.25f);
    EXPECT_EQ(loose->getPositionX(), 10.0f);
}

// --- copies and bad input -----------------------------------------------------

TEST_F(EngineActionTest, CopiesRunIndependently) {
    int calls = 0;
    auto* original = Sequence::create(MoveBy::create(0.25f, Point(8.0f, 0.0f)),
                                      ClosureAction::create([&] { ++calls; }), nullptr);
    original->setTag(42);
    // copy() returns a reference that the caller owns, unlike the create functions, so a release
    // has to follow.
    Action* copy = original->copy();
    ASSERT_NE(dynamic_cast<Sequence*>(copy), nullptr);
    EXPECT_EQ(copy->getTag(), 42);

    Node* a = addNode();
    Node* b = addNode();
    b->setPosition(100.0f, 0.0f);
    a->runAction(original);
    step(0.125f);
    // Starts one frame after the original, so any progress shared between the two would put b in
    // the wrong place.
    b->runAction(copy);
    copy->release();
    step(0.125f);
    EXPECT_EQ(a->getPosition(), Point(8.0f, 0.0f));
    // The copy is halfway through its own move, 4 of 8 from its start at 100, although the
    // original has just finished.
    EXPECT_EQ(b->getPosition(), Point(104.0f, 0.0f));
    EXPECT_EQ(calls, 1);
    step(0.125f);
    EXPECT_EQ(b->getPosition(), Point(108.0f, 0.0f));
    // The copied closure refers to the same counter, so the second run raises it to 2.
    EXPECT_EQ(calls, 2);
}

TEST_F(EngineActionTest, BadInputIsRefusedWithALogLine) {
    eng::LogCapture capture;
    // The list ends at its first argument, so the sequence would have no parts. The cast gives
    // that null the type of an action.
    EXPECT_EQ(Sequence::create(static_cast<FiniteTimeAction*>(nullptr), nullptr), nullptr);
    EXPECT_EQ(capture.count(), 1u);

    Array* mixed = Array::create();
    mixed->addObject(MoveBy::create(1.0f, Point()));
    // A node is not an action, so the array as a whole is refused, although its first entry would
    // do.
    mixed->addObject(Node::create());
    capture.clear();
    EXPECT_EQ(Spawn::create(mixed), nullptr);
    EXPECT_EQ(capture.count(), 1u);

    capture.clear();
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2.0f), nullptr);
    EXPECT_EQ(Sequence::createWithTwoActions(MoveBy::create(1.0f, Point()), nullptr), nullptr);
    // One line for each of the four refused calls.
    EXPECT_EQ(capture.count(), 4u);

    capture.clear();
    // Not refused like the others: the action is created with its duration raised to 0, and the
    // correction is logged.
    auto* negative = DelayTime::create(-1.0f);
    EXPECT_EQ(negative->getDuration(), 0.0f);
    EXPECT_EQ(capture.count(), 1u);

    // The same action twice on one node, and null arguments.
    Node* node = addNode();
    Action* move = MoveBy::create(1.0f, Point(1.0f, 0.0f));
    node->runAction(move);
    capture.clear();
    node->runAction(move);
    Director::getInstance()->getActionManager()->addAction(nullptr, node, false);
    // One line for the second run of the same action and one for the null action. The first run
    // stays in place.
    EXPECT_EQ(capture.count(), 2u);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);

    // A sequence from an array of one action.
    Array* single = Array::create();
    single->addObject(MoveBy::create(0.25f, Point(4.0f, 0.0f)));
    auto* seq = Sequence::create(single);
    ASSERT_NE(seq, nullptr);
    // A single part is enough for a sequence and gives it its length.
    EXPECT_EQ(seq->getDuration(), 0.25f);
}

}  // namespace
