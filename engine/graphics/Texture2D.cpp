/*
 * Keeps a picture's pixels on the CPU side and makes the renderer's copy from them only when an id
 * is asked for. Each id is tied to the director generation it was made in, so a new renderer or
 * context makes getId() fall through to refreshId(), which uploads again. The init methods and
 * reload() first drop the current id through releaseRendererTexture(), which also clears the
 * stored generation.
 */
#include "engine/graphics/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/platform/Image.h"
#include "engine/scene/Director.h"

namespace eng {

Texture2D::~Texture2D() {
    releaseRendererTexture();
}

Texture2D* Texture2D::createWithImage(Image* image) {
    return initAndAutorelease(new Texture2D(), &Texture2D::initWithImage, image);
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->isEmpty()) {
        log("Texture2D: no image to make a texture of");
        return false;
    }
    // The image is checked before this point, so a refused call leaves the earlier picture and its
    // id untouched.
    releaseRendererTexture();
    width_ = image->getWidth();
    height_ = image->getHeight();
    hasAlpha_ = image->hasAlpha();
    renderTarget_ = false;
    pixels_ = image->pixels();
    return true;
}

bool Texture2D::initAsRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("Texture2D: refusing a render target of %dx%d", width, height);
        return false;
    }
    releaseRendererTexture();
    width_ = width;
    height_ = height;
    hasAlpha_ = true;
    renderTarget_ = true;
    pixels_.clear();
    return true;
}

TextureId Texture2D::refreshId() {
    if (width_ <= 0 || height_ <= 0) return 0;
    Director* director = Director::getInstance();
    // A refusal is not retried until the generation changes.
    if (generation_ == director->getRendererGeneration()) return id_;
    // An id of an older generation belongs to a renderer (or context) that is
    // gone; it is forgotten, not destroyed.
    id_ = 0;
    Renderer* renderer = director->getRenderer();
    // Leaves before generation_ is stored, so the next getId() tries again instead of treating
    // this as a refusal.
    if (!renderer) return 0;
    id_ = renderTarget_ ? renderer->createRenderTarget(width_, height_)
                        : renderer->createTexture(width_, height_, pixels_.data());
    generation_ = director->getRendererGeneration();
    if (id_ == 0) log("Texture2D: the renderer refused a %dx%d texture", width_, height_);
    return id_;
}

void Texture2D::reload() {
    releaseRendererTexture();
    getId();
}

void Texture2D::releaseRendererTexture() {
    Director* director = Director::peekInstance();
    if (id_ != 0 && director && director->getRenderer() && generation_ == director->getRendererGeneration()) {
        director->getRenderer()->destroyTexture(id_);
    }
    id_ = 0;
    // Zero means no attempt yet, which lets reload() ask again within a generation that refused
    // the texture before.
    generation_ = 0;
}

}  // namespace eng
