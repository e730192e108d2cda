/*
 * Routes keyboard input through one process-wide dispatcher that holds its current receiver as a
 * raw pointer and does not own it. The delegate's attach and detach calls forward to that
 * dispatcher, which asks for consent first and updates its pointer before it runs a hook. A
 * delegate's destructor clears the pointer if it is the attached one. The free functions at the
 * end work on UTF-8 bytes without validating them.
 */
#include "engine/scene/IMEDispatcher.h"

#include "engine/base/Log.h"

namespace eng {

namespace {

bool isContinuation(char c) {
    // The top two bits decide: 0xA9 gives 0x80 and matches, while 0xC3 gives 0xC0 and 'a' (0x61)
    // gives 0x40.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

IMEDelegate::~IMEDelegate() {
    IMEDispatcher::getInstance()->removeDelegate(this);
}

bool IMEDelegate::attachWithIME() {
    return IMEDispatcher::getInstance()->attachDelegateWithIME(this);
}

bool IMEDelegate::detachWithIME() {
    return IMEDispatcher::getInstance()->detachDelegateWithIME(this);
}

bool IMEDelegate::isAttachedWithIME() const {
    return IMEDispatcher::getInstance()->getAttachedDelegate() == this;
}

IMEDispatcher* IMEDispatcher::getInstance() {
    // Never destroyed, so delegates that die late still find it.
    static IMEDispatcher* instance = new IMEDispatcher();
    return instance;
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate) {
        log("IMEDispatcher: cannot attach a null delegate");
        return false;
    }
    if (attached_ == delegate) return true;
    if (!delegate->canAttachWithIME()) return false;
    if (attached_) {
        if (!attached_->canDetachWithIME()) return false;
        IMEDelegate* old = attached_;
        // Cleared before the hook runs, so the old delegate already sees itself detached and an
        // attach made from the hook finds the place free.
        attached_ = nullptr;
        old->didDetachWithIME();
        // The old delegate's hook may have attached someone else.
        if (attached_) return false;
    }
    attached_ = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || attached_ != delegate) return false;
    if (!delegate->canDetachWithIME()) return false;
    attached_ = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    // Compares addresses only, because the derived part of a delegate in its destructor is already
    // gone.
    if (attached_ == delegate) attached_ = nullptr;
}

void IMEDispatcher::dispatchInsertText(const char* text, std::size_t len) {
    if (!attached_ || len == 0) return;
    if (!text) {
        log("IMEDispatcher: null text of length %zu", len);
        return;
    }
    attached_->insertText(text, len);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (attached_) attached_->deleteBackward();
}

void IMEDispatcher::dispatchReturn() {
    dispatchInsertText("\n", 1);
}

std::string IMEDispatcher::getContentText() const {
    return attached_ ? attached_->getContentText() : std::string();
}

std::size_t utf8Length(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(text[i]) || i == 0) ++count;
    }
    return count;
}

std::string utf8Prefix(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(text[i]) || i == 0) {
            // Tested where a character starts, so the cut never splits one: "aéb" with count 2
            // stops at byte 3 and keeps "aé"; count 0 gives "".
            if (seen == count) return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

void utf8PopBack(std::string& text) {
    std::size_t end = text.size();
    // For "aé" end goes from 3 to 2, the lead byte, and one byte stays. It reaches 0 only when
    // there is no lead byte.
    while (end > 0 && isContinuation(text[end - 1]))
        --end;
    if (end > 0)
        text.resize(end - 1);
    else
        text.clear();
}

}  // namespace eng
