#pragma once

#include <string>

// The input behind a text field: the keyboard and the text.
class HTextFieldImpl {
public:
    virtual ~HTextFieldImpl() = default;
    // Each returns whether attaching to (or detaching from) the input method succeeded.
    virtual bool openKeyboard() = 0;
    virtual bool closeKeyboard() = 0;
    virtual void onBeginEditing() {}
    virtual void onEndEditing() {}
    virtual std::string getText() const = 0;
    virtual void setText(const char* text) = 0;
    virtual void setFont(const char* name, float size) = 0;
};
