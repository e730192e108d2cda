/*
 * Hands a key to the registered delegates by walking a copy of the list, so callbacks may change
 * the list itself. The list and the copy share their entries, which is how a removal reaches a
 * dispatch already under way.
 */
#include "engine/scene/KeypadDispatcher.h"

#include "engine/base/Ref.h"

namespace eng {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate || hasDelegate(delegate)) return;
    entries_.push_back(std::make_shared<Entry>(Entry{delegate, false}));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // The flag is what a running dispatch sees; erasing alone would leave its copy unchanged.
        if ((*it)->delegate == delegate) {
            (*it)->removed = true;
            entries_.erase(it);
            return;
        }
    }
}

void KeypadDispatcher::removeAllDelegates() {
    for (auto& entry : entries_)
        entry->removed = true;
    entries_.clear();
}

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* delegate) const {
    for (auto& entry : entries_)
        if (entry->delegate == delegate) return true;
    return false;
}

bool KeypadDispatcher::dispatchKeypad(KeypadKey key) {
    std::vector<std::shared_ptr<Entry>> entries = entries_;
    bool delivered = false;
    // A counter, so a nested dispatch that ends does not hide the outer one.
    ++dispatchDepth_;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const auto& entry = *it;
        if (entry->removed) continue;
        Ref* ref = dynamic_cast<Ref*>(entry->delegate);
        if (ref) ref->retain();
        if (key == KeypadKey::Back)
            entry->delegate->keyBackClicked();
        else
            entry->delegate->keyMenuClicked();
        // This may destroy the delegate, so it is not touched afterwards.
        if (ref) ref->release();
        delivered = true;
    }
    --dispatchDepth_;
    return delivered;
}

}  // namespace eng
