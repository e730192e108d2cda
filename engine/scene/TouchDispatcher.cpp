#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"

namespace eng {

namespace {

// Position of a touch id in a delegate's claims (a few at most); claims.size() when absent.
std::size_t claimIndex(const std::vector<int>& claims, int id) {
    std::size_t i = 0;
    while (i < claims.size() && claims[i] != id) ++i;
    return i;
}

}  // namespace

TouchDispatcher::TouchDispatcher() : event_(new Event()) {}

TouchDispatcher::~TouchDispatcher() {
    for (auto& handler : handlers_)
        handler->removed = true;
    for (Down& down : touches_)
        down.touch->release();
    safeRelease(spareTouch_);
    event_->release();
}

std::vector<TouchDispatcher::Down>::iterator TouchDispatcher::findDown(int id) {
    for (auto it = touches_.begin(); it != touches_.end(); ++it)
        if (it->id >= id) return it;
    return touches_.end();
}

TouchDispatcher::Handler* TouchDispatcher::findLive(const TouchDelegate* delegate) const {
    const auto it = byDelegate_.find(delegate);
    return it == byDelegate_.end() ? nullptr : it->second;
}

namespace {

// Dispatch order: lower priority first, then the most recently added (orders are unique).
template <typename H>
bool dispatchedBefore(const H& a, const H& b) {
    if (a.priority != b.priority) return a.priority < b.priority;
    return a.order > b.order;
}

}  // namespace

void TouchDispatcher::sortHandlers() {
    std::stable_sort(handlers_.begin(), handlers_.end(),
                     [](const std::unique_ptr<Handler>& a, const std::unique_ptr<Handler>& b) {
                         return dispatchedBefore(*a, *b);
                     });
}

std::vector<std::unique_ptr<TouchDispatcher::Handler>>::iterator TouchDispatcher::positionOf(const Handler* handler) {
    auto it = std::lower_bound(handlers_.begin(), handlers_.end(), handler,
                               [](const std::unique_ptr<Handler>& a, const Handler* b) { return dispatchedBefore(*a, *b); });
    return it != handlers_.end() && it->get() == handler ? it : handlers_.end();
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!delegate) {
        log("TouchDispatcher: addTargetedDelegate with a null delegate");
        return;
    }
    if (findLive(delegate)) {
        log("TouchDispatcher: delegate %p is already registered", static_cast<void*>(delegate));
        return;
    }
    auto handler = std::make_unique<Handler>();
    handler->delegate = delegate;
    handler->ref = dynamic_cast<Ref*>(delegate);
    handler->priority = priority;
    handler->swallows = swallowsTouches;
    handler->order = nextOrder_++;
    handler->removed = false;
    byDelegate_[delegate] = handler.get();
    // The newest goes first among its priority: before every handler of that priority or a higher one.
    auto at = std::lower_bound(handlers_.begin(), handlers_.end(), priority,
                               [](const std::unique_ptr<Handler>& h, int p) { return h->priority < p; });
    handlers_.insert(at, std::move(handler));
    ++handlersVersion_;
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    Handler* handler = findLive(delegate);
    if (!handler) return;
    auto it = positionOf(handler);
    if (it == handlers_.end()) {
        it = std::find_if(handlers_.begin(), handlers_.end(),
                          [handler](const std::unique_ptr<Handler>& h) { return h.get() == handler; });
    }
    byDelegate_.erase(delegate);
    if (it == handlers_.end()) return;
    retire(*it);
    handlers_.erase(it);
    ++handlersVersion_;
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& handler : handlers_)
        retire(handler);
    handlers_.clear();
    byDelegate_.clear();
    ++handlersVersion_;
}

void TouchDispatcher::retire(std::unique_ptr<Handler>& handler) {
    handler->removed = true;
    if (dispatchDepth_ > 0) retired_.push_back(std::move(handler));
    handler.reset();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    Handler* handler = findLive(delegate);
    if (!handler) {
        log("TouchDispatcher: setPriority for a delegate that is not registered");
        return;
    }
    handler->priority = priority;
    sortHandlers();
    ++handlersVersion_;
}

void TouchDispatcher::removeTouchEndObserver(TouchEndObserver* observer) {
    auto end = std::remove(endObservers_.begin(), endObservers_.end(), observer);
    if (end == endObservers_.end()) return;
    endObservers_.erase(end, endObservers_.end());
    ++observersVersion_;
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    return findLive(delegate) != nullptr;
}

int TouchDispatcher::getPriority(const TouchDelegate* delegate) const {
    Handler* handler = findLive(delegate);
    return handler ? handler->priority : 0;
}

std::vector<TouchDelegate*> TouchDispatcher::delegatesInOrder() const {
    std::vector<TouchDelegate*> out;
    for (auto& handler : handlers_)
        out.push_back(handler->delegate);
    return out;
}

void TouchDispatcher::touchesBegan(const std::vector<TouchInput>& touches) {
    dispatch(Phase::Began, touches);
}

void TouchDispatcher::touchesMoved(const std::vector<TouchInput>& touches) {
    dispatch(Phase::Moved, touches);
}

void TouchDispatcher::touchesEnded(const std::vector<TouchInput>& touches) {
    dispatch(Phase::Ended, touches);
}

void TouchDispatcher::touchesCancelled(const std::vector<TouchInput>& touches) {
    dispatch(Phase::Cancelled, touches);
}

void TouchDispatcher::cancelAllTouches() {
    std::vector<TouchInput> down;
    for (const Down& entry : touches_) {
        Point p = entry.touch->getLocationInView();
        down.push_back(TouchInput{entry.id, p.x, p.y});
    }
    if (!down.empty()) dispatch(Phase::Cancelled, down);
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<TouchInput>& inputs) {
    if (!dispatchEvents_ || inputs.empty()) return;
    if (dispatchDepth_ == 0 && inputs.size() <= kFewTouches)
        dispatchWith(phase, inputs, eventTouches_);
    else
        dispatchNested(phase, inputs);
}

void TouchDispatcher::dispatchNested(Phase phase, const std::vector<TouchInput>& inputs) {
    std::vector<Touch*> own(inputs.size());
    dispatchWith(phase, inputs, own.data());
}

void TouchDispatcher::dispatchWith(Phase phase, const std::vector<TouchInput>& inputs, Touch** touches) {
    // Touch objects of this event, each held until the event is over.
    std::size_t count = 0;
    const bool finishing = phase == Phase::Ended || phase == Phase::Cancelled;
    for (const TouchInput& input : inputs) {
        auto it = findDown(input.id);
        const bool down = it != touches_.end() && it->id == input.id;
        Touch* touch;
        if (phase == Phase::Began) {
            if (down) {
                log("TouchDispatcher: touch %d began while already down", input.id);
                continue;
            }
            touch = spareTouch_ ? spareTouch_ : new Touch();
            spareTouch_ = nullptr;
            touch->restart();
            touch->setTouchInfo(input.id, input.x, input.y);
            touches_.insert(it, Down{input.id, touch});
            touch->retain();
        } else {
            if (!down) {
                log("TouchDispatcher: touch %d is not down", input.id);
                continue;
            }
            touch = it->touch;
            touch->setTouchInfo(input.id, input.x, input.y);
            if (finishing) {
                // The reference of the list of touches down passes to the event.
                touches_.erase(it);
            } else {
                touch->retain();
            }
        }
        touches[count++] = touch;
    }
    if (count == 0) return;

    ++dispatchDepth_;
    // The delegates registered when the event began.
    if (eventHandlersVersion_ != handlersVersion_) {
        if (dispatchDepth_ == 1) {
            eventHandlers_.clear();
            for (const auto& handler : handlers_)
                eventHandlers_.push_back(handler.get());
            eventHandlersVersion_ = handlersVersion_;
            dispatchTo(eventHandlers_, phase, touches, count);
        } else {
            dispatchToCopy(phase, touches, count);
        }
    } else {
        dispatchTo(eventHandlers_, phase, touches, count);
    }
    if (finishing && !endObservers_.empty()) {
        // The observers as they were when the touches finished.
        if (eventObserversVersion_ == observersVersion_)
            tellEndObservers(eventObservers_, touches, count, phase == Phase::Cancelled);
        else
            tellChangedEndObservers(touches, count, phase == Phase::Cancelled);
    }
    --dispatchDepth_;
    // Handlers removed meanwhile go when no event holds them.
    if (dispatchDepth_ == 0 && !retired_.empty()) retired_.clear();

    for (std::size_t i = 0; i < count; ++i) {
        Touch* touch = touches[i];
        // Held by this event alone, a finished touch can serve as the next one (as a new touch would).
        if (!spareTouch_ && touch->retainCount() == 1 && !isDown(touch->getID()))
            spareTouch_ = touch;
        else
            touch->release();
    }
}

void TouchDispatcher::dispatchTo(const std::vector<Handler*>& handlers, Phase phase, Touch* const* touches,
                                 std::size_t count) {
    if (phase == Phase::Began) {
        for (std::size_t i = 0; i < count; ++i)
            beginOne(touches[i], handlers);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            dispatchOne(phase, touches[i], handlers);
    }
}

void TouchDispatcher::dispatchToCopy(Phase phase, Touch* const* touches, std::size_t count) {
    std::vector<Handler*> handlers;
    for (const auto& handler : handlers_)
        handlers.push_back(handler.get());
    dispatchTo(handlers, phase, touches, count);
}

void TouchDispatcher::tellEndObservers(const std::vector<TouchEndObserver*>& observers, Touch* const* touches,
                                       std::size_t count, bool cancelled) {
    // One removed meanwhile is not told any more.
    const unsigned long long version = observersVersion_;
    for (std::size_t i = 0; i < count; ++i)
        for (TouchEndObserver* observer : observers)
            if (observersVersion_ == version || hasTouchEndObserver(observer))
                observer->touchFinished(touches[i], event_, cancelled);
}

void TouchDispatcher::tellChangedEndObservers(Touch* const* touches, std::size_t count, bool cancelled) {
    if (dispatchDepth_ == 1) {
        eventObservers_.assign(endObservers_.begin(), endObservers_.end());
        eventObserversVersion_ = observersVersion_;
        tellEndObservers(eventObservers_, touches, count, cancelled);
        return;
    }
    const std::vector<TouchEndObserver*> observers = endObservers_;
    tellEndObservers(observers, touches, count, cancelled);
}

void TouchDispatcher::beginOne(Touch* touch, const std::vector<Handler*>& handlers) {
    const int id = touch->getID();
    for (Handler* handler : handlers) {
        if (handler->removed) continue;
        bool claimed;
        {
            ScopedRetain hold(handler->ref);
            claimed = handler->delegate->ccTouchBegan(touch, event_);
        }
        if (!claimed) continue;
        if (!handler->removed && claimIndex(handler->claimed, id) == handler->claimed.size())
            handler->claimed.push_back(id);
        if (handler->swallows) return;
    }
}

void TouchDispatcher::dispatchOne(Phase phase, Touch* touch, const std::vector<Handler*>& handlers) {
    const int id = touch->getID();
    for (Handler* handler : handlers) {
        if (handler->removed) continue;
        std::vector<int>& claims = handler->claimed;
        const std::size_t claim = claimIndex(claims, id);
        if (claim == claims.size()) continue;
        if (phase != Phase::Moved) claims.erase(claims.begin() + static_cast<std::ptrdiff_t>(claim));
        {
            ScopedRetain hold(handler->ref);
            switch (phase) {
                case Phase::Moved:
                    handler->delegate->ccTouchMoved(touch, event_);
                    break;
                case Phase::Ended:
                    handler->delegate->ccTouchEnded(touch, event_);
                    break;
                case Phase::Cancelled:
                    handler->delegate->ccTouchCancelled(touch, event_);
                    break;
                case Phase::Began:
                    break;
            }
        }
        if (handler->swallows) return;
    }
}

}  // namespace eng
