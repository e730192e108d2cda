#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"
#include "engine/render/Renderer.h"

namespace eng {

// A layer that fills its content rect with its displayed colour and opacity
// (one quad through the renderer; nothing is drawn at opacity 0).
class LayerColor : public Layer {
public:
    // Transparent black, window-sized.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    // Window-sized.
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw() override;

private:
    BlendFunc blend_ = kBlendAlpha;
};

}  // namespace eng
