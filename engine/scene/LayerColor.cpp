/*
 * Draws a solid rectangle from the node's displayed colour, opacity and content size. The create
 * and init variants all end in the three-argument initWithColor, which sets up the layer and then
 * applies colour and size. Nothing is cached for drawing: draw rebuilds its vertices on each call,
 * so later changes to size or colour need no extra step.
 */
#include "engine/scene/LayerColor.h"

#include "engine/scene/Director.h"

namespace eng {

LayerColor* LayerColor::create() {
    return initAndAutorelease(new LayerColor(), &LayerColor::init);
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color)) return autoreleased(layer);
    // Gives up the reference from new, as a failed layer never reaches the autorelease pool.
    layer->release();
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) return autoreleased(layer);
    layer->release();
    return nullptr;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Qualified on purpose: a plain init() would come back here without end. It also sets the
    // window size, so the requested size must follow.
    if (!Layer::init()) return false;
    blend_ = kBlendAlpha;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) {
    setContentSize(Size(width, getContentSize().height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

void LayerColor::draw() {
    uint8_t opacity = getDisplayedOpacity();
    Size size = getContentSize();
    if (opacity == 0 || size.width <= 0.0f || size.height <= 0.0f) return;
    Director* director = Director::getInstance();
    // Corners are transformed here, so the renderer receives them with the node's position, scale
    // and rotation already applied.
    const AffineTransform world = director->getCurrentTransform();
    Color3B rgb = getDisplayedColor();
    Color4B color(rgb.r, rgb.g, rgb.b, opacity);
    Point corners[4] = {Point(0.0f, 0.0f), Point(size.width, 0.0f), Point(size.width, size.height),
                        Point(0.0f, size.height)};
    // The v coordinate runs against y: the bottom corners get 1 and the top ones 0.
    Point uv[4] = {Point(0.0f, 1.0f), Point(1.0f, 1.0f), Point(1.0f, 0.0f), Point(0.0f, 0.0f)};
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from the lower-left to the upper-right
    // corner.
    static const int order[6] = {0, 1, 2, 0, 2, 3};
    Vertex vertices[6];
    for (int i = 0; i < 6; ++i) {
        int k = order[i];
        vertices[i] = Vertex{world.apply(corners[k]), color, uv[k]};
    }
    director->getRenderer()->drawTriangles(vertices, 6, 0, blend_);
}

}  // namespace eng
