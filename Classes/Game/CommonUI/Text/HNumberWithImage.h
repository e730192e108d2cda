#pragma once

#include "engine/scene/Node.h"

// A number drawn with the digit pictures "kapaishuzi_<digit>.png", left to right; while a digit's picture
// is missing, the number as a white outlined text instead.
class HNumberWithImage : public eng::Node {
public:
    static HNumberWithImage* create(int number);
    void setNumber(int number);
    int getNumber() const { return number_; }
    void setOpacity(uint8_t opacity) override;

private:
    HNumberWithImage() = default;
    void draw(int number);

    int number_ = 0;
    eng::Node* digits_ = nullptr;
};
