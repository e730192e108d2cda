/*
 * Shows the magnitude of an integer as a row of digit pictures, or as one text label when a needed
 * picture file is missing. Both create and setNumber lead to draw, which empties the digits_
 * container, fills it again and sizes the node to the result. digits_ must therefore exist before
 * the first draw.
 */
#include "Game/CommonUI/Text/HNumberWithImage.h"

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/LabelTTF.h"

namespace {
// About the height of a digit picture.
constexpr float kTextSize = 30.0f;
}  // namespace

HNumberWithImage* HNumberWithImage::create(int number) {
    auto* node = new HNumberWithImage();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->digits_ = eng::Node::create();
    node->addChild(node->digits_);
    // Calls draw directly because number_ starts at 0: setNumber(0) would see no change and leave
    // the node empty.
    node->draw(number);
    return eng::autoreleased(node);
}

void HNumberWithImage::setNumber(int number) {
    if (number == number_) return;
    draw(number);
}

void HNumberWithImage::draw(int number) {
    number_ = number;
    digits_->removeAllChildrenWithCleanup(true);
    // Digits from the units up; a negative number draws its magnitude.
    const long long magnitude = number < 0 ? -static_cast<long long>(number) : number;
    // In long long even the smallest int can be negated: -2147483648 becomes 2147483648.
    long long value = magnitude;
    std::vector<int> digits;
    // The body runs at least once, so 0 still yields one digit. 305 is stored as 5, 0, 3 and read
    // backwards below.
    do {
        digits.push_back(static_cast<int>(value % 10));
        value /= 10;
    } while (value > 0);
    float x = 0.0f;
    float height = 0.0f;
    // Without the digit pictures the number is written out, so it can still be read.
    bool pictures = true;
    // One missing picture switches the whole number to text, so pictures and text are not mixed.
    for (int digit : digits)
        if (!eng::FileUtils::getInstance()->isFileExist("kapaishuzi_" + std::to_string(digit) + ".png")) pictures = false;
    if (!pictures) {
        eng::LabelTTF* label = eng::LabelTTF::create(std::to_string(magnitude), "Arial", kTextSize);
        label->setAnchorPoint(eng::Point(0.0f, 0.0f));
        label->enableStroke(eng::Color3B(0, 0, 0), 2.0f);
        label->setOpacity(getOpacity());
        digits_->addChild(label);
        setContentSize(label->getContentSize());
        return;
    }
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        eng::Sprite* picture = eng::Sprite::create("kapaishuzi_" + std::to_string(*it) + ".png");
        if (!picture) continue;
        picture->setAnchorPoint(eng::Point(0.0f, 0.0f));
        picture->setPosition(eng::Point(x, 0.0f));
        digits_->addChild(picture);
        x += picture->getContentSize().width;
        height = picture->getContentSize().height;
    }
    setContentSize(eng::Size(x, height));
}

void HNumberWithImage::setOpacity(uint8_t opacity) {
    eng::Node::setOpacity(opacity);
    for (eng::Ref* child : *digits_->getChildren()) static_cast<eng::Node*>(child)->setOpacity(opacity);
}
