#include "Game/CommonUI/Text/HNumberWithImage.h"

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"

HNumberWithImage* HNumberWithImage::create(int number) {
    auto* node = new HNumberWithImage();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->digits_ = eng::Node::create();
    node->addChild(node->digits_);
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
    long long value = number < 0 ? -static_cast<long long>(number) : number;
    std::vector<int> digits;
    do {
        digits.push_back(static_cast<int>(value % 10));
        value /= 10;
    } while (value > 0);
    float x = 0.0f;
    float height = 0.0f;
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
