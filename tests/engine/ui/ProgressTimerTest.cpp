/*
 * Checks which part of a sprite a progress timer shows, in radial and bar form, and how its
 * percentage is set and animated. Most checks work on the triangles the timer reports in a unit
 * square, where the whole sprite has area 1 and reaches from (0, 0) to (1, 1); small helpers
 * reduce those triangles to an area or a bounding box. One test draws the timer and reads the
 * recorded vertices to check real positions, texture coordinates and colours. The timer is shared
 * by all cases of a test, so each case sets every property it depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/PictureFixture.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace {

using eng::Point;
using eng::ProgressTimer;

// Takes each three points as one triangle and adds half the absolute cross product, so the winding
// does not matter. Overlapping triangles would count twice.
float areaOf(const std::vector<Point>& triangles) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Point a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Starts inside out, with low far above high, so the first point replaces both. With no points it
// stays that way.
struct Bounds {
    Point low{1e9f, 1e9f}, high{-1e9f, -1e9f};
};

Bounds boundsOf(const std::vector<Point>& points) {
    Bounds b;
    for (const Point& p : points) {
        b.low = Point(std::min(b.low.x, p.x), std::min(b.low.y, p.y));
        b.high = Point(std::max(b.high.x, p.x), std::max(b.high.y, p.y));
    }
    return b;
}

class EngineProgressTimerTest : public picturetest::PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        sprite_ = eng::Sprite::create(writePng("bar.png", 40, 20));
        ASSERT_NE(sprite_, nullptr);
        timer_ = ProgressTimer::create(sprite_);
        ASSERT_NE(timer_, nullptr);
        // Kept across frames, which drain the autorelease pool.
        timer_->retain();
    }
    void TearDown() override {
        // Null when SetUp stopped early because the sprite or the timer could not be made.
        if (timer_) timer_->release();
        PictureFixture::TearDown();
    }

    eng::Sprite* sprite_ = nullptr;  // held by the timer
    ProgressTimer* timer_ = nullptr;
};

// Radial progress sweeps a ray around the midpoint, and the shown area is the part of the unit
// square it has passed.
TEST_F(EngineProgressTimerTest, RadialCoversTheSweptShareFromTwelveOClock) {
    struct Case {
        Point midpoint;
        float percentage;
        float area;
    };
    // From the centre, 12.5% is 45 degrees and reaches a corner: a triangle of 0.5 x 0.5 / 2 =
    // 0.125. From the corner (0, 0), the same 45 degrees follow the diagonal and cover half the
    // square, and 25% already covers it all, so 60% adds nothing. From (0.5, 0), the right half is
    // done after 90 degrees and the left half begins only at 270, so 75% gives 0.5.
    const Case cases[] = {
        {Point(0.5f, 0.5f), 0, 0},
        {Point(0.5f, 0.5f), 12.5f, 0.125f},
        {Point(0.5f, 0.5f), 25, 0.25f},
        {Point(0.5f, 0.5f), 50, 0.5f},
        {Point(0.5f, 0.5f), 62.5f, 0.625f},
        {Point(0.5f, 0.5f), 87.5f, 0.875f},
        {Point(0.5f, 0.5f), 100, 1.0f},
        {Point(0, 0), 12.5f, 0.5f},
        {Point(0, 0), 25, 1.0f},
        {Point(0, 0), 60, 1.0f},
        {Point(0.5f, 0), 75, 0.5f},
    };
    for (bool reverse : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.percentage << "% reverse " << reverse << " midpoint " << c.midpoint.x);
            timer_->setType(ProgressTimer::Type::Radial);
            timer_->setReverseDirection(reverse);
            // Mirrored midpoint for the reverse sweep, so the same areas hold.
            timer_->setMidpoint(reverse ? Point(1.0f - c.midpoint.x, c.midpoint.y) : c.midpoint);
            timer_->setPercentage(c.percentage);
            EXPECT_NEAR(areaOf(timer_->shownTriangles()), c.area, 1e-4f);
        }
    }
    // A quarter turn covers the upper-right quarter clockwise, the upper-left one reversed.
    timer_->setMidpoint(Point(0.5f, 0.5f));
    timer_->setPercentage(25);
    timer_->setReverseDirection(false);
    Bounds clockwise = boundsOf(timer_->shownTriangles());
    // Only the low corner matters here: nothing may lie left of or below the centre. In the
    // reversed sweep, nothing may lie right of or below it.
    EXPECT_NEAR(clockwise.low.x, 0.5f, 1e-5f);
    EXPECT_NEAR(clockwise.low.y, 0.5f, 1e-5f);
    timer_->setReverseDirection(true);
    Bounds reversed = boundsOf(timer_->shownTriangles());
    EXPECT_NEAR(reversed.high.x, 0.5f, 1e-5f);
    EXPECT_NEAR(reversed.low.y, 0.5f, 1e-5f);
}

TEST_F(EngineProgressTimerTest, BarGrowsFromTheMidpointAlongTheChangingAxes) {
    struct Case {
        Point midpoint, rate;
        float percentage;
        Point low, high;
    };
    // The midpoint sets where the bar grows from, and an axis with rate 0 keeps its size. At 30%
    // along x, midpoint 0 gives 0 to 0.3 and midpoint 1 gives 0.7 to 1, both at full height. At
    // 50% on both axes from the centre, 0.25 to 0.75 is shown.
    const Case cases[] = {
        {Point(0, 0.5f), Point(1, 0), 30, Point(0, 0), Point(0.3f, 1)},
        {Point(1, 0.5f), Point(1, 0), 30, Point(0.7f, 0), Point(1, 1)},
        {Point(0.5f, 0.5f), Point(1, 1), 50, Point(0.25f, 0.25f), Point(0.75f, 0.75f)},
        {Point(0.5f, 0), Point(0, 1), 40, Point(0, 0), Point(1, 0.4f)},
        {Point(0, 0), Point(0.5f, 0), 0, Point(0, 0), Point(0.5f, 1)},
    };
    timer_->setType(ProgressTimer::Type::Bar);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.percentage << "% midpoint " << c.midpoint.x << "," << c.midpoint.y);
        timer_->setMidpoint(c.midpoint);
        timer_->setBarChangeRate(c.rate);
        timer_->setPercentage(c.percentage);
        std::vector<Point> shown = timer_->shownTriangles();
        // At 0% nothing at all is shown, even with a rate of 0.5 on x, so the bounds listed for
        // that case are not compared.
        if (c.percentage == 0) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        // The bar is a single rectangle made of two triangles.
        ASSERT_EQ(shown.size(), 6u);
        Bounds b = boundsOf(shown);
        EXPECT_NEAR(b.low.x, c.low.x, 1e-5f);
        EXPECT_NEAR(b.low.y, c.low.y, 1e-5f);
        EXPECT_NEAR(b.high.x, c.high.x, 1e-5f);
        EXPECT_NEAR(b.high.y, c.high.y, 1e-5f);
    }
}

TEST_F(EngineProgressTimerTest, DrawsTheShownPartOfTheSprite) {
    EXPECT_EQ(timer_->getContentSize(), eng::Size(40, 20));
    timer_->setType(ProgressTimer::Type::Bar);
    timer_->setMidpoint(Point(0, 0));
    timer_->setBarChangeRate(Point(1, 0));
    timer_->setPercentage(50);
    timer_->setColor(eng::Color3B(10, 20, 30));
    // Puts the lower left corner on the position, so the sprite starts at x 100.
    timer_->setAnchorPoint(Point());
    timer_->setPosition(100, 0);
    drawAlone(timer_);
    ASSERT_EQ(recorder()->triangles.size(), 1u);
    const auto& drawn = recorder()->triangles[0];
    EXPECT_EQ(drawn.texture, sprite_->getTexture()->getId());
    ASSERT_EQ(drawn.vertices.size(), 6u);
    float maxX = 0.0f, maxU = 0.0f;
    for (const eng::Vertex& v : drawn.vertices) {
        maxX = std::max(maxX, v.pos.x);
        maxU = std::max(maxU, v.uv.x);
        EXPECT_EQ(v.color, eng::Color4B(10, 20, 30, 255));
    }
    // Half of the 40 wide sprite is shown: 100 + 20 = 120. The texture is cut at the same share, u
    // 0.5, and not squeezed into the smaller space.
    EXPECT_FLOAT_EQ(maxX, 120.0f);
    EXPECT_FLOAT_EQ(maxU, 0.5f);

    timer_->setPercentage(0);
    drawAlone(timer_);
    EXPECT_TRUE(recorder()->triangles.empty());
}

TEST_F(EngineProgressTimerTest, PercentageIsClampedAndDrivenByProgressActions) {
    timer_->setPercentage(150);
    EXPECT_EQ(timer_->getPercentage(), 100.0f);
    timer_->setPercentage(-5);
    EXPECT_EQ(timer_->getPercentage(), 0.0f);

    eng::Scene* scene = runScene();
    // The timer must be in the running scene for the action to advance with the frames.
    scene->addChild(timer_);
    timer_->setPercentage(20);
    timer_->runAction(eng::ProgressTo::create(1.0f, 80));
    step(0.5f);
    // Half of the one second has passed, so the value is halfway from 20 to 80.
    EXPECT_NEAR(timer_->getPercentage(), 50.0f, 1e-3f);
    step(0.5f);
    EXPECT_FLOAT_EQ(timer_->getPercentage(), 80.0f);

    eng::LogCapture capture;
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_EQ(capture.count(), 1u);
}

}  // namespace
