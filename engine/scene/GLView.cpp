/*
 * Fits the design area into the frame and converts between the two coordinate systems. Both size
 * setters end in updateScale, which derives the scale, the cached viewport origin and the
 * reciprocal that the conversions read, so a change to either size has to pass through it. Clips
 * are kept as a stack of design rects that mirrors the pushes and pops sent to the renderer.
 */
#include "engine/scene/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
GLView* sharedView = nullptr;
}

GLView::GLView() = default;

GLView::~GLView() {
    // Peeking avoids creating a director just to detach from it, and the director must not keep a
    // pointer to a deleted view.
    if (Director* director = Director::peekInstance()) {
        if (director->getOpenGLView() == this) director->setOpenGLView(nullptr);
    }
    if (sharedView == this) sharedView = nullptr;
}

GLView* GLView::getInstance() {
    if (!sharedView) sharedView = new GLView();
    return sharedView;
}

void GLView::destroyInstance() {
    delete sharedView;
    sharedView = nullptr;
}

void GLView::setFrameSize(float width, float height) {
    if (!(width > 0.0f) || !(height > 0.0f)) {
        log("GLView: frame size %gx%g refused", width, height);
        return;
    }
    frameSize_ = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0.0f) || !(height > 0.0f)) {
        log("GLView: design resolution %gx%g refused", width, height);
        return;
    }
    designSize_ = Size(width, height);
    hasDesignSize_ = true;
    policy_ = policy;
    updateScale();
}

Size GLView::getDesignResolutionSize() const {
    return hasDesignSize_ ? designSize_ : frameSize_;
}

void GLView::updateScale() {
    Size design = getDesignResolutionSize();
    if (design.width <= 0.0f || design.height <= 0.0f || frameSize_.width <= 0.0f) {
        // Without a frame size there is nothing to fit; a design size set first is kept, and
        // setFrameSize computes the real scale later.
        scaleX_ = scaleY_ = 1.0f;
    } else {
        // The smaller ratio makes both sides fit: an 800x600 frame over a 400x200 design gives
        // min(2, 3) = 2, a 800x400 viewport at (0, 100).
        float scale = std::min(frameSize_.width / design.width, frameSize_.height / design.height);
        scaleX_ = scaleY_ = scale;
    }
    // Must follow the scale assignments, since getViewPortRect() reads them.
    viewPortOrigin_ = getViewPortRect().origin;
    int exponent = 0;
    // frexp returns a mantissa of exactly 0.5 only for positive powers of two, such as 2 or 0.25,
    // but not 1.5 (0.75).
    exactInverseScale_ = scaleX_ == scaleY_ && std::isfinite(scaleX_) && std::frexp(scaleX_, &exponent) == 0.5f;
    inverseScale_ = 1.0f / scaleX_;
    // The reciprocal of a tiny power of two may not be a float.
    if (!std::isfinite(inverseScale_) || inverseScale_ * scaleX_ != 1.0f) exactInverseScale_ = false;
}

Rect GLView::getViewPortRect() const {
    Size design = getDesignResolutionSize();
    float w = design.width * scaleX_;
    float h = design.height * scaleY_;
    return Rect((frameSize_.width - w) * 0.5f, (frameSize_.height - h) * 0.5f, w, h);
}

Size GLView::getVisibleSize() const {
    return getDesignResolutionSize();
}

Point GLView::getVisibleOrigin() const {
    return Point(0.0f, 0.0f);
}

Point GLView::convertDesignToPixel(const Point& design) const {
    Rect vp = getViewPortRect();
    return Point(design.x * scaleX_ + vp.origin.x, frameSize_.height - (design.y * scaleY_ + vp.origin.y));
}

Rect GLView::convertDesignRectToPixels(const Rect& design) const {
    // The y axis flips, so the top edge in pixels comes from the design rect's maximum y. In the
    // 800x600 example, (0, 0, 100, 50) becomes (0, 400, 200, 100).
    Point topLeft = convertDesignToPixel(Point(design.getMinX(), design.getMaxY()));
    return Rect(topLeft.x, topLeft.y, design.size.width * scaleX_, design.size.height * scaleY_);
}

AffineTransform GLView::getWorldToPixels() const {
    Rect vp = getViewPortRect();
    // The matrix form of convertDesignToPixel; the two must change together.
    return AffineTransform::make(scaleX_, 0.0f, 0.0f, -scaleY_, vp.origin.x, frameSize_.height - vp.origin.y);
}

void GLView::setScissorInPoints(const Rect& rect) {
    scissorRects_.push_back(rect);
    if (Director* director = Director::peekInstance()) {
        if (Renderer* renderer = director->getRenderer())
            renderer->pushScissor(convertDesignRectToPixels(rect));
    }
}

void GLView::disableScissor() {
    if (scissorRects_.empty()) {
        log("GLView: disableScissor without a clip");
        return;
    }
    // Popped even without a director, which also guarantees that the loop in resetScissor ends.
    scissorRects_.pop_back();
    if (Director* director = Director::peekInstance()) {
        if (Renderer* renderer = director->getRenderer()) renderer->popScissor();
    }
}

void GLView::resetScissor() {
    while (!scissorRects_.empty())
        disableScissor();
}

void GLView::setDPI(int dpi) {
    if (dpi <= 0) {
        log("GLView: DPI %d refused", dpi);
        return;
    }
    dpi_ = dpi;
}

}  // namespace eng
