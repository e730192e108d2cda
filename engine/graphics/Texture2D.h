#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace eng {

class Image;

// A picture the renderer can draw. It keeps its pixels so that the renderer
// texture can be made again whenever the director's renderer generation
// changes (a new renderer, a restored context). Render-target textures keep
// no pixels: they come back empty.
//
// Texture coordinates: (0, 0) is the top-left corner (the first row of the
// pixels), (1, 1) the bottom-right one. One design point is one pixel.
class Texture2D : public Ref {
public:
    Texture2D() = default;
    ~Texture2D() override;

    // Autoreleased; null with a log line for a null or empty image.
    static Texture2D* createWithImage(Image* image);
    bool initWithImage(Image* image);
    // A render target of w x h pixels.
    bool initAsRenderTarget(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    bool hasAlpha() const { return hasAlpha_; }
    bool isRenderTarget() const { return renderTarget_; }
    // A stand-in for a missing picture (its name may be painted on it).
    bool isPlaceholder() const { return placeholder_; }
    void markPlaceholder(const std::string& name = std::string()) {
        placeholder_ = true;
        placeholderName_ = name;
    }
    // The base name painted on a placeholder; empty for a plain one.
    const std::string& getPlaceholderName() const { return placeholderName_; }
    // Straight RGBA rows, top first; empty for render targets.
    const std::vector<uint8_t>& getPixels() const { return pixels_; }

    // The renderer texture, made on first use and again after the renderer
    // generation changed. 0 when the renderer refused it (one log line, not
    // retried within the generation). Main thread only.
    TextureId getId() {
        if (generation_ == Director::getInstance()->getRendererGeneration() && width_ > 0 && height_ > 0)
            return id_;
        return refreshId();
    }
    // Drops the renderer texture and makes it again now.
    void reload();

private:
    // getId() when the id is not current.
    TextureId refreshId();
    void releaseRendererTexture();

    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    bool renderTarget_ = false;
    bool placeholder_ = false;
    std::string placeholderName_;
    std::vector<uint8_t> pixels_;
    TextureId id_ = 0;
    uint32_t generation_ = 0;  // of id_; 0 before the first attempt
};

}  // namespace eng
