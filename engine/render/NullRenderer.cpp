/*
 * Accepts renderer calls without producing any pixels: draw calls only raise counters and note the
 * last state, and textures exist as a size and a target flag. Textures and render targets take
 * their ids from one counter and share one map, and 0 marks a failed creation. Scissors and active
 * render targets are kept on stacks, and calls with bad arguments are logged or ignored without
 * changing state.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

// The pixels are checked for null but not kept.
TextureId NullRenderer::createTexture(int w, int h, const uint8_t* rgba) {
    if (w <= 0 || h <= 0 || !rgba) {
        log("NullRenderer: bad texture %dx%d", w, h);
        return 0;
    }
    TextureId id = nextId_++;
    textures_[id] = TextureInfo{w, h, false};
    return id;
}

void NullRenderer::destroyTexture(TextureId id) {
    // A failed creation returns 0, so passing that on is quietly accepted.
    if (id == 0) return;
    if (textures_.erase(id) == 0) log("NullRenderer: destroyTexture of unknown id %u", id);
}

void NullRenderer::beginFrame(int pixelWidth, int pixelHeight) {
    frameWidth_ = std::max(pixelWidth, 0);
    frameHeight_ = std::max(pixelHeight, 0);
    // A scissor left over from the previous frame would otherwise clip the new one.
    scissorStack_.clear();
    ++framesBegun_;
}

void NullRenderer::endFrame() {
    ++framesEnded_;
}

void NullRenderer::drawTriangles(const Vertex* v, int count, TextureId tex, const BlendFunc& blend) {
    // Empty draws leave the counters and the last texture and blend as they were.
    if (!v || count <= 0) return;
    ++drawTrianglesCalls_;
    verticesDrawn_ += count;
    lastTexture_ = tex;
    lastBlend_ = blend;
}

void NullRenderer::drawLines(const Point* pts, int count, const Color4F& c, float width, bool closed) {
    (void)c;
    (void)width;
    (void)closed;
    if (!pts || count <= 0) return;
    ++drawLinesCalls_;
}

void NullRenderer::drawSegments(const Point* pts, int count, const Color4F& c, float width) {
    (void)c;
    (void)width;
    if (!pts || count < 2) return;
    ++drawSegmentsCalls_;
    // Points are taken in pairs and an odd last one is dropped: 5 points make 2 segments.
    segmentsDrawn_ += count / 2;
}

// Stores the new clip already cut to the one below, so comparing with the top entry covers all
// outer ones, and a pop brings the old clip back. With x from 0 to 100 outside and 50 to 150
// inside, the result runs from 50 to 100. A rect starting at 200 would give 100 - 200, which is
// held at width 0.
void NullRenderer::pushScissor(const Rect& pixelRect) {
    Rect clip = pixelRect;
    if (!scissorStack_.empty()) {
        const Rect& outer = scissorStack_.back();
        float x0 = std::max(clip.getMinX(), outer.getMinX());
        float y0 = std::max(clip.getMinY(), outer.getMinY());
        float x1 = std::min(clip.getMaxX(), outer.getMaxX());
        float y1 = std::min(clip.getMaxY(), outer.getMaxY());
        clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    scissorStack_.push_back(clip);
    ++scissorPushes_;
}

void NullRenderer::popScissor() {
    if (scissorStack_.empty()) {
        log("NullRenderer: popScissor without a scissor");
        return;
    }
    scissorStack_.pop_back();
}

TextureId NullRenderer::createRenderTarget(int w, int h) {
    if (w <= 0 || h <= 0) {
        log("NullRenderer: bad render target %dx%d", w, h);
        return 0;
    }
    TextureId id = nextId_++;
    textures_[id] = TextureInfo{w, h, true};
    return id;
}

void NullRenderer::beginRenderTarget(TextureId target, bool clear, const Color4F& clearColor) {
    (void)clear;
    (void)clearColor;
    // An ordinary texture is refused too, as its target flag is false.
    if (!isRenderTarget(target)) {
        log("NullRenderer: beginRenderTarget of unknown target %u", target);
        return;
    }
    targetStack_.push_back(target);
}

void NullRenderer::endRenderTarget() {
    if (targetStack_.empty()) {
        log("NullRenderer: endRenderTarget without a target");
        return;
    }
    targetStack_.pop_back();
}

// Target 0 means the frame, with the size given to the last beginFrame. Plain textures can be read
// as well as render targets, and the result is all zeros, four bytes per pixel.
bool NullRenderer::readPixels(TextureId target, std::vector<uint8_t>& rgba, int& w, int& h) {
    if (target == 0) {
        if (frameWidth_ <= 0 || frameHeight_ <= 0) {
            log("NullRenderer: readPixels before any frame");
            return false;
        }
        w = frameWidth_;
        h = frameHeight_;
    } else if (!textureSize(target, w, h)) {
        log("NullRenderer: readPixels of unknown texture %u", target);
        return false;
    }
    // Widened before multiplying, because 30000 x 30000 x 4 is 3600000000 and does not fit a
    // 32-bit int.
    rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    return true;
}

// Textures, stacks, the frame size and the last texture and blend are kept.
void NullRenderer::resetCounters() {
    framesBegun_ = framesEnded_ = 0;
    drawTrianglesCalls_ = drawLinesCalls_ = drawSegmentsCalls_ = scissorPushes_ = 0;
    segmentsDrawn_ = 0;
    verticesDrawn_ = 0;
}

bool NullRenderer::textureSize(TextureId id, int& w, int& h) const {
    auto it = textures_.find(id);
    if (it == textures_.end()) return false;
    w = it->second.w;
    h = it->second.h;
    return true;
}

bool NullRenderer::isRenderTarget(TextureId id) const {
    auto it = textures_.find(id);
    return it != textures_.end() && it->second.target;
}

}  // namespace eng
