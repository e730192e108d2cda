/*
 * Checks what a sprite hands to the renderer by drawing it through the picture fixture and reading
 * back the positions, texture coordinates and colours the recorder kept. The base fixture loads
 * one 64 x 32 sheet. A typical test builds a sprite, calls drawAlone and reads drawnQuad, whose
 * result belongs to that last draw, so comparing two draws means copying the first. Tests of
 * actions and of a refused texture run a scene and advance it with step instead. The animation
 * fixture adds three frames and an original one, and reports by index which of them the sprite
 * shows. The last test draws lines and polygons from a plain node.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/PictureFixture.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/AnimationCache.h"
#include "engine/base/Array.h"
#include "engine/graphics/DrawPrimitives.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace {

using eng::Point;
using eng::Rect;
using eng::Size;
using eng::Sprite;
using eng::SpriteFrame;
using eng::Vertex;

// The tolerance absorbs float rounding but still catches a slip of one pixel: on the 64 pixel wide
// sheet one pixel is 1/64, about 0.0156, in texture coordinates, far above 0.0001.
void expectPoint(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class EngineSpriteTest : public picturetest::PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        // The sheet is loaded into the shared cache, so Sprite::create with path("sheet.png") is
        // expected to find this same texture instead of making a second one. The fixture takes no
        // reference of its own.
        texture_ = eng::TextureCache::getInstance()->addImage(writePng("sheet.png", 64, 32));
        ASSERT_NE(texture_, nullptr);
    }

    // The one quad drawn: bl, br, tl, tl, br, tr.
    const std::vector<Vertex>& drawnQuad() {
        // EXPECT is used because gtest's ASSERT macros only work in functions returning void. A
        // wrong count therefore does not stop the caller, which is why callers assert that the
        // size is 6 before they index the quad.
        EXPECT_EQ(recorder()->triangles.size(), 1u);
        static const std::vector<Vertex> none;
        // With nothing drawn, a reference to an empty static vector is returned, so the caller
        // still has a valid object to ask for its size.
        if (recorder()->triangles.empty()) return none;
        EXPECT_EQ(recorder()->triangles[0].vertices.size(), 6u);
        // The reference leads into the recorder's own list, which the next draw fills anew. A test
        // that compares two draws has to copy the first result before it draws again.
        return recorder()->triangles[0].vertices;
    }

    eng::Texture2D* texture_ = nullptr;
};

TEST_F(EngineSpriteTest, WholePictureIsOneQuadAroundTheAnchor) {
    // The expected corners follow from the anchor at the middle of a 64 x 32 picture placed at
    // (100, 50): lower-left is (100 - 32, 50 - 16) = (68, 34) and upper-right is (100 + 32, 50 +
    // 16) = (132, 66).
    Sprite* sprite = Sprite::create(path("sheet.png"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), texture_);
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 64, 32));
    sprite->setPosition(100, 50);
    sprite->setBlendFunc(eng::kBlendAdditive);
    drawAlone(sprite);
    const std::vector<Vertex>& quad = drawnQuad();
    ASSERT_EQ(quad.size(), 6u);
    expectPoint(quad[0].pos, Point(68, 34));
    expectPoint(quad[5].pos, Point(132, 66));
    // Texture rows run top down: the lower-left corner samples the last row.
    expectPoint(quad[0].uv, Point(0, 1));
    expectPoint(quad[5].uv, Point(1, 0));
    EXPECT_EQ(recorder()->triangles[0].texture, texture_->getId());
    EXPECT_EQ(recorder()->triangles[0].blend, eng::kBlendAdditive);
}

TEST_F(EngineSpriteTest, TrimmedFrameDrawsAtItsOffsetAndFlipsMirrorIt) {
    // The 20 x 10 region is centred in the 30 x 16 content and then moved by the frame's offset.
    // Across: (30 - 20) / 2 + 2 = 7. Up: (16 - 10) / 2 - 1 = 2. The unflipped quad therefore
    // starts at (7, 2).
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture_, Rect(10, 4, 20, 10), false, Point(2, -1), Size(30, 16));
    struct Case {
        bool flipX, flipY;
        Point quadOrigin;
        Point uvLowerLeft, uvUpperRight;
    };
    // A flip negates the offset on its axis as well as swapping the texture coordinates. Flipped
    // across, the quad starts at 5 - 2 = 3; flipped up, at 3 + 1 = 4. The region spans x 10 to 30
    // and y 4 to 14, so an unflipped lower-left corner reads (10/64, 14/32), and flipX exchanges
    // the 10 with the 30.
    const Case cases[] = {
        {false, false, Point(7, 2), Point(10.f / 64, 14.f / 32), Point(30.f / 64, 4.f / 32)},
        {true, false, Point(3, 2), Point(30.f / 64, 14.f / 32), Point(10.f / 64, 4.f / 32)},
        {false, true, Point(7, 4), Point(10.f / 64, 4.f / 32), Point(30.f / 64, 14.f / 32)},
        {true, true, Point(3, 4), Point(30.f / 64, 4.f / 32), Point(10.f / 64, 14.f / 32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(30, 16));
        // With the anchor at zero and no position set, the recorded positions are measured from
        // the content's lower-left corner, so they can be compared directly with the computed
        // origin.
        sprite->setAnchorPoint(Point());
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        drawAlone(sprite);
        const std::vector<Vertex>& quad = drawnQuad();
        ASSERT_EQ(quad.size(), 6u);
        // Vertex 0 stays the lower-left corner on screen and vertex 5 the upper-right one whatever
        // the flips. Mirroring shows only in the texture coordinates and the moved origin; the
        // quad keeps its 20 x 10 size.
        expectPoint(quad[0].pos, c.quadOrigin);
        expectPoint(quad[5].pos, c.quadOrigin + Point(20, 10));
        expectPoint(quad[0].uv, c.uvLowerLeft);
        expectPoint(quad[5].uv, c.uvUpperRight);
    }
}

TEST_F(EngineSpriteTest, FlipsNeverMirrorAMissingPicturesStandIn) {
    // The switch is on only while the sprite is created, so later loads are not affected. The
    // sprite keeps the placeholder texture after the switch is off again, which the next checks
    // rely on.
    eng::TextureCache::setPlaceholderForMissing(true);
    Sprite* standIn = Sprite::create("no-such-picture.png");
    eng::TextureCache::setPlaceholderForMissing(false);
    ASSERT_NE(standIn, nullptr);
    ASSERT_NE(standIn->getTexture(), nullptr);
    ASSERT_TRUE(standIn->getTexture()->isPlaceholder());
    EXPECT_FALSE(texture_->isPlaceholder());
    Sprite* picture = Sprite::createWithTexture(texture_);
    for (Sprite* sprite : {standIn, picture}) {
        const bool mirrored = sprite == picture;
        SCOPED_TRACE(mirrored ? "a picture" : "a stand-in");
        sprite->setAnchorPoint(Point());
        sprite->setFlipX(true);
        sprite->setFlipY(true);
        EXPECT_TRUE(sprite->isFlipX());
        drawAlone(sprite);
        const std::vector<Vertex>& quad = drawnQuad();
        ASSERT_EQ(quad.size(), 6u);
        expectPoint(quad[0].uv, mirrored ? Point(1, 0) : Point(0, 1));
        expectPoint(quad[5].uv, mirrored ? Point(0, 1) : Point(1, 0));
        EXPECT_EQ(sprite->textureCoordAt(0, 0), mirrored ? Point(1, 0) : Point(0, 1));
    }
    // The picture that replaces the stand-in is mirrored as asked.
    standIn->setTexture(texture_);
    standIn->setTextureRect(Rect(Point(), texture_->getContentSize()));
    drawAlone(standIn);
    expectPoint(drawnQuad()[0].uv, Point(1, 0));
}

TEST_F(EngineSpriteTest, RotatedFrameReadsTheTurnedRegion) {
    // A 20x10 picture stored turned clockwise covers 10x20 texture pixels.
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture_, Rect(10, 4, 20, 10), true, Point(), Size(20, 10));
    // In the sheet the region spans x 10 to 20 and y 4 to 24, with width and height exchanged,
    // while the sprite on screen stays 20 x 10. Walking along the picture's lower edge from left
    // to right moves down the texture from y 4 to y 24, and walking up its left edge moves across
    // from x 10 to x 20.
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    sprite->setAnchorPoint(Point());
    drawAlone(sprite);
    const std::vector<Vertex>& quad = drawnQuad();
    ASSERT_EQ(quad.size(), 6u);
    expectPoint(quad[5].pos, Point(20, 10));
    expectPoint(quad[0].uv, Point(10.f / 64, 4.f / 32));   // lower-left
    expectPoint(quad[1].uv, Point(10.f / 64, 24.f / 32));  // lower-right
    expectPoint(quad[2].uv, Point(20.f / 64, 4.f / 32));   // upper-left
    expectPoint(quad[5].uv, Point(20.f / 64, 24.f / 32));  // upper-right
}

TEST_F(EngineSpriteTest, DrawsWithDisplayedColourAndWorldTransform) {
    eng::Node* parent = eng::Node::create();
    // Without cascading, the parent's opacity would not reach the child. The vertices are expected
    // to carry the sprite's own colour with the parent's 128 as alpha.
    parent->setCascadeOpacityEnabled(true);
    parent->setPosition(10, 20);
    parent->setScale(2.0f);
    Sprite* sprite = Sprite::createWithTexture(texture_, Rect(0, 0, 8, 4));
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(Point());
    sprite->setPosition(5, 5);
    parent->addChild(sprite);
    sprite->setColor(eng::Color3B(200, 100, 50));
    parent->setOpacity(128);
    // The parent's scale applies to the child's position and size alike. The lower-left corner is
    // (10 + 2 * 5, 20 + 2 * 5) = (20, 30), and the 8 x 4 rect is drawn as 16 x 8, which puts the
    // upper-right corner at (36, 38).
    drawAlone(parent);
    const std::vector<Vertex>& quad = drawnQuad();
    ASSERT_EQ(quad.size(), 6u);
    for (const Vertex& v : quad)
        EXPECT_EQ(v.color, eng::Color4B(200, 100, 50, 128));
    expectPoint(quad[0].pos, Point(20, 30));
    expectPoint(quad[5].pos, Point(36, 38));
}

TEST_F(EngineSpriteTest, RectsAndDisplayFramesSetTheContent) {
    // A sprite without a texture is valid: its size is zero and drawing it records nothing. Its
    // first texture gives it the whole 64 x 32 as content, and an explicit rect then narrows that
    // to 10 x 6.
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size());
    drawAlone(empty);
    EXPECT_TRUE(recorder()->triangles.empty());
    empty->setTexture(texture_);
    EXPECT_EQ(empty->getContentSize(), Size(64, 32));
    empty->setTextureRect(Rect(4, 4, 10, 6));
    EXPECT_EQ(empty->getContentSize(), Size(10, 6));
    EXPECT_EQ(empty->getTextureRect(), Rect(4, 4, 10, 6));

    SpriteFrame* a = SpriteFrame::createWithTexture(texture_, Rect(0, 0, 16, 16));
    // The 8 x 8 region in 12 x 12 content has a margin of 2 on each side, and the offset of 1
    // moves it on, so getOffsetPosition is expected to be (3, 3). Going back to the untrimmed
    // frame must clear that to zero.
    SpriteFrame* b =
        SpriteFrame::createWithTexture(texture_, Rect(16, 0, 8, 8), false, Point(1, 1), Size(12, 12));
    Sprite* sprite = Sprite::createWithSpriteFrame(a);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isFrameDisplayed(a));
    SpriteFrame* shown = sprite->displayFrame();
    // The sprite is about to show another frame, so the test takes its own reference to the frame
    // it got from displayFrame and gives it back with the release at the end.
    shown->retain();
    sprite->setDisplayFrame(b);
    EXPECT_FALSE(sprite->isFrameDisplayed(a));
    EXPECT_TRUE(sprite->isFrameDisplayed(b));
    EXPECT_EQ(sprite->getContentSize(), Size(12, 12));
    EXPECT_EQ(sprite->getOffsetPosition(), Point(3, 3));
    sprite->setDisplayFrame(shown);
    EXPECT_TRUE(sprite->isFrameDisplayed(a));
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    EXPECT_EQ(sprite->getOffsetPosition(), Point());
    shown->release();
}

// A sprite drawn after every change keeps its quad between changes; after each step it must draw exactly what
// a sprite given the same calls and drawn only once draws (same texture or rect again, or new ones).
// A frame with the rect and size the sprite shows but another offset moves the quad as on a new sprite.
TEST_F(EngineSpriteTest, AFrameDifferingOnlyInItsOffsetMovesTheQuad) {
    // The two frames share rect and size and differ only in the offset, so a sprite that compared
    // just those two would keep a stale quad. The first starts at (5 + 2, 3 - 1) = (7, 2), the
    // second at (5 - 3, 3 + 2) = (2, 5); flipped across, the second starts at (8, 5).
    SpriteFrame* trimmed =
        SpriteFrame::createWithTexture(texture_, Rect(10, 4, 20, 10), false, Point(2, -1), Size(30, 16));
    SpriteFrame* shifted =
        SpriteFrame::createWithTexture(texture_, Rect(10, 4, 20, 10), false, Point(-3, 2), Size(30, 16));
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        Sprite* kept = Sprite::createWithSpriteFrame(trimmed);
        Sprite* fresh = Sprite::createWithSpriteFrame(shifted);
        kept->setFlipX(flipped);
        fresh->setFlipX(flipped);
        // This draw comes before the frame is changed so that the sprite already has a drawn quad,
        // which the new frame then has to replace.
        drawAlone(kept);
        kept->setDisplayFrame(shifted);
        EXPECT_EQ(kept->getOffsetPosition(), fresh->getOffsetPosition());
        EXPECT_EQ(kept->getQuadRect(), fresh->getQuadRect());
        drawAlone(kept);
        // A copy, not a reference: drawing the fresh sprite below replaces what the recorder
        // holds.
        const std::vector<Vertex> drawn = drawnQuad();
        drawAlone(fresh);
        const std::vector<Vertex>& expected = drawnQuad();
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t v = 0; v < drawn.size(); ++v) EXPECT_EQ(drawn[v].pos, expected[v].pos) << v;
    }
}

// The quad's coordinates are made apart from textureCoordAt: they must be the very same figures, for every
// turn and flip, on a texture whose sizes divide unevenly.
TEST_F(EngineSpriteTest, DrawnTextureCoordinatesAreTextureCoordAtTheCorners) {
    eng::Texture2D* odd = eng::TextureCache::getInstance()->addImage(writePng("odd.png", 47, 29));
    ASSERT_NE(odd, nullptr);
    // These are the corners in the order of the quad's vertices, as fractions of the picture
    // measured from its lower-left: bl, br, tl, tl, br, tr. The table has to follow that vertex
    // order, or the wrong corners would be compared.
    const float corner[6][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
    for (int turned = 0; turned < 2; ++turned) {
        for (int flips = 0; flips < 4; ++flips) {
            SCOPED_TRACE(testing::Message() << "rotated " << turned << " flips " << flips);
            SpriteFrame* frame = SpriteFrame::createWithTexture(odd, Rect(3, 5, 17, 9), turned == 1,
                                                                Point(1, -2), Size(21, 13));
            Sprite* sprite = Sprite::createWithSpriteFrame(frame);
            ASSERT_NE(sprite, nullptr);
            // Bit 0 of the counter asks for flipX and bit 1 for flipY, so 0 to 3 cover no flip,
            // across, up and both. With the turned and unturned frame that makes eight sprites.
            sprite->setFlipX((flips & 1) != 0);
            sprite->setFlipY((flips & 2) != 0);
            drawAlone(sprite);
            const std::vector<Vertex>& quad = drawnQuad();
            ASSERT_EQ(quad.size(), 6u);
            for (int v = 0; v < 6; ++v)
                EXPECT_EQ(quad[v].uv, sprite->textureCoordAt(corner[v][0], corner[v][1])) << v;
        }
    }
}

TEST_F(EngineSpriteTest, ASpriteChangedAfterItsDrawsDrawsAsOneMadeWithTheSameCalls) {
    eng::Texture2D* other = eng::TextureCache::getInstance()->addImage(writePng("other.png", 48, 40));
    ASSERT_NE(other, nullptr);
    SpriteFrame* trimmed =
        SpriteFrame::createWithTexture(texture_, Rect(10, 4, 20, 10), false, Point(2, -1), Size(30, 16));
    // This frame comes from the other texture, so showing it changes texture, rect, turn and size
    // in one call.
    SpriteFrame* turned =
        SpriteFrame::createWithTexture(other, Rect(6, 2, 12, 20), true, Point(), Size(12, 20));
    struct Step {
        const char* what;
        std::function<void(Sprite*)> apply;
    };
    // The order matters, because each step acts on the state the earlier ones left. Repeats such
    // as the smaller rect given twice check that an unchanged value leaves the quad right, and the
    // rect of equal size elsewhere must change the texture coordinates though the size stays. The
    // larger content, 16 x 24 around a 12 x 20 rect, adds a margin of 2 on every side.
    const Step steps[] = {
        {"the same texture", [&](Sprite* s) { s->setTexture(texture_); }},
        {"the same rect", [&](Sprite* s) { s->setTextureRect(Rect(0, 0, 64, 32)); }},
        {"a smaller rect", [&](Sprite* s) { s->setTextureRect(Rect(8, 4, 16, 12)); }},
        {"the smaller rect again", [&](Sprite* s) { s->setTextureRect(Rect(8, 4, 16, 12)); }},
        {"a rect of the same size elsewhere", [&](Sprite* s) { s->setTextureRect(Rect(20, 8, 16, 12)); }},
        {"flipped across", [&](Sprite* s) { s->setFlipX(true); }},
        {"flipped up", [&](Sprite* s) { s->setFlipY(true); }},
        {"another texture", [&](Sprite* s) { s->setTexture(other); }},
        {"its whole rect", [&](Sprite* s) { s->setTextureRect(Rect(0, 0, 48, 40)); }},
        {"a trimmed frame", [&](Sprite* s) { s->setDisplayFrame(trimmed); }},
        {"the trimmed frame again", [&](Sprite* s) { s->setDisplayFrame(trimmed); }},
        {"unflipped", [&](Sprite* s) { s->setFlipX(false); }},
        {"a turned frame", [&](Sprite* s) { s->setDisplayFrame(turned); }},
        {"the same rect unturned",
         [&](Sprite* s) { s->setTextureRect(Rect(6, 2, 12, 20), false, Size(12, 20)); }},
        {"a rect with a larger content",
         [&](Sprite* s) { s->setTextureRect(Rect(6, 2, 12, 20), false, Size(16, 24)); }},
        {"the first texture", [&](Sprite* s) { s->setTexture(texture_); }},
    };
    Sprite* kept = Sprite::createWithTexture(texture_);
    ASSERT_NE(kept, nullptr);
    kept->setPosition(40, 30);
    // Drawing once before the first step gives the kept sprite a quad, so that even step 0 changes
    // a sprite that has already been drawn.
    drawAlone(kept);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].what);
        steps[i].apply(kept);
        drawAlone(kept);
        // Vertices and texture id are copied now, since the comparison sprite's draw below
        // overwrites the recorder's content.
        const std::vector<Vertex> drawn = drawnQuad();
        const eng::TextureId texture = recorder()->triangles.empty() ? 0 : recorder()->triangles[0].texture;

        // Made by Sprite() and initWithTexture: its quad is made at its draw, after every change.
        auto* plain = new Sprite();
        ASSERT_TRUE(plain->initWithTexture(texture_));
        plain->autorelease();
        plain->setPosition(40, 30);
        // The kept sprite got one step in this round, while the new one replays steps 0 to i.
        // After step 2, for instance, the kept sprite has been drawn four times and the new one is
        // drawn once after three calls, yet both quads must match.
        for (std::size_t j = 0; j <= i; ++j)
            steps[j].apply(plain);
        drawAlone(plain);
        const std::vector<Vertex>& expected = drawnQuad();
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t v = 0; v < drawn.size(); ++v) {
            EXPECT_EQ(drawn[v].pos, expected[v].pos) << v;
            EXPECT_EQ(drawn[v].uv, expected[v].uv) << v;
            EXPECT_EQ(drawn[v].color, expected[v].color) << v;
        }
        // The quad alone does not prove that a texture change arrived, since two textures can be
        // given equal coordinates, so the texture id is compared too.
        EXPECT_EQ(texture, recorder()->triangles.empty() ? 0 : recorder()->triangles[0].texture);
    }
}

// What the create() paths with a texture make, quad included, is what Sprite() and the matching init make:
// the same state, and the same vertices at the first draw and after later changes.
TEST_F(EngineSpriteTest, CreatedWithATextureDrawsAsMadeByItsInit) {
    eng::Texture2D* blank = eng::TextureCache::getInstance()->addImage(writePng("blank.png", 1, 1));
    ASSERT_NE(blank, nullptr);
    const std::string file = path("sheet.png");
    struct Case {
        const char* what;
        std::function<Sprite*()> create;
        std::function<bool(Sprite*)> init;
    };
    // A case pairs a create call with the init that must have the same effect. The odd rects are
    // there for their edges: Rect(40, 20, 40, 30) ends at (80, 50), past the 64 x 32 sheet, and
    // the empty one has no area. No fixed result is written down for them; the two ways only have
    // to agree.
    const Case cases[] = {
        {"the whole texture", [&] { return Sprite::createWithTexture(texture_); },
         [&](Sprite* s) { return s->initWithTexture(texture_); }},
        {"a rect of it", [&] { return Sprite::createWithTexture(texture_, Rect(8, 4, 20, 12)); },
         [&](Sprite* s) { return s->initWithTexture(texture_, Rect(8, 4, 20, 12)); }},
        {"its whole rect given", [&] { return Sprite::createWithTexture(texture_, Rect(0, 0, 64, 32)); },
         [&](Sprite* s) { return s->initWithTexture(texture_, Rect(0, 0, 64, 32)); }},
        {"a rect reaching past it", [&] { return Sprite::createWithTexture(texture_, Rect(40, 20, 40, 30)); },
         [&](Sprite* s) { return s->initWithTexture(texture_, Rect(40, 20, 40, 30)); }},
        {"an empty rect", [&] { return Sprite::createWithTexture(texture_, Rect(5, 5, 0, 0)); },
         [&](Sprite* s) { return s->initWithTexture(texture_, Rect(5, 5, 0, 0)); }},
        {"a one-pixel texture", [&] { return Sprite::createWithTexture(blank); },
         [&](Sprite* s) { return s->initWithTexture(blank); }},
        {"a file", [&] { return Sprite::create(file); }, [&](Sprite* s) { return s->initWithFile(file); }},
        {"a rect of a file", [&] { return Sprite::create(file, Rect(2, 2, 30, 6)); },
         [&](Sprite* s) { return s->initWithFile(file, Rect(2, 2, 30, 6)); }},
    };
    // The first entry changes nothing, so that the quad as it was made gets drawn before any
    // setter has touched it.
    const std::function<void(Sprite*)> changes[] = {
        [](Sprite*) {},
        [](Sprite* s) { s->setFlipX(true); },
        [](Sprite* s) { s->setTextureRect(Rect(16, 8, 24, 16)); },
        [&](Sprite* s) { s->setTexture(blank); },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* created = c.create();
        ASSERT_NE(created, nullptr);
        auto* made = new Sprite();
        ASSERT_TRUE(c.init(made));
        made->autorelease();
        EXPECT_EQ(created->getTexture(), made->getTexture());
        EXPECT_EQ(created->getTextureRect(), made->getTextureRect());
        EXPECT_EQ(created->getContentSize(), made->getContentSize());
        EXPECT_EQ(created->getAnchorPoint(), made->getAnchorPoint());
        EXPECT_EQ(created->getAnchorPointInPoints(), made->getAnchorPointInPoints());
        EXPECT_EQ(created->getOffsetPosition(), made->getOffsetPosition());
        EXPECT_EQ(created->isTextureRectRotated(), made->isTextureRectRotated());
        EXPECT_EQ(created->getBlendFunc(), made->getBlendFunc());
        // The reference from new has been handed to the autorelease pool, so both sprites should
        // be owned alike. A create path that kept an extra reference would show up here.
        EXPECT_EQ(created->retainCount(), made->retainCount());
        for (std::size_t i = 0; i < std::size(changes); ++i) {
            SCOPED_TRACE(i);
            // Changes add up over the rounds: by the last one the sprites are flipped, have the 24
            // x 16 rect and then take the one-pixel texture. Both must get the same change before
            // either is drawn.
            changes[i](created);
            changes[i](made);
            for (Sprite* s : {created, made})
                s->setPosition(30, 20);
            drawAlone(created);
            // The whole list is copied instead of using drawnQuad, which insists on exactly one
            // quad. Here it is enough that both sprites record the same number of batches,
            // whatever that number is for an empty rect.
            const auto drawn = recorder()->triangles;
            drawAlone(made);
            const auto& expected = recorder()->triangles;
            ASSERT_EQ(drawn.size(), expected.size());
            for (std::size_t t = 0; t < drawn.size(); ++t) {
                EXPECT_EQ(drawn[t].texture, expected[t].texture);
                ASSERT_EQ(drawn[t].vertices.size(), expected[t].vertices.size());
                for (std::size_t v = 0; v < drawn[t].vertices.size(); ++v) {
                    EXPECT_EQ(drawn[t].vertices[v].pos, expected[t].vertices[v].pos) << v;
                    EXPECT_EQ(drawn[t].vertices[v].uv, expected[t].vertices[v].uv) << v;
                    EXPECT_EQ(drawn[t].vertices[v].color, expected[t].vertices[v].color) << v;
                }
            }
        }
    }
}

// The quad made at creation follows a texture that takes a picture of another size before the first draw.
TEST_F(EngineSpriteTest, QuadMadeAtCreationFollowsATextureResizedBeforeTheFirstDraw) {
    auto* texture = new eng::Texture2D();
    eng::Image* small = new eng::Image();
    const std::vector<uint8_t> pixels(16 * 8 * 4, 255);
    ASSERT_TRUE(small->initWithRawData(16, 8, pixels.data(), true));
    ASSERT_TRUE(texture->initWithImage(small));
    // The sprite is made while the texture is 16 x 8 and is not drawn yet, so coordinates computed
    // now would divide by 16 and 8. The second initWithImage below makes those divisors wrong.
    Sprite* sprite = Sprite::createWithTexture(texture);
    ASSERT_NE(sprite, nullptr);

    eng::Image* large = new eng::Image();
    const std::vector<uint8_t> more(32 * 32 * 4, 255);
    ASSERT_TRUE(large->initWithRawData(32, 32, more.data(), true));
    ASSERT_TRUE(texture->initWithImage(large));
    drawAlone(sprite);
    const std::vector<Vertex>& quad = drawnQuad();
    ASSERT_EQ(quad.size(), 6u);
    // The rect stays 16 x 8, now a corner of the larger picture.
    expectPoint(quad[0].pos, Point(-8, -4));
    expectPoint(quad[5].pos, Point(8, 4));
    // With the texture now 32 x 32, the rect ends at 16 / 32 = 0.5 across and 8 / 32 = 0.25 down.
    // Coordinates left from creation would still reach 1 on both axes.
    expectPoint(quad[0].uv, Point(0, 0.25f));
    expectPoint(quad[5].uv, Point(0.5f, 0));
    small->release();
    large->release();
    texture->release();
}

TEST_F(EngineSpriteTest, RefusedTextureSkipsDrawingAndLogsOncePerGeneration) {
    recorder()->refuseTextures = true;
    // Loading succeeds although the renderer refuses textures: the pictures are decoded here, and
    // the refusal only shows when a draw needs the renderer's texture.
    eng::Texture2D* refused = eng::TextureCache::getInstance()->addImage(writePng("refused.png", 4, 4));
    ASSERT_NE(refused, nullptr);
    eng::Scene* scene = runScene();
    scene->addChild(Sprite::createWithTexture(refused));
    {
        eng::LogCapture capture;
        // Three frames try to draw the sprite, but the refusal may be logged only once. Without
        // that limit a sprite on screen would add a line in every frame.
        for (int i = 0; i < 3; ++i)
            step();
        EXPECT_EQ(capture.count(), 1u);
    }
    EXPECT_TRUE(recorder()->triangles.empty());
    recorder()->refuseTextures = false;
    // Restoring the context begins a new generation in which the texture may be tried again. The
    // refusal has to be lifted first, or that new try would fail as well.
    director()->restoreContext();
    step();
    ASSERT_EQ(recorder()->triangles.size(), 1u);
    EXPECT_EQ(recorder()->triangles[0].texture, refused->getId());
}

TEST_F(EngineSpriteTest, FlipActionsMirrorTheSprite) {
    eng::Scene* scene = runScene();
    Sprite* sprite = Sprite::createWithTexture(texture_);
    scene->addChild(sprite);
    sprite->runAction(eng::FlipX::create(true));
    sprite->runAction(eng::FlipY::create(true));
    // Both flips are instant actions, so a single step is enough to carry out the two of them.
    step();
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_TRUE(sprite->isFlipY());
}

class EngineSpriteAnimateTest : public EngineSpriteTest {
protected:
    // Frames f0..f2 side by side, and the sprite's own frame further right.
    void SetUp() override {
        EngineSpriteTest::SetUp();
        scene_ = runScene();
        // Kept across frames, which drain the autorelease pool.
        for (int i = 0; i < 3; ++i) {
            // The frames have the same texture and size and differ only in where their rect
            // starts: 0, 10 and 20, with the original at 40. This lets isFrameDisplayed tell them
            // apart.
            frames_[i] = SpriteFrame::createWithTexture(texture_, Rect(10.0f * i, 0, 10, 10));
            frames_[i]->retain();
        }
        original_ = SpriteFrame::createWithTexture(texture_, Rect(40, 0, 10, 10));
        original_->retain();
        sprite_ = Sprite::createWithSpriteFrame(original_);
        scene_->addChild(sprite_);
    }
    void TearDown() override {
        // The release gives back the references taken in SetUp. It runs before the base fixture is
        // torn down, while the engine's objects are still there.
        for (SpriteFrame* frame : frames_)
            eng::safeRelease(frame);
        eng::safeRelease(original_);
        EngineSpriteTest::TearDown();
    }

    // One loop lasts three frames of 0.1 s, so 0.3 s. The list and the animation are not retained
    // here; the caller has to hand the result to an owner before a frame drains the pool.
    eng::Animation* animation(unsigned int loops, bool restore) {
        eng::Array* list = eng::Array::create();
        for (SpriteFrame* f : frames_)
            list->addObject(f);
        eng::Animation* animation = eng::Animation::createWithSpriteFrames(list, 0.1f, loops);
        animation->setRestoreOriginalFrame(restore);
        return animation;
    }

    // Index of the frame shown: 0..2, 3 for the original, -1 for none.
    int shown() const {
        for (int i = 0; i < 3; ++i) {
            if (sprite_->isFrameDisplayed(frames_[i])) return i;
        }
        return sprite_->isFrameDisplayed(original_) ? 3 : -1;
    }

    SpriteFrame* frames_[3] = {};
    SpriteFrame* original_ = nullptr;
    eng::Scene* scene_ = nullptr;
    Sprite* sprite_ = nullptr;
};

TEST_F(EngineSpriteAnimateTest, ShowsEachFrameForItsDelay) {
    struct Case {
        unsigned int loops;
        bool restore;
        std::vector<int> afterEachFrame;  // frames of 0.05 s
    };
    // Samples are taken at 0.05, 0.10, 0.15 s and so on, after each step. A frame takes over
    // exactly at its start, so 0.10 already shows frame 1 and 0.20 frame 2. At 0.30 a single loop
    // is over: it stays on frame 2, or returns to the original (3) if restoring. With two loops,
    // 0.30 shows frame 0 again and the end comes at 0.60.
    const Case cases[] = {
        {1, false, {0, 1, 1, 2, 2, 2, 2}},
        {1, true, {0, 1, 1, 2, 2, 3, 3}},
        {2, false, {0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loops " << c.loops << " restore " << c.restore);
        // The case before may have left its last frame on the sprite, so each case starts again
        // from the original.
        sprite_->setDisplayFrame(original_);
        eng::Animate* animate = eng::Animate::create(animation(c.loops, c.restore));
        ASSERT_NE(animate, nullptr);
        EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f * static_cast<float>(c.loops));
        sprite_->runAction(animate);
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.afterEachFrame.size(); ++i) {
            step(0.05f);
            seen.push_back(shown());
        }
        EXPECT_EQ(seen, c.afterEachFrame);
        // The last sample lies at or after the end of the animation, so the finished action must
        // be gone from the sprite by then.
        EXPECT_EQ(sprite_->numberOfRunningActions(), 0u);
    }
}

TEST_F(EngineSpriteAnimateTest, ReverseRunsTheFramesBackwards) {
    // Reversed, the order is 2, 1, 0. Samples at 0.1, 0.2 and 0.3 s fall on the starts of the
    // second and third frame and on the end, which gives 1, 0 and then 0 again.
    eng::Animate* backwards = eng::Animate::create(animation(1, false))->reverse();
    ASSERT_NE(backwards, nullptr);
    sprite_->runAction(backwards);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        step(0.1f);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 0}));
}

TEST_F(EngineSpriteAnimateTest, ForeverLoopsAndNamedAnimationsComeFromTheCache) {
    eng::AnimationCache::getInstance()->addAnimation(animation(1, false), "spin");
    eng::Animation* spin = eng::AnimationCache::getInstance()->animationByName("spin");
    ASSERT_NE(spin, nullptr);
    sprite_->runAction(eng::RepeatForever::create(eng::Animate::create(spin)));
    // Sampled halfway through each frame's time.
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        // A first step of half a frame puts the samples at 0.05, 0.15, 0.25 s and onwards, away
        // from the moments of change. Rounding that builds up over the loops therefore cannot tip
        // a sample into the neighbouring frame.
        step(i == 0 ? 0.05f : 0.1f);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    eng::LogCapture capture;
    EXPECT_EQ(eng::AnimationCache::getInstance()->animationByName("missing"), nullptr);
    EXPECT_EQ(capture.count(), 1u);
}

// A node whose draw() runs a drawing function.
class Painter : public eng::Node {
public:
    std::function<void()> paint;
    void draw() override {
        // An empty std::function would throw when called, so a painter without a function draws
        // nothing.
        if (paint) paint();
    }
};

TEST_F(EngineSpriteTest, DrawPrimitivesUseTheNodeTransformAndCurrentState) {
    auto* painter = eng::autoreleased(new Painter());
    painter->setPosition(10, 20);
    painter->setScale(2.0f);
    const Point pentagon[5] = {Point(0, 0), Point(4, 0), Point(5, 3), Point(2, 5), Point(-1, 3)};
    // The lambda captures the test's locals by reference, so the painter must be drawn before the
    // test returns. The calls give local points; the node's position and scale have to be applied
    // to them on the way to the recorder.
    painter->paint = [&] {
        eng::setDrawColor4B(255, 0, 0, 255);
        eng::setLineWidth(3.0f);
        eng::drawLine(Point(0, 0), Point(1, 1));
        eng::drawRect(Point(0, 0), Point(2, 1));
        eng::drawSolidPoly(pentagon, 5, eng::Color4F(0, 1, 0, 0.5f));
        eng::drawSolidRect(Point(1, 1), Point(3, 2), eng::Color4F(0, 0, 1, 1));
    };
    drawAlone(painter);
    ASSERT_EQ(recorder()->lines.size(), 2u);
    const auto& line = recorder()->lines[0];
    EXPECT_FALSE(line.closed);
    ASSERT_EQ(line.points.size(), 2u);
    // With scale 2 and position (10, 20), the local point (1, 1) lands on (10 + 2, 20 + 2). The
    // same sum takes the rect's far corner (2, 1) to (14, 22).
    expectPoint(line.points[1], Point(12, 22));
    EXPECT_EQ(line.color, eng::Color4F(1, 0, 0, 1));
    // The points are scaled by the node but the line width is not: it stays 3, not 6.
    EXPECT_EQ(line.width, 3.0f);
    const auto& rect = recorder()->lines[1];
    EXPECT_TRUE(rect.closed);
    ASSERT_EQ(rect.points.size(), 4u);
    expectPoint(rect.points[2], Point(14, 22));

    ASSERT_EQ(recorder()->triangles.size(), 2u);
    const auto& poly = recorder()->triangles[0];
    EXPECT_EQ(poly.texture, 0u);
    ASSERT_EQ(poly.vertices.size(), 9u);  // a fan of three triangles
    // The fan shares point 0, so its triangles are 0-1-2, 0-2-3 and 0-3-4. Vertex 8 is therefore
    // the last point, (-1, 3), which lands on (10 - 2, 20 + 6) = (8, 26).
    expectPoint(poly.vertices[0].pos, Point(10, 20));
    expectPoint(poly.vertices[8].pos, Point(8, 26));
    // The fill uses the colour passed in and not the current red draw colour. Half opacity is 0.5
    // * 255 = 127.5, expected as 128.
    EXPECT_EQ(poly.vertices[4].color, eng::Color4B(0, 255, 0, 128));
    ASSERT_EQ(recorder()->triangles[1].vertices.size(), 6u);
    // Vertex 4 is the far corner (3, 2) here, moved to (16, 24). In a sprite's quad that index is
    // the lower-right corner, so the two vertex orders must not be mixed up.
    expectPoint(recorder()->triangles[1].vertices[4].pos, Point(16, 24));
    // Draw colour and line width live outside the node and outlast the test, so they are set back
    // to opaque white and width 1 for whatever draws next.
    eng::setDrawColor4F(1, 1, 1, 1);
    eng::setLineWidth(1.0f);
}

}  // namespace
