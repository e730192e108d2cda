#pragma once

#include <cstddef>
#include <string>

namespace eng {

class IMEDispatcher;

// A receiver of typed text. At most one delegate is attached at a time; the
// dispatcher forwards input to it. The destructor detaches the delegate
// without calling its hooks.
class IMEDelegate {
public:
    virtual ~IMEDelegate();

    // True when the delegate is attached afterwards (it was, or it could
    // take over from the attached one).
    virtual bool attachWithIME();
    // True when the delegate was attached and could let go.
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    // Asked before attaching and detaching; both allow by default.
    virtual bool canAttachWithIME() { return true; }
    virtual bool canDetachWithIME() { return true; }
    virtual void didAttachWithIME() {}
    virtual void didDetachWithIME() {}

    // text holds len bytes of UTF-8; Enter arrives as "\n".
    virtual void insertText(const char* text, std::size_t len) {
        (void)text;
        (void)len;
    }
    // Expected to remove one whole UTF-8 character.
    virtual void deleteBackward() {}
    virtual std::string getContentText() { return std::string(); }

protected:
    IMEDelegate() = default;
    IMEDelegate(const IMEDelegate&) = default;
    IMEDelegate& operator=(const IMEDelegate&) = default;
};

// Keeps the attached delegate and feeds it what the host reads from the
// keyboard. Main thread only.
class IMEDispatcher {
public:
    static IMEDispatcher* getInstance();

    IMEDispatcher(const IMEDispatcher&) = delete;
    IMEDispatcher& operator=(const IMEDispatcher&) = delete;

    // Attaching the attached delegate again succeeds and calls nothing. A
    // switch needs canDetachWithIME of the old one and canAttachWithIME of
    // the new one; the old one's didDetachWithIME runs before the new one's
    // didAttachWithIME.
    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    // Forgets the delegate without calling it (its destructor uses this).
    void removeDelegate(IMEDelegate* delegate);

    IMEDelegate* getAttachedDelegate() const { return attached_; }
    bool hasAttachedDelegate() const { return attached_ != nullptr; }

    // No-ops without an attached delegate; text may be null only with len 0.
    void dispatchInsertText(const char* text, std::size_t len);
    void dispatchInsertText(const std::string& text) { dispatchInsertText(text.data(), text.size()); }
    void dispatchDeleteBackward();
    // The Enter key: inserts "\n".
    void dispatchReturn();
    // The attached delegate's text, "" without one.
    std::string getContentText() const;

private:
    IMEDispatcher() = default;
    IMEDelegate* attached_ = nullptr;
};

// UTF-8 helpers for text input. A character is a byte that is not a
// continuation byte (0x80-0xBF) with the continuation bytes after it;
// continuation bytes at the very start form one character.
std::size_t utf8Length(const std::string& text);
// The first `count` characters.
std::string utf8Prefix(const std::string& text, std::size_t count);
// Removes the last character (with all its bytes); nothing on an empty text.
void utf8PopBack(std::string& text);

}  // namespace eng
