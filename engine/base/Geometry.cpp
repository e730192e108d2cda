/*
 * Implements the 2D geometry: tolerant comparison, rectangle overlap, affine transforms and the
 * brace text form of points, sizes and rects. Transform operations return a new value and leave
 * the original unchanged. Parsing runs through BraceReader, which consumes tokens from left to
 * right and gives up at the first mismatch; printing uses formatFloat(), whose output reads back
 * to the same float.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"

namespace eng {

// Each axis is checked on its own, so the accepted area is a square, not a circle. A NaN
// coordinate never matches.
bool Point::fuzzyEquals(const Point& other, float tolerance) const {
    return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance;
}

float Point::length() const {
    // hypot avoids the overflow that squaring large coordinates could cause.
    return std::hypot(x, y);
}

float Point::distance(const Point& other) const {
    return (*this - other).length();
}

bool Size::fuzzyEquals(const Size& other, float tolerance) const {
    return std::fabs(width - other.width) <= tolerance && std::fabs(height - other.height) <= tolerance;
}

bool Rect::intersectsRect(const Rect& other) const {
    // Separated on either axis means no overlap. The comparisons are strict, so touching edges
    // count: [0, 10] and [10, 20] intersect.
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
             other.getMaxY() < getMinY());
}

AffineTransform AffineTransform::translate(float x, float y) const {
    // The offset passes through the linear part because it is applied to the point first: under a
    // scale of 2, translate(3, 0) adds 6 to tx.
    return make(a, b, c, d, tx + a * x + c * y, ty + b * x + d * y);
}

AffineTransform AffineTransform::rotate(float radians) const {
    float sine = std::sin(radians);
    float cosine = std::cos(radians);
    // From the identity, a quarter turn gives about a=0, b=1, c=-1, d=0, which takes (1, 0) to (0,
    // 1). The translation is unaffected, as a rotation about the origin leaves the origin in
    // place.
    return make(a * cosine + c * sine, b * cosine + d * sine, c * cosine - a * sine, d * cosine - b * sine,
                tx, ty);
}

AffineTransform AffineTransform::scale(float sx, float sy) const {
    return make(a * sx, b * sx, c * sy, d * sy, tx, ty);
}

AffineTransform AffineTransform::invert() const {
    float determinant = a * d - b * c;
    // A zero determinant means the plane collapses to a line or a point and cannot be undone. The
    // finite check also catches NaN and overflow.
    if (determinant == 0.0f || !std::isfinite(determinant)) {
        log("AffineTransform::invert: transform cannot be inverted");
        return identity();
    }
    float inverse = 1.0f / determinant;
    // With a=d=2 and tx=10 the determinant is 4, so the result has a=d=0.5 and tx = 0.25 * (0 -
    // 20) = -5; x=10 maps back to 0.
    return make(inverse * d, -inverse * b, -inverse * c, inverse * a, inverse * (c * ty - d * tx),
                inverse * (b * tx - a * ty));
}

bool AffineTransform::isIdentity() const {
    return equals(identity());
}

bool AffineTransform::equals(const AffineTransform& o) const {
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
}

Size AffineTransform::apply(const Size& size) const {
    return {a * size.width + c * size.height, b * size.width + d * size.height};
}

Rect AffineTransform::apply(const Rect& rect) const {
    // All four corners are needed, since after a rotation or a flip any of them can be the extreme
    // one.
    Point corners[4] = {
        apply(Point(rect.getMinX(), rect.getMinY())), apply(Point(rect.getMaxX(), rect.getMinY())),
        apply(Point(rect.getMinX(), rect.getMaxY())), apply(Point(rect.getMaxX(), rect.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

namespace {

// Reads "{" value ("," value)* "}" pieces; any deviation marks the text bad.
class BraceReader {
public:
    // Keeps pointers into text, so the string must outlive the reader. c_str() also supplies the
    // terminating null at which strtof stops.
    explicit BraceReader(const std::string& text) : p_(text.c_str()), end_(text.c_str() + text.size()) {}

    bool expect(char ch) {
        skipSpaces();
        if (p_ < end_ && *p_ == ch) {
            ++p_;
            return true;
        }
        return false;
    }

    // On failure out is left unchanged and the position does not move past the token.
    bool number(float& out) {
        skipSpaces();
        if (p_ >= end_) return false;
        // strtof would skip leading spaces itself and accept hex or "nan"; the
        // token must start like a decimal number.
        char first = *p_;
        if (!(first == '-' || first == '+' || first == '.' || (first >= '0' && first <= '9'))) return false;
        const char* digits = (first == '-' || first == '+') ? p_ + 1 : p_;
        // Checked after the sign, so "-0x10" is refused as well as "0x10".
        if (digits + 1 < end_ && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return false;
        char* stop = nullptr;
        float value = std::strtof(p_, &stop);
        // The finite check refuses "1e50", which overflows a float, and signed words such as
        // "-inf", which pass the first-character test.
        if (stop == p_ || stop > end_ || !std::isfinite(value)) return false;
        p_ = stop;
        out = value;
        return true;
    }

    bool pair(float& first, float& second) {
        return expect('{') && number(first) && expect(',') && number(second) && expect('}');
    }

    bool atEnd() {
        skipSpaces();
        return p_ == end_;
    }

private:
    void skipSpaces() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
            ++p_;
    }

    const char* p_;
    const char* end_;
};

std::string formatFloat(float value) {
    // Shortest text that reads back as the same float.
    char buffer[32];
    // Nine digits are enough for any finite float. 16777216 fails at 6 and 7 digits, which read
    // back as 16777200 and 16777220, and succeeds at 8.
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace

Point PointFromString(const std::string& text) {
    BraceReader reader(text);
    float x = 0, y = 0;
    // Values are used only after the whole text has matched, so "{1,2}x" and "{1,}" both give the
    // zero point, never a half-read one.
    if (reader.pair(x, y) && reader.atEnd()) return Point(x, y);
    return Point();
}

Size SizeFromString(const std::string& text) {
    BraceReader reader(text);
    float w = 0, h = 0;
    if (reader.pair(w, h) && reader.atEnd()) return Size(w, h);
    return Size();
}

Rect RectFromString(const std::string& text) {
    BraceReader reader(text);
    float x = 0, y = 0, w = 0, h = 0;
    // The outer braces and the comma between the pairs are read here, the inner braces by pair().
    if (reader.expect('{') && reader.pair(x, y) && reader.expect(',') && reader.pair(w, h) &&
        reader.expect('}') && reader.atEnd()) {
        return Rect(x, y, w, h);
    }
    return Rect();
}

std::string toString(const Point& point) {
    return "{" + formatFloat(point.x) + "," + formatFloat(point.y) + "}";
}

std::string toString(const Size& size) {
    return "{" + formatFloat(size.width) + "," + formatFloat(size.height) + "}";
}

std::string toString(const Rect& rect) {
    return "{" + toString(rect.origin) + "," + toString(rect.size) + "}";
}

}  // namespace eng
