/*
 * Checks how a nine-part sprite cuts its picture into a 3 x 3 grid and lays the parts out at a new
 * size, with corners keeping their size and the middle taking the rest. The tests draw the sprite
 * alone, turn the recorded vertices back into parts with a place and a texture area, and compare
 * these with worked values. Parts come row by row from the bottom left, so with nine parts index 0
 * is the bottom left corner, 4 the middle and 8 the top right corner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/PictureFixture.h"
#include "engine/base/Log.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"

namespace {

using eng::Point;
using eng::Rect;
using eng::Scale9Sprite;
using eng::Size;

// One drawn part: where it lands and which part of the texture it shows.
struct Part {
    Rect place;
    Rect uv;  // min and max of the texture coordinates
};

class EngineScale9SpriteTest : public picturetest::PictureFixture {
protected:
    // Moves the anchor to the lower left, so places are measured from (0, 0). If the sprite was
    // not drawn as exactly one batch, the result is empty and the caller's check of the count
    // fails.
    std::vector<Part> drawnParts(Scale9Sprite* sprite) {
        sprite->setAnchorPoint(Point());
        drawAlone(sprite);
        std::vector<Part> parts;
        if (recorder()->triangles.size() != 1u) return parts;
        const auto& v = recorder()->triangles[0].vertices;
        // Vertex 0 is the bottom left of a part and vertex 5 the top right, which gives its place.
        // The texture area starts at vertex 2, the top left, because v grows downwards; that keeps
        // its height positive.
        for (std::size_t i = 0; i + 5 < v.size(); i += 6) {
            // bl, br, tl, tl, br, tr
            parts.push_back(
                Part{Rect(v[i].pos, Size(v[i + 5].pos.x - v[i].pos.x, v[i + 5].pos.y - v[i].pos.y)),
                     Rect(v[i + 2].uv, Size(v[i + 5].uv.x - v[i + 2].uv.x, v[i].uv.y - v[i + 2].uv.y))});
        }
        return parts;
    }
};

// Compares with a tolerance, since values such as thirds are not exact in floating point.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-4f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-4f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-4f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-4f);
}

TEST_F(EngineScale9SpriteTest, CornersKeepTheirSizeAndTheMiddleStretches) {
    Scale9Sprite* frame = Scale9Sprite::create(writePng("frame.png", 30, 30));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), Size(30, 30));
    // Without given insets the picture is cut into equal thirds, 10 of its 30 pixels each way.
    EXPECT_EQ(frame->getCapInsets(), Rect(10, 10, 10, 10));
    frame->setPreferredSize(Size(100, 60));
    EXPECT_EQ(frame->getContentSize(), Size(100, 60));
    EXPECT_EQ(frame->getPreferredSize(), Size(100, 60));

    std::vector<Part> parts = drawnParts(frame);
    ASSERT_EQ(parts.size(), 9u);
    const float third = 1.0f / 3.0f;
    // Bottom row first, left to right; texture v runs top down.
    expectRect(parts[0].place, Rect(0, 0, 10, 10));
    expectRect(parts[0].uv, Rect(0, 2 * third, third, third));
    // What the corners leave over: 100 - 20 = 80 wide and 60 - 20 = 40 high.
    expectRect(parts[4].place, Rect(10, 10, 80, 40));
    expectRect(parts[4].uv, Rect(third, third, third, third));
    expectRect(parts[8].place, Rect(90, 50, 10, 10));
    expectRect(parts[8].uv, Rect(2 * third, 0, third, third));
}

TEST_F(EngineScale9SpriteTest, CapInsetsAreMeasuredFromTheTopLeft) {
    // Left 4, right 6, top 6, bottom 8.
    Scale9Sprite* frame = Scale9Sprite::create(writePng("caps.png", 30, 30), Rect(), Rect(4, 6, 20, 16));
    ASSERT_NE(frame, nullptr);
    frame->setContentSize(Size(50, 40));
    std::vector<Part> parts = drawnParts(frame);
    ASSERT_EQ(parts.size(), 9u);
    expectRect(parts[0].place, Rect(0, 0, 4, 8));
    // The top right corner starts at 50 - 6 = 44 and 40 - 6 = 34. The middle gets 50 - 4 - 6 = 40
    // by 40 - 8 - 6 = 26.
    expectRect(parts[8].place, Rect(44, 34, 6, 6));
    expectRect(parts[4].place, Rect(4, 8, 40, 26));
}

TEST_F(EngineScale9SpriteTest, TooSmallSizesShrinkTheCapsAndDropTheMiddle) {
    Scale9Sprite* frame = Scale9Sprite::create(writePng("small.png", 30, 30));
    ASSERT_NE(frame, nullptr);
    frame->setPreferredSize(Size(10, 60));
    std::vector<Part> parts = drawnParts(frame);
    // The two caps need 20 but only 10 is there, so each shrinks to 5 and no width is left for the
    // middle column: two columns by three rows. The height of 60 is enough, so the caps keep their
    // height of 10.
    ASSERT_EQ(parts.size(), 6u);
    expectRect(parts[0].place, Rect(0, 0, 5, 10));
    expectRect(parts[1].place, Rect(5, 0, 5, 10));
    for (const Part& part : parts)
        EXPECT_LE(part.place.getMaxX(), 10.0f + 1e-4f);
}

TEST_F(EngineScale9SpriteTest, FramesColourAndMissingPictures) {
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(writePng("sheet.png", 64, 64));
    ASSERT_NE(texture, nullptr);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(
        eng::SpriteFrame::createWithTexture(texture, Rect(32, 0, 30, 30)), "box.png");
    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrameName("box.png");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getOriginalSize(), Size(30, 30));
    box->setColor(eng::Color3B(1, 2, 3));
    box->setOpacity(40);
    box->setPreferredSize(Size(60, 60));
    std::vector<Part> parts = drawnParts(box);
    ASSERT_EQ(parts.size(), 9u);
    // The frame starts at pixel 32 of a 64 wide texture, so u begins at 0.5 and not at 0.
    EXPECT_NEAR(parts[0].uv.origin.x, 0.5f, 1e-5f);
    // The recorder still holds the draw made by drawnParts. The opacity becomes the alpha of each
    // vertex, and the colour is not multiplied by it.
    for (const eng::Vertex& v : recorder()->triangles[0].vertices)
        EXPECT_EQ(v.color, eng::Color4B(1, 2, 3, 40));

    eng::LogCapture capture;
    EXPECT_EQ(Scale9Sprite::create(path("none.png")), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("none.png"), nullptr);
    // One line for the missing file and one for the unknown frame name.
    EXPECT_EQ(capture.count(), 2u);
}

}  // namespace
