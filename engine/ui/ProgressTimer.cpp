/*
 * Draws a part of a sprite as a list of triangles worked out anew for each draw. The shape is
 * computed in the unit square of the sprite's quad, by radialTriangles or barTriangles, and
 * depends only on the percentage, midpoint, change rate, type and direction. draw() then maps each
 * point to a world position and a texture coordinate. The setters clamp their input, and the
 * geometry relies on those ranges.
 */
#include "engine/ui/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace eng {

namespace {

constexpr float kTwoPi = 6.28318530718f;

Point clamp01(const Point& p) {
    return Point(std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f));
}

// Where the ray from m along d leaves the unit square.
Point exitPoint(const Point& m, const Point& d) {
    // t is the distance along d in units of d, and the smallest value belongs to the edge reached
    // first. From (0.5, 0.5) along (1, 0) it is 0.5, giving (1, 0.5). Components near zero are
    // skipped to avoid dividing by them; if both are, the result is m.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.0f - m.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - m.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
    if (t > 1e8f) t = 0.0f;
    return clamp01(Point(m.x + d.x * t, m.y + d.y * t));
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return initAndAutorelease(new ProgressTimer(), &ProgressTimer::initWithSprite, sprite);
}

ProgressTimer::ProgressTimer() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

ProgressTimer::~ProgressTimer() {
    safeRelease(sprite_);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer: no sprite");
        return false;
    }
    if (!Node::init()) return false;
    setSprite(sprite);
    // The timer draws in its own colour; it starts as the sprite's.
    Node::setColor(sprite->getColor());
    // The base setters are called directly because the overrides would write the same values back
    // to the sprite.
    Node::setOpacity(sprite->getOpacity());
    percentage_ = 0.0f;
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    // Takes hold of the new sprite in place of the old one; the destructor releases the last. A
    // null sprite gives an empty content size, and draw() then does nothing.
    safeAssign(sprite_, sprite);
    setContentSize(sprite_ ? sprite_->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    // std::clamp passes NaN through, since its comparisons are all false, so NaN is turned into 0
    // first.
    percentage_ = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Point& midpoint) {
    midpoint_ = clamp01(midpoint);
}

void ProgressTimer::setBarChangeRate(const Point& rate) {
    barChangeRate_ = clamp01(rate);
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

std::vector<Point> ProgressTimer::shownTriangles() const {
    const float fraction = percentage_ / 100.0f;
    if (fraction <= 0.0f) return {};
    return type_ == Type::Radial ? radialTriangles(fraction) : barTriangles(fraction);
}

// Builds the outline from straight above m, through the corners inside the sweep, to the point
// where the sweep ends, then fans triangles from m. At 0.25 around the centre the outline is (0.5,
// 1), (1, 1), (1, 0.5), which makes two triangles.
std::vector<Point> ProgressTimer::radialTriangles(float fraction) const {
    // A full turn would end where it starts. At fraction 1 barTriangles gives the whole quad
    // whatever the change rate.
    if (fraction >= 1.0f) return barTriangles(1.0f);
    const Point m = midpoint_;
    const float sweep = fraction * kTwoPi;
    const float side = reverse_ ? -1.0f : 1.0f;
    // Angle of a point seen from m, from straight up in the sweep's direction.
    auto angleOf = [&](const Point& p) {
        // Passing x before y measures from straight up, and side mirrors x for the reverse
        // direction. Negative results move up a full turn: from the centre, (0, 1) gives -45
        // degrees and becomes 315.
        float a = std::atan2(side * (p.x - m.x), p.y - m.y);
        return a < 0.0f ? a + kTwoPi : a;
    };
    const Point start(m.x, 1.0f);
    std::vector<std::pair<float, Point>> corners;
    for (const Point& corner : {Point(1, 1), Point(1, 0), Point(0, 0), Point(0, 1)}) {
        // A corner at m has no angle, and one at start is already the first outline point.
        if (corner == m || corner == start) continue;
        float angle = angleOf(corner);
        if (angle < sweep) corners.emplace_back(angle, corner);
    }
    // The corners are listed clockwise, so the reverse direction needs them reordered.
    std::sort(
        corners.begin(), corners.end(),
        [](const std::pair<float, Point>& a, const std::pair<float, Point>& b) { return a.first < b.first; });
    std::vector<Point> outline;
    outline.push_back(start);
    for (const auto& corner : corners)
        outline.push_back(corner.second);
    outline.push_back(exitPoint(m, Point(side * std::sin(sweep), std::cos(sweep))));
    std::vector<Point> triangles;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        triangles.push_back(m);
        triangles.push_back(outline[i]);
        triangles.push_back(outline[i + 1]);
    }
    return triangles;
}

std::vector<Point> ProgressTimer::barTriangles(float fraction) const {
    const Point m = midpoint_;
    const Point rate = barChangeRate_;
    // The share of each axis that is shown: the fraction at rate 1, the whole axis at rate 0.
    const Point extent((1.0f - rate.x) + fraction * rate.x, (1.0f - rate.y) + fraction * rate.y);
    // The rect divides around m in proportion to the room on each side. With m (0, 0.5), rate (1,
    // 0) and fraction 0.25, extent is (0.25, 1), low is (0, 0) and high is (0.25, 1): a bar
    // growing from the left.
    const Point low(m.x * (1.0f - extent.x), m.y * (1.0f - extent.y));
    const Point high(m.x + extent.x * (1.0f - m.x), m.y + extent.y * (1.0f - m.y));
    if (high.x <= low.x || high.y <= low.y) return {};
    return {low, Point(high.x, low.y), Point(low.x, high.y), Point(low.x, high.y), Point(high.x, low.y),
            high};
}

void ProgressTimer::draw() {
    if (!sprite_) return;
    const std::vector<Point> shape = shownTriangles();
    if (shape.empty()) return;
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    if (!renderer) return;
    TextureId id = 0;
    // A sprite without a texture is drawn with id 0, while a texture whose own id is 0 stops the
    // draw.
    if (Texture2D* texture = sprite_->getTexture()) {
        id = texture->getId();
        if (id == 0) return;
    }
    const AffineTransform world = director->getCurrentTransform();
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    const Rect quad = sprite_->getQuadRect();
    std::vector<Vertex> vertices;
    vertices.reserve(shape.size());
    // The same unit point gives both position and texture coordinate, so the picture is cut off
    // and not squeezed.
    for (const Point& p : shape) {
        Vertex v;
        v.pos =
            world.apply(Point(quad.origin.x + p.x * quad.size.width, quad.origin.y + p.y * quad.size.height));
        v.color = color;
        v.uv = sprite_->textureCoordAt(p.x, p.y);
        vertices.push_back(v);
    }
    renderer->drawTriangles(vertices.data(), static_cast<int>(vertices.size()), id, sprite_->getBlendFunc());
}

}  // namespace eng
