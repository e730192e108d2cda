/*
 * Lets nodes draw into a texture, which a child sprite then shows. A begin call binds the target,
 * swaps the projection and pushes an identity matrix; end undoes this, so the two must be paired.
 * Drawing does not nest on one object: a second begin is logged and ignored. The finished pixels
 * can be read back as an image or saved to a file.
 */
#include "engine/graphics/RenderTexture.h"

#include <vector>

#include "engine/scene/Director.h"
#include "engine/platform/Image.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    return initAndAutorelease(new RenderTexture(), &RenderTexture::initWithWidthAndHeight, width, height);
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    // Destroyed between begin and end, it must still give back the matrix and the render target.
    if (drawing_) end();
    safeRelease(sprite_);
    safeRelease(texture_);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("RenderTexture: refusing a size of %dx%d", width, height);
        return false;
    }
    if (!Node::init()) return false;
    auto* texture = new Texture2D();
    if (!texture->initAsRenderTarget(width, height)) {
        texture->release();
        return false;
    }
    safeRelease(texture_);
    // Takes over the reference from new, so there is no retain here; the destructor releases it.
    texture_ = texture;
    width_ = width;
    height_ = height;
    // Made now so that the picture exists before the first drawing.
    texture_->getId();
    Sprite* sprite = Sprite::createWithTexture(texture_);
    if (!sprite) return false;
    if (sprite_) removeChild(sprite_, true);
    // Retained besides being a child, so the pointer stays valid even if someone removes the
    // sprite from this node.
    safeAssign(sprite_, sprite);
    addChild(sprite_);
    return true;
}

void RenderTexture::begin() {
    beginDrawing(false, 0, 0, 0, 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    beginDrawing(true, r, g, b, a);
}

void RenderTexture::beginDrawing(bool clear, float r, float g, float b, float a) {
    if (drawing_) {
        log("RenderTexture: begin while already drawing");
        return;
    }
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    TextureId id = texture_ ? texture_->getId() : 0;
    bound_ = renderer && id != 0;
    if (bound_) {
        // Read before the target is bound, so that end can put back what was in use outside.
        savedProjection_ = renderer->getProjection();
        renderer->beginRenderTarget(id, clear, Color4F(r, g, b, a));
        // y up in points, y down in pixels.
        renderer->setProjection(AffineTransform::make(1, 0, 0, -1, 0, static_cast<float>(height_)));
    } else {
        log("RenderTexture: no render target to draw into");
    }
    // Done even when no target was bound, because end pops the matrix in either case.
    director->pushMatrix();
    director->loadIdentity();
    drawing_ = true;
}

void RenderTexture::end() {
    if (!drawing_) {
        log("RenderTexture: end without begin");
        return;
    }
    drawing_ = false;
    // The destructor may get here after the director is gone; peeking avoids creating a new one,
    // and there is then no state to restore.
    Director* director = Director::peekInstance();
    if (!director) return;
    director->popMatrix();
    Renderer* renderer = director->getRenderer();
    // bound_ tells whether begin really bound a target; if not, the renderer has nothing to undo.
    if (bound_ && renderer) {
        renderer->endRenderTarget();
        renderer->setProjection(savedProjection_);
    }
    bound_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (drawing_) {
        // Already bound: start the target again with a clear.
        end();
        // Drawing stays open for the caller, but restarts from an identity matrix, so transforms
        // applied since begin are lost.
        beginWithClear(r, g, b, a);
        return;
    }
    beginWithClear(r, g, b, a);
    end();
}

// Returns an image whose single reference belongs to the caller: readImage passes it to the
// autorelease pool, saveToFile releases it itself.
Image* RenderTexture::newImage() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    TextureId id = texture_ ? texture_->getId() : 0;
    std::vector<uint8_t> rgba;
    int w = 0;
    int h = 0;
    if (!renderer || id == 0 || !renderer->readPixels(id, rgba, w, h) || w <= 0 || h <= 0 ||
        rgba.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        log("RenderTexture: cannot read the pixels back");
        return nullptr;
    }
    auto* image = new Image();
    if (!image->initWithRawData(w, h, rgba.data(), true)) {
        image->release();
        return nullptr;
    }
    return image;
}

Image* RenderTexture::readImage() {
    Image* image = newImage();
    if (image) image->autorelease();
    return image;
}

bool RenderTexture::saveToFile(const std::string& path) {
    Image* image = newImage();
    if (!image) return false;
    bool saved = image->saveToFile(path);
    image->release();
    return saved;
}

}  // namespace eng
