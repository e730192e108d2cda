#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

class ActionManager;
class Array;
class GLView;
class KeypadDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

// The frame loop and the services every node uses.
//
// One frame, mainLoop(dt):
//   1. a scene change asked for since the last frame takes effect (the old
//      scene exits, and is cleaned up unless it was pushed; the new one enters);
//   2. unless paused, the scheduler ticks with dt: actions first (the action
//      manager is an update target at Scheduler::kPrioritySystem), then update
//      targets by priority, then timers;
//   3. tasks queued with runOnMainThread run;
//   4. the running scene is drawn: beginFrame, the view's projection, visit,
//      endFrame (skipped without a view);
//   5. the autorelease pool drains.
// While the animation is stopped, a frame only drains the pool.
class Director {
public:
    // Created on first use.
    static Director* getInstance() { return instance_ ? instance_ : makeInstance(); }
    // The instance, or null; never creates one. Destructors and other code
    // that may run after purge() use this.
    static Director* peekInstance() { return instance_; }
    // Ends the director, drains the autorelease pool and deletes the
    // instance with its scheduler, action manager, dispatchers and renderer.
    static void purge();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The view is not owned. Null until one is set.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }

    // Seconds between frames; the host paces mainLoop with it (default 1/60).
    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return animationInterval_; }

    // Scene stack. Each change takes effect at the start of the next frame.
    // runWithScene needs an empty stack (log line otherwise); replaceScene on
    // an empty stack runs the scene; popScene of the last scene ends the
    // director. A null scene is refused with a log line.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    // The scene being shown; null before the first frame after runWithScene.
    Scene* getRunningScene() const { return runningScene_; }
    int sceneStackSize() const;

    // Design size; (0, 0) without a view.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_.get(); }

    // A paused director still draws, but the scheduler (and so every timer
    // and action) stands still.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // Exits and cleans up every scene, cancels the touches that are down,
    // empties the dispatchers, the scheduler (the action manager stays
    // scheduled) and the action manager, drops queued main-thread tasks and
    // runs the end hooks (caches purge themselves there). Called during
    // a frame or a touch or key dispatch, it happens at the end of that
    // frame, or at the start of the next one. The director can be used again
    // afterwards.
    void end();
    // True once end() has taken effect, until a scene is run again.
    bool isEnded() const { return ended_; }

    void mainLoop(float dt);
    // Draws the running scene as it stands, running no timer or action (for pictures of it).
    void drawCurrentFrame() { drawScene(); }
    // dt of the last frame.
    float getDeltaTime() const { return deltaTime_; }
    unsigned int getTotalFrames() const { return totalFrames_; }

    // Thread-safe. Runs task on the main thread in the next frame, after the
    // scheduler tick (also while paused). Tasks still queued when the
    // director ends are dropped without running.
    void runOnMainThread(std::function<void()> task);

    // The renderer in use (a NullRenderer unless another was set). Setting
    // one (null means a new NullRenderer) bumps the renderer generation.
    Renderer* getRenderer() const { return renderer_.get(); }
    void setRenderer(std::unique_ptr<Renderer> renderer);
    // Changes whenever renderer textures must be created again.
    uint32_t getRendererGeneration() const { return rendererGeneration_; }

    // After a lost drawing context: bumps the renderer generation, runs the
    // context-restore hooks (the texture cache reloads its textures) and
    // posts "event_come_to_foreground" (no object) on the notification centre.
    void restoreContext();

    // Hooks of other singletons, keyed by their owner. End hooks run at
    // every end(), the most recently added first; they stay registered until
    // the owner removes them (owners dying after the director is gone check
    // peekInstance()).
    void addContextRestoreHook(const void* owner, std::function<void()> hook);
    void addEndHook(const void* owner, std::function<void()> hook);
    void removeHooks(const void* owner);

    // Model-view stack used while drawing: the current transform maps the
    // visited node's space to world design points.
    void pushMatrix() { matrixStack_.push_back(current_); }
    void popMatrix() {
        if (matrixStack_.empty()) {
            popEmptyMatrixStack();
            return;
        }
        current_ = matrixStack_.back();
        matrixStack_.pop_back();
    }
    void loadIdentity();
    // current = t applied first, then current.
    void multiplyMatrix(const AffineTransform& t) { current_ = t.concat(current_); }
    void loadMatrix(const AffineTransform& t) { current_ = t; }
    AffineTransform getCurrentTransform() const { return current_; }

private:
    struct Hook {
        int id;
        const void* owner;
        std::function<void()> fn;
    };

    Director();
    ~Director();
    void setNextScene();
    void drawScene();
    void runMainThreadTasks();
    void performEnd();
    bool isBusy() const;
    static void runHooks(std::vector<Hook>& hooks, bool newestFirst);
    static Director* makeInstance();
    void popEmptyMatrixStack();

    static Director* instance_;

    GLView* view_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    uint32_t rendererGeneration_ = 1;
    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;

    Array* sceneStack_ = nullptr;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    bool cleanupOutgoing_ = false;

    double animationInterval_ = 1.0 / 60.0;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool endPending_ = false;
    bool inFrame_ = false;
    float deltaTime_ = 0.0f;
    unsigned int totalFrames_ = 0;

    std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;

    std::vector<Hook> restoreHooks_;
    std::vector<Hook> endHooks_;
    int nextHookId_ = 1;

    AffineTransform current_;
    std::vector<AffineTransform> matrixStack_;
};

}  // namespace eng
