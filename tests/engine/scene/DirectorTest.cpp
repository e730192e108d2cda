#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineFixture.h"
#include "support/FrameStepper.h"
#include "support/NodeQuery.h"
#include "support/TouchInjector.h"

namespace {

using eng::Director;
using eng::GLView;
using eng::Node;
using eng::Point;
using eng::Rect;
using eng::Scene;
using eng::Size;
using testsupport::FrameStepper;

using Journal = std::vector<std::string>;

// A node that records frame events.
class Marker : public Node {
public:
    static Marker* create(Journal* journal, const std::string& name) {
        return eng::initAndAutorelease(new Marker(journal, name), &Marker::init);
    }
    void update(float) override { journal_->push_back(name_ + ".update"); }
    void tick(float) {
        journal_->push_back(name_ + ".tick");
        if (onTick) onTick();
    }
    void draw() override { journal_->push_back(name_ + ".draw"); }
    void onEnter() override {
        journal_->push_back(name_ + ".enter");
        Node::onEnter();
    }
    void onExit() override {
        journal_->push_back(name_ + ".exit");
        Node::onExit();
    }
    std::function<void()> onTick;

private:
    Marker(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    Journal* journal_;
    std::string name_;
};

// A scene that records when it enters and leaves.
class MarkedScene : public Scene {
public:
    static MarkedScene* create(Journal* journal, const std::string& name) {
        return eng::initAndAutorelease(new MarkedScene(journal, name), &MarkedScene::init);
    }
    void onEnter() override {
        journal_->push_back(name_ + ".enter");
        Scene::onEnter();
    }
    void onExit() override {
        journal_->push_back(name_ + ".exit");
        Scene::onExit();
    }
    void cleanup() override {
        journal_->push_back(name_ + ".cleanup");
        Scene::cleanup();
    }
    void tick(float) { ++ticks; }
    int ticks = 0;

private:
    MarkedScene(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    Journal* journal_;
    std::string name_;
};

// An endless action that only records its steps.
class StepProbe : public eng::Action {
public:
    explicit StepProbe(Journal* journal) : journal_(journal) {}
    void step(float) override { journal_->push_back("action.step"); }
    bool isDone() const override { return false; }

private:
    Journal* journal_;
};

class EngineDirectorTest : public testsupport::EngineFixture {
protected:
    Journal journal_;
};

// --- view -------------------------------------------------------------------

struct ShowAllCase {
    float frameW, frameH;
    float scale;
    Rect viewport;
};

TEST_F(EngineDirectorTest, ShowAllScalesUniformlyWithBarsOnTheLongerSide) {
    const ShowAllCase cases[] = {
        {960, 640, 1.0f, {0, 0, 960, 640}},     {1280, 640, 1.0f, {160, 0, 960, 640}},  // bars left and right
        {960, 800, 1.0f, {0, 80, 960, 640}},                                            // bars top and bottom
        {1920, 1280, 2.0f, {0, 0, 1920, 1280}}, {480, 400, 0.5f, {0, 40, 480, 320}},
    };
    GLView* v = view();
    for (const ShowAllCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.frameW) + "x" + std::to_string(c.frameH));
        v->setFrameSize(c.frameW, c.frameH);
        EXPECT_FLOAT_EQ(v->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(v->getScaleY(), c.scale);
        EXPECT_EQ(v->getViewPortRect(), c.viewport);
        EXPECT_EQ(v->getVisibleSize(), Size(960, 640));
        EXPECT_EQ(v->getVisibleOrigin(), Point(0, 0));
        EXPECT_EQ(director()->getWinSize(), Size(960, 640));
        EXPECT_EQ(director()->getWinSizeInPixels(), Size(c.frameW, c.frameH));
        // The design corners land on the viewport's corners (pixel y runs down).
        EXPECT_EQ(v->convertDesignToPixel(Point(0, 0)), Point(c.viewport.getMinX(), c.viewport.getMaxY()));
        EXPECT_EQ(v->convertDesignToPixel(Point(960, 640)),
                  Point(c.viewport.getMaxX(), c.viewport.getMinY()));
        Point back = v->convertPixelToDesign(v->convertDesignToPixel(Point(123, 456)));
        EXPECT_NEAR(back.x, 123.0f, 1e-3);
        EXPECT_NEAR(back.y, 456.0f, 1e-3);
        // The projection the renderer gets agrees with the conversion.
        Point projected = v->getWorldToPixels().apply(Point(123, 456));
        EXPECT_EQ(projected, v->convertDesignToPixel(Point(123, 456)));
    }
}

// Pixels to design points: exactly the quotient by the scale, whether or not the scale is a power of two.
TEST_F(EngineDirectorTest, PixelToDesignIsTheQuotientByTheScaleForAnyScale) {
    const float frames[][2] = {{960, 640}, {1920, 1280}, {480, 320}, {1440, 960}, {720, 480}, {1000, 700}};
    const Point pixels[] = {{0, 0}, {1, 1}, {123.25f, 456.75f}, {333.3f, 77.7f}, {959, 639}, {-5, 2000}};
    GLView* v = view();
    for (const auto& frame : frames) {
        v->setFrameSize(frame[0], frame[1]);
        SCOPED_TRACE(std::to_string(frame[0]) + "x" + std::to_string(frame[1]));
        const Rect vp = v->getViewPortRect();
        for (const Point& pixel : pixels) {
            const Point design = v->convertPixelToDesign(pixel);
            EXPECT_EQ(design.x, (pixel.x - vp.origin.x) / v->getScaleX());
            EXPECT_EQ(design.y, (frame[1] - pixel.y - vp.origin.y) / v->getScaleY());
        }
    }
}

TEST_F(EngineDirectorTest, ViewRefusesBadSizesAndKeepsADpi) {
    GLView plain;
    plain.setFrameSize(800, 600);
    EXPECT_EQ(plain.getDesignResolutionSize(), Size(800, 600));
    EXPECT_FLOAT_EQ(plain.getScaleX(), 1.0f);
    eng::LogCapture capture;
    plain.setFrameSize(0, 600);
    plain.setDesignResolutionSize(960, -1, eng::ResolutionPolicy::ShowAll);
    plain.setDPI(0);
    EXPECT_EQ(capture.count(), 3u);
    EXPECT_EQ(plain.getFrameSize(), Size(800, 600));
    EXPECT_EQ(plain.getDPI(), 160);
    plain.setIMEKeyboardState(true);
    EXPECT_TRUE(plain.isIMEKeyboardOpen());
}

TEST_F(EngineDirectorTest, ScissorInPointsReachesTheRendererInPixels) {
    view()->setFrameSize(1280, 640);  // 160 px bars left and right
    GLView* v = view();
    v->setScissorInPoints(Rect(100, 100, 200, 100));
    EXPECT_TRUE(v->isScissorEnabled());
    EXPECT_EQ(v->getScissorRect(), Rect(100, 100, 200, 100));
    // Pixel rect from its top-left corner: x 160 + 100, y 640 - (100 + 100).
    EXPECT_EQ(renderer()->currentScissor(), Rect(260, 440, 200, 100));
    v->setScissorInPoints(Rect(250, 0, 200, 150));
    EXPECT_EQ(renderer()->scissorDepth(), 2);
    EXPECT_EQ(renderer()->currentScissor(), Rect(410, 490, 50, 50));
    v->disableScissor();
    EXPECT_EQ(renderer()->currentScissor(), Rect(260, 440, 200, 100));
    v->disableScissor();
    EXPECT_FALSE(v->isScissorEnabled());
    EXPECT_EQ(renderer()->scissorDepth(), 0);
}

TEST_F(EngineDirectorTest, WithoutAViewNothingIsDrawnButTimeRuns) {
    director()->setOpenGLView(nullptr);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getWinSize(), Size(0, 0));
    Scene* scene = Scene::create();
    Marker* m = Marker::create(&journal_, "m");
    scene->addChild(m);
    m->scheduleUpdate();
    director()->runWithScene(scene);
    step();
    EXPECT_EQ(journal_, (Journal{"m.enter", "m.update"}));
    EXPECT_EQ(renderer()->framesBegun(), 0);
}

TEST_F(EngineDirectorTest, DestroyingTheViewClearsTheDirectorsPointer) {
    auto* own = new GLView();
    director()->setOpenGLView(own);
    delete own;
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
}

// --- scenes -----------------------------------------------------------------

TEST_F(EngineDirectorTest, SceneChangesTakeEffectAtTheNextFrame) {
    MarkedScene* a = MarkedScene::create(&journal_, "a");
    director()->runWithScene(a);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    step();
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());

    MarkedScene* b = MarkedScene::create(&journal_, "b");
    a->schedule(schedule_selector(MarkedScene::tick), 0.0f);
    director()->replaceScene(b);
    EXPECT_EQ(director()->getRunningScene(), a);
    step();
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_EQ(journal_, (Journal{"a.enter", "a.exit", "a.cleanup", "b.enter"}));
    EXPECT_EQ(director()->sceneStackSize(), 1);
}

TEST_F(EngineDirectorTest, PushedOverSceneWaitsWithItsTimersAndComesBackOnPop) {
    MarkedScene* a = MarkedScene::create(&journal_, "a");
    a->retain();
    director()->runWithScene(a);
    step();
    a->schedule(schedule_selector(MarkedScene::tick), 0.0f);
    step();
    EXPECT_EQ(a->ticks, 1);

    MarkedScene* b = MarkedScene::create(&journal_, "b");
    director()->pushScene(b);
    FrameStepper().frames(5);
    EXPECT_EQ(a->ticks, 1);  // the push's frame switches before the tick
    EXPECT_EQ(director()->sceneStackSize(), 2);

    director()->popScene();
    FrameStepper().frames(2);
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_EQ(a->ticks, 3);
    EXPECT_EQ(journal_, (Journal{"a.enter", "a.exit", "b.enter", "b.exit", "b.cleanup", "a.enter"}));

    director()->popScene();
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    a->release();
}

TEST_F(EngineDirectorTest, SceneCallsRefuseBadInputWithALogLine) {
    eng::LogCapture capture;
    director()->runWithScene(nullptr);
    director()->replaceScene(nullptr);
    director()->pushScene(nullptr);
    director()->popScene();
    runScene();
    director()->runWithScene(Scene::create());
    EXPECT_EQ(capture.count(), 5u);
    EXPECT_EQ(director()->sceneStackSize(), 1);
}

// --- frames -----------------------------------------------------------------

TEST_F(EngineDirectorTest, FrameRunsActionsThenUpdatesByPriorityThenTimersThenTasksThenDrawing) {
    Scene* scene = runScene();
    Marker* screen = Marker::create(&journal_, "screen");
    Marker* app = Marker::create(&journal_, "app");
    scene->addChild(screen);
    scene->addChild(app);
    screen->scheduleUpdate();
    app->scheduleUpdateWithPriority(-1);
    screen->schedule(schedule_selector(Marker::tick), 0.0f);
    auto* probe = new StepProbe(&journal_);
    screen->runAction(probe);
    probe->release();
    director()->runOnMainThread([this] { journal_.push_back("task"); });
    journal_.clear();
    step();
    EXPECT_EQ(journal_, (Journal{"action.step", "app.update", "screen.update", "screen.tick", "task",
                                 "screen.draw", "app.draw"}));
}

// Builds the same little world, runs it for two seconds and returns its dump.
std::string runWorld(Point* moverPosition, float* moverRotation) {
    Director* d = Director::getInstance();
    Scene* scene = Scene::create();
    Node* mover = Node::create();
    mover->setTag(1);
    mover->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(0.7f, Point(70, 0)), eng::RotateBy::create(0.3f, 45), nullptr)));
    Node* scaler = Node::create();
    scaler->setTag(2);
    scaler->setPosition(100, 100);
    scaler->runAction(eng::ScaleTo::create(1.5f, 3.0f));
    scene->addChild(mover);
    scene->addChild(scaler);
    d->runWithScene(scene);
    FrameStepper(1.0f / 60.0f).frames(120);
    std::string dump = testsupport::NodeQuery::dump(scene);
    *moverPosition = mover->getPosition();
    *moverRotation = mover->getRotation();
    d->end();
    return dump;
}

TEST_F(EngineDirectorTest, AFrameIsDeterministicUnderTheTestClock) {
    Point position;
    float rotation = 0.0f;
    std::string first = runWorld(&position, &rotation);
    std::string second = runWorld(&position, &rotation);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("tag=2"), std::string::npos) << first;
    // Two rounds of (move 70, turn 45).
    EXPECT_NEAR(position.x, 140.0f, 1e-2);
    EXPECT_NEAR(rotation, 90.0f, 1e-2);
}

TEST_F(EngineDirectorTest, PausedDirectorDrawsButHoldsTimeStoppedAnimationDoesNothing) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(eng::MoveBy::create(1.0f, Point(100, 0)));
    FrameStepper frames(0.1f);
    frames.frames(3);
    renderer()->resetCounters();

    director()->pause();
    EXPECT_TRUE(director()->isPaused());
    frames.frames(10);
    EXPECT_NEAR(n->getPositionX(), 30.0f, 1e-3);
    EXPECT_EQ(renderer()->framesBegun(), 10);
    director()->resume();
    frames.frames(2);
    EXPECT_NEAR(n->getPositionX(), 50.0f, 1e-3);

    director()->stopAnimation();
    EXPECT_FALSE(director()->isAnimating());
    renderer()->resetCounters();
    frames.frames(4);
    EXPECT_NEAR(n->getPositionX(), 50.0f, 1e-3);
    EXPECT_EQ(renderer()->framesBegun(), 0);
    director()->startAnimation();
    frames.frames(5);
    EXPECT_NEAR(n->getPositionX(), 100.0f, 1e-3);
}

TEST_F(EngineDirectorTest, TasksFromAnotherThreadRunOnTheMainThreadInTheNextFrame) {
    runScene();
    std::thread::id ranOn;
    int runs = 0;
    std::thread worker([&] {
        director()->runOnMainThread([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
    });
    worker.join();
    EXPECT_EQ(runs, 0);
    director()->pause();  // tasks run while paused too
    step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    step();
    EXPECT_EQ(runs, 1);
}

TEST_F(EngineDirectorTest, AutoreleasedObjectsDieAtTheEndOfTheFrame) {
    runScene();
    Node* n = Node::create();
    n->retain();
    EXPECT_EQ(n->retainCount(), 2u);
    step();
    EXPECT_EQ(n->retainCount(), 1u);
    n->release();
}

// --- end, context and hooks -------------------------------------------------

class Listener : public eng::Ref {
public:
    void heard(eng::Ref* object) {
        ++count;
        lastObject = object;
    }
    int count = 0;
    eng::Ref* lastObject = reinterpret_cast<eng::Ref*>(1);
};

TEST_F(EngineDirectorTest, RestoringTheContextReloadsAndPostsComeToForeground) {
    Listener listener;
    eng::NotificationCenter::getInstance()->addObserver(&listener, callfuncO_selector(Listener::heard),
                                                        "event_come_to_foreground", nullptr);
    int reloads = 0;
    int owner = 0;
    director()->addContextRestoreHook(&owner, [&] { ++reloads; });
    uint32_t generation = director()->getRendererGeneration();
    director()->restoreContext();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(listener.lastObject, nullptr);
    EXPECT_NE(director()->getRendererGeneration(), generation);

    generation = director()->getRendererGeneration();
    director()->setRenderer(nullptr);
    ASSERT_NE(renderer(), nullptr);
    EXPECT_NE(director()->getRendererGeneration(), generation);

    director()->removeHooks(&owner);
    director()->restoreContext();
    EXPECT_EQ(reloads, 1);
    eng::NotificationCenter::getInstance()->removeAllObservers(&listener);
}

TEST_F(EngineDirectorTest, EndHooksRunNewestFirstAndMayRemoveHooks) {
    Journal order;
    int first = 0, second = 0, third = 0;
    director()->addEndHook(&first, [&] { order.push_back("first"); });
    director()->addEndHook(&second, [&] { order.push_back("second"); });
    director()->addEndHook(&third, [&] {
        order.push_back("third");
        director()->removeHooks(&third);
        director()->removeHooks(&second);
    });
    director()->end();
    director()->end();
    EXPECT_EQ(order, (Journal{"third", "first", "first"}));
    director()->removeHooks(&first);
}

TEST_F(EngineDirectorTest, EndDuringAFrameTakesEffectWhenTheFrameIsOver) {
    Scene* scene = runScene();
    Marker* m = Marker::create(&journal_, "m");
    scene->addChild(m);
    m->onTick = [] { Director::getInstance()->end(); };
    m->schedule(schedule_selector(Marker::tick), 0.0f);
    journal_.clear();
    step();
    EXPECT_EQ(journal_, (Journal{"m.tick", "m.draw", "m.exit"}));
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

// A layer whose touch ends the director, as an exit confirmation does.
class Quitter : public eng::Layer {
public:
    static Quitter* create() { return eng::initAndAutorelease(new Quitter(), &Quitter::init); }
    bool ccTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void ccTouchEnded(eng::Touch*, eng::Event*) override { Director::getInstance()->end(); }
};

TEST_F(EngineDirectorTest, EndFromATouchWaitsForTheNextFrame) {
    Scene* scene = runScene();
    Quitter* q = Quitter::create();
    q->setTouchEnabled(true);
    scene->addChild(q);
    testsupport::TouchInjector().tap(Point(10, 10));
    EXPECT_FALSE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), scene);
    step();
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

// --- matrices and application ---------------------------------------------

TEST_F(EngineDirectorTest, MatrixStackAppliesTheNewestTransformFirst) {
    Director* d = director();
    d->loadIdentity();
    d->pushMatrix();
    d->multiplyMatrix(eng::AffineTransform::identity().translate(100, 0));
    d->multiplyMatrix(eng::AffineTransform::identity().scale(2, 2));
    EXPECT_EQ(d->getCurrentTransform().apply(Point(1, 1)), Point(102, 2));
    d->popMatrix();
    EXPECT_TRUE(d->getCurrentTransform().isIdentity());
    eng::LogCapture capture;
    d->popMatrix();
    EXPECT_EQ(capture.count(), 1u);
}

class TestApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        ++launches;
        setAnimationInterval(1.0 / 30.0);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    int launches = 0;
};

TEST_F(EngineDirectorTest, ApplicationRegistersItselfAndRunsItsLaunchHook) {
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
    {
        TestApp app;
        EXPECT_EQ(eng::Application::getInstance(), &app);
        EXPECT_TRUE(app.run());
        EXPECT_EQ(app.launches, 1);
        EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
    }
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
}

}  // namespace
