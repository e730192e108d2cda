#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

using TextureId = uint32_t;  // 0 = none

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor
};

struct BlendFunc {
    BlendFactor src;
    BlendFactor dst;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

inline constexpr BlendFunc kBlendAlpha{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::SrcAlpha, BlendFactor::One};
inline constexpr BlendFunc kBlendDisable{BlendFactor::One, BlendFactor::Zero};

// pos in world design points, uv in 0..1.
struct Vertex {
    Point pos;
    Color4B color;
    Point uv;
};

// Drawing backend of the node tree. All calls come from the main thread.
//
// Pixel space (projection target, scissor rects) has its origin at the
// top-left corner of the frame or render target, y down, in pixels.
// A texture id is valid only for the renderer that made it: when the
// director's renderer generation changes, textures are created again.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Straight (non-premultiplied) RGBA, w * h * 4 bytes. 0 on failure.
    virtual TextureId createTexture(int w, int h, const uint8_t* rgba) = 0;
    virtual void destroyTexture(TextureId id) = 0;

    // Clears to opaque black.
    virtual void beginFrame(int pixelWidth, int pixelHeight) = 0;
    virtual void endFrame() = 0;

    // Maps world design points to pixels; set by the director each frame and
    // by render targets while they are bound.
    virtual void setProjection(const AffineTransform& worldToPixels) = 0;
    virtual AffineTransform getProjection() const = 0;

    // count is the number of vertices, a multiple of 3. tex 0 draws untextured.
    virtual void drawTriangles(const Vertex* v, int count, TextureId tex, const BlendFunc& blend) = 0;
    // Points in world design points; closed joins the last point to the first.
    virtual void drawLines(const Point* pts, int count, const Color4F& c, float width, bool closed) = 0;
    // Separate segments, each a pair of points (a trailing odd point is ignored); the same picture as one
    // drawLines call per segment, which is what it does unless a backend batches them.
    virtual void drawSegments(const Point* pts, int count, const Color4F& c, float width) {
        if (!pts) return;
        for (int i = 0; i + 1 < count; i += 2) drawLines(pts + i, 2, c, width, false);
    }

    // Intersects with the enclosing scissor rect.
    virtual void pushScissor(const Rect& pixelRect) = 0;
    virtual void popScissor() = 0;

    // Usable as a texture afterwards.
    virtual TextureId createRenderTarget(int w, int h) = 0;
    virtual void beginRenderTarget(TextureId target, bool clear, const Color4F& clearColor) = 0;
    virtual void endRenderTarget() = 0;
    // target 0 reads the frame. Rows top to bottom, straight RGBA.
    virtual bool readPixels(TextureId target, std::vector<uint8_t>& rgba, int& w, int& h) = 0;

    virtual const char* name() const = 0;
};

}  // namespace eng
