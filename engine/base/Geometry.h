#pragma once

#include <string>

namespace eng {

struct Point {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    constexpr Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(const Point& other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    Point& operator+=(const Point& other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    Point& operator-=(const Point& other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    // Exact comparison.
    constexpr bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const Point& other) const { return !(*this == other); }
    // True when both coordinates differ by at most tolerance.
    bool fuzzyEquals(const Point& other, float tolerance) const;
    float length() const;
    float distance(const Point& other) const;
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator+(const Size& other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(const Size& other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size& other) const {
        return width == other.width && height == other.height;
    }
    constexpr bool operator!=(const Size& other) const { return !(*this == other); }
    bool fuzzyEquals(const Size& other, float tolerance) const;
};

// Origin is the lower-left corner; sizes are expected to be non-negative.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Point& point) const {
        return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
    }
    // Rects that share only an edge or a corner intersect.
    bool intersectsRect(const Rect& other) const;
    bool equals(const Rect& other) const { return *this == other; }
    constexpr bool operator==(const Rect& other) const {
        return origin == other.origin && size == other.size;
    }
    constexpr bool operator!=(const Rect& other) const { return !(*this == other); }
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static constexpr AffineTransform make(float a, float b, float c, float d, float tx, float ty) {
        AffineTransform t;
        t.a = a;
        t.b = b;
        t.c = c;
        t.d = d;
        t.tx = tx;
        t.ty = ty;
        return t;
    }
    static constexpr AffineTransform identity() { return AffineTransform(); }

    // Each of these returns this transform preceded by the named one: the new
    // step is applied to a point first, then this transform.
    AffineTransform translate(float x, float y) const;
    // Counter-clockwise, in radians.
    AffineTransform rotate(float radians) const;
    AffineTransform scale(float sx, float sy) const;
    // This transform followed by other.
    AffineTransform concat(const AffineTransform& o) const {
        return make(a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                    tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty);
    }
    // Identity with a log line when the transform cannot be inverted.
    AffineTransform invert() const;
    bool isIdentity() const;
    bool equals(const AffineTransform& other) const;

    Point apply(const Point& point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // Applies the linear part only.
    Size apply(const Size& size) const;
    // Bounding box of the transformed corners.
    Rect apply(const Rect& rect) const;
};

// "{x,y}", "{w,h}" and "{{x,y},{w,h}}", spaces allowed anywhere between
// tokens. Malformed text gives zero.
Point PointFromString(const std::string& text);
Size SizeFromString(const std::string& text);
Rect RectFromString(const std::string& text);

// The reverse, readable by the parsers above.
std::string toString(const Point& point);
std::string toString(const Size& size);
std::string toString(const Rect& rect);

}  // namespace eng
