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
    for (auto& handler : handlers_)
        if (handler->delegate == delegate) return handler.get();
    return nullptr;
}

void TouchDispatcher::sortHandlers() {
    std::stable_sort(handlers_.begin(), handlers_.end(),
                     [](const std::unique_ptr<Handler>& a, const std::unique_ptr<Handler>& b) {
                         if (a->priority != b->priority) return a->priority < b->priority;
                         return a->order > b->order;
                     });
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
    handlers_.push_back(std::move(handler));
    sortHandlers();
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
        if ((*it)->delegate == delegate) {
            retire(*it);
            handlers_.erase(it);
            return;
        }
    }
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& handler : handlers_)
        retire(handler);
    handlers_.clear();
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
}

void TouchDispatcher::removeTouchEndObserver(TouchEndObserver* observer) {
    endObservers_.erase(std::remove(endObservers_.begin(), endObservers_.end(), observer), endObservers_.end());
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
    if (!dispatchEvents_) return;
    // The outermost event works in buffers kept from one event to the next; an event sent from inside a
    // delegate's call has its own.
    if (dispatchDepth_ == 0) {
        dispatchWith(phase, inputs, eventTouches_, eventHandlers_);
        return;
    }
    std::vector<Touch*> touches;
    std::vector<Handler*> handlers;
    dispatchWith(phase, inputs, touches, handlers);
}

void TouchDispatcher::dispatchWith(Phase phase, const std::vector<TouchInput>& inputs,
                                   std::vector<Touch*>& touches,
                                   std::vector<Handler*>& handlers) {
    // Touch objects of this event, each held until the event is over.
    touches.clear();
    for (const TouchInput& input : inputs) {
        auto it = findDown(input.id);
        const bool down = it != touches_.end() && it->id == input.id;
        if (phase == Phase::Began) {
            if (down) {
                log("TouchDispatcher: touch %d began while already down", input.id);
                continue;
            }
            Touch* touch = spareTouch_ ? spareTouch_ : new Touch();
            spareTouch_ = nullptr;
            touch->restart();
            touch->setTouchInfo(input.id, input.x, input.y);
            if (it == touches_.end())
                touches_.push_back(Down{input.id, touch});
            else
                touches_.insert(it, Down{input.id, touch});
            touch->retain();
            touches.push_back(touch);
        } else {
            if (!down) {
                log("TouchDispatcher: touch %d is not down", input.id);
                continue;
            }
            Touch* touch = it->touch;
            touch->setTouchInfo(input.id, input.x, input.y);
            touch->retain();
            touches.push_back(touch);
            if (phase == Phase::Ended || phase == Phase::Cancelled) {
                if (it + 1 == touches_.end())
                    touches_.pop_back();
                else
                    touches_.erase(it);
                touch->release();
            }
        }
    }
    if (touches.empty()) return;

    ++dispatchDepth_;
    // The delegates registered when the event began.
    handlers.clear();
    for (const auto& handler : handlers_)
        handlers.push_back(handler.get());
    for (Touch* touch : touches)
        dispatchOne(phase, touch, handlers);
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        // The observers as they were when the touches finished, in the outermost event's buffer.
        std::vector<TouchEndObserver*> own;
        std::vector<TouchEndObserver*>& observers = dispatchDepth_ == 1 ? eventObservers_ : own;
        observers.clear();
        for (TouchEndObserver* observer : endObservers_)
            observers.push_back(observer);
        for (Touch* touch : touches)
            for (TouchEndObserver* observer : observers)
                if (hasTouchEndObserver(observer)) observer->touchFinished(touch, event_, phase == Phase::Cancelled);
        observers.clear();
    }
    --dispatchDepth_;
    // Handlers removed meanwhile go when no event holds them.
    handlers.clear();
    if (dispatchDepth_ == 0) retired_.clear();

    for (Touch* touch : touches) {
        // Held by this event alone, a finished touch can serve as the next one (as a new touch would).
        if (!spareTouch_ && touch->retainCount() == 1 && !isDown(touch->getID()))
            spareTouch_ = touch;
        else
            touch->release();
    }
    touches.clear();
}

void TouchDispatcher::dispatchOne(Phase phase, Touch* touch,
                                  const std::vector<Handler*>& handlers) {
    const int id = touch->getID();
    for (Handler* handler : handlers) {
        if (handler->removed) continue;
        if (phase == Phase::Began) {
            bool claimed;
            {
                ScopedRetain hold(handler->ref);
                claimed = handler->delegate->ccTouchBegan(touch, event_);
            }
            if (claimed && !handler->removed) {
                if (claimIndex(handler->claimed, id) == handler->claimed.size()) handler->claimed.push_back(id);
                if (handler->swallows) return;
            } else if (claimed && handler->swallows) {
                return;
            }
            continue;
        }
        std::vector<int>& claims = handler->claimed;
        const std::size_t claim = claimIndex(claims, id);
        if (claim == claims.size()) continue;
        if (phase != Phase::Moved) {
            if (claim + 1 == claims.size())
                claims.pop_back();
            else
                claims.erase(claims.begin() + static_cast<std::ptrdiff_t>(claim));
        }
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
