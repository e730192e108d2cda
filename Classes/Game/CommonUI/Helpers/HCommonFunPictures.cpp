// Picture helpers of HCommonFun: grey copies, scaled menu items, frames, hit tests and cut-outs.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Image.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"

namespace {

// 0.2 R + 0.4 G + 0.2 B, alpha kept.
void makeGrey(eng::Image* image) {
    // The pixels are taken as four bytes with alpha last, so the length divided by 4 is the pixel
    // count and an empty image does nothing.
    uint8_t* p = image->getData();
    const std::size_t n = image->getDataLength() / 4;
    for (std::size_t i = 0; i < n; ++i, p += 4) {
        // The weights add up to 0.8, so the result is darker than the source as well as grey:
        // white (255, 255, 255) gives 51 + 102 + 51 = 204. The value is worked out before p[0] is
        // overwritten, because all three channels feed it.
        const auto grey = static_cast<uint8_t>(0.2 * p[0] + 0.4 * p[1] + 0.2 * p[2]);
        p[0] = p[1] = p[2] = grey;
    }
}

// Stands in for a missing pressed or disabled picture: the same file, darkened by a colour of 155
// out of 255 per channel. Null when the sprite cannot be made, so callers must accept a null
// picture.
eng::Sprite* tintedCopy(const char* file) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (sprite) sprite->setColor(eng::Color3B(155, 155, 155));
    return sprite;
}

// A w x h render texture holding the node drawn at the position (its own position is kept).
eng::RenderTexture* drawnAt(eng::Node* node, int w, int h, const eng::Point& position) {
    eng::RenderTexture* target = eng::RenderTexture::create(w, h);
    if (!target) return nullptr;
    // The node is moved just for the drawing and put back afterwards, so a node already in a scene
    // stays where it was. Its anchor and scale are left alone and still shape what lands in the
    // texture.
    const eng::Point saved = node->getPosition();
    node->setPosition(position);
    // Cleared to alpha 0, so whatever the node does not cover stays transparent. PenetrateSprite
    // depends on this: an uncovered pixel of the mask must cut nothing.
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    node->visit();
    target->end();
    node->setPosition(saved);
    return target;
}

}  // namespace

// Works on the file's pixels in memory and needs no render texture, unlike the overload for an
// existing sprite. Null for a null or empty name, an unreadable file or a failed texture.
eng::Sprite* HCommonFun::createSpriteWithGrayColor(const char* file) {
    if (!file || !*file) return nullptr;
    eng::Image* image = eng::Image::create();
    if (!image->initWithImageFile(file)) return nullptr;
    makeGrey(image);
    eng::Texture2D* texture = eng::Texture2D::createWithImage(image);
    return texture ? eng::Sprite::createWithTexture(texture) : nullptr;
}

// Changes the given sprite itself and returns that same pointer, not a copy. When a step fails the
// sprite comes back in its old colours, so null is returned for a null argument and in no other
// case.
eng::Sprite* HCommonFun::createSpriteWithGrayColor(eng::Sprite* sprite) {
    if (!sprite) return nullptr;
    const eng::Size size = sprite->getContentSize();
    const int w = static_cast<int>(size.width);
    const int h = static_cast<int>(size.height);
    if (w <= 0 || h <= 0) return sprite;
    eng::RenderTexture* target = eng::RenderTexture::create(w, h);
    if (!target) return sprite;

    const eng::Point anchor = sprite->getAnchorPoint();
    const eng::Point position = sprite->getPosition();
    // With anchor and position at the origin, the sprite's lower left corner meets that of the
    // render texture. Left where it stands in the scene, it could be drawn partly or wholly
    // outside the texture. Both values are restored right after the drawing.
    sprite->setAnchorPoint(eng::Point(0.0f, 0.0f));
    sprite->setPosition(eng::Point(0.0f, 0.0f));
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    sprite->visit();
    target->end();
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);

    eng::Image* image = target->readImage();
    if (!image) return sprite;
    makeGrey(image);
    if (eng::Texture2D* texture = eng::Texture2D::createWithImage(image)) {
        sprite->setTexture(texture);
        // The new texture holds just this picture, so the rectangle starts at 0, 0. The old
        // rectangle may have pointed into the middle of a larger sheet.
        sprite->setTextureRect(eng::Rect(0.0f, 0.0f, size.width, size.height));
    }
    return sprite;
}

eng::MenuItemSprite* HCommonFun::getScaleMenuItemSprite(const char* normal, const char* selected,
                                                        const char* disabled, eng::Ref* target,
                                                        eng::SEL_MenuHandler selector, bool grey,
                                                        const eng::Point& scale) {
    if (!normal) return nullptr;
    eng::Sprite* normalSprite = eng::Sprite::create(normal);
    if (!normalSprite) return nullptr;
    // A missing pressed picture is replaced by a tinted copy of the normal one. A missing disabled
    // picture becomes a grey copy when grey is set, and a tinted copy otherwise.
    eng::Sprite* selectedSprite = selected ? eng::Sprite::create(selected) : tintedCopy(normal);
    eng::Sprite* disabledSprite = disabled ? eng::Sprite::create(disabled)
                                  : grey   ? createSpriteWithGrayColor(normal)
                                           : tintedCopy(normal);
    eng::MenuItemSprite* item =
        eng::MenuItemSprite::create(normalSprite, selectedSprite, disabledSprite, target, selector);
    // A scale of 1 on both axes needs no larger area. Zero or negative values are turned away here
    // because the anchor below divides by the scale.
    if (!item || (scale.x == 1.0f && scale.y == 1.0f) || scale.x <= 0.0f || scale.y <= 0.0f) return item;

    // A larger touch area; the pictures keep their size in its centre.
    const eng::Size own = normalSprite->getContentSize();
    const eng::Size area(own.width * scale.x, own.height * scale.y);
    item->setContentSize(area);
    // The anchor moves each picture by half of the added area. For a picture 100 wide and scale 2
    // the area is 200 and the anchor 0.25 - 0.5 = -0.25, which is -50 in points, so the picture
    // covers 50 to 150 of the 200.
    const eng::Point anchor(0.5f / scale.x - 0.5f, 0.5f / scale.y - 0.5f);
    for (eng::Sprite* picture : {normalSprite, selectedSprite, disabledSprite}) {
        if (!picture) continue;
        picture->setContentSize(area);
        picture->setAnchorPoint(anchor);
    }
    return item;
}

eng::Scale9Sprite* HCommonFun::getFrameEffectSprite(const eng::Size& size, const eng::Color3B& color,
                                                    const char* file) {
    if (!file) return nullptr;
    eng::Scale9Sprite* frame = eng::Scale9Sprite::create(file);
    if (!frame) return nullptr;
    frame->setPreferredSize(size);
    // Black means no tint, so the frame cannot be coloured black through this method. The channels
    // are added as int, so 128 + 128 + 0 is 256 and not a wrapped 0.
    if (color.r + color.g + color.b != 0) frame->setColor(color);
    return frame;
}

eng::Scale9Sprite* HCommonFun::getFrameEffectSprite(const eng::Size& size) {
    return getFrameEffectSprite(size, eng::Color3B(0, 0, 0), "FrameEffect.png");
}

// The result is a plain sprite or a Scale9Sprite depending on the sizes, so callers should treat
// it as a Node. Each axis takes the larger value: a 300 x 100 picture asked for 200 x 150 becomes
// 300 x 150. If the stretched sprite cannot be made, the smaller panel is returned.
eng::Node* HCommonFun::createPanelAtLeast(const char* file, const eng::Size& size) {
    eng::Node* panel = eng::Sprite::create(file);
    if (!panel) return nullptr;
    const eng::Size picture = panel->getContentSize();
    if (picture.width >= size.width && picture.height >= size.height) return panel;
    eng::Texture2D* texture = static_cast<eng::Sprite*>(panel)->getTexture();
    if (texture && texture->isPlaceholder()) {
        // A missing picture's placeholder made at the panel's size: its name is not stretched.
        const eng::Size wanted(std::max(picture.width, size.width), std::max(picture.height, size.height));
        eng::Texture2D* sized = eng::TextureCache::getInstance()->getPlaceholderTexture(
            file, static_cast<int>(std::ceil(wanted.width)), static_cast<int>(std::ceil(wanted.height)));
        if (sized) return eng::Sprite::createWithTexture(sized);
    }
    eng::Scale9Sprite* stretched = eng::Scale9Sprite::create(file);
    if (!stretched) return panel;
    stretched->setContentSize(
        eng::Size(std::max(picture.width, size.width), std::max(picture.height, size.height)));
    return stretched;
}

// The axes are scaled separately, so the proportions can change: 50 x 100 brought to 100 x 100
// gets scales 2 and 1. A node without width or height is left alone, since its size is the
// divisor.
void HCommonFun::scaleToSize(eng::Node* node, const eng::Size& size) {
    if (!node) return;
    const eng::Size own = node->getContentSize();
    if (own.width <= 0.0f || own.height <= 0.0f) return;
    node->setScaleX(size.width / own.width);
    node->setScaleY(size.height / own.height);
}

// The point must be in the space of the node's parent, because the rectangle is built from the
// node's position. The scale is the caller's and widens the area around the anchor; the node's own
// scale and rotation are not read. Width 100, scale 1.5, anchor 0.5 and position 200 give 125 to
// 275.
bool HCommonFun::isHitSprite(eng::Node* sprite, const eng::Point& point, const eng::Point& scale) {
    if (!sprite) return false;
    const eng::Size size = sprite->getContentSize();
    const float w = size.width * scale.x;
    const float h = size.height * scale.y;
    const eng::Point anchor = sprite->getAnchorPoint();
    const eng::Point corner(sprite->getPosition().x - w * anchor.x, sprite->getPosition().y - h * anchor.y);
    return eng::Rect(corner.x, corner.y, w, h).containsPoint(point);
}

eng::Sprite* HCommonFun::PenetrateSprite(eng::Sprite* sprite, eng::Sprite* mask, const eng::Point& offset) {
    if (!sprite || !mask) return nullptr;
    const eng::Size size = sprite->getContentSize();
    // The scaled size is used, so the cut-out has the size at which the sprite is shown. Fractions
    // are dropped, and a size that ends at 0 or below gives null.
    const int w = static_cast<int>(size.width * sprite->getScaleX());
    const int h = static_cast<int>(size.height * sprite->getScaleY());
    if (w <= 0 || h <= 0) return nullptr;
    const eng::Point centre(static_cast<float>(w) / 2.0f, static_cast<float>(h) / 2.0f);

    // The sprite and the mask are drawn apart and the mask's alpha taken out of the sprite's, pixel by
    // pixel: the same as drawing the mask and then the sprite with (one minus destination alpha, zero),
    // without depending on the renderer's support for that blend.
    eng::RenderTexture* picture = drawnAt(sprite, w, h, centre);
    // Both textures have the same size and the same centre, so equal byte indexes mean the same
    // spot. The offset moves the mask away from the sprite's centre.
    eng::RenderTexture* cut = drawnAt(mask, w, h, eng::Point(centre.x + offset.x, centre.y + offset.y));
    if (!picture || !cut) return nullptr;
    eng::Image* image = picture->readImage();
    eng::Image* holes = cut->readImage();
    // Differing lengths would let the loop read past the end of the mask's pixels. In that case,
    // or when the pixels cannot be read back, the uncut picture is returned instead of null.
    if (!image || !holes || image->getDataLength() != holes->getDataLength()) {
        return eng::Sprite::createWithTexture(picture->getTexture());
    }
    uint8_t* p = image->getData();
    const uint8_t* m = holes->getData();
    for (std::size_t i = 3; i < image->getDataLength(); i += 4) {
        // A fully opaque mask pixel gives alpha 0 and a transparent one leaves it unchanged.
        // Between them it scales: 200 under a mask of 128 gives 200 * 127 / 255 = 99. The product
        // is an int, so it does not overflow a byte before the division.
        p[i] = static_cast<uint8_t>(p[i] * (255 - m[i]) / 255);
    }
    eng::Texture2D* texture = eng::Texture2D::createWithImage(image);
    return texture ? eng::Sprite::createWithTexture(texture) : nullptr;
}
