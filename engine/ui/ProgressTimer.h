#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

namespace eng {

class Sprite;

// Draws part of a sprite by a percentage (0..100).
//
// Radial: a sector around the midpoint, starting straight up and turning
// clockwise (counter-clockwise with the reverse direction).
// Bar: a rect around the midpoint; on each axis whose change rate is 1 it
// grows from the midpoint to both edges with the percentage, reaching them
// together at 100; a rate of 0 shows that axis whole, rates between mix the
// two. The reverse direction applies to the radial type only.
//
// The midpoint is in the sprite's quad, (0, 0) lower-left to (1, 1)
// upper-right. The content size is the sprite's; the anchor starts at the
// centre. The sprite is held, not added as a child.
class ProgressTimer : public Node, public ProgressTarget {
public:
    enum class Type { Radial, Bar };

    // Null with a log line without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);
    ProgressTimer();
    ~ProgressTimer() override;

    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);
    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }
    // Clamped to 0..100.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }
    // Clamped to 0..1 per axis.
    void setMidpoint(const Point& midpoint);
    Point getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Point& rate);
    Point getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // Drawn with the timer's displayed colour and opacity, which start as the
    // sprite's; setting them also sets the sprite's.
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    // The shown area as triangles (three points each) in the sprite quad's
    // unit square; empty at 0 %.
    std::vector<Point> shownTriangles() const;

    void draw() override;

private:
    std::vector<Point> radialTriangles(float fraction) const;
    std::vector<Point> barTriangles(float fraction) const;

    Sprite* sprite_ = nullptr;
    Type type_ = Type::Radial;
    float percentage_ = 0.0f;
    Point midpoint_ = Point(0.5f, 0.5f);
    Point barChangeRate_ = Point(1.0f, 1.0f);
    bool reverse_ = false;
};

}  // namespace eng
