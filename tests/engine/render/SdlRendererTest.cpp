/*
 * Checks a software SDL renderer by drawing small scenes and comparing the pixels read back with
 * values worked out by hand or with a reference picture. The fixture tests go through the whole
 * engine: nodes are added to a running scene, drawFrame steps the director once and copies the
 * frame into pixels_, and at or atDesign looks pixels up there, so lookups show the state of the
 * last drawFrame. The later tests call a renderer directly, most through OffscreenFrames, in the
 * order beginFrame, projection, draws, endFrame, read. Frame counters tell whether a frame was
 * drawn or left as it was.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/graphics/DrawPrimitives.h"
#include "engine/scene/GLView.h"
#include "engine/platform/Image.h"
#include "engine/scene/LayerColor.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/render/SdlRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/LabelTTF.h"
#include "support/EngineFixture.h"

namespace {

using eng::BlendFactor;
using eng::BlendFunc;
using eng::Color3B;
using eng::Color4B;
using eng::Point;
using eng::Rect;
using eng::SdlRenderer;
using eng::Size;

// Within 2 per channel, alpha ignored (the frame is opaque).
::testing::AssertionResult near(const Color4B& got, const Color4B& want) {
    // The tolerance absorbs rounding in blending: 200 at alpha 128 over 100 is 100.4 + 49.8, which
    // may end as 149, 150 or 151 depending on where it is rounded.
    auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b)) {
        return ::testing::AssertionSuccess();
    }
    // The int() casts print the channels as numbers; a char-sized type would be streamed as
    // characters.
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), want (" << int(want.r)
           << ", " << int(want.g) << ", " << int(want.b) << ")";
}

// A texture of w x h pixels, colour(x, y) with y counted from the first row.
// An image of w x h pixels, colour(x, y) with y counted from the first row; the caller releases it.
template <typename Fn>
eng::Image* makeImage(int w, int h, Fn colour) {
    // Widening w before the multiplication keeps the whole product in size_t. The pixels are
    // tightly packed, so row y starts at byte y * w * 4.
    std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color4B c = colour(x, y);
            uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    // The reference from new passes to the caller. The check is an EXPECT because fatal ASSERT
    // macros work only in functions that return void.
    auto* image = new eng::Image();
    EXPECT_TRUE(image->initWithRawData(w, h, rgba.data(), true));
    return image;
}

// Gives up its own image reference once the texture has been made from it. The tests hand the
// returned texture on to a sprite and don't release it themselves.
template <typename Fn>
eng::Texture2D* makeTexture(int w, int h, Fn colour) {
    eng::Image* image = makeImage(w, h, colour);
    eng::Texture2D* texture = eng::Texture2D::createWithImage(image);
    image->release();
    return texture;
}

eng::Texture2D* solidTexture(int w, int h, Color4B c) {
    return makeTexture(w, h, [c](int, int) { return c; });
}

// Clips its children to a design rect while they are drawn.
class ClipNode : public eng::Node {
public:
    // autorelease gives away the reference from new, so callers add the node to a parent and don't
    // release it. Painter further down is made with plain new and therefore needs an explicit
    // release after addChild.
    static ClipNode* create(const Rect& clip) {
        auto* node = new ClipNode();
        node->init();
        node->clip_ = clip;
        node->autorelease();
        return node;
    }
    void setClip(const Rect& clip) { clip_ = clip; }
    // Hidden nodes return before the scissor is set, so each setScissorInPoints is matched by one
    // disableScissor. A ClipNode below this one runs its own pair inside Node::visit; the nesting
    // test depends on the inner disableScissor bringing this node's clip back for whatever is
    // drawn next.
    void visit() override {
        if (!isVisible()) return;
        eng::GLView* view = eng::GLView::getInstance();
        view->setScissorInPoints(clip_);
        eng::Node::visit();
        view->disableScissor();
    }

private:
    Rect clip_;
};

// Draws one line through the drawing primitives.
class LineNode : public eng::Node {
public:
    static LineNode* create(Point from, Point to, float width) {
        auto* node = new LineNode();
        node->init();
        node->from_ = from;
        node->to_ = to;
        node->width_ = width;
        node->autorelease();
        return node;
    }
    // Takes effect at the next draw, which reads width_ afresh. The unchanged-frame test uses this
    // to alter a frame without touching the node tree.
    void setWidth(float width) { width_ = width; }
    // Colour and line width are set through free functions, not per line, so the width goes back
    // to 1 afterwards; otherwise nodes drawn later would inherit it.
    void draw() override {
        eng::setDrawColor4B(255, 255, 0, 255);
        eng::setLineWidth(width_);
        eng::drawLine(from_, to_);
        eng::setLineWidth(1.0f);
    }

private:
    Point from_;
    Point to_;
    float width_ = 1.0f;
};

// Draws pairs of points as separate lines, at once or one drawLine per pair.
class SegmentsNode : public eng::Node {
public:
    // ends holds start and end points in turn: points 0 and 1 are the first line, 2 and 3 the
    // second.
    static SegmentsNode* create(std::vector<Point> ends, float width, bool atOnce) {
        auto* node = new SegmentsNode();
        node->init();
        node->ends_ = std::move(ends);
        node->width_ = width;
        node->atOnce_ = atOnce;
        node->autorelease();
        return node;
    }
    // Alpha 200 rather than 255 makes double coverage visible: a pixel where two lines cross is
    // blended twice and ends up brighter than one covered once. An opaque colour would hide a
    // difference in how the two ways treat crossings.
    void draw() override {
        eng::setDrawColor4B(255, 255, 0, 200);
        eng::setLineWidth(width_);
        if (atOnce_) {
            eng::drawSegments(ends_.data(), static_cast<unsigned int>(ends_.size()));
        } else {
            // Testing i + 1 drops an unpaired last point: with 9 points i takes 0, 2, 4 and 6, and
            // point 8 is left out. drawSegments is handed all 9 and has to leave the last one out
            // by itself.
            for (std::size_t i = 0; i + 1 < ends_.size(); i += 2) eng::drawLine(ends_[i], ends_[i + 1]);
        }
        eng::setLineWidth(1.0f);
    }

private:
    std::vector<Point> ends_;
    float width_ = 1.0f;
    bool atOnce_ = false;
};

// The engine fixture drawing through an off-screen SdlRenderer. Pixel
// coordinates are frame pixels from the top-left; with the fixture's view a
// design point (x, y) is the pixel (x, 640 - y).
class EngineSdlRendererTest : public testsupport::EngineFixture {
protected:
    // The renderer is installed before runScene, so the scene starts with it in place. sdl_ is
    // taken before the move because the director then owns the renderer; the pointer is good as
    // long as the director keeps that renderer.
    void SetUp() override {
        EngineFixture::SetUp();
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(960, 640);
        ASSERT_NE(renderer, nullptr);
        sdl_ = renderer.get();
        director()->setRenderer(std::move(renderer));
        scene_ = runScene();
    }

    eng::Scene* scene() const { return scene_; }

    // Steps a frame and reads it.
    void drawFrame() {
        // Texture id 0 stands for the frame itself in readPixels, which also reports the frame's
        // size in width_ and height_. A failed ASSERT leaves only drawFrame, not the test that
        // called it, so the lookups that follow would then run on older pixels.
        step();
        ASSERT_TRUE(sdl_->readPixels(0, pixels_, width_, height_));
        ASSERT_EQ(pixels_.size(), static_cast<std::size_t>(width_) * height_ * 4);
    }

    // A position outside the frame is recorded as a test failure and answered with a default
    // colour, so a wrong coordinate can't read past the end of pixels_.
    Color4B at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            ADD_FAILURE() << "pixel (" << x << ", " << y << ") is outside the frame";
            return Color4B();
        }
        const uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    }
    // The pixel under a design point of the fixture's view.
    Color4B atDesign(float x, float y) const {
        // The casts cut fractions off, giving the pixel that contains the point. With the 960 x
        // 640 view, design (310, 220) becomes pixel (310, 420).
        Point pixel = view()->convertDesignToPixel(Point(x, y));
        return at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // The layer's lower-left corner lands on r.origin, measured in the parent's coordinates.
    // Without a parent it goes straight into the scene, on top of what was added before.
    eng::LayerColor* addLayer(Color4B c, Rect r, eng::Node* parent = nullptr) {
        eng::LayerColor* layer = eng::LayerColor::create(c, r.size.width, r.size.height);
        layer->setPosition(r.origin);
        (parent ? parent : scene())->addChild(layer);
        return layer;
    }

    // Not owned. A test that installs another renderer has to update this pointer too, since
    // drawFrame reads through it.
    SdlRenderer* sdl_ = nullptr;
    eng::Scene* scene_ = nullptr;
    std::vector<uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
};

const Color4B kBlack(0, 0, 0, 255);
const Color4B kWhite(255, 255, 255, 255);

// The 40 x 20 picture scaled by 2 is 80 x 40, and a quarter turn makes it 40 wide and 80 high
// around (300, 200). Turned clockwise, the picture's top faces right and its right side faces
// down, so the top-left quadrant is found at the upper right of the box, around (310, 220).
TEST_F(EngineSdlRendererTest, TintedRotatedScaledSpriteLandsWhereItsTransformSays) {
    // Quadrants: white top-left, red top-right, green bottom-left, blue
    // bottom-right (top = the first rows).
    eng::Texture2D* texture = makeTexture(40, 20, [](int x, int y) {
        bool left = x < 20;
        bool top = y < 10;
        if (top) return left ? Color4B(255, 255, 255, 255) : Color4B(255, 0, 0, 255);
        return left ? Color4B(0, 255, 0, 255) : Color4B(0, 0, 255, 255);
    });
    ASSERT_NE(texture, nullptr);
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
    sprite->setPosition(Point(300, 200));
    sprite->setRotation(90);  // clockwise: the picture's right side points down
    sprite->setScale(2);
    // The tint multiplies each channel: green 255 * 128 / 255 gives 128, and blue 255 * 64 / 255
    // gives 64. Red stays at 255, which is why the red quadrant looks untinted.
    sprite->setColor(Color3B(255, 128, 64));
    scene()->addChild(sprite);
    drawFrame();

    EXPECT_EQ(sdl_->frameWidth(), 960);
    EXPECT_EQ(sdl_->frameHeight(), 640);
    // The sprite covers design x 280..320 and y 160..240.
    struct Sample {
        float x, y;
        Color4B want;
    };
    // The unrotated box would be x 260..340 and y 180..220. The samples at x 330 and 270 lie in
    // that box but outside the turned one, so they catch a rotation that is ignored.
    const Sample samples[] = {
        {310, 220, Color4B(255, 128, 64, 255)},  // top-left, tinted
        {310, 180, Color4B(255, 0, 0, 255)},     // top-right
        {290, 220, Color4B(0, 128, 0, 255)},     // bottom-left
        {290, 180, Color4B(0, 0, 64, 255)},      // bottom-right
        {300, 244, kBlack},                      // above it
        {330, 200, kBlack},                      // inside the unrotated box only
        {270, 200, kBlack},
        {300, 156, kBlack},  // below it
    };
    // The trace adds the sample's design point to any failure message inside the loop.
    for (const Sample& s : samples) {
        SCOPED_TRACE(::testing::Message() << "design (" << s.x << ", " << s.y << ")");
        EXPECT_TRUE(near(atDesign(s.x, s.y), s.want));
    }
}

// Design y 100..150 turns into rows 640 - 150 = 490 up to 539, as rows count downwards. The
// outside probes sit one pixel beyond the nearest outside pixel: 198 instead of 199, 301 instead
// of 300, 488 instead of 489, 541 instead of 540.
TEST_F(EngineSdlRendererTest, UntexturedLayerFillsExactlyItsRect) {
    addLayer(Color4B(0, 0, 255, 255), Rect(200, 100, 100, 50));
    addLayer(Color4B(255, 255, 255, 128), Rect(500, 100, 20, 20));
    drawFrame();
    // Pixels of the rect are x 200..299 and y 490..539.
    EXPECT_TRUE(near(at(200, 490), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(at(299, 539), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(at(250, 515), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(at(198, 515), kBlack));
    EXPECT_TRUE(near(at(301, 515), kBlack));
    EXPECT_TRUE(near(at(250, 488), kBlack));
    EXPECT_TRUE(near(at(250, 541), kBlack));
    // Half opacity over black.
    EXPECT_TRUE(near(atDesign(510, 110), Color4B(128, 128, 128, 255)));
}

// The outer clip is x 100..300 and y 100..300, the inner one x 250..450 and y 0..640, so red may
// show only in x 250..300 and y 100..300. The points (350, 200) and (275, 50) are inside the inner
// clip alone and would turn red if it replaced the outer one instead of narrowing it.
TEST_F(EngineSdlRendererTest, ScissorsClipAndNestedOnesIntersect) {
    ClipNode* outer = ClipNode::create(Rect(100, 100, 200, 200));
    scene()->addChild(outer);
    addLayer(kWhite, Rect(0, 0, 960, 640), outer);
    // Overlaps the outer clip on x 250..300 and y 100..300.
    ClipNode* inner = ClipNode::create(Rect(250, 0, 200, 640));
    outer->addChild(inner);
    addLayer(Color4B(255, 0, 0, 255), Rect(0, 0, 960, 640), inner);
    // Clips apart from each other: nothing inside is drawn.
    ClipNode* left = ClipNode::create(Rect(600, 100, 50, 50));
    scene()->addChild(left);
    ClipNode* apart = ClipNode::create(Rect(700, 100, 50, 50));
    left->addChild(apart);
    addLayer(kWhite, Rect(0, 0, 960, 640), apart);
    // Drawn after the clips: not clipped.
    addLayer(Color4B(0, 255, 0, 255), Rect(800, 500, 20, 20));
    drawFrame();

    EXPECT_TRUE(near(atDesign(150, 200), kWhite));
    EXPECT_TRUE(near(atDesign(275, 200), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(atDesign(350, 200), kBlack));  // inner only
    EXPECT_TRUE(near(atDesign(275, 50), kBlack));   // inner only
    EXPECT_TRUE(near(atDesign(150, 320), kBlack));
    EXPECT_TRUE(near(atDesign(50, 50), kBlack));
    EXPECT_TRUE(near(atDesign(625, 125), kBlack));
    EXPECT_TRUE(near(atDesign(725, 125), kBlack));
    EXPECT_TRUE(near(atDesign(810, 510), Color4B(0, 255, 0, 255)));
}

TEST_F(EngineSdlRendererTest, RenderTextureReadsBackWhatWasDrawnAndShowsUpright) {
    eng::RenderTexture* target = eng::RenderTexture::create(32, 16);
    ASSERT_NE(target, nullptr);
    // The clear colour is given as floats from 0 to 1, so this is opaque blue. Everything visited
    // until end() goes to the texture and not to the frame.
    target->beginWithClear(0, 0, 1, 1);
    eng::LayerColor* corner = eng::LayerColor::create(Color4B(255, 0, 0, 255), 8, 8);
    // The layer is in no scene; calling visit directly draws it at once into the open target.
    corner->visit();  // at its lower-left corner
    target->end();

    eng::Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), 32);
    ASSERT_EQ(image->getHeight(), 16);
    // The layer is 8 high in a 16-row picture, so it fills rows 8..15 and columns 0..7. (7, 8) is
    // its inner corner, and (8, 8) and (0, 7) are the neighbours just outside. These colours are
    // opaque and unscaled, hence exact comparison.
    auto pixel = [&](int x, int y) {
        const uint8_t* p = image->getData() + (static_cast<std::size_t>(y) * 32 + x) * 4;
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    // Rows top first: the red corner is in the last rows.
    EXPECT_EQ(pixel(0, 15), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixel(7, 8), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixel(8, 8), Color4B(0, 0, 255, 255));
    EXPECT_EQ(pixel(0, 7), Color4B(0, 0, 255, 255));
    EXPECT_EQ(pixel(31, 0), Color4B(0, 0, 255, 255));
    image->release();

    // Its sprite, centred on the node, shows the picture the same way up.
    target->setPosition(Point(400, 300));
    scene()->addChild(target);
    drawFrame();
    EXPECT_TRUE(near(atDesign(386, 294), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(atDesign(386, 306), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(atDesign(412, 294), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(atDesign(420, 300), kBlack));
}

TEST_F(EngineSdlRendererTest, RenderTargetsNestAndKeepTheFrameAndItsScissor) {
    eng::RenderTexture* outer = eng::RenderTexture::create(8, 8);
    eng::RenderTexture* inner = eng::RenderTexture::create(4, 4);
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    // Drawn mid-frame, inside a scissor on the frame.
    class Painter : public eng::Node {
    public:
        // Balances the two retain calls made when the pointers are assigned.
        ~Painter() override {
            outer->release();
            inner->release();
        }
        eng::RenderTexture* outer = nullptr;
        eng::RenderTexture* inner = nullptr;
        void draw() override {
            // The inner target opens and closes while the outer one is open, so inner->end() has
            // to go back to the outer target and not to the frame. The blue layer drawn after it
            // proves this by showing up in the outer picture.
            outer->beginWithClear(0, 1, 0, 1);
            inner->beginWithClear(1, 0, 0, 1);
            inner->end();
            // Drawn inside the target, where the frame's scissor must not clip.
            eng::LayerColor::create(Color4B(0, 0, 255, 255), 4, 4)->visit();
            outer->end();
        }
    };
    auto* painter = new Painter();
    painter->init();
    painter->outer = outer;
    painter->inner = inner;
    // The painter holds its own references, so both targets live through the frame and are still
    // there for newImage afterwards, as the painter stays in the scene.
    outer->retain();
    inner->retain();
    ClipNode* clip = ClipNode::create(Rect(0, 0, 100, 100));
    scene()->addChild(clip);
    clip->addChild(painter);
    // The clip node took its own reference in addChild; this drops the one from new.
    painter->release();
    // Drawn after the painter in the same clip: white at (50, 50) shows that drawing returned to
    // the frame, and black at (150, 50) that the frame's scissor came back with it.
    addLayer(kWhite, Rect(0, 0, 960, 640), clip);
    drawFrame();

    EXPECT_TRUE(near(atDesign(50, 50), kWhite));
    EXPECT_TRUE(near(atDesign(150, 50), kBlack));
    eng::Image* green = outer->newImage();
    eng::Image* red = inner->newImage();
    ASSERT_NE(green, nullptr);
    ASSERT_NE(red, nullptr);
    auto pixel = [](eng::Image* image, int x, int y) {
        const uint8_t* p = image->getData() + (static_cast<std::size_t>(y) * image->getWidth() + x) * 4;
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    // The blue 4 x 4 layer sits at the lower left of the 8 x 8 picture, in rows 4..7 and columns
    // 0..3. (3, 4) is its inner corner and (4, 4) the first green pixel to the right of it.
    EXPECT_EQ(pixel(green, 7, 0), Color4B(0, 255, 0, 255));
    EXPECT_EQ(pixel(green, 0, 7), Color4B(0, 0, 255, 255));
    EXPECT_EQ(pixel(green, 3, 4), Color4B(0, 0, 255, 255));
    EXPECT_EQ(pixel(green, 4, 4), Color4B(0, 255, 0, 255));
    EXPECT_EQ(pixel(red, 0, 0), Color4B(255, 0, 0, 255));
    green->release();
    red->release();
}

TEST_F(EngineSdlRendererTest, PlainTexturesReadBackTheirStraightPixels) {
    // The second pixel is fully transparent but has colour. Storage with premultiplied alpha would
    // turn it into 0, 0, 0, so an exact match shows that colour and alpha are kept apart.
    const uint8_t rgba[8] = {200, 100, 50, 128, 10, 20, 30, 0};
    eng::TextureId id = sdl_->createTexture(2, 1, rgba);
    ASSERT_NE(id, 0u);
    std::vector<uint8_t> out;
    int w = 0, h = 0;
    ASSERT_TRUE(sdl_->readPixels(id, out, w, h));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(out, std::vector<uint8_t>(rgba, rgba + 8));
    // The count drops to 0, so destroying the texture leaves no entry behind and no other texture
    // was held.
    sdl_->destroyTexture(id);
    EXPECT_EQ(sdl_->textureCount(), 0);
}

TEST_F(EngineSdlRendererTest, OpacityPassesToChildrenOnlyWhenCascading) {
    struct Case {
        bool cascade;
        Color4B child;
    };
    // With cascading the parent's 128 scales the child's opacity, and white at 128 over black
    // gives 255 * 128 / 255 = 128. Without it the child keeps full opacity and stays white.
    const Case cases[] = {{true, Color4B(128, 128, 128, 255)}, {false, kWhite}};
    float x = 100;
    for (const Case& c : cases) {
        eng::Node* parent = eng::Node::create();
        parent->setCascadeOpacityEnabled(c.cascade);
        parent->setOpacity(128);
        scene()->addChild(parent);
        // Both kinds of child are tried: an untextured layer here and a textured sprite above it,
        // centred on the same x.
        addLayer(kWhite, Rect(x, 100, 50, 50), parent);
        eng::Sprite* sprite = eng::Sprite::createWithTexture(solidTexture(10, 10, kWhite));
        sprite->setPosition(Point(x + 25, 300));
        parent->addChild(sprite);
        drawFrame();
        SCOPED_TRACE(c.cascade ? "cascading" : "not cascading");
        EXPECT_TRUE(near(atDesign(x + 25, 125), c.child));
        EXPECT_TRUE(near(atDesign(x + 25, 300), c.child));
        // The first parent stays in the scene, so the next case moves 200 to the right to keep
        // clear of it.
        x += 200;
    }
}

TEST_F(EngineSdlRendererTest, ShowAllLetterboxesTheFrame) {
    struct Case {
        const char* name;
        int w, h;
        Point barPixel[2];     // must be black
        Point insidePixel[3];  // must show the white design area
    };
    // ShowAll scales by the smaller of the two ratios. For 1024 x 768 that is the smaller of 1024
    // / 960 = 1.0667 and 768 / 640 = 1.2, and the height left over, 768 - 682.7, is split between
    // top and bottom. For 2520 x 1080 the height ratio 1.6875 is the smaller, so 2520 - 1620 = 900
    // is split left and right.
    const Case cases[] = {
        // Scale 1.0667: the design area is 1024 x 682.7, bars of 42.7 top and bottom.
        {"4:3",
         1024,
         768,
         {Point(512, 20), Point(512, 748)},
         {Point(512, 384), Point(2, 384), Point(1021, 384)}},
        // Scale 1.6875: the design area is 1620 x 1080, bars of 450 left and right.
        {"21:9",
         2520,
         1080,
         {Point(200, 540), Point(2320, 540)},
         {Point(1260, 540), Point(1260, 3), Point(1260, 1076)}},
    };
    addLayer(kWhite, Rect(0, 0, 960, 640));
    // A red mark at the design origin: the lower-left corner of the area.
    addLayer(Color4B(255, 0, 0, 255), Rect(0, 0, 40, 40));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame size is set first so that the policy is then applied to the new size. The
        // scene is left alone: the same two layers have to fit each frame through the view alone.
        view()->setFrameSize(static_cast<float>(c.w), static_cast<float>(c.h));
        view()->setDesignResolutionSize(960, 640, eng::ResolutionPolicy::ShowAll);
        drawFrame();
        // The frame follows the view's size, although the renderer was created at 960 x 640.
        ASSERT_EQ(width_, c.w);
        ASSERT_EQ(height_, c.h);
        for (const Point& p : c.barPixel)
            EXPECT_TRUE(near(at(int(p.x), int(p.y)), kBlack)) << p.x << ", " << p.y;
        for (const Point& p : c.insidePixel)
            EXPECT_TRUE(near(at(int(p.x), int(p.y)), kWhite)) << p.x << ", " << p.y;
        // atDesign goes through the view's conversion, so this also checks that the conversion
        // adds the bars in the same way as the drawing does.
        EXPECT_TRUE(near(atDesign(20, 20), Color4B(255, 0, 0, 255)));
        EXPECT_TRUE(near(atDesign(60, 20), kWhite));
    }
}

TEST_F(EngineSdlRendererTest, BlendModesComputeTheirColours) {
    struct Case {
        const char* name;
        BlendFunc blend;
        Color4B src;
        Color4B want;  // over (100, 100, 100)
    };
    // Worked per channel over 100. Alpha: 200 * 128 / 255 + 100 * 127 / 255 = 100 + 50 = 150.
    // Additive weighs the source by its alpha: 200 * 128 / 255 + 100 = 200. Multiply: 128 * 100 /
    // 255 = 50. Multiply by alpha: red gives 255 * 100 / 255 + 100 * 127 / 255 = 150, while the
    // channels at 0 keep just the second part, 50.
    const Case cases[] = {
        {"alpha", eng::kBlendAlpha, Color4B(200, 0, 0, 128), Color4B(150, 50, 50, 255)},
        {"additive brightens", eng::kBlendAdditive, Color4B(100, 50, 0, 255), Color4B(200, 150, 100, 255)},
        {"additive by alpha", eng::kBlendAdditive, Color4B(200, 200, 200, 128), Color4B(200, 200, 200, 255)},
        {"disabled replaces", eng::kBlendDisable, Color4B(10, 20, 30, 128), Color4B(10, 20, 30, 255)},
        {"multiply",
         {BlendFactor::DstColor, BlendFactor::Zero},
         Color4B(128, 255, 0, 255),
         Color4B(50, 100, 0, 255)},
        {"multiply by alpha",
         {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha},
         Color4B(255, 0, 0, 128),
         Color4B(150, 50, 50, 255)},
    };
    float x = 20;
    std::vector<float> columns;
    // Added first so that it is drawn below all the samples and supplies the 100 that each
    // expected colour is based on.
    addLayer(Color4B(100, 100, 100, 255), Rect(0, 0, 960, 640));
    for (const Case& c : cases) {
        // Untextured below, textured above.
        addLayer(c.src, Rect(x, 100, 40, 40))->setBlendFunc(c.blend);
        eng::Sprite* sprite = eng::Sprite::createWithTexture(solidTexture(40, 40, c.src));
        sprite->setPosition(Point(x + 20, 320));
        sprite->setBlendFunc(c.blend);
        scene()->addChild(sprite);
        columns.push_back(x);
        // Samples are 40 wide and 80 apart, so no case blends over another one's result.
        x += 80;
    }
    drawFrame();
    // columns and cases run in step: entry i holds the left edge of case i, and adding 20 hits the
    // middle of its 40-wide samples.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(near(atDesign(columns[i] + 20, 120), cases[i].want)) << "untextured";
        EXPECT_TRUE(near(atDesign(columns[i] + 20, 320), cases[i].want)) << "textured";
    }
}

TEST_F(EngineSdlRendererTest, BlendTheSoftwareRendererLacksLogsOncePerFunction) {
    eng::Sprite* sprite = eng::Sprite::createWithTexture(solidTexture(20, 20, kWhite));
    sprite->setPosition(Point(100, 100));
    sprite->setBlendFunc(eng::kBlendPremultiplied);
    scene()->addChild(sprite);
    // Starts after the scene is built, so only what is logged while drawing counts.
    eng::LogCapture capture;
    drawFrame();
    // The second frame uses the same blend function again and must not add another line.
    drawFrame();
    // Opaque pixels come out right with the nearest mode.
    EXPECT_TRUE(near(atDesign(100, 100), kWhite));
    std::size_t blendLines = 0;
    for (const std::string& line : capture.lines())
        blendLines += line.find("blend") != std::string::npos ? 1 : 0;
    EXPECT_EQ(blendLines, 1u);
    // Each captured line must be one about blending; any other message while drawing fails here.
    EXPECT_EQ(capture.count(), blendLines);
}

TEST_F(EngineSdlRendererTest, ThinAndWideLinesCoverTheirPixels) {
    // Design y 400 is row 640 - 400 = 240, and y 300 is row 340. The wide line, 8 pixels thick,
    // therefore covers rows 336..343, which the probes at 337 and 342 fall inside and those at 334
    // and 346 miss.
    scene()->addChild(LineNode::create(Point(100, 400), Point(300, 400), 1));
    scene()->addChild(LineNode::create(Point(100, 300), Point(300, 300), 8));
    drawFrame();
    const Color4B yellow(255, 255, 0, 255);
    EXPECT_TRUE(near(at(200, 240), yellow));
    EXPECT_TRUE(near(at(200, 244), kBlack));
    // The wide one spans 4 pixels each side of y = 340.
    EXPECT_TRUE(near(at(200, 337), yellow));
    EXPECT_TRUE(near(at(200, 342), yellow));
    EXPECT_TRUE(near(at(200, 334), kBlack));
    EXPECT_TRUE(near(at(200, 346), kBlack));
    // The line ends at x 300, so 10 pixels further on nothing may be drawn.
    EXPECT_TRUE(near(at(310, 340), kBlack));
}

// Segments handed over at once give the picture of one line per pair: thin and wide, crossing, on a moved,
// turned and scaled node; an odd last point draws nothing.
TEST_F(EngineSdlRendererTest, SegmentsDrawnAtOnceGiveThePictureOfOneLinePerPair) {
    // Nine points make four pairs: a horizontal, a slanted and a vertical line that cross each
    // other, then a stub of length 1. The point (300, 300) has no partner.
    const std::vector<Point> ends{Point(0, 0),   Point(120, 0),  Point(10, -30), Point(90, 60),
                                  Point(50, 70), Point(50, -40), Point(-20, 5),  Point(-20, 6), Point(300, 300)};
    std::vector<uint8_t> pictures[2];
    // Round 0 draws line by line, round 1 all at once, on otherwise equal node trees.
    for (int atOnce = 0; atOnce < 2; ++atOnce) {
        eng::Node* holder = eng::Node::create();
        holder->setPosition(Point(400, 300));
        holder->setRotation(17.0f);
        holder->setScale(1.5f);
        holder->addChild(SegmentsNode::create(ends, 1.0f, atOnce == 1));
        SegmentsNode* wide = SegmentsNode::create(ends, 5.0f, atOnce == 1);
        wide->setPosition(Point(-200, -150));
        holder->addChild(wide);
        scene()->addChild(holder);
        drawFrame();
        pictures[atOnce] = pixels_;
        // Taken out before the next round, so that each picture holds one variant only.
        holder->removeFromParent();
    }
    EXPECT_TRUE(pictures[0] == pictures[1]);
    // Guards the comparison: two empty pictures would be equal as well. The lines are yellow over
    // black, so a red byte above 0 marks a pixel that was drawn.
    std::size_t lit = 0;
    for (std::size_t i = 0; i < pictures[1].size(); i += 4) lit += pictures[1][i] > 0 ? 1 : 0;
    EXPECT_GT(lit, 500u);
}

TEST_F(EngineSdlRendererTest, MissingPictureDrawsThePlaceholderWhenSwitchedOn) {
    // The switch is static and would affect later loads, so it goes off again right after the
    // sprite has been created. The sprite keeps its placeholder, as the checks afterwards show.
    eng::TextureCache::setPlaceholderForMissing(true);
    eng::Sprite* sprite = eng::Sprite::create("no/such/picture.png");
    eng::TextureCache::setPlaceholderForMissing(false);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
    sprite->setPosition(Point(100, 100));
    scene()->addChild(sprite);
    drawFrame();
    // Pixels x 68..131, y 508..571; a 2-pixel border darker than the inside.
    Color4B inside = at(100, 540);
    Color4B border = at(69, 540);
    EXPECT_EQ(inside.r, inside.g);
    EXPECT_GT(inside.r, 0);
    EXPECT_LT(border.r, inside.r);
    EXPECT_TRUE(near(at(100, 509), border));
    EXPECT_TRUE(near(at(71, 540), inside));
    EXPECT_TRUE(near(at(66, 540), kBlack));
}

TEST_F(EngineSdlRendererTest, TexturesComeBackOnANewRendererOfAnotherSize) {
    eng::Sprite* sprite = eng::Sprite::createWithTexture(solidTexture(10, 10, Color4B(0, 200, 0, 255)));
    sprite->setPosition(Point(50, 50));
    scene()->addChild(sprite);
    drawFrame();
    EXPECT_TRUE(near(atDesign(50, 50), Color4B(0, 200, 0, 255)));

    // Made at 16 x 16 on purpose: the frame size has to come from the view. The new renderer
    // starts without the old one's textures, so the solid green sprite shows only if its texture
    // is created again there.
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(16, 16);
    ASSERT_NE(renderer, nullptr);
    // Updated before the move, since drawFrame would otherwise read through a pointer to the
    // replaced renderer.
    sdl_ = renderer.get();
    director()->setRenderer(std::move(renderer));
    drawFrame();
    EXPECT_EQ(width_, 960);  // the view's frame size, not the one it was made with
    EXPECT_TRUE(near(atDesign(50, 50), Color4B(0, 200, 0, 255)));
}

TEST_F(EngineSdlRendererTest, ReadFrameGivesAnOpaqueImageOfTheFrame) {
    addLayer(Color4B(255, 255, 255, 100), Rect(0, 0, 10, 10));
    drawFrame();
    eng::Image* image = eng::Image::create();
    ASSERT_TRUE(sdl_->readFrame(*image));
    EXPECT_EQ(image->getWidth(), 960);
    EXPECT_EQ(image->getHeight(), 640);
    // Row 635, column 5 lies in the 10 x 10 layer at the lower left, which covers rows 630..639.
    // White at alpha 100 over black gives 100, and the alpha read back must be 255, not the
    // layer's 100.
    const uint8_t* p = image->getData() + (static_cast<std::size_t>(635) * 960 + 5) * 4;
    EXPECT_TRUE(near(Color4B(p[0], p[1], p[2], p[3]), Color4B(100, 100, 100, 255)));
    EXPECT_EQ(p[3], 255);
}

// A frame that asks for the same drawing as the last one keeps its pixels and
// draws nothing; every kind of change draws the frame again.
TEST_F(EngineSdlRendererTest, AnUnchangedFrameDrawsNothingAndEveryChangeDrawsIt) {
    eng::Texture2D* picture = solidTexture(20, 20, Color4B(255, 0, 0, 255));
    // The test keeps hold of picture because a later case fills the same texture object with new
    // pixels while the sprite itself isn't touched.
    eng::Sprite* sprite = eng::Sprite::createWithTexture(picture);
    sprite->setPosition(Point(100, 100));
    scene()->addChild(sprite);
    eng::LabelTTF* label = eng::LabelTTF::create("one", "Arial", 24);
    label->setPosition(Point(300, 300));
    scene()->addChild(label);
    eng::LayerColor* layer = addLayer(Color4B(0, 0, 255, 255), Rect(500, 100, 50, 50));
    // Over the layer's corner.
    eng::LayerColor* faint = addLayer(Color4B(255, 255, 255, 100), Rect(480, 90, 40, 40));
    ClipNode* clip = ClipNode::create(Rect(600, 400, 100, 100));
    scene()->addChild(clip);
    addLayer(kWhite, Rect(0, 0, 960, 640), clip);
    LineNode* line = LineNode::create(Point(50, 500), Point(200, 550), 1);
    scene()->addChild(line);
    eng::RenderTexture* target = eng::RenderTexture::create(16, 16);
    ASSERT_NE(target, nullptr);
    target->beginWithClear(0, 1, 0, 1);
    target->end();
    target->setPosition(Point(800, 100));
    scene()->addChild(target);
    // Set by the case that adds a node and used by the one that removes it, so those two have to
    // run in that order.
    eng::LayerColor* added = nullptr;

    // draws and pixelsChange are separate because a redraw can be demanded for a frame that comes
    // out the same. The changes build on each other: no case undoes what an earlier one did, apart
    // from the added node being removed.
    struct Case {
        const char* name;
        std::function<void()> change;
        bool draws;
        bool pixelsChange;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, false, false},
        {"a moved sprite", [&] { sprite->setPosition(Point(130, 100)); }, true, true},
        {"a new label text", [&] { label->setString("two"); }, true, true},
        {"a changed colour", [&] { layer->setColor(Color3B(0, 128, 0)); }, true, true},
        {"a changed opacity", [&] { faint->setOpacity(200); }, true, true},
        {"a texture that got its pixels",
         [&] {
             // The sprite keeps pointing to the same texture, so the change can be noticed only
             // through the texture's contents.
             eng::Image* yellow = makeImage(20, 20, [](int, int) { return Color4B(255, 255, 0, 255); });
             ASSERT_TRUE(picture->initWithImage(yellow));
             yellow->release();
         },
         true, true},
        {"a render target drawn into", [&] { target->clear(1, 0, 1, 1); }, true, true},
        {"a moved clip", [&] { clip->setClip(Rect(620, 400, 100, 100)); }, true, true},
        {"a wider line", [&] { line->setWidth(5); }, true, true},
        {"a changed blend", [&] { faint->setBlendFunc(eng::kBlendAdditive); }, true, true},
        {"an added node", [&] { added = addLayer(kWhite, Rect(10, 10, 30, 30)); }, true, true},
        {"a removed node", [&] { added->removeFromParentAndCleanup(true); }, true, true},
        {"a hidden node", [&] { sprite->setVisible(false); }, true, true},
        {"a redraw asked for, as after an expose", [&] { sdl_->redrawNextFrame(); }, true, false},
        {"a resized frame", [&] { view()->setFrameSize(480, 320); }, true, true},
    };
    // Gives the first case a finished frame to compare with; without it, the frame with nothing
    // changed would be the first one and have to be drawn.
    drawFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> before = pixels_;
        // The counters keep growing over the cases, so each is compared with its value just before
        // the change. A frame raises exactly one of them.
        const int drawn = sdl_->framesDrawn();
        const int unchanged = sdl_->framesUnchanged();
        c.change();
        drawFrame();
        EXPECT_EQ(sdl_->framesDrawn(), drawn + (c.draws ? 1 : 0));
        EXPECT_EQ(sdl_->framesUnchanged(), unchanged + (c.draws ? 0 : 1));
        if (c.pixelsChange) {
            EXPECT_NE(pixels_, before);
        } else {
            EXPECT_EQ(pixels_, before);
        }
        // The next frame asks for the same again: the same pixels, nothing drawn.
        const std::vector<uint8_t> changed = pixels_;
        // The drawn count must stand where the changed frame left it. For the requested redraw
        // this also shows that the request holds for one frame and is then used up.
        drawFrame();
        EXPECT_EQ(sdl_->framesDrawn(), drawn + (c.draws ? 1 : 0));
        EXPECT_EQ(pixels_, changed);
    }
}

TEST(EngineSdlRendererOffscreen, WorksWithoutVideoAndRefusesBadInput) {
    // Remembered so that the test can tell whether creating the renderer started SDL's video
    // subsystem, whatever state it was in before.
    const Uint32 videoBefore = SDL_WasInit(SDL_INIT_VIDEO);
    eng::LogCapture capture;
    // A size of 0 gives no renderer and one log line. The capture has to exist before this call.
    EXPECT_EQ(SdlRenderer::createOffscreen(0, 10), nullptr);
    EXPECT_EQ(capture.count(), 1u);
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(4, 4);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), videoBefore);
    EXPECT_TRUE(renderer->isOffscreen());
    EXPECT_TRUE(renderer->isSoftware());

    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    capture.clear();
    // From here on come eight refused calls, each of which logs one line. Refused creations return
    // 0, the id that never names a texture. As the target 99 isn't opened, the endRenderTarget
    // after it has nothing to close, just as popScissor has no scissor to take off.
    EXPECT_FALSE(renderer->readPixels(0, rgba, w, h));  // no frame yet
    EXPECT_EQ(renderer->createTexture(0, 4, nullptr), 0u);
    EXPECT_EQ(renderer->createRenderTarget(4, -1), 0u);
    EXPECT_FALSE(renderer->readPixels(99, rgba, w, h));
    renderer->beginRenderTarget(99, true, eng::Color4F(1, 1, 1, 1));
    renderer->endRenderTarget();
    renderer->popScissor();
    renderer->destroyTexture(99);
    EXPECT_EQ(capture.count(), 8u);

    // Bad draws are dropped; the frame stays cleared.
    renderer->beginFrame(4, 4);
    // Four zeroed vertices are enough for any count passed below, so the calls are refused for
    // their arguments and not for lack of data.
    const eng::Vertex v[4] = {};
    capture.clear();
    // An unknown texture, a vertex count that isn't a multiple of 3, missing vertices and missing
    // points: four calls that draw nothing and log two lines between them.
    renderer->drawTriangles(v, 3, 42, eng::kBlendAlpha);
    renderer->drawTriangles(v, 4, 0, eng::kBlendAlpha);
    renderer->drawTriangles(nullptr, 3, 0, eng::kBlendAlpha);
    renderer->drawLines(nullptr, 2, eng::Color4F(1, 1, 1, 1), 1, false);
    EXPECT_EQ(capture.count(), 2u);
    renderer->endFrame();
    ASSERT_TRUE(renderer->readPixels(0, rgba, w, h));
    // The 4 x 4 frame as 16 opaque black pixels, which is what clearing alone leaves.
    EXPECT_EQ(rgba, std::vector<uint8_t>({0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255,
                                          0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255,
                                          0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255,
                                          0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}));
}

// Two triangles covering the pixel box x0..x1, y0..y1 with the whole texture.
std::vector<eng::Vertex> quad(float x0, float y0, float x1, float y1, Color4B c = Color4B(255, 255, 255, 255)) {
    // Texture coordinates run from 0 to 1 with v growing downwards like y, so the first texture
    // row is at y0.
    const eng::Vertex tl{Point(x0, y0), c, Point(0, 0)};
    const eng::Vertex tr{Point(x1, y0), c, Point(1, 0)};
    const eng::Vertex bl{Point(x0, y1), c, Point(0, 1)};
    const eng::Vertex br{Point(x1, y1), c, Point(1, 1)};
    // Indices 0, 1, 2 and 4 are the four corners, 3 and 5 repeat 1 and 2. layerQuad picks corners
    // by these indices, so the order can't change without changing it as well.
    return {tl, tr, bl, tr, br, bl};
}

// An off-screen renderer of 80 x 60 pixels with a pixel projection and a
// patterned, partly transparent 16 x 16 texture.
struct OffscreenFrames {
    OffscreenFrames() : renderer(SdlRenderer::createOffscreen(80, 60)) {
        std::vector<uint8_t> rgba(16 * 16 * 4);
        // The byte wraps modulo 256, so the first pixel is 11, 48, 85, 122 and the next one starts
        // with 159. As 37 is odd, 256 bytes in a row are all different, alpha included, which
        // makes a shifted or flipped texture visible.
        for (std::size_t i = 0; i < rgba.size(); ++i)
            rgba[i] = static_cast<uint8_t>(i * 37 + 11);
        texture = renderer->createTexture(16, 16, rgba.data());
    }
    // The identity projection makes vertex coordinates plain frame pixels with y down. It is set
    // after beginFrame in every frame.
    void begin() {
        renderer->beginFrame(80, 60);
        renderer->setProjection(eng::AffineTransform::identity());
    }
    // No texture is given as id 0, which draws with the vertex colours alone.
    void draw(const std::vector<eng::Vertex>& v, eng::TextureId tex, const BlendFunc& blend = eng::kBlendAlpha) {
        renderer->drawTriangles(v.data(), static_cast<int>(v.size()), tex, blend);
    }
    // May be called in the middle of a frame too, in which case it shows what has been drawn up to
    // then.
    std::vector<uint8_t> read() {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->readPixels(0, rgba, w, h));
        return rgba;
    }
    std::unique_ptr<SdlRenderer> renderer;
    eng::TextureId texture = 0;
};

TEST(EngineSdlRendererOffscreen, ANewFrameLeavesNothingOfTheLastOne) {
    struct Case {
        const char* name;
        void (*draw)(OffscreenFrames&);
    };
    const Case cases[] = {
        {"textured quad over the frame's edges",
         [](OffscreenFrames& f) { f.draw(quad(-10.5f, 50.25f, 30, 75), f.texture); }},
        {"opaque untextured quad",
         [](OffscreenFrames& f) { f.draw(quad(5, 5, 70, 20, Color4B(200, 30, 90, 255)), 0, eng::kBlendDisable); }},
        {"rotated tinted triangles at fractional points",
         [](OffscreenFrames& f) {
             const Color4B c(255, 128, 0, 200);
             f.draw({{Point(40.3f, 3.7f), c, Point(0, 0)}, {Point(77.6f, 30.2f), c, Point(1, 0)},
                     {Point(12.9f, 58.4f), c, Point(0, 1)}},
                    f.texture, eng::kBlendAdditive);
         }},
        {"thin lines and a point",
         [](OffscreenFrames& f) {
             // Two of the points lie in the last column, x 79, and one of those in the last row as
             // well, where a cleared area that is one pixel short would leave something behind.
             const Point pts[3] = {Point(2, 2), Point(79, 59), Point(79, 0)};
             f.renderer->drawLines(pts, 3, eng::Color4F(1, 1, 0, 1), 1, true);
             f.renderer->drawLines(pts + 1, 1, eng::Color4F(1, 1, 1, 1), 1, false);
         }},
        {"wide line",
         [](OffscreenFrames& f) {
             const Point pts[2] = {Point(10, 50), Point(70, 10)};
             f.renderer->drawLines(pts, 2, eng::Color4F(0, 1, 1, 1), 7, false);
         }},
        {"quad under a scissor",
         [](OffscreenFrames& f) {
             // The scissor has fractional edges, so how it is rounded decides which pixels the
             // next frame has to clear.
             f.renderer->pushScissor(Rect(20.4f, 10.6f, 30, 20));
             f.draw(quad(0, 0, 80, 60, Color4B(255, 255, 255, 255)), 0, eng::kBlendDisable);
             f.renderer->popScissor();
         }},
        {"render target drawn on the frame",
         [](OffscreenFrames& f) {
             // The target is made, shown and destroyed within one frame. No setProjection follows
             // endRenderTarget, so the quad at x 44..76 counts on the frame's own projection being
             // back.
             eng::TextureId target = f.renderer->createRenderTarget(32, 32);
             f.renderer->beginRenderTarget(target, true, eng::Color4F(0, 0, 1, 1));
             f.renderer->setProjection(eng::AffineTransform::identity());
             f.draw(quad(0, 0, 32, 32), f.texture);
             f.renderer->endRenderTarget();
             f.draw(quad(44, 24, 76, 56), target);
             f.renderer->destroyTexture(target);
         }},
    };
    // What the second frame draws, over what is left of the first.
    auto second = [](OffscreenFrames& f) { f.draw(quad(30, 20, 46, 36), f.texture); };
    // Supplies both references: the second drawing on a renderer that has shown nothing before,
    // and an empty frame.
    OffscreenFrames fresh;
    fresh.begin();
    second(fresh);
    fresh.renderer->endFrame();
    const std::vector<uint8_t> want = fresh.read();
    fresh.begin();
    fresh.renderer->endFrame();
    const std::vector<uint8_t> black = fresh.read();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a renderer of its own, so a failure can't come from what another case
        // left. The empty frame first gives it a finished frame to start from.
        OffscreenFrames f;
        f.begin();
        f.renderer->endFrame();
        // The second round repeats the case after the renderer has already gone through drawing,
        // partial cover and clearing once.
        for (int round = 0; round < 2; ++round) {
            f.begin();
            c.draw(f);
            f.renderer->endFrame();
            // Makes sure that the case leaves something to clear; a drawing that fails to show
            // would let the next checks pass for nothing.
            EXPECT_NE(f.read(), black);
            f.begin();
            second(f);
            f.renderer->endFrame();
            // The small quad at x 30..46 and y 20..36 covers just part of the frame, so remains of
            // the case around or below it would differ from want. Below counts too, as the texture
            // is partly transparent.
            EXPECT_EQ(f.read(), want);
            f.begin();
            f.renderer->endFrame();
            EXPECT_EQ(f.read(), black);
        }
    }
}

// The pixel at (x, y) of an 80 x 60 frame read back.
Color4B pixelOf(const std::vector<uint8_t>& rgba, int x, int y) {
    // The width 80 is fixed here, so this fits frames of OffscreenFrames alone: pixel (20, 30)
    // starts at byte (30 * 80 + 20) * 4 = 9680. The position isn't checked against the frame.
    const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * 80 + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

// The frame is drawn at its end, but what must happen before then sees the
// frame, and the textures, as drawn in order.
TEST(EngineSdlRendererOffscreen, DrawingNeededBeforeTheFrameEndsIsDoneInOrder) {
    const Color4B red(255, 0, 0, 255);
    const Color4B green(0, 255, 0, 255);
    const Color4B blue(0, 0, 255, 255);
    {
        SCOPED_TRACE("the frame read before its end");
        OffscreenFrames f;
        for (int round = 0; round < 2; ++round) {
            f.begin();
            f.draw(quad(0, 0, 40, 60, red), 0);
            // Reading here forces what has been asked for so far to be drawn: the left half is red
            // and the right half still black. The green quad that follows has to be added to those
            // pixels without losing them.
            const std::vector<uint8_t> half = f.read();
            EXPECT_TRUE(near(pixelOf(half, 20, 30), red));
            EXPECT_TRUE(near(pixelOf(half, 60, 30), kBlack));
            f.draw(quad(40, 0, 80, 60, green), 0);
            f.renderer->endFrame();
            const std::vector<uint8_t> whole = f.read();
            EXPECT_TRUE(near(pixelOf(whole, 20, 30), red));
            EXPECT_TRUE(near(pixelOf(whole, 60, 30), green));
        }
        // Both rounds ask for the same frame, yet the second counts as drawn as well, because the
        // read in its middle needed the pixels before the frame could be recognised as unchanged.
        EXPECT_EQ(f.renderer->framesDrawn(), 2);
    }
    {
        SCOPED_TRACE("a render target drawn into after the frame showed it");
        OffscreenFrames f;
        // The target is blue when first shown and cleared to red before it is shown again. If the
        // frame used the target's final contents for both quads, the left half would be red too.
        const eng::TextureId target = f.renderer->createRenderTarget(8, 8);
        f.renderer->beginRenderTarget(target, true, eng::Color4F(0, 0, 1, 1));
        f.renderer->endRenderTarget();
        f.begin();
        f.draw(quad(0, 0, 40, 60), target);
        f.renderer->beginRenderTarget(target, true, eng::Color4F(1, 0, 0, 1));
        f.renderer->endRenderTarget();
        f.draw(quad(40, 0, 80, 60), target);
        f.renderer->endFrame();
        const std::vector<uint8_t> pixels = f.read();
        EXPECT_TRUE(near(pixelOf(pixels, 20, 30), blue));
        EXPECT_TRUE(near(pixelOf(pixels, 60, 30), red));
    }
    {
        SCOPED_TRACE("a texture destroyed after the frame drew it");
        // A twin that draws the same and keeps its texture, as the picture to compare with.
        OffscreenFrames kept;
        kept.begin();
        kept.draw(quad(10, 10, 50, 50), kept.texture);
        kept.renderer->endFrame();
        OffscreenFrames f;
        f.begin();
        f.draw(quad(10, 10, 50, 50), f.texture);
        // The draw has been asked for but the frame hasn't ended, so the texture must still serve
        // it.
        f.renderer->destroyTexture(f.texture);
        f.renderer->endFrame();
        EXPECT_EQ(f.read(), kept.read());
    }
    {
        SCOPED_TRACE("a frame left unfinished after it was read");
        OffscreenFrames f;
        f.begin();
        f.draw(quad(0, 0, 40, 60, red), 0);
        f.renderer->endFrame();
        const std::vector<uint8_t> want = f.read();
        f.begin();
        f.draw(quad(0, 0, 40, 60, red), 0);
        f.draw(quad(40, 0, 80, 60, green), 0);
        // Called for its effect, the result is dropped: it makes the renderer draw the red and
        // green quads. This frame gets no endFrame.
        f.read();
        // The same as the last frame that ended, over pixels that are not.
        f.begin();
        f.draw(quad(0, 0, 40, 60, red), 0);
        // Comparing with the last ended frame alone would call this one unchanged and leave the
        // green half on screen. The renderer has to notice that the pixels have moved on since.
        f.renderer->endFrame();
        EXPECT_EQ(f.read(), want);
    }
}

// The same rect in a layer's order: bottom-left, bottom-right, top-right,
// bottom-left, top-right, top-left (y down).
std::vector<eng::Vertex> layerQuad(float x0, float y0, float x1, float y1, Color4B c) {
    // With quad's order, 2 is bottom-left, 4 bottom-right, 1 top-right and 0 top-left. The rect is
    // split along the other diagonal than in quad, yet covers the same pixels.
    const std::vector<eng::Vertex> q = quad(x0, y0, x1, y1, c);
    return {q[2], q[4], q[1], q[2], q[1], q[0]};
}

// Each case is drawn once in quad's vertex order and once in a layer's, and the two pictures must
// match byte for byte, with no tolerance. The rects reach over the edges, start at half pixels or
// lie outside altogether, where the two orders could most easily round or clip differently.
TEST(EngineSdlRendererOffscreen, LayerRectsGiveTheSamePixelsAsOtherTriangles) {
    struct Case {
        const char* name;
        Rect rect;  // pixels
        Color4B color;
        BlendFunc blend;
        bool scissor;
        bool inTarget;
    };
    const BlendFunc mul{BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
    const BlendFunc mod{BlendFactor::DstColor, BlendFactor::Zero};
    const Case cases[] = {
        {"alpha", Rect(10, 5, 50, 40), Color4B(255, 255, 255, 80), eng::kBlendAlpha, false, false},
        {"alpha over the edges", Rect(-20, -7, 130, 90), Color4B(17, 250, 3, 201), eng::kBlendAlpha, false, false},
        {"premultiplied", Rect(3, 3, 70, 50), Color4B(90, 30, 200, 130), eng::kBlendPremultiplied, false, false},
        {"additive", Rect(3, 3, 70, 50), Color4B(90, 30, 200, 130), eng::kBlendAdditive, false, false},
        {"opaque", Rect(0, 0, 80, 60), Color4B(1, 2, 3, 4), eng::kBlendDisable, false, false},
        {"multiply", Rect(7, 9, 33, 21), Color4B(200, 100, 50, 150), mul, false, false},
        {"modulate", Rect(7, 9, 33, 21), Color4B(200, 100, 50, 150), mod, false, false},
        {"under a scissor", Rect(5, 5, 70, 50), Color4B(255, 0, 128, 99), eng::kBlendAlpha, true, false},
        {"in a render target", Rect(-3, 4, 30, 30), Color4B(0, 128, 255, 160), eng::kBlendAlpha, false, true},
        {"half-pixel edges", Rect(10.5f, 5, 50, 40), Color4B(255, 255, 255, 80), eng::kBlendAlpha, false, false},
        {"outside the frame", Rect(90, 5, 50, 40), Color4B(255, 255, 255, 80), eng::kBlendAlpha, false, false},
    };
    // Draws a patterned background, the rect, another colour, then the
    // rect again grown by a pixel, so that the layer's colour is refilled.
    auto frame = [](OffscreenFrames& f, const Case& c, bool asLayer) {
        f.begin();
        f.draw(quad(0, 0, 80, 60), f.texture);
        // Both variants share the corner arithmetic, so the vertex order is the one thing that
        // differs. Id 0 keeps the rects untextured.
        auto rect = [&](Rect r, Color4B color) {
            const float x0 = r.origin.x, y0 = r.origin.y;
            const float x1 = x0 + r.size.width, y1 = y0 + r.size.height;
            f.draw(asLayer ? layerQuad(x0, y0, x1, y1, color) : quad(x0, y0, x1, y1, color), 0, c.blend);
        };
        eng::TextureId target = 0;
        if (c.inTarget) {
            // The target is smaller than the rect drawn into it: x -3..27 and y 4..34 against 24 x
            // 24 pixels. Its clear colour is translucent, so the blending of alpha counts too once
            // the target is shown on the patterned frame.
            target = f.renderer->createRenderTarget(24, 24);
            f.renderer->beginRenderTarget(target, true, eng::Color4F(0.2f, 0.4f, 0.6f, 0.8f));
            f.renderer->setProjection(eng::AffineTransform::identity());
        }
        if (c.scissor) f.renderer->pushScissor(Rect(20.4f, 10.6f, 30, 20));
        rect(c.rect, c.color);
        // The channels change places, so (17, 250, 3, 201) turns into (250, 3, 17, 201) at the
        // same alpha.
        rect(Rect(30, 30, 10, 10), Color4B(c.color.g, c.color.b, c.color.r, c.color.a));
        Rect grown = c.rect;
        grown.size.width += 1;
        rect(grown, c.color);
        // Closed in reverse order: the scissor was pushed inside the target, if there is one, and
        // so has to go before the target ends.
        if (c.scissor) f.renderer->popScissor();
        if (c.inTarget) {
            f.renderer->endRenderTarget();
            f.draw(quad(40, 20, 64, 44), target);
        }
        f.renderer->endFrame();
        std::vector<uint8_t> pixels = f.read();
        // Destroyed after the frame has ended and been read, so that targets don't pile up over
        // the cases.
        if (target) f.renderer->destroyTexture(target);
        return pixels;
    };
    // Each variant has its own renderer that lives through all the cases, so what one case leaves
    // behind is there when the next one is drawn.
    OffscreenFrames triangles;
    OffscreenFrames layers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> want = frame(triangles, c, false);
        EXPECT_EQ(frame(layers, c, true), want);
        // The same frame again, drawn, with the colour left from the last frame.
        layers.renderer->redrawNextFrame();
        EXPECT_EQ(frame(layers, c, true), want);
    }
}

TEST(EngineSdlRendererWindow, DrawsOnAWindowAndKeepsTheFrameForReading) {
    // SDL reads the hint when video starts, so it must be set before SDL_InitSubSystem. The dummy
    // driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 8, 6, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createForWindow(window);
        ASSERT_NE(renderer, nullptr);
        EXPECT_FALSE(renderer->isOffscreen());
        eng::LogCapture capture;
        // SDL allows one renderer per window, so the second attempt fails; like the null window it
        // gives a null result and one log line.
        EXPECT_EQ(SdlRenderer::createForWindow(window), nullptr);  // it has one now
        EXPECT_EQ(SdlRenderer::createForWindow(nullptr), nullptr);
        EXPECT_EQ(capture.count(), 2u);

        // Switched on before the first frame so that readFrame can still get at the picture after
        // endFrame.
        renderer->setKeepFrame(true);
        renderer->beginFrame(8, 6);
        const eng::Vertex quad[6] = {
            {Point(0, 0), Color4B(255, 0, 0, 255), Point()}, {Point(8, 0), Color4B(255, 0, 0, 255), Point()},
            {Point(0, 6), Color4B(255, 0, 0, 255), Point()}, {Point(0, 6), Color4B(255, 0, 0, 255), Point()},
            {Point(8, 0), Color4B(255, 0, 0, 255), Point()}, {Point(8, 6), Color4B(255, 0, 0, 255), Point()}};
        renderer->drawTriangles(quad, 6, 0, eng::kBlendAlpha);
        renderer->endFrame();
        eng::Image* image = new eng::Image();
        ASSERT_TRUE(renderer->readFrame(*image));
        EXPECT_EQ(image->getWidth(), 8);
        EXPECT_EQ(image->getHeight(), 6);
        // Row 3, column 4 of the 8 x 6 image, near its middle and away from the edges.
        const uint8_t* p = image->getData() + (3 * 8 + 4) * 4;
        EXPECT_TRUE(near(Color4B(p[0], p[1], p[2], p[3]), Color4B(255, 0, 0, 255)));
        image->release();
    }
    SDL_DestroyWindow(window);
    // Undoes the setup in reverse, hint last, so that later tests in the same process find SDL as
    // it was.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST(EngineSdlRendererWindow, PresentsOnlyFramesThatChangedOrThatItIsAskedToRedraw) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 8, 6, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createForWindow(window);
        ASSERT_NE(renderer, nullptr);
        renderer->setKeepFrame(true);
        // One full frame in a single colour; two calls with the same colour ask for exactly the
        // same drawing.
        auto frame = [&](Color4B c) {
            renderer->beginFrame(8, 6);
            renderer->setProjection(eng::AffineTransform::identity());
            const std::vector<eng::Vertex> v = quad(0, 0, 8, 6, c);
            renderer->drawTriangles(v.data(), 6, 0, eng::kBlendAlpha);
            renderer->endFrame();
        };
        // Reads the frame and returns the pixel at column 4, row 3. The colour is copied out
        // before the image is released, since p points into the image.
        auto shown = [&] {
            eng::Image* image = new eng::Image();
            EXPECT_TRUE(renderer->readFrame(*image));
            const uint8_t* p = image->getData() + (3 * 8 + 4) * 4;
            const Color4B c(p[0], p[1], p[2], p[3]);
            image->release();
            return c;
        };
        const Color4B red(255, 0, 0, 255);
        const Color4B blue(0, 0, 255, 255);
        frame(red);
        EXPECT_EQ(renderer->framesDrawn(), 1);
        // The two repeats leave the drawn count at 1 and raise the unchanged count to 2, and the
        // red picture can still be read after them.
        frame(red);
        frame(red);
        EXPECT_EQ(renderer->framesDrawn(), 1);
        EXPECT_EQ(renderer->framesUnchanged(), 2);
        EXPECT_TRUE(near(shown(), red));
        // The same red once more, but asked for, so the drawn count goes to 2.
        renderer->redrawNextFrame();
        frame(red);
        EXPECT_EQ(renderer->framesDrawn(), 2);
        frame(blue);
        EXPECT_EQ(renderer->framesDrawn(), 3);
        EXPECT_TRUE(near(shown(), blue));
        // Only the window grows; the frame is still begun at 8 x 6 with the same blue. It must be
        // drawn all the same, which brings the count to 4.
        SDL_SetWindowSize(window, 16, 12);
        frame(blue);
        EXPECT_EQ(renderer->framesDrawn(), 4);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
