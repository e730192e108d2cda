#pragma once

#include <cstddef>
#include <string>

#include "Game/CommonUI/Text/HTextFieldImpl.h"
#include "engine/scene/IMEDispatcher.h"

namespace eng {
class LabelTTF;
}

class HTextField;

// The text field's input through the engine's input method: typed text is appended to a label in the
// field, backspace removes the last character, Enter ends the editing and is not stored.
class HTextFieldImplAndroid : public HTextFieldImpl, public eng::IMEDelegate {
public:
    explicit HTextFieldImplAndroid(HTextField* field);
    ~HTextFieldImplAndroid() override;

    bool openKeyboard() override;
    bool closeKeyboard() override;
    std::string getText() const override;
    void setText(const char* text) override;
    void setFont(const char* name, float size) override;

    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void insertText(const char* text, std::size_t len) override;
    void deleteBackward() override;
    std::string getContentText() override { return getText(); }

    // 0: no limit. Otherwise typed text stops at this many bytes, cut before a whole character.
    void setMaxBytes(std::size_t bytes) { maxBytes_ = bytes; }
    std::size_t getMaxBytes() const { return maxBytes_; }
    eng::LabelTTF* getLabel() const { return label_; }

private:
    HTextField* field_;
    eng::LabelTTF* label_ = nullptr;
    std::size_t maxBytes_ = 0;
};
