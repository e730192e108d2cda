/*
 * Draws triangles, lines and render targets through an SDL renderer, either on a window or on an
 * off-screen frame texture. Points are projected to pixels as they arrive; while recording, those
 * pixel-space draws are also kept, and while deferring they wait until endFrame, which skips the
 * drawing when the recording equals the last frame's. Reading the frame, or changing a texture
 * that the recording uses, plays it early. A stack of targets saves the outer projection and
 * scissors, and bindCurrent brings SDL's target and clip back in line with that state. Draws
 * belong between beginFrame and endFrame, with targets and scissors opened and closed in pairs.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/Image.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

// RGBA bytes in memory, whatever the byte order.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

// At most this wide (in pixels) a line is drawn by SDL's line drawing.
constexpr float kThinLine = 1.5f;

// Pixels beyond the box of a shape's points that its drawing may still touch.
constexpr float kDrawnMargin = 2.0f;

// There is no default case, so a compiler can warn when a factor is added to the enum but not
// here.
SDL_BlendFactor toSdl(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero:
            return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One:
            return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcColor:
            return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstAlpha:
            return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DstColor:
            return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::OneMinusDstColor:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    }
    // Reached only with a value outside the enum.
    return SDL_BLENDFACTOR_ONE;
}

// The standard SDL modes that compute exactly this function on colour.
bool exactMode(const BlendFunc& blend, SDL_BlendMode& mode) {
    if (blend == kBlendAlpha) {
        // Only colour is matched: SDL's blend mode adds the source alpha whole, where the same
        // factors applied to alpha would give srcA * srcA.
        mode = SDL_BLENDMODE_BLEND;
    } else if (blend == kBlendAdditive) {
        mode = SDL_BLENDMODE_ADD;
    } else if (blend == kBlendDisable) {
        mode = SDL_BLENDMODE_NONE;
    } else if (blend == BlendFunc{BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha}) {
        mode = SDL_BLENDMODE_MUL;
    } else if (blend == BlendFunc{BlendFactor::DstColor, BlendFactor::Zero}) {
        mode = SDL_BLENDMODE_MOD;
    } else {
        return false;
    }
    return true;
}

// Stands in when SDL refuses a composed mode, looking at the factor that shapes the picture most.
// For example kBlendPremultiplied (One, OneMinusSrcAlpha) ends at SDL_BLENDMODE_BLEND, which
// multiplies the colour by its alpha once more.
SDL_BlendMode nearestMode(const BlendFunc& blend) {
    if (blend.src == BlendFactor::DstColor) {
        return blend.dst == BlendFactor::Zero ? SDL_BLENDMODE_MOD : SDL_BLENDMODE_MUL;
    }
    if (blend.dst == BlendFactor::One) return SDL_BLENDMODE_ADD;
    if (blend.dst == BlendFactor::Zero) return SDL_BLENDMODE_NONE;
    return SDL_BLENDMODE_BLEND;
}

Uint8 toByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(const Color4F& c) {
    return SDL_Color{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

// Pixel rect with the edges rounded to whole pixels; empty when w or h <= 0.
SDL_Rect toPixelRect(const Rect& r) {
    // Both edges are rounded, not origin and size, so rects that share an edge still meet without
    // a gap or overlap. Origin 0.4 and width 0.4 give edges 0 and 1, one pixel; origin 0.6 and
    // width 0.8 give edges 1 and 1, which is empty.
    long x0 = std::lround(r.origin.x);
    long y0 = std::lround(r.origin.y);
    long x1 = std::lround(r.origin.x + r.size.width);
    long y1 = std::lround(r.origin.y + r.size.height);
    return SDL_Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                    static_cast<int>(y1 - y0)};
}

// Edges in pixels, not origin and size. They stay floats so that a NaN edge can travel to
// markDrawn.
struct Box {
    float x0;
    float y0;
    float x1;
    float y1;
};

// The box around n points given by at(i); NaN edges when a point is not finite.
template <typename At>
Box boxOf(int n, At at) {
    // The first point is read without a check, so n must be at least 1.
    const SDL_FPoint first = at(0);
    Box box{first.x, first.y, first.x, first.y};
    bool finite = true;
    for (int i = 0; i < n; ++i) {
        const SDL_FPoint p = at(i);
        finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    // std::min and std::max keep their first argument when a comparison with NaN fails, so a later
    // NaN point would vanish from the box. Spoiling one edge is enough for markDrawn to give up on
    // a box and mark the whole frame.
    if (!finite) box.x0 = NAN;
    return box;
}

// Red goes into the top byte and alpha into the lowest, whatever the machine's byte order: 255,
// 128, 0, 255 becomes 0xFF8000FF. As one integer a line's colour can be compared in a single step.
uint32_t pack(SDL_Color c) {
    return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
}

// Inverse of pack; each cast keeps just the low byte of the shifted value.
SDL_Color unpack(uint32_t rgba) {
    return SDL_Color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
                     static_cast<Uint8>(rgba)};
}

// Recorded vertices are compared as bytes.
static_assert(sizeof(SDL_Vertex) == 2 * sizeof(SDL_FPoint) + sizeof(SDL_Color), "SDL_Vertex has padding");

// Rects that don't meet give size 0, not a negative size: spans 0..10 and 20..30 give x0 = 20 and
// x1 = 10, so the width is max(0, -10) = 0.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.origin.x, b.origin.x);
    float y0 = std::max(a.origin.y, b.origin.y);
    float x1 = std::min(a.origin.x + a.size.width, b.origin.x + b.size.width);
    float y1 = std::min(a.origin.y + a.size.height, b.origin.y + b.size.height);
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

}  // namespace

// The drawing one frame asked for on the frame, in pixels, in order.
struct SdlRenderer::Recorded {
    // One drawing call, ready to be replayed. It refers to its points by index because the shared
    // vectors may move their memory as they grow.
    struct Draw {
        bool lines;
        TextureId tex;
        // Version of the texture when the draw was recorded. beginRenderTarget raises it, so a
        // target drawn into again makes the recordings differ although its id is the same.
        uint32_t version;
        SDL_Texture* texture;  // only to draw with: the id and version say which pixels
        BlendFunc blend;
        // When false, clip holds no meaning and the comparison ignores it.
        bool clipped;
        SDL_Rect clip;
        uint32_t first;  // into vertices, or points for lines
        uint32_t count;
        uint32_t color;  // lines only
        float width;

        // The texture pointer is left out on purpose: SDL may give a new texture the address of a
        // destroyed one, while ids count upwards. A NaN width makes a draw unequal even to itself,
        // which just causes a redraw.
        bool operator==(const Draw& o) const {
            return lines == o.lines && tex == o.tex && version == o.version && blend == o.blend &&
                   clipped == o.clipped &&
                   (!clipped || (clip.x == o.clip.x && clip.y == o.clip.y && clip.w == o.clip.w &&
                                 clip.h == o.clip.h)) &&
                   first == o.first && count == o.count && color == o.color && width == o.width;
        }
    };

    // In call order, which blending depends on. Vertices and points of all the draws lie end to
    // end in the two vectors below.
    std::vector<Draw> draws;
    std::vector<SDL_Vertex> vertices;
    std::vector<SDL_FPoint> points;

    // Clearing a vector keeps its capacity, so frames of similar size need no new memory.
    void clear() {
        draws.clear();
        vertices.clear();
        points.clear();
    }
    // Vertices and points compare bit for bit: the same bits draw the same pixels.
    bool sameAs(const Recorded& o) const {
        // Sizes are compared before the bytes, so memcmp stays within both vectors, and empty ones
        // are skipped because their data() may be null. 0.0 and -0.0 count as different here,
        // which costs a redraw but can't hide a change.
        return draws == o.draws && vertices.size() == o.vertices.size() && points.size() == o.points.size() &&
               (vertices.empty() ||
                std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0) &&
               (points.empty() ||
                std::memcmp(points.data(), o.points.data(), points.size() * sizeof(SDL_FPoint)) == 0);
    }
};

// Buffers that outlive single calls so that their memory is used again. vertices and points hold
// the projected input of one call; frame and last trade places at each recorded endFrame.
struct SdlRenderer::Scratch {
    std::vector<SDL_Vertex> vertices;
    std::vector<SDL_FPoint> points;
    Recorded frame;  // the frame being drawn
    Recorded last;   // the last frame drawn
};

SdlRenderer::SdlRenderer() : scratch_(new Scratch()) {}

// Textures go before the renderer, which would otherwise free them itself and leave these pointers
// dangling. The surface goes last because the software renderer draws on it. The window isn't
// destroyed here and stays with the caller.
SdlRenderer::~SdlRenderer() {
    for (auto& entry : textures_)
        SDL_DestroyTexture(entry.second.texture);
    textures_.clear();
    if (frame_) SDL_DestroyTexture(frame_);
    if (solid_) SDL_DestroyTexture(solid_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Gives null on failure. What initWindow had made by then is released by the destructor of the
// half-built object.
std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    if (!window) {
        log("SdlRenderer: no window to draw on");
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer());
    if (!renderer->initWindow(window)) return nullptr;
    return renderer;
}

// The size is just the starting one; beginFrame can change it later without losing textures.
std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int w, int h) {
    if (w <= 0 || h <= 0) {
        log("SdlRenderer: off-screen frame of %dx%d refused", w, h);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer());
    if (!renderer->initOffscreen(w, h)) return nullptr;
    return renderer;
}

bool SdlRenderer::initWindow(SDL_Window* window) {
    // SDL allows one renderer per window. An existing one belongs to someone else, and adopting it
    // would make the destructor destroy it.
    if (SDL_GetRenderer(window)) {
        log("SdlRenderer: the window already has a renderer");
        return false;
    }
    // Index -1 lets SDL pick the first driver with these flags. Target textures are asked for
    // because createRenderTarget depends on them.
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        log("SdlRenderer: no hardware renderer (%s), using software", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        log("SdlRenderer: cannot make a renderer for the window: %s", SDL_GetError());
        return false;
    }
    // Without vertical sync, presenting doesn't hold the main thread until the display refreshes.
    SDL_RenderSetVSync(renderer_, 0);
    SDL_RendererInfo info;
    // The flags are read back from the renderer actually made. If the query fails, the
    // short-circuit keeps info from being read uninitialized.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    window_ = window;
    int w = 0;
    int h = 0;
    // Output size in pixels, which can exceed the window's size on a high-density display. It
    // serves as the frame size until beginFrame brings one, and if beginFrame refuses its size.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    frameWidth_ = w;
    frameHeight_ = h;
    return true;
}

bool SdlRenderer::initOffscreen(int w, int h) {
    // The software renderer needs a surface; the frame itself is a target
    // texture, so that it can change size without losing the textures.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kPixelFormat);
    if (!surface_) {
        log("SdlRenderer: cannot make a surface: %s", SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        log("SdlRenderer: cannot make a software renderer: %s", SDL_GetError());
        return false;
    }
    software_ = true;
    if (!resizeFrame(w, h)) return false;
    // Binds the new frame texture, whose pixels SDL leaves undefined, so that the clear below
    // reaches it. dirtyAll_ stays set from resizeFrame, so the next clearFrame clears it whole
    // again.
    bindCurrent();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return true;
}

// Replaces the off-screen frame texture. The new one is made before the old is destroyed, so a
// failure leaves the old frame and its size in use. The caller must call bindCurrent afterwards,
// since SDL isn't yet drawing to the new texture.
bool SdlRenderer::resizeFrame(int w, int h) {
    SDL_Texture* frame = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame) {
        log("SdlRenderer: cannot make a %dx%d frame: %s", w, h, SDL_GetError());
        return false;
    }
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = frame;
    frameWidth_ = w;
    frameHeight_ = h;
    // The new pixels are undefined: clearing just the dirty box would not do, and even an
    // unchanged recording has to be drawn.
    dirtyAll_ = true;
    redraw_ = true;
    return true;
}

// The window is tested first because an off-screen renderer is a software one too.
const char* SdlRenderer::name() const {
    if (!window_) return "sdl-offscreen";
    return software_ ? "sdl-software" : "sdl-hardware";
}

// Null for an unknown id; bindCurrent relies on this to notice that a target on the stack has been
// destroyed.
SDL_Texture* SdlRenderer::lookup(TextureId id) const {
    auto found = textures_.find(id);
    return found == textures_.end() ? nullptr : found->second.texture;
}

TextureId SdlRenderer::createTexture(int w, int h, const uint8_t* rgba) {
    if (w <= 0 || h <= 0 || !rgba) {
        log("SdlRenderer: bad texture %dx%d", w, h);
        return 0;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) {
        log("SdlRenderer: cannot make a %dx%d texture: %s", w, h, SDL_GetError());
        return 0;
    }
    // The pitch of w * 4 means that rows follow each other without padding.
    if (SDL_UpdateTexture(texture, nullptr, rgba, w * 4) != 0) {
        log("SdlRenderer: cannot fill a %dx%d texture: %s", w, h, SDL_GetError());
        SDL_DestroyTexture(texture);
        return 0;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Taken only once the texture is filled, so a failure uses up no id. The counter just moves
    // up, which lets recordings tell textures apart by id.
    TextureId id = nextId_++;
    textures_[id] = TextureInfo{texture, w, h, false, 0, 0};
    return id;
}

// Id 0 is accepted quietly as no texture, while an unknown id is logged.
void SdlRenderer::destroyTexture(TextureId id) {
    if (id == 0) return;
    auto found = textures_.find(id);
    if (found == textures_.end()) {
        log("SdlRenderer: destroyTexture of unknown id %u", id);
        return;
    }
    // The frame's drawing so far may use it.
    if (deferring() && found->second.usedFrame == frameNumber_) drawRecordedNow();
    // Only the top of the stack is being drawn into now. A target destroyed further down is
    // noticed later, when bindCurrent looks it up and falls back to the frame.
    bool bound = !targetStack_.empty() && targetStack_.back().target == id;
    SDL_DestroyTexture(found->second.texture);
    textures_.erase(found);
    if (bound) {
        // Drawing goes to the frame until the target ends.
        log("SdlRenderer: render target %u destroyed while bound", id);
        bindCurrent();
    }
}

// Makes SDL draw where the target stack says: into its top target, or into the frame when the
// stack is empty or that target is gone. On a window frame_ is null, which SDL takes as the window
// itself. The scissor is applied again because changing the target changes SDL's clip state as
// well.
void SdlRenderer::bindCurrent() {
    SDL_Texture* target = frame_;
    if (!targetStack_.empty()) {
        target = lookup(targetStack_.back().target);
        if (!target) target = frame_;
    }
    onFrame_ = target == frame_;
    SDL_SetRenderTarget(renderer_, target);
    applyScissor();
}

void SdlRenderer::applyScissor() {
    if (scissors_.empty()) {
        clipAll_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect clip = toPixelRect(scissors_.back());
    // An empty clip isn't passed to SDL. clipAll_ makes drawTriangles and drawLines return early
    // instead, so the clip that SDL still holds doesn't matter until the next change.
    clipAll_ = clip.w <= 0 || clip.h <= 0;
    if (!clipAll_) SDL_RenderSetClipRect(renderer_, &clip);
}

// The bottom entry holds the projection and scissors from before the outermost target began, so
// restoring it alone equals ending every target in turn. SDL's own target isn't touched; that is
// left to bindCurrent.
void SdlRenderer::unwindTargets(const char* where) {
    if (targetStack_.empty()) return;
    log("SdlRenderer: %zu render targets left bound at %s", targetStack_.size(), where);
    projection_ = targetStack_.front().projection;
    scissors_ = targetStack_.front().scissors;
    targetStack_.clear();
}

void SdlRenderer::beginFrame(int pixelWidth, int pixelHeight) {
    unwindTargets("the start of a frame");
    // Must follow the unwinding, which may bring back scissors saved by a target.
    scissors_.clear();
    // A frame left unfinished after part of it was drawn leaves pixels no recording describes.
    if (inFrame_ && drawnEarly_) redraw_ = true;
    scratch_->frame.clear();
    drawnEarly_ = false;
    // Textures are stamped with this number when a recorded draw uses them, so raising it outdates
    // all the stamps at once, without a loop.
    ++frameNumber_;
    int w = pixelWidth;
    int h = pixelHeight;
    if (w <= 0 || h <= 0) {
        // Logged once per renderer, since a bad size tends to come back every frame. The previous
        // size stays in use.
        if (!loggedBadFrame_) log("SdlRenderer: frame size %dx%d refused", w, h);
        loggedBadFrame_ = true;
        w = frameWidth_;
        h = frameHeight_;
    }
    if (window_) {
        int outW = 0;
        int outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        // A frame of another size than the window is stretched over it.
        if (w > 0 && h > 0 && outW > 0 && outH > 0) {
            // Draws keep using frame pixels and SDL scales them: a frame of 800x600 on an output
            // of 1600x1200 gets a scale of 2 both ways.
            SDL_RenderSetScale(renderer_, static_cast<float>(outW) / static_cast<float>(w),
                               static_cast<float>(outH) / static_cast<float>(h));
        }
        // The recording holds neither the frame size nor the scale, so an equal recording could
        // still need other pixels on the window.
        if (w != frameWidth_ || h != frameHeight_ || outW != outputWidth_ || outH != outputHeight_) redraw_ = true;
        frameWidth_ = w;
        frameHeight_ = h;
        outputWidth_ = outW;
        outputHeight_ = outH;
    } else if ((w != frameWidth_ || h != frameHeight_) && w > 0 && h > 0) {
        // If this fails, the old frame and its size stay and the frame goes on with them.
        resizeFrame(w, h);
    }
    // Comes after a possible resize, since frame_ may now be another texture.
    bindCurrent();
    inFrame_ = true;
    hadFrame_ = true;
}

// Plays the recording before the frame ends, for callers that need its pixels or are about to
// change a texture it uses. The projection needs no saving, because recorded points are already in
// pixels.
void SdlRenderer::drawRecordedNow() {
    drawnEarly_ = true;
    // On the frame with no clip, whatever is bound now.
    std::vector<TargetState> targets;
    std::vector<Rect> scissors;
    // bindCurrent reads both stacks, so with them swapped out it binds the frame without a clip.
    // They return below, and the second bindCurrent puts SDL back on the target that was active.
    targets.swap(targetStack_);
    scissors.swap(scissors_);
    bindCurrent();
    drawRecorded();
    targetStack_.swap(targets);
    scissors_.swap(scissors);
    bindCurrent();
}

// Clears the frame and replays the draws in call order. The recording itself isn't changed, so it
// can still be compared with the next one.
void SdlRenderer::drawRecorded() {
    // The frame is bound with no clip.
    clearFrame();
    const Recorded& frame = scratch_->frame;
    bool first = true;
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
    for (const Recorded::Draw& draw : frame.draws) {
        // An unclipped draw passes here whatever its clip holds; a switch between clipped and
        // unclipped is caught by the next test. A run of draws under one scissor thus sets SDL's
        // clip once.
        const bool sameClip = !draw.clipped || (draw.clip.x == clip.x && draw.clip.y == clip.y &&
                                                draw.clip.w == clip.w && draw.clip.h == clip.h);
        if (first || draw.clipped != clipped || !sameClip) {
            first = false;
            clipped = draw.clipped;
            clip = draw.clip;
            // The recorded clip is placed on the scissor stack, not handed straight to SDL,
            // because markDrawn reads the stack too. Its edges are whole pixels already, so
            // rounding them again changes nothing.
            scissors_.clear();
            if (clipped) {
                scissors_.push_back(Rect(static_cast<float>(clip.x), static_cast<float>(clip.y),
                                         static_cast<float>(clip.w), static_cast<float>(clip.h)));
            }
            applyScissor();
        }
        if (draw.lines) {
            // Indexing is valid because a draw is recorded with at least one point or three
            // vertices.
            renderLines(&frame.points[draw.first], static_cast<int>(draw.count), draw.color, draw.width);
        } else {
            renderTriangles(&frame.vertices[draw.first], static_cast<int>(draw.count), draw.texture, draw.blend);
        }
    }
    if (!scissors_.empty()) {
        scissors_.clear();
        applyScissor();
    }
}

void SdlRenderer::clearFrame() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // After a present the back buffer's content is undefined, so a window is cleared whole.
    // Off-screen the old pixels survive, and blackening just the box drawn on since the last clear
    // is enough.
    if (window_ || dirtyAll_) {
        SDL_RenderClear(renderer_);
    } else if (dirty_) {
        // No scissor is set at the start of a frame.
        const SDL_Rect drawn{dirtyX0_, dirtyY0_, dirtyX1_ - dirtyX0_, dirtyY1_ - dirtyY0_};
        SDL_RenderFillRect(renderer_, &drawn);
    }
    // From here on the marks describe what is drawn after this clear.
    dirtyAll_ = false;
    dirty_ = false;
}

// Tells whether a draw has to be marked. A window is cleared whole anyway, render targets have no
// dirty box, and once dirtyAll_ is set a box adds nothing.
bool SdlRenderer::drawingOnFrame() const {
    return !window_ && onFrame_ && !dirtyAll_;
}

// Grows the dirty box by a drawn shape. On a large enough frame, a line from (10.2, 5) to (20.5,
// 5) gets the 2 pixel margin and outward rounding: x from floor(8.2) = 8 to ceil(22.5) = 23, y
// from 3 to 7. Right and bottom edges are exclusive.
void SdlRenderer::markDrawn(float x0, float y0, float x1, float y1) {
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) {
        dirtyAll_ = true;
        return;
    }
    float left = 0.0f;
    float top = 0.0f;
    float right = static_cast<float>(frameWidth_);
    float bottom = static_cast<float>(frameHeight_);
    if (!scissors_.empty()) {
        // Nothing outside the clip gets drawn, so it narrows the box as the frame's edges do.
        const SDL_Rect clip = toPixelRect(scissors_.back());
        left = std::max(left, static_cast<float>(clip.x));
        top = std::max(top, static_cast<float>(clip.y));
        right = std::min(right, static_cast<float>(clip.x + clip.w));
        bottom = std::min(bottom, static_cast<float>(clip.y + clip.h));
    }
    // Whole pixels, in the frame and the clip; the floats stay in int range.
    const int ix0 = static_cast<int>(std::clamp(std::floor(x0 - kDrawnMargin), left, right));
    const int iy0 = static_cast<int>(std::clamp(std::floor(y0 - kDrawnMargin), top, bottom));
    const int ix1 = static_cast<int>(std::clamp(std::ceil(x1 + kDrawnMargin), left, right));
    const int iy1 = static_cast<int>(std::clamp(std::ceil(y1 + kDrawnMargin), top, bottom));
    // The shape lies wholly outside the frame or the clip and leaves no pixels to clear.
    if (ix0 >= ix1 || iy0 >= iy1) return;
    if (!dirty_) {
        dirty_ = true;
        dirtyX0_ = ix0;
        dirtyY0_ = iy0;
        dirtyX1_ = ix1;
        dirtyY1_ = iy1;
        return;
    }
    dirtyX0_ = std::min(dirtyX0_, ix0);
    dirtyY0_ = std::min(dirtyY0_, iy0);
    dirtyX1_ = std::max(dirtyX1_, ix1);
    dirtyY1_ = std::max(dirtyY1_, iy1);
}

void SdlRenderer::endFrame() {
    unwindTargets("the end of a frame");
    if (!scissors_.empty()) {
        scissors_.clear();
        applyScissor();
    }
    // Both are read before inFrame_ is reset, because they describe the frame that is ending.
    const bool recorded = inFrame_;
    const bool deferred = deferring();
    inFrame_ = false;
    drawnEarly_ = false;
    bool draw = true;
    if (recorded) {
        Recorded& frame = scratch_->frame;
        Recorded& last = scratch_->last;
        if (deferred) {
            // redraw_ stands for changes that a recording can't show, such as a new frame size or
            // drawing that went past the recording.
            draw = redraw_ || !frame.sameAs(last);
            if (draw) {
                bindCurrent();
                drawRecorded();
            }
        }
        // This frame becomes the one to compare with, even if it was drawn early or not at all,
        // and the old buffers are reused for the next.
        std::swap(frame, last);
        frame.clear();
    }
    // Same picture as before, so the window keeps what was last presented and nothing is presented
    // again.
    if (!draw) {
        ++framesUnchanged_;
        return;
    }
    if (recorded) redraw_ = false;
    ++framesDrawn_;
    if (!window_) return;
    // Has to come before the present, after which the back buffer can't be relied on. readPixels
    // serves this copy between frames.
    if (keepFrame_) {
        int w = 0;
        int h = 0;
        if (readFramePixels(keptFrame_, w, h)) {
            keptWidth_ = w;
            keptHeight_ = h;
        }
    }
    SDL_RenderPresent(renderer_);
}

// Sets the blend on the texture, or on the renderer's draw state when tex is null, which SDL uses
// for untextured geometry and lines. It tries a standard mode, then a composed one, then the
// nearest standard one.
void SdlRenderer::applyBlend(SDL_Texture* tex, const BlendFunc& blend) {
    auto set = [&](SDL_BlendMode mode) {
        return tex ? SDL_SetTextureBlendMode(tex, mode) : SDL_SetRenderDrawBlendMode(renderer_, mode);
    };
    SDL_BlendMode mode;
    if (exactMode(blend, mode)) {
        set(mode);
        return;
    }
    // Alpha gets the same factors as colour.
    SDL_BlendMode custom =
        SDL_ComposeCustomBlendMode(toSdl(blend.src), toSdl(blend.dst), SDL_BLENDOPERATION_ADD,
                                   toSdl(blend.src), toSdl(blend.dst), SDL_BLENDOPERATION_ADD);
    // SDL returns non-zero when the driver can't do the composed mode.
    if (set(custom) == 0) return;
    mode = nearestMode(blend);
    auto key = std::make_pair(static_cast<int>(blend.src), static_cast<int>(blend.dst));
    // insert reports true just the first time, so each pair of factors is logged once and not at
    // every draw.
    if (warnedBlends_.insert(key).second) {
        log("SdlRenderer: blend (%d, %d) not supported here, drawing with SDL mode %d", key.first, key.second,
            static_cast<int>(mode));
    }
    set(mode);
}

// Projects the vertices, then records them, draws them, or both. Bad input draws nothing or is cut
// down and logged, so one faulty call doesn't stop the frame.
void SdlRenderer::drawTriangles(const Vertex* v, int count, TextureId tex, const BlendFunc& blend) {
    if (!v || count <= 0) return;
    if (count % 3 != 0) {
        log("SdlRenderer: %d vertices are not whole triangles", count);
        // Drops the incomplete triangle at the end: 7 vertices become 6, and 2 become 0.
        count -= count % 3;
        if (count == 0) return;
    }
    if (clipAll_) return;
    SDL_Texture* texture = nullptr;
    TextureInfo* info = nullptr;
    if (tex != 0) {
        auto found = textures_.find(tex);
        if (found == textures_.end()) {
            log("SdlRenderer: drawing with unknown texture %u", tex);
            return;
        }
        info = &found->second;
        texture = info->texture;
        // The whole stack is searched, since an outer target is unfinished too while an inner one
        // is bound.
        for (const TargetState& state : targetStack_) {
            if (state.target == tex) {
                log("SdlRenderer: render target %u drawn into itself", tex);
                return;
            }
        }
    }
    std::vector<SDL_Vertex>& out = scratch_->vertices;
    out.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Projected right away, so a later setProjection can't shift draws that are still waiting.
        Point p = projection_.apply(v[i].pos);
        SDL_Vertex& o = out[static_cast<std::size_t>(i)];
        o.position = SDL_FPoint{p.x, p.y};
        o.color = SDL_Color{v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a};
        // No wrapping: coordinates outside the texture take its edge.
        o.tex_coord = SDL_FPoint{std::clamp(v[i].uv.x, 0.0f, 1.0f), std::clamp(v[i].uv.y, 0.0f, 1.0f)};
    }
    if (recording()) {
        Recorded& frame = scratch_->frame;
        const bool clipped = !scissors_.empty();
        // The clip is stored rounded, as SDL will get it, so scissors that differ by less than a
        // pixel can still compare equal. The start index is taken before the vertices are
        // appended.
        frame.draws.push_back(Recorded::Draw{false, tex, info ? info->version : 0, texture, blend, clipped,
                                             clipped ? toPixelRect(scissors_.back()) : SDL_Rect{0, 0, 0, 0},
                                             static_cast<uint32_t>(frame.vertices.size()),
                                             static_cast<uint32_t>(count), 0, 0.0f});
        frame.vertices.insert(frame.vertices.end(), out.begin(), out.end());
        // Warns destroyTexture and beginRenderTarget that the recording needs this texture as it
        // is now.
        if (info) info->usedFrame = frameNumber_;
        if (deferring()) return;
    } else if (onFrame_) {
        // These pixels reach the frame without being in a recording, so the next comparison alone
        // can't be trusted to allow a skip.
        redraw_ = true;
    }
    renderTriangles(out.data(), count, texture, blend);
}

// Shared by immediate drawing and replay; v is in pixels and count is a positive multiple of 3.
void SdlRenderer::renderTriangles(const SDL_Vertex* v, int count, SDL_Texture* texture, const BlendFunc& blend) {
    if (drawingOnFrame()) {
        const Box box = boxOf(count, [&](int i) { return v[i].position; });
        markDrawn(box.x0, box.y0, box.x1, box.y1);
    }
    if (count == 6 && !texture && drawSolidRect(v, blend)) return;
    applyBlend(texture, blend);
    if (SDL_RenderGeometry(renderer_, texture, v, count, nullptr, 0) != 0) {
        log("SdlRenderer: drawing %d vertices failed: %s", count, SDL_GetError());
    }
}

// Draws a one-colour rect on whole pixels as a copy out of solid_, a texture whose top-left
// solidW_ x solidH_ part holds solidColor_. False means that nothing was drawn and the caller
// should use triangles; true means handled, even if no pixel was visible.
bool SdlRenderer::drawSolidRect(const SDL_Vertex* v, const BlendFunc& blend) {
    // Only off-screen, where every target is RGBA like the temporaries.
    if (window_) return false;
    const SDL_Color c = v[0].color;
    for (int i = 1; i < 6; ++i) {
        const SDL_Color o = v[i].color;
        if (o.r != c.r || o.g != c.g || o.b != c.b || o.a != c.a) return false;
    }
    // A layer's order: bottom-left, bottom-right, top-right, then
    // bottom-left, top-right, top-left (y down).
    const float x0 = v[5].position.x;
    const float y0 = v[5].position.y;
    const float x1 = v[1].position.x;
    const float y1 = v[1].position.y;
    // Exact comparison is meant: v[5] and v[1] are taken as opposite corners, and the other four
    // must repeat their coordinates to form an upright rect.
    auto is = [](const SDL_Vertex& p, float x, float y) { return p.position.x == x && p.position.y == y; };
    if (!(is(v[0], x0, y1) && is(v[2], x1, y0) && is(v[3], x0, y1) && is(v[4], x1, y0))) return false;
    // Below 2^24 a float holds every whole number exactly, and the casts to int below can't
    // overflow. The negated test also turns NaN away.
    constexpr float kLimit = 1 << 24;
    for (float e : {x0, y0, x1, y1}) {
        if (!(std::fabs(e) < kLimit) || e != std::floor(e)) return false;
    }
    if (!(x0 < x1 && y0 < y1)) return false;
    // Only the part inside the target is drawn, as with the triangles.
    int targetW = frameWidth_;
    int targetH = frameHeight_;
    if (!onFrame_) {
        auto found = textures_.find(targetStack_.back().target);
        if (found == textures_.end()) return false;
        targetW = found->second.w;
        targetH = found->second.h;
    }
    // A rect from x = -10 to 30 on a target 20 wide becomes 0 to 20. One colour has no pattern to
    // shift, so cutting it needs no change to the source position.
    const int left = std::max(0, static_cast<int>(x0));
    const int top = std::max(0, static_cast<int>(y0));
    const int right = std::min(targetW, static_cast<int>(x1));
    const int bottom = std::min(targetH, static_cast<int>(y1));
    if (left >= right || top >= bottom) return true;
    const int w = right - left;
    const int h = bottom - top;
    const uint32_t color = (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
    if (!solid_ || w > solidTexW_ || h > solidTexH_) {
        // Each side grows on its own and doesn't shrink: after 100x10, a rect of 20x50 leads to a
        // texture of 100x50.
        const int texW = std::max(w, solidTexW_);
        const int texH = std::max(h, solidTexH_);
        SDL_Texture* grown = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, texW, texH);
        // The old texture is still in place at this point, so a failure costs nothing but the
        // fallback to triangles.
        if (!grown) return false;
        if (solid_) SDL_DestroyTexture(solid_);
        solid_ = grown;
        solidTexW_ = texW;
        solidTexH_ = texH;
        // The new texture's pixels are undefined; a filled size of 0 forces the fill below.
        solidW_ = 0;
        solidH_ = 0;
    }
    // A rect of the same colour that fits the filled part needs no new fill. After 100x50 in red,
    // a blue 20x20 fills just that corner and records 20x20, so the red left around it is never
    // copied.
    if (color != solidColor_ || w > solidW_ || h > solidH_) {
        SDL_SetRenderTarget(renderer_, solid_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_Rect fill{0, 0, w, h};
        SDL_RenderFillRect(renderer_, &fill);
        solidColor_ = color;
        solidW_ = w;
        solidH_ = h;
        // The fill moved SDL to solid_; this returns to the real target and its clip before the
        // copy.
        bindCurrent();
    }
    applyBlend(solid_, blend);
    const SDL_Rect from{0, 0, w, h};
    const SDL_Rect to{left, top, w, h};
    if (SDL_RenderCopy(renderer_, solid_, &from, &to) != 0) {
        log("SdlRenderer: drawing a %dx%d rect failed: %s", w, h, SDL_GetError());
    }
    return true;
}

// Draws the segment as a quad reaching half the width to each side, with flat ends and no joins.
// From (0, 0) to (10, 0) with width 4 the offset is (0, 2), giving corners (0, 2), (10, 2), (10,
// -2) and (0, -2). The caller must have set the draw blend mode.
void SdlRenderer::drawWideLine(const SDL_FPoint& a, const SDL_FPoint& b, uint32_t rgba, float width) {
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // A segment without length has no direction, and dividing by it below would give NaN corners.
    if (length <= 0.0f) return;
    float nx = -dy / length * width * 0.5f;
    float ny = dx / length * width * 0.5f;
    SDL_Color color = unpack(rgba);
    SDL_FPoint zero{0.0f, 0.0f};
    const SDL_Vertex corners[4] = {{SDL_FPoint{a.x + nx, a.y + ny}, color, zero},
                                   {SDL_FPoint{b.x + nx, b.y + ny}, color, zero},
                                   {SDL_FPoint{b.x - nx, b.y - ny}, color, zero},
                                   {SDL_FPoint{a.x - nx, a.y - ny}, color, zero}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    if (drawingOnFrame()) {
        const Box box = boxOf(4, [&](int i) { return corners[i].position; });
        markDrawn(box.x0, box.y0, box.x1, box.y1);
    }
    if (SDL_RenderGeometry(renderer_, nullptr, corners, 4, indices, 6) != 0) {
        log("SdlRenderer: drawing a line failed: %s", SDL_GetError());
    }
}

// Handled like drawTriangles: project, then record, draw, or both. The width isn't projected, so
// it counts in pixels.
void SdlRenderer::drawLines(const Point* pts, int count, const Color4F& c, float width, bool closed) {
    if (!pts || count <= 0 || clipAll_) return;
    std::vector<SDL_FPoint>& points = scratch_->points;
    points.clear();
    for (int i = 0; i < count; ++i) {
        Point p = projection_.apply(pts[i]);
        points.push_back(SDL_FPoint{p.x, p.y});
    }
    // Three points become four, ending where they began. With two points the closing segment would
    // cover the first one again and darken a translucent line.
    if (closed && count > 2) points.push_back(points.front());
    const uint32_t color = pack(toSdl(c));
    const int n = static_cast<int>(points.size());
    if (recording()) {
        Recorded& frame = scratch_->frame;
        const bool clipped = !scissors_.empty();
        frame.draws.push_back(Recorded::Draw{true, 0, 0, nullptr, kBlendAlpha, clipped,
                                             clipped ? toPixelRect(scissors_.back()) : SDL_Rect{0, 0, 0, 0},
                                             static_cast<uint32_t>(frame.points.size()), static_cast<uint32_t>(n),
                                             color, width});
        frame.points.insert(frame.points.end(), points.begin(), points.end());
        if (deferring()) return;
    } else if (onFrame_) {
        redraw_ = true;
    }
    renderLines(points.data(), n, color, width);
}

// Shared by immediate drawing and replay. Points are in pixels and n is at least 1.
void SdlRenderer::renderLines(const SDL_FPoint* points, int n, uint32_t rgba, float width) {
    applyBlend(nullptr, kBlendAlpha);
    // Written as a negation so that a NaN width counts as thin. A width of exactly 1.5 is thin as
    // well.
    if (!(width > kThinLine)) {
        if (drawingOnFrame()) {
            const Box box = boxOf(n, [&](int i) { return points[i]; });
            markDrawn(box.x0, box.y0, box.x1, box.y1);
        }
        SDL_Color color = unpack(rgba);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        // A single point has no segment, so it is drawn as a point.
        int failed = n == 1 ? SDL_RenderDrawPointF(renderer_, points[0].x, points[0].y)
                            : SDL_RenderDrawLinesF(renderer_, points, n);
        if (failed != 0) log("SdlRenderer: drawing lines failed: %s", SDL_GetError());
        return;
    }
    // Each segment marks its own area in drawWideLine. A single point makes no pass here, so with
    // a wide width it draws nothing.
    for (int i = 0; i + 1 < n; ++i)
        drawWideLine(points[i], points[i + 1], rgba, width);
}

// The top of the stack already includes all the outer rects, so one intersection is enough. Rects
// stay unrounded on the stack and are rounded when applied, which keeps rounding errors from
// adding up with depth.
void SdlRenderer::pushScissor(const Rect& pixelRect) {
    Rect clip(pixelRect.origin.x, pixelRect.origin.y, std::max(0.0f, pixelRect.size.width),
              std::max(0.0f, pixelRect.size.height));
    if (!scissors_.empty()) clip = intersect(clip, scissors_.back());
    scissors_.push_back(clip);
    applyScissor();
}

void SdlRenderer::popScissor() {
    if (scissors_.empty()) {
        log("SdlRenderer: popScissor without a scissor");
        return;
    }
    scissors_.pop_back();
    applyScissor();
}

TextureId SdlRenderer::createRenderTarget(int w, int h) {
    if (w <= 0 || h <= 0) {
        log("SdlRenderer: bad render target %dx%d", w, h);
        return 0;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture) {
        log("SdlRenderer: cannot make a %dx%d render target: %s", w, h, SDL_GetError());
        return 0;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A new target starts transparent.
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    TextureId id = nextId_++;
    textures_[id] = TextureInfo{texture, w, h, true, 0, 0};
    // Clearing the new texture moved SDL's target to it, so the one in use is bound again. This
    // lets a target be created in the middle of a frame.
    bindCurrent();
    return id;
}

void SdlRenderer::beginRenderTarget(TextureId target, bool clear, const Color4F& clearColor) {
    auto found = textures_.find(target);
    if (found == textures_.end() || !found->second.target) {
        log("SdlRenderer: beginRenderTarget of unknown target %u", target);
        return;
    }
    // The frame's drawing so far shows what the target held until now.
    if (deferring() && found->second.usedFrame == frameNumber_) drawRecordedNow();
    // What is drawn into a target isn't compared between frames, so each begin counts as a change
    // and a frame showing this target will be drawn again.
    ++found->second.version;
    // Saved before the scissors are cleared, for endRenderTarget to restore. projection_ itself
    // stays as it was until the caller sets another.
    targetStack_.push_back(TargetState{target, projection_, scissors_});
    // Outer scissors are measured from another origin and don't apply inside the target.
    scissors_.clear();
    bindCurrent();
    if (clear) {
        SDL_Color color = toSdl(clearColor);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer_);
    }
}

void SdlRenderer::endRenderTarget() {
    if (targetStack_.empty()) {
        log("SdlRenderer: endRenderTarget without a target");
        return;
    }
    projection_ = targetStack_.back().projection;
    // Moving is fine because the entry is popped right after.
    scissors_ = std::move(targetStack_.back().scissors);
    targetStack_.pop_back();
    bindCurrent();
}

// A null tex reads the window's output. The buffer is sized beforehand because SDL writes w * h *
// 4 bytes without knowing its length. bindCurrent at the end undoes the change of target, so
// reading is possible while another target is bound.
bool SdlRenderer::readTexture(SDL_Texture* tex, int w, int h, std::vector<uint8_t>& rgba) {
    rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    SDL_SetRenderTarget(renderer_, tex);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, rgba.data(), w * 4) == 0;
    if (!ok) log("SdlRenderer: reading %dx%d pixels failed: %s", w, h, SDL_GetError());
    bindCurrent();
    return ok;
}

bool SdlRenderer::readFramePixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    bool ok = false;
    if (frame_) {
        w = frameWidth_;
        h = frameHeight_;
        ok = readTexture(frame_, w, h, rgba);
    } else {
        // The window's real output size, which differs from the frame size when the frame is
        // stretched.
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        ok = w > 0 && h > 0 && readTexture(nullptr, w, h, rgba);
    }
    if (!ok) return false;
    // Blending can leave any alpha in the frame, but a frame is opaque to its readers, so every
    // fourth byte from index 3 is set to 255.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return true;
}

bool SdlRenderer::readPixels(TextureId target, std::vector<uint8_t>& rgba, int& w, int& h) {
    if (target == 0) {
        if (!hadFrame_) {
            log("SdlRenderer: readPixels before any frame");
            return false;
        }
        // Waiting draws are played first; otherwise the pixels would be those of an earlier frame.
        if (deferring()) drawRecordedNow();
        // Between frames the window's buffer may already be invalid after the present, so the copy
        // made in endFrame is given out.
        if (window_ && !inFrame_ && keepFrame_ && !keptFrame_.empty()) {
            rgba = keptFrame_;
            w = keptWidth_;
            h = keptHeight_;
            return true;
        }
        return readFramePixels(rgba, w, h);
    }
    auto found = textures_.find(target);
    if (found == textures_.end()) {
        log("SdlRenderer: readPixels of unknown texture %u", target);
        return false;
    }
    const TextureInfo info = found->second;
    w = info.w;
    h = info.h;
    if (info.target) return readTexture(info.texture, w, h, rgba);
    // A plain texture is copied into a scratch target and read there.
    SDL_Texture* copy = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) {
        log("SdlRenderer: cannot read texture %u: %s", target, SDL_GetError());
        return false;
    }
    SDL_SetRenderTarget(renderer_, copy);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending, colour and alpha are copied unchanged. The texture keeps this mode
    // afterwards, which does no harm because applyBlend sets the mode before each draw.
    SDL_SetTextureBlendMode(info.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, info.texture, nullptr, nullptr);
    // readTexture ends with bindCurrent, so the copy is no longer bound when it is destroyed.
    bool ok = readTexture(copy, w, h, rgba);
    SDL_DestroyTexture(copy);
    bindCurrent();
    return ok;
}

// Goes through readPixels, so waiting draws and the kept copy are handled there; out is left alone
// when reading fails.
bool SdlRenderer::readFrame(Image& out) {
    std::vector<uint8_t> rgba;
    int w = 0;
    int h = 0;
    if (!readPixels(0, rgba, w, h)) return false;
    return out.initWithRawData(w, h, rgba.data(), true);
}

}  // namespace eng
