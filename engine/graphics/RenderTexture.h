#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {

class Image;
class Sprite;
class Texture2D;

// An off-screen picture that nodes draw into between begin() and end():
// world design points map one to one to its pixels, the origin at its
// lower-left corner, and the director's matrix starts at identity (so a
// node visited there draws at its own position in its parent). Its content
// is kept upright like any picture, so the sprite shows it unflipped. The
// sprite is a child centred on the node's position.
class RenderTexture : public Node {
public:
    // Null with a log line for a size <= 0.
    static RenderTexture* create(int width, int height);
    bool initWithWidthAndHeight(int width, int height);
    RenderTexture();
    ~RenderTexture() override;

    void begin();
    // Clears to the colour (0..1 channels) first.
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears the whole picture; may be called outside begin/end.
    void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }

    // The pixels read back through the renderer; null with a log line when
    // the renderer cannot read them. newImage's image belongs to the caller
    // (release it); readImage's is autoreleased.
    Image* newImage();
    Image* readImage();
    // PNG. A relative path is taken under the writable path.
    bool saveToFile(const std::string& path);

private:
    void beginDrawing(bool clear, float r, float g, float b, float a);

    Texture2D* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool drawing_ = false;
    bool bound_ = false;
    AffineTransform savedProjection_;
};

}  // namespace eng
