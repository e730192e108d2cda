#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/ui/ControlButton.h"

namespace eng {
class Scale9Sprite;
}

class HTextFieldImplAndroid;

// A multi-line text input drawn as a button over a nine-slice background: a tap opens or closes the
// keyboard and typed text shows in a label inside it. No password mode; screens check what they read.
class HTextField : public eng::ControlButton {
public:
    static HTextField* create(const eng::Size& size, eng::Scale9Sprite* background);
    ~HTextField() override;

    bool initWithSize(const eng::Size& size, eng::Scale9Sprite* background);

    // The label's font becomes name at 0.8 x size.
    void setFont(const char* name, int size);
    void setText(const char* text);
    std::string getText() const;
    // Closes the keyboard, or opens it when it could not be closed.
    void changeKeyboardState();
    // 0 (the default): no limit.
    void setMaxBytes(std::size_t bytes);

    HTextFieldImplAndroid* getImpl() const { return impl_; }

protected:
    HTextField() = default;

private:
    static HTextFieldImplAndroid* createSystemTextField(HTextField* field);
    void touchUpInside(eng::Ref* sender, eng::ControlEvent event);

    HTextFieldImplAndroid* impl_ = nullptr;
};
