/*
 * Exercises the engine's plain value types: reading and printing points, sizes and rects, hit and
 * overlap tests, affine transforms and colour conversion. Most checks walk a table of cases and
 * use SCOPED_TRACE to name the failing row. Parsing and printing are tied together by a round
 * trip, and the transform test reuses matrices it has already checked to build harder ones. The
 * tests share no state, and only the check of a matrix without an inverse listens to the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"

namespace {

using eng::AffineTransform;
using eng::Point;
using eng::Rect;
using eng::Size;

TEST(EngineGeometry, ParsersReadWellFormedTextAndZeroTheRest) {
    struct Case {
        const char* text;
        Rect rect;  // what RectFromString gives
    };
    // Anything but one complete {{x,y},{w,h}} gives the zero rect, not a partly filled one:
    // {{1,2},{3}} holds three good numbers and still yields Rect(). Spaces, signs, exponents and a
    // bare leading point are accepted, so 2e1 reads as 20 and .5 as 0.5. strtod alone would also
    // take nan and 0x10, which must be refused here.
    const Case rectCases[] = {
        {"{{1,2},{3,4}}", Rect(1, 2, 3, 4)},
        {"  { { -1.5 , 2e1 } , { .5,+4 } }  ", Rect(-1.5f, 20, 0.5f, 4)},
        {"{{0,0},{0,0}}", Rect()},
        {"", Rect()},
        {"{{1,2},{3,4}", Rect()},
        {"{{1,2},{3,4}}x", Rect()},
        {"{{1,2,3},{4,5}}", Rect()},
        {"{{1,2},{3}}", Rect()},
        {"{{a,2},{3,4}}", Rect()},
        {"{{1;2},{3,4}}", Rect()},
        {"{{nan,2},{3,4}}", Rect()},
        {"{{1e999,2},{3,4}}", Rect()},
        {"{{0x10,2},{3,4}}", Rect()},
        {"{1,2}", Rect()},
        {"{{{{{{{{", Rect()},
    };
    for (const Case& c : rectCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eng::RectFromString(c.text), c.rect);
    }

    struct PairCase {
        const char* text;
        float x, y;
    };
    // Each text is read both as a point and as a size, so x and y also stand for width and height.
    // A second pair after the first spoils the whole text; the first pair is not kept.
    const PairCase pairCases[] = {
        {"{3,4}", 3, 4},         {" {\t-3 ,\n4.25 } ", -3, 4.25f},
        {"{3,4", 0, 0},          {"3,4}", 0, 0},
        {"{3 4}", 0, 0},         {"{3,}", 0, 0},
        {"{,4}", 0, 0},          {"{3,4}{5,6}", 0, 0},
        {"{{3,4},{5,6}}", 0, 0}, {"{-,4}", 0, 0},
        {"{inf,4}", 0, 0},       {"{}", 0, 0},
    };
    for (const PairCase& c : pairCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eng::PointFromString(c.text), Point(c.x, c.y));
        EXPECT_EQ(eng::SizeFromString(c.text), Size(c.x, c.y));
    }
}

TEST(EngineGeometry, ToStringReadsBackExactly) {
    // 0.1f and 1.0f / 3 have no exact short decimal form, so a fixed two or six decimals would not
    // read back. Nine significant digits are enough for any float.
    const Rect rects[] = {Rect(0, 0, 0, 0), Rect(0.1f, -2.5f, 1e-7f, 123456.789f),
                          Rect(1.0f / 3, 3e30f, 2, 7)};
    for (const Rect& rect : rects) {
        std::string text = eng::toString(rect);
        SCOPED_TRACE(text);
        EXPECT_EQ(eng::RectFromString(text), rect);
        EXPECT_EQ(eng::PointFromString(eng::toString(rect.origin)), rect.origin);
        EXPECT_EQ(eng::SizeFromString(eng::toString(rect.size)), rect.size);
    }
    // Exactness must not bring padding: no trailing zeros on 1.5 and no fraction on -2.
    EXPECT_EQ(eng::toString(Point(1.5f, -2)), "{1.5,-2}");
}

TEST(EngineGeometry, RectEdgesCountAsInsideAndTouchingRectsIntersect) {
    Rect rect(10, 20, 30, 40);  // x 10..40, y 20..60
    EXPECT_FLOAT_EQ(rect.getMidX(), 25);
    EXPECT_FLOAT_EQ(rect.getMaxX(), 40);
    EXPECT_FLOAT_EQ(rect.getMidY(), 40);
    EXPECT_FLOAT_EQ(rect.getMaxY(), 60);

    struct PointCase {
        Point point;
        bool inside;
    };
    // All four edges are inclusive, the far ones too: (40,60) is origin plus size and still
    // counts, while 0.01 beyond any side does not.
    const PointCase points[] = {
        {{10, 20}, true},     {{40, 60}, true},      {{25, 40}, true},      {{40, 20}, true},
        {{9.99f, 30}, false}, {{40.01f, 30}, false}, {{20, 19.99f}, false}, {{20, 60.01f}, false},
    };
    for (const PointCase& c : points) {
        SCOPED_TRACE(eng::toString(c.point));
        EXPECT_EQ(rect.containsPoint(c.point), c.inside);
    }

    struct RectCase {
        Rect other;
        bool intersects;
    };
    // The four misses leave a gap of half a unit, one on each side. Rect(-10, 20, 19.5, 5), for
    // instance, ends at x 9.5, short of 10.
    const RectCase rects[] = {
        {Rect(40, 60, 5, 5), true},    // corner touch
        {Rect(0, 0, 10, 20), true},    // corner touch from below-left
        {Rect(15, 25, 1, 1), true},    // inside
        {Rect(0, 0, 100, 100), true},  // encloses
        {Rect(40.5f, 20, 5, 5), false},   {Rect(10, 60.5f, 5, 5), false},
        {Rect(-10, 20, 19.5f, 5), false}, {Rect(10, 0, 5, 19.5f), false},
    };
    for (const RectCase& c : rects) {
        SCOPED_TRACE(eng::toString(c.other));
        // The answer must not depend on which rect asks. For the enclosing 100 by 100 rect, a
        // check that only looks for the other's corners inside itself would fail in this
        // direction.
        EXPECT_EQ(rect.intersectsRect(c.other), c.intersects);
        EXPECT_EQ(c.other.intersectsRect(rect), c.intersects);
    }
}

TEST(EngineGeometry, TransformsComposeAndInvert) {
    // acos(-1) is pi, so this is 90 degrees in radians. The float value is slightly off, which is
    // why results are compared with a tolerance.
    const float quarter = std::acos(-1.0f) / 2;
    AffineTransform rotate = AffineTransform::identity().rotate(quarter);
    EXPECT_TRUE(rotate.apply(Point(1, 0)).fuzzyEquals(Point(0, 1), 1e-6f));

    // translate() and scale() put their step first: scale, then move.
    AffineTransform scaleThenMove = AffineTransform::identity().translate(10, 0).scale(2, 3);
    // (1,1) scales to (2,3) and then moves to (12,3).
    EXPECT_TRUE(scaleThenMove.apply(Point(1, 1)).fuzzyEquals(Point(12, 3), 1e-5f));
    // concat() runs this, then the argument.
    AffineTransform scale = AffineTransform::identity().scale(2, 3);
    AffineTransform move = AffineTransform::identity().translate(10, 0);
    EXPECT_TRUE(scale.concat(move).equals(scaleThenMove));
    // In the other order (1,1) moves to (11,1) and then scales to (22,3).
    EXPECT_TRUE(move.concat(scale).apply(Point(1, 1)).fuzzyEquals(Point(22, 3), 1e-5f));

    // A turn and an uneven scale do not commute, so an inverse that undid the steps in the wrong
    // order would show up here.
    AffineTransform mixed = move.concat(rotate).concat(scale);
    AffineTransform back = mixed.concat(mixed.invert());
    EXPECT_NEAR(back.a, 1, 1e-5f);
    EXPECT_NEAR(back.b, 0, 1e-5f);
    EXPECT_NEAR(back.c, 0, 1e-5f);
    EXPECT_NEAR(back.d, 1, 1e-5f);
    // The offset of mixed is about (0,30), as (10,0) turns to (0,10) and is scaled by 3. Rounding
    // leaves more error here than in the linear part.
    EXPECT_NEAR(back.tx, 0, 1e-4f);
    EXPECT_NEAR(back.ty, 0, 1e-4f);
    Point p(3, -7);
    EXPECT_TRUE(mixed.invert().apply(mixed.apply(p)).fuzzyEquals(p, 1e-4f));

    // A rotated rect maps to the box around its corners; sizes ignore translation.
    Rect box = move.concat(rotate).apply(Rect(0, 0, 4, 2));
    // The moved rect spans x 10..14 and y 0..2. The turn sends (x,y) to (-y,x), giving x -2..0 and
    // y 10..14, so width and height swap.
    EXPECT_TRUE(box.origin.fuzzyEquals(Point(-2, 10), 1e-5f));
    EXPECT_TRUE(box.size.fuzzyEquals(Size(2, 4), 1e-5f));
    EXPECT_TRUE(move.apply(Size(4, 2)).fuzzyEquals(Size(4, 2), 0));

    eng::LogCapture capture;
    AffineTransform flat = AffineTransform::identity().scale(0, 1);
    // A zero scale makes the determinant 0 and no inverse exists. The caller gets the identity and
    // one log line instead of infinities.
    EXPECT_TRUE(flat.invert().isIdentity());
    EXPECT_EQ(capture.count(), 1u);
}

TEST(EngineColor, ConversionsRoundAndClamp) {
    // Channels are multiplied by 255 and rounded: 0.5 gives 127.5 and so 128, 0.002 gives 0.51 and
    // so 1, 0.998 gives 254.49 and so 254. Values outside 0..1 stop at the ends, and NaN becomes
    // 0.
    EXPECT_EQ(eng::Color4B(eng::Color4F(0.5f, 1.2f, -0.3f, 1.0f)), eng::Color4B(128, 255, 0, 255));
    EXPECT_EQ(eng::Color4B(eng::Color4F(NAN, 0.002f, 0.998f, 0.0f)), eng::Color4B(0, 1, 254, 0));
    EXPECT_EQ(eng::Color4B(eng::Color3B::RED, 10), eng::Color4B(255, 0, 0, 10));
    EXPECT_EQ(eng::Color3B(eng::Color4B(1, 2, 3, 4)), eng::Color3B(1, 2, 3));
    // Dividing by 255 and multiplying again can land just below the byte; rounding brings it back
    // where truncation would lose one.
    for (int v : {0, 1, 127, 128, 254, 255}) {
        eng::Color4B original(v, v, v, v);
        EXPECT_EQ(eng::Color4B(eng::Color4F(original)), original) << v;
    }
    EXPECT_EQ(eng::Color4F(eng::Color3B::WHITE), eng::Color4F::WHITE);
}

}  // namespace
