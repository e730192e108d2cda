#pragma once

#include <map>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// Draws nothing; counts calls and keeps texture and target sizes so that
// tests and benchmarks can run without a display. Read-back gives zeroed
// pixels of the right size.
class NullRenderer : public Renderer {
public:
    NullRenderer() = default;

    TextureId createTexture(int w, int h, const uint8_t* rgba) override;
    void destroyTexture(TextureId id) override;
    void beginFrame(int pixelWidth, int pixelHeight) override;
    void endFrame() override;
    void setProjection(const AffineTransform& worldToPixels) override { projection_ = worldToPixels; }
    AffineTransform getProjection() const override { return projection_; }
    void drawTriangles(const Vertex* v, int count, TextureId tex, const BlendFunc& blend) override;
    void drawLines(const Point* pts, int count, const Color4F& c, float width, bool closed) override;
    // One call, counted once however many segments it holds.
    void drawSegments(const Point* pts, int count, const Color4F& c, float width) override;
    void pushScissor(const Rect& pixelRect) override;
    void popScissor() override;
    TextureId createRenderTarget(int w, int h) override;
    void beginRenderTarget(TextureId target, bool clear, const Color4F& clearColor) override;
    void endRenderTarget() override;
    bool readPixels(TextureId target, std::vector<uint8_t>& rgba, int& w, int& h) override;
    const char* name() const override { return "null"; }

    // Counters since construction or the last resetCounters().
    int framesBegun() const { return framesBegun_; }
    int framesEnded() const { return framesEnded_; }
    int drawTrianglesCalls() const { return drawTrianglesCalls_; }
    long long verticesDrawn() const { return verticesDrawn_; }
    int drawLinesCalls() const { return drawLinesCalls_; }
    int drawSegmentsCalls() const { return drawSegmentsCalls_; }
    long long segmentsDrawn() const { return segmentsDrawn_; }
    int scissorPushes() const { return scissorPushes_; }
    void resetCounters();

    // Live textures, render targets included.
    int textureCount() const { return static_cast<int>(textures_.size()); }
    bool hasTexture(TextureId id) const { return textures_.count(id) != 0; }
    // False for an unknown id.
    bool textureSize(TextureId id, int& w, int& h) const;
    bool isRenderTarget(TextureId id) const;
    // The target being drawn into, 0 for the frame.
    TextureId currentRenderTarget() const { return targetStack_.empty() ? 0 : targetStack_.back(); }
    int scissorDepth() const { return static_cast<int>(scissorStack_.size()); }
    // The effective (intersected) scissor rect; only meaningful when depth > 0.
    Rect currentScissor() const { return scissorStack_.empty() ? Rect() : scissorStack_.back(); }
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }
    TextureId lastTexture() const { return lastTexture_; }
    BlendFunc lastBlend() const { return lastBlend_; }

private:
    struct TextureInfo {
        int w;
        int h;
        bool target;
    };

    std::map<TextureId, TextureInfo> textures_;
    TextureId nextId_ = 1;
    std::vector<TextureId> targetStack_;
    std::vector<Rect> scissorStack_;
    AffineTransform projection_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    int framesBegun_ = 0;
    int framesEnded_ = 0;
    int drawTrianglesCalls_ = 0;
    long long verticesDrawn_ = 0;
    int drawLinesCalls_ = 0;
    int drawSegmentsCalls_ = 0;
    long long segmentsDrawn_ = 0;
    int scissorPushes_ = 0;
    TextureId lastTexture_ = 0;
    BlendFunc lastBlend_ = kBlendAlpha;
};

}  // namespace eng
