/*
 * Drives the frame loop and applies scene changes and shutdown at fixed points in it. Scene calls
 * edit the stack and put the new top in nextScene_; mainLoop later lets setNextScene make the exit
 * and enter calls. Ending is deferred in the same way: end() sets endPending_ while a frame or
 * dispatch is under way, and performEnd does the work from mainLoop. The stack, runningScene_ and
 * nextScene_ hold separate references, so a scene can leave one while another still needs it.
 * Tasks from other threads arrive through tasks_ under tasksMutex_, the one lock here; the
 * remaining state has none.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/scene/ActionManager.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/GLView.h"
#include "engine/scene/KeypadDispatcher.h"
#include "engine/base/Log.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TouchDispatcher.h"

namespace eng {

Director* Director::instance_ = nullptr;

Director* Director::makeInstance() {
    instance_ = new Director();
    return instance_;
}

void Director::purge() {
    if (!instance_) return;
    // Calls performEnd directly, not end(), so the teardown cannot be put off to a later frame.
    // The drain after it runs while getInstance() still finds this director; the last drain frees
    // what the destructor itself left in the pool.
    instance_->performEnd();
    AutoreleasePool::getInstance()->drain();
    Director* dying = instance_;
    // Objects freed from here on must not find a half-destroyed director.
    instance_ = nullptr;
    delete dying;
    AutoreleasePool::getInstance()->drain();
}

Director::Director()
    : renderer_(new NullRenderer()),
      scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      touchDispatcher_(new TouchDispatcher()),
      keypadDispatcher_(new KeypadDispatcher()),
      sceneStack_(Array::create()) {
    // Pairs with the safeRelease in the destructor; the stack lives as long as the director.
    sceneStack_->retain();
    scheduler_->scheduleUpdateForTarget(actionManager_, Scheduler::kPrioritySystem, false);
}

Director::~Director() {
    // Scenes go first, while the dispatchers, scheduler and action manager still exist. The action
    // manager is unscheduled before its release so that the scheduler holds no entry for it when
    // it goes.
    safeRelease(nextScene_);
    safeRelease(runningScene_);
    safeRelease(sceneStack_);
    touchDispatcher_.reset();
    keypadDispatcher_.reset();
    scheduler_->unscheduleAllForTarget(actionManager_);
    safeRelease(actionManager_);
    safeRelease(scheduler_);
    renderer_.reset();
}

void Director::setOpenGLView(GLView* view) {
    view_ = view;
}

void Director::setAnimationInterval(double interval) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(interval > 0.0)) {
        log("Director: animation interval %g refused", interval);
        return;
    }
    animationInterval_ = interval;
}

// --- scenes -----------------------------------------------------------------

int Director::sceneStackSize() const {
    return static_cast<int>(sceneStack_->count());
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: null scene");
        return;
    }
    // Both are checked because they can differ: after popScene empties the stack during a frame,
    // runningScene_ stays set until performEnd runs.
    if (sceneStack_->count() != 0 || runningScene_) {
        log("Director::runWithScene: a scene is already running");
        return;
    }
    ended_ = false;
    endPending_ = false;
    pushScene(scene);
    startAnimation();
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        log("Director::pushScene: null scene");
        return;
    }
    ended_ = false;
    // The outgoing scene stays on the stack below the new one and will be shown again, so it must
    // exit without cleanup.
    cleanupOutgoing_ = false;
    sceneStack_->addObject(scene);
    safeAssign(nextScene_, scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: null scene");
        return;
    }
    if (sceneStack_->count() == 0) {
        runWithScene(scene);
        return;
    }
    cleanupOutgoing_ = true;
    // Only the top is swapped, so the depth stays the same: [A, B] replaced with C gives [A, C],
    // and A still waits to be popped back to.
    sceneStack_->removeLastObject();
    sceneStack_->addObject(scene);
    safeAssign(nextScene_, scene);
}

void Director::popScene() {
    if (sceneStack_->count() == 0) {
        log("Director::popScene: no scene");
        return;
    }
    sceneStack_->removeLastObject();
    if (sceneStack_->count() == 0) {
        // The removed scene may still be the one shown; runningScene_ keeps it alive until
        // performEnd exits and releases it.
        end();
        return;
    }
    cleanupOutgoing_ = true;
    safeAssign(nextScene_, static_cast<Scene*>(sceneStack_->lastObject()));
}

void Director::setNextScene() {
    Scene* incoming = nextScene_;
    // Both members are emptied before any scene callback runs, so a scene requested from onExit
    // lands in a free nextScene_ and waits for the next frame.
    nextScene_ = nullptr;  // the reference moves to incoming
    Scene* outgoing = runningScene_;
    runningScene_ = nullptr;
    // When the same scene is both outgoing and incoming it neither exits nor enters again; the
    // release below just drops the second of its two references.
    if (outgoing && outgoing != incoming) {
        if (outgoing->isRunning()) outgoing->onExit();
        if (cleanupOutgoing_) outgoing->cleanup();
    }
    if (outgoing) outgoing->release();
    runningScene_ = incoming;
    // Reset before onEnter, so that a replaceScene or popScene made there can set the flag for the
    // next change.
    cleanupOutgoing_ = false;
    if (incoming && !incoming->isRunning()) {
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
    }
}

// --- sizes ------------------------------------------------------------------

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size();
}

Size Director::getWinSizeInPixels() const {
    return view_ ? view_->getFrameSize() : Size();
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size();
}

Point Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Point();
}

// --- running state ----------------------------------------------------------

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    animating_ = true;
}

bool Director::isBusy() const {
    return inFrame_ || touchDispatcher_->isDispatching() || keypadDispatcher_->isDispatching();
}

void Director::end() {
    // Tearing down now would pull scenes and delegates out from under the loop that is calling
    // them.
    if (isBusy()) {
        endPending_ = true;
        return;
    }
    performEnd();
}

void Director::performEnd() {
    endPending_ = false;
    // Claimers hear of their touches before their scenes go.
    touchDispatcher_->cancelAllTouches();
    if (runningScene_) {
        Scene* scene = runningScene_;
        // Cleared before the callbacks, so getRunningScene() returns null while the scene exits
        // and cleans up.
        runningScene_ = nullptr;
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        scene->release();
    }
    safeRelease(nextScene_);
    // Cleanup runs over a copy because scene code may call back into the director; by then the
    // real stack is already empty.
    Array* stack = sceneStack_->copy();
    stack->retain();
    sceneStack_->removeAllObjects();
    for (Ref* obj : *stack)
        static_cast<Scene*>(obj)->cleanup();
    stack->release();

    touchDispatcher_->removeAllDelegates();
    keypadDispatcher_->removeAllDelegates();
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    {
        std::lock_guard<std::mutex> lock(tasksMutex_);
        tasks_.clear();
    }
    runHooks(endHooks_, true);
    matrixStack_.clear();
    current_ = AffineTransform::identity();
    if (view_) view_->resetScissor();
    ended_ = true;
}

// --- frame ------------------------------------------------------------------

void Director::mainLoop(float dt) {
    // Picks up an end() asked for during a touch or key dispatch between frames, and does so even
    // while the animation is stopped.
    if (endPending_) performEnd();
    if (!animating_) {
        AutoreleasePool::getInstance()->drain();
        return;
    }
    // Negative steps and NaN both fail the comparison and become 0, so timers and actions never
    // receive them.
    if (!(dt >= 0.0f)) dt = 0.0f;
    // From here to the reset below, isBusy() is true and end() only sets endPending_; this covers
    // scene callbacks, timers, tasks and drawing.
    inFrame_ = true;
    deltaTime_ = dt;
    if (nextScene_) setNextScene();
    if (!paused_) scheduler_->update(dt);
    runMainThreadTasks();
    drawScene();
    ++totalFrames_;
    inFrame_ = false;
    // Comes after inFrame_ is cleared and before the drain, so objects the teardown leaves in the
    // pool are freed in this same frame.
    if (endPending_) performEnd();
    AutoreleasePool::getInstance()->drain();
}

void Director::drawScene() {
    if (!view_) return;
    Size frame = view_->getFrameSize();
    renderer_->beginFrame(static_cast<int>(frame.width), static_cast<int>(frame.height));
    renderer_->setProjection(view_->getWorldToPixels());
    matrixStack_.clear();
    current_ = AffineTransform::identity();
    if (runningScene_) runningScene_->visit();
    // Clips and matrices left over by unbalanced drawing code are dropped here so they can't shift
    // or cut the next frame. The clip is popped before endFrame, while the renderer's frame is
    // still open.
    if (view_->isScissorEnabled()) {
        log("Director: a clip was left set after drawing");
        view_->resetScissor();
    }
    if (!matrixStack_.empty()) {
        log("Director: %zu matrices left pushed after drawing", matrixStack_.size());
        matrixStack_.clear();
        current_ = AffineTransform::identity();
    }
    renderer_->endFrame();
}

void Director::runOnMainThread(std::function<void()> task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

void Director::runMainThreadTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(tasksMutex_);
        // Swapping the queue out lets tasks run without the lock, so a task may call
        // runOnMainThread itself; what it adds goes into the emptied tasks_ and runs a frame
        // later.
        tasks.swap(tasks_);
    }
    for (auto& task : tasks)
        task();
}

// --- renderer and context ---------------------------------------------------

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    if (!renderer) renderer.reset(new NullRenderer());
    renderer_ = std::move(renderer);
    ++rendererGeneration_;
}

void Director::restoreContext() {
    // Raised before the hooks run, so a hook that reads the generation while reloading gets the
    // new value. The notification goes out last, after the hooks have done their work.
    ++rendererGeneration_;
    runHooks(restoreHooks_, false);
    NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
}

void Director::addContextRestoreHook(const void* owner, std::function<void()> hook) {
    if (!hook) return;
    // Both hook lists draw ids from one counter and ids are not reused, which lets runHooks
    // recognise a hook even after others were erased around it.
    restoreHooks_.push_back(Hook{nextHookId_++, owner, std::move(hook)});
}

void Director::addEndHook(const void* owner, std::function<void()> hook) {
    if (!hook) return;
    endHooks_.push_back(Hook{nextHookId_++, owner, std::move(hook)});
}

void Director::removeHooks(const void* owner) {
    auto byOwner = [owner](const Hook& h) { return h.owner == owner; };
    restoreHooks_.erase(std::remove_if(restoreHooks_.begin(), restoreHooks_.end(), byOwner),
                        restoreHooks_.end());
    endHooks_.erase(std::remove_if(endHooks_.begin(), endHooks_.end(), byOwner), endHooks_.end());
}

void Director::runHooks(std::vector<Hook>& hooks, bool newestFirst) {
    // Hooks may remove hooks (their own included) while they run.
    std::vector<Hook> snapshot = hooks;
    if (newestFirst) std::reverse(snapshot.begin(), snapshot.end());
    for (const Hook& hook : snapshot) {
        int id = hook.id;
        // A hook removed by an earlier one in this run is skipped, and one added during the run
        // waits for the next. Calling the snapshot's copy keeps the function alive even if it
        // removes itself.
        bool live = std::any_of(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; });
        if (live) hook.fn();
    }
}

// --- matrices ---------------------------------------------------------------

void Director::popEmptyMatrixStack() {
    // The current transform stays as it was.
    log("Director::popMatrix: stack is empty");
}

void Director::loadIdentity() {
    current_ = AffineTransform::identity();
}

}  // namespace eng
