#pragma once

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/scene/Touch.h"

namespace eng {

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
};

// Receives touches one by one. A delegate that returns true from
// ccTouchBegan claims the touch and gets its moves and its end or cancel.
class TargetedTouchDelegate : public TouchDelegate {
public:
    virtual bool ccTouchBegan(Touch* touch, Event* event) {
        (void)touch;
        (void)event;
        return false;
    }
    virtual void ccTouchMoved(Touch* touch, Event* event) {
        (void)touch;
        (void)event;
    }
    virtual void ccTouchEnded(Touch* touch, Event* event) {
        (void)touch;
        (void)event;
    }
    virtual void ccTouchCancelled(Touch* touch, Event* event) {
        (void)touch;
        (void)event;
    }
};

// Told of the end or cancel of every touch, after the delegates and whether or not one claimed it.
class TouchEndObserver {
public:
    virtual ~TouchEndObserver() = default;
    virtual void touchFinished(Touch* touch, Event* event, bool cancelled) = 0;
};

// A touch as the host reports it: id and position in pixels (top-left
// origin, y down).
struct TouchInput {
    int id;
    float x;
    float y;
};

// Targeted touch dispatch.
//
// Delegates are asked in order of priority (lower first) and, at equal
// priority, the most recently added first. A claim (ccTouchBegan true) binds
// the touch to the delegate: its moves, end or cancel go to the delegates that
// claimed it, in the same order. A swallowing delegate that claims a touch
// hides it from the delegates after it.
//
// Delegates are not retained: a delegate must be removed before it dies
// (Layer does it in onExit and in its destructor). A delegate that is a Ref
// holds one extra reference while it is being called. Adding, removing or
// re-adding delegates during a dispatch is safe: each event is dispatched to
// the delegates registered when it began, minus those removed since; a
// delegate added (or re-added) meanwhile is asked from the next event on.
// Main thread only.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // A delegate already registered is refused with a log line.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);

    // Observers are not retained and are told in the order they were added; one added twice is told
    // once. One removed during a dispatch is not told any more; one added is told from the next event.
    void addTouchEndObserver(TouchEndObserver* observer) {
        if (observer && !hasTouchEndObserver(observer)) {
            endObservers_.push_back(observer);
            ++observersVersion_;
        }
    }
    void removeTouchEndObserver(TouchEndObserver* observer);
    bool hasTouchEndObserver(const TouchEndObserver* observer) const {
        for (const TouchEndObserver* known : endObservers_)
            if (known == observer) return true;
        return false;
    }

    // Host entry points: each call is one event carrying a set of touches.
    // Beginning an id that is already down, or moving/ending one that is not,
    // is ignored with a log line.
    void touchesBegan(const std::vector<TouchInput>& touches);
    void touchesMoved(const std::vector<TouchInput>& touches);
    void touchesEnded(const std::vector<TouchInput>& touches);
    void touchesCancelled(const std::vector<TouchInput>& touches);
    // Cancels every touch that is down (sent to its claimers).
    void cancelAllTouches();

    // When disabled, the touch entry points do nothing.
    void setDispatchEvents(bool enabled) { dispatchEvents_ = enabled; }
    bool isDispatchEvents() const { return dispatchEvents_; }
    bool isDispatching() const { return dispatchDepth_ > 0; }

    bool hasDelegate(const TouchDelegate* delegate) const;
    // Priority of a registered delegate; 0 when it is not registered.
    int getPriority(const TouchDelegate* delegate) const;
    // Registered delegates in dispatch order.
    std::vector<TouchDelegate*> delegatesInOrder() const;
    int delegateCount() const { return static_cast<int>(handlers_.size()); }
    // Touches currently down.
    int activeTouchCount() const { return static_cast<int>(touches_.size()); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TargetedTouchDelegate* delegate;
        // The delegate as a Ref (null when it is none), held during each call; cast once here.
        Ref* ref;
        int priority;
        bool swallows;
        unsigned long long order;
        bool removed;
        // Ids of the touches it claimed (a few at most; the storage is kept).
        std::vector<int> claimed;
    };
    void dispatch(Phase phase, const std::vector<TouchInput>& touches);
    // An event sent from inside another, or with many touches: its touches in a vector of its own.
    [[gnu::noinline]] void dispatchNested(Phase phase, const std::vector<TouchInput>& inputs);
    // `touches` has room for one touch per input.
    void dispatchWith(Phase phase, const std::vector<TouchInput>& inputs, Touch** touches);
    void dispatchTo(const std::vector<Handler*>& handlers, Phase phase, Touch* const* touches, std::size_t count);
    // A nested event that finds the registry changed since eventHandlers_ was made: on a copy of its own.
    void dispatchToCopy(Phase phase, Touch* const* touches, std::size_t count);
    void beginOne(Touch* touch, const std::vector<Handler*>& handlers);
    void dispatchOne(Phase phase, Touch* touch, const std::vector<Handler*>& handlers);
    void tellEndObservers(const std::vector<TouchEndObserver*>& observers, Touch* const* touches,
                          std::size_t count, bool cancelled);
    // The same for observers added or removed since eventObservers_ was made.
    void tellChangedEndObservers(Touch* const* touches, std::size_t count, bool cancelled);
    // Takes a handler out of the registry: deleted at once, or kept until the events under way are over
    // (they hold it in their list of delegates).
    void retire(std::unique_ptr<Handler>& handler);
    void sortHandlers();
    Handler* findLive(const TouchDelegate* delegate) const;
    // Where a registered handler sits in handlers_ (kept in dispatch order).
    std::vector<std::unique_ptr<Handler>>::iterator positionOf(const Handler* handler);

    std::vector<std::unique_ptr<Handler>> handlers_;
    // The registered handlers by delegate, so that a large registry is not searched on every change.
    std::unordered_map<const TouchDelegate*, Handler*> byDelegate_;
    // Handlers removed while an event is under way.
    std::vector<std::unique_ptr<Handler>> retired_;
    // handlers_ as it was at handlersVersion_ == eventHandlersVersion_: what an event that begins with the
    // registry unchanged since is dispatched to. Only the outermost event rebuilds it; nested events that
    // find it out of date work on a copy of their own.
    std::vector<Handler*> eventHandlers_;
    // The outermost event's touches when it has few (nested events and larger ones keep theirs in a vector).
    static constexpr std::size_t kFewTouches = 4;
    Touch* eventTouches_[kFewTouches] = {};
    unsigned long long handlersVersion_ = 1;
    unsigned long long eventHandlersVersion_ = 0;
    std::vector<TouchEndObserver*> endObservers_;
    // endObservers_ at observersVersion_ == eventObserversVersion_, kept the same way.
    std::vector<TouchEndObserver*> eventObservers_;
    unsigned long long observersVersion_ = 1;
    unsigned long long eventObserversVersion_ = 0;
    // Touches down by id, in ascending order (a few at most; the storage is kept).
    struct Down {
        int id;
        Touch* touch;
    };
    std::vector<Down> touches_;
    // The first entry whose id is not below `id` (end when none).
    std::vector<Down>::iterator findDown(int id);
    bool isDown(int id) const {
        for (const Down& down : touches_)
            if (down.id == id) return true;
        return false;
    }
    // A finished touch nobody else held, kept for the next touch that begins (null when none).
    Touch* spareTouch_ = nullptr;
    Event* event_;
    unsigned long long nextOrder_ = 1;
    int dispatchDepth_ = 0;
    bool dispatchEvents_ = true;
};

}  // namespace eng
