#pragma once

#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_FPoint;

namespace eng {

class Image;

// Renderer on SDL2's 2D renderer, on a window (hardware, software fallback)
// or off-screen in software with no display at all.
//
// Blend functions that SDL has no exact mode for use a custom SDL mode where
// the backend supports it, otherwise the nearest standard mode (one log line
// per function). Line widths are in pixels. Each render target has its own
// scissor stack: a clip set on the frame does not apply inside a target.
//
// Drawing on the frame between beginFrame and endFrame is recorded and done
// at endFrame, unless the frame asks for exactly what the last frame drawn
// did (same draws, textures, target contents, clips and frame size): then
// the frame keeps the last one's pixels and nothing is drawn or presented.
// Reading the frame, or drawing into or destroying a texture the frame has
// used, before endFrame draws what was recorded so far at once.
class SdlRenderer : public Renderer {
public:
    // A renderer for the window: hardware with vsync off (the host paces the
    // frames), else software. Null with one log line when neither works or
    // the window already has a renderer.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
    // A software renderer drawing into a w x h frame in memory; needs no
    // display and no video init. beginFrame with another size resizes the
    // frame (textures and render targets are kept). Null with one log line
    // for a size <= 0.
    static std::unique_ptr<SdlRenderer> createOffscreen(int w, int h);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureId createTexture(int w, int h, const uint8_t* rgba) override;
    void destroyTexture(TextureId id) override;
    void beginFrame(int pixelWidth, int pixelHeight) override;
    void endFrame() override;
    void setProjection(const AffineTransform& worldToPixels) override { projection_ = worldToPixels; }
    AffineTransform getProjection() const override { return projection_; }
    void drawTriangles(const Vertex* v, int count, TextureId tex, const BlendFunc& blend) override;
    void drawLines(const Point* pts, int count, const Color4F& c, float width, bool closed) override;
    void pushScissor(const Rect& pixelRect) override;
    void popScissor() override;
    TextureId createRenderTarget(int w, int h) override;
    void beginRenderTarget(TextureId target, bool clear, const Color4F& clearColor) override;
    void endRenderTarget() override;
    // Reads any texture, render target or not. The frame reads opaque.
    bool readPixels(TextureId target, std::vector<uint8_t>& rgba, int& w, int& h) override;
    const char* name() const override;

    // The frame's pixels (the one being drawn, else the last one) as an
    // image. False with one log line before the first frame.
    bool readFrame(Image& out);

    // On a window the frame is gone once presented: with this on, endFrame
    // keeps a copy first, and readFrame after a frame reads that copy.
    // Off-screen frames are always kept.
    void setKeepFrame(bool keep) { keepFrame_ = keep; }

    // The next frame is drawn (and presented) even when it is the same as
    // the last one: for a window whose pixels were lost or resized.
    void redrawNextFrame() { redraw_ = true; }
    // Frames drawn, and on a window presented, since the renderer was made.
    int framesDrawn() const { return framesDrawn_; }
    // Frames that were the same as the last one drawn, so drew nothing.
    int framesUnchanged() const { return framesUnchanged_; }

    bool isOffscreen() const { return window_ == nullptr; }
    bool isSoftware() const { return software_; }
    // Size of the frame being drawn, or last drawn, in pixels.
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }
    // Live textures, render targets included.
    int textureCount() const { return static_cast<int>(textures_.size()); }

private:
    struct TextureInfo {
        SDL_Texture* texture;
        int w;
        int h;
        bool target;
        uint32_t version;    // bumped whenever a render target is drawn into
        uint64_t usedFrame;  // the last frame whose recorded drawing uses it
    };
    struct TargetState {
        TextureId target;
        AffineTransform projection;
        std::vector<Rect> scissors;
    };
    struct Scratch;
    struct Recorded;

    SdlRenderer();
    bool initOffscreen(int w, int h);
    bool initWindow(SDL_Window* window);
    bool resizeFrame(int w, int h);
    void unwindTargets(const char* where);
    SDL_Texture* lookup(TextureId id) const;
    // Drawing on the frame inside beginFrame/endFrame is recorded; until the
    // recording is drawn early, it is only recorded.
    bool recording() const { return inFrame_ && onFrame_; }
    bool deferring() const { return inFrame_ && !drawnEarly_; }
    // Draws what the frame recorded so far, now; later drawing goes straight on.
    void drawRecordedNow();
    // Clears the frame and draws the recorded drawing on it.
    void drawRecorded();
    void renderTriangles(const SDL_Vertex* v, int count, SDL_Texture* texture, const BlendFunc& blend);
    void renderLines(const SDL_FPoint* points, int count, uint32_t rgba, float width);
    // Binds the target on top of the stack (or the frame) and its scissor.
    void bindCurrent();
    void applyScissor();
    void applyBlend(SDL_Texture* tex, const BlendFunc& blend);
    bool readTexture(SDL_Texture* tex, int w, int h, std::vector<uint8_t>& rgba);
    bool readFramePixels(std::vector<uint8_t>& rgba, int& w, int& h);
    void drawWideLine(const SDL_FPoint& a, const SDL_FPoint& b, uint32_t rgba, float width);
    bool drawingOnFrame() const;
    // Adds the pixels that may change when drawing over this box (pixel
    // space, edges included) to the frame's dirty area.
    void markDrawn(float x0, float y0, float x1, float y1);
    void clearFrame();
    // Draws a layer's two triangles that cover a whole-pixel rect in one
    // colour as a copy of a texture of that colour: the same pixels as the
    // triangles (each blends through a temporary of that colour) for less
    // work. False, drawing nothing, for any other triangles.
    bool drawSolidRect(const SDL_Vertex* v, const BlendFunc& blend);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // off-screen only
    bool software_ = false;
    std::unordered_map<TextureId, TextureInfo> textures_;
    TextureId nextId_ = 1;
    std::vector<TargetState> targetStack_;
    std::vector<Rect> scissors_;
    bool clipAll_ = false;
    AffineTransform projection_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    int outputWidth_ = 0;  // window only: its pixels at the last frame
    int outputHeight_ = 0;
    bool hadFrame_ = false;
    bool inFrame_ = false;
    bool loggedBadFrame_ = false;
    bool keepFrame_ = false;
    // The frame's pixels may differ from what the last recorded frame drew.
    bool redraw_ = true;
    // This frame's recording was drawn before its end (see drawRecordedNow).
    bool drawnEarly_ = false;
    uint64_t frameNumber_ = 0;
    int framesDrawn_ = 0;
    int framesUnchanged_ = 0;
    // Off-screen: the part of the frame drawn on since it was last cleared
    // (the rest is still opaque black), so a frame clears only that.
    bool onFrame_ = true;  // the frame is bound, not a render target
    bool dirtyAll_ = true;
    bool dirty_ = false;
    int dirtyX0_ = 0;
    int dirtyY0_ = 0;
    int dirtyX1_ = 0;
    int dirtyY1_ = 0;
    std::vector<uint8_t> keptFrame_;
    int keptWidth_ = 0;
    int keptHeight_ = 0;
    std::set<std::pair<int, int>> warnedBlends_;
    // Target texture whose top-left solidW_ x solidH_ pixels hold solidColor_.
    SDL_Texture* solid_ = nullptr;
    int solidTexW_ = 0;
    int solidTexH_ = 0;
    int solidW_ = 0;
    int solidH_ = 0;
    uint32_t solidColor_ = 0;
    std::unique_ptr<Scratch> scratch_;
};

}  // namespace eng
