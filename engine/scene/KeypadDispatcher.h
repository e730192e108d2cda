#pragma once

#include <memory>
#include <vector>

namespace eng {

enum class KeypadKey { Back, Menu };

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

// Back and menu keys. Every registered delegate gets the key, the most
// recently added first. Delegates are not retained (Layer removes itself in
// onExit and in its destructor); a delegate that is a Ref holds one extra
// reference while it is called. Adding or removing during a dispatch is safe:
// a removed delegate is called no more, an added one starts with the next key.
// Main thread only.
class KeypadDispatcher {
public:
    KeypadDispatcher() = default;
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    // A delegate already registered is ignored.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const KeypadDelegate* delegate) const;
    int delegateCount() const { return static_cast<int>(entries_.size()); }

    // True when at least one delegate got the key.
    bool dispatchKeypad(KeypadKey key);
    bool isDispatching() const { return dispatchDepth_ > 0; }

private:
    struct Entry {
        KeypadDelegate* delegate;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;  // oldest first
    int dispatchDepth_ = 0;
};

}  // namespace eng
