/*
 * Exercises drawing into a texture instead of the screen, judged by what the fixture's recorder
 * has noted about targets, projections and triangles. Between begin and end, visited nodes are
 * drawn into the target with a projection and transform of its own, and end puts the earlier ones
 * back. Tests clear the record just before the step they check, so indexes and counts refer to
 * that step alone. The rest covers reading back, saving, a restored context and refused calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/PictureFixture.h"
#include "engine/platform/Image.h"
#include "engine/base/Log.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace {

using eng::AffineTransform;
using eng::Point;
using eng::RenderTexture;

class EngineRenderTextureTest : public picturetest::PictureFixture {};

TEST_F(EngineRenderTextureTest, IsARenderTargetOfItsSizeAndReadsBackThatSize) {
    RenderTexture* target = RenderTexture::create(120, 80);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getPixelsWide(), 120);
    EXPECT_EQ(target->getPixelsHigh(), 80);
    ASSERT_NE(target->getSprite(), nullptr);
    // The target is shown by a child sprite that uses the very texture drawn into.
    EXPECT_EQ(target->getSprite()->getTexture(), target->getTexture());
    EXPECT_EQ(target->getSprite()->getParent(), target);
    eng::TextureId id = target->getTexture()->getId();
    EXPECT_TRUE(recorder()->isRenderTarget(id));
    int w = 0, h = 0;
    ASSERT_TRUE(recorder()->textureSize(id, w, h));
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 80);

    eng::Image* image = target->readImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 120);
    EXPECT_EQ(image->getHeight(), 80);
    // This image belongs to the caller, hence the release below; the one from readImage is not
    // released here. At four bytes per pixel its data is 120 * 80 * 4 = 38400 bytes.
    eng::Image* owned = target->newImage();
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->getDataLength(), 120u * 80u * 4u);
    owned->release();

    ASSERT_TRUE(target->saveToFile("snapshot.png"));
    eng::Image* saved = eng::Image::create();
    // saveToFile was given a bare name, and the file is found in the folder that path() resolves
    // to.
    ASSERT_TRUE(saved->initWithImageFile(path("snapshot.png")));
    EXPECT_EQ(saved->getWidth(), 120);
    EXPECT_EQ(saved->getHeight(), 80);

    // After a lost context the target is made again, empty, at its size.
    director()->restoreContext();
    // The texture id changes, so it has to be asked for again after a restore and not kept.
    eng::TextureId again = target->getTexture()->getId();
    EXPECT_NE(again, id);
    EXPECT_TRUE(recorder()->isRenderTarget(again));
}

TEST_F(EngineRenderTextureTest, RefusesEmptySizes) {
    const int sizes[][2] = {{0, 10}, {10, 0}, {-5, 5}};
    for (const auto& size : sizes) {
        // A new capture for each size, so the count shows that each refusal logs exactly one line.
        eng::LogCapture capture;
        EXPECT_EQ(RenderTexture::create(size[0], size[1]), nullptr);
        EXPECT_EQ(capture.count(), 1u);
    }
}

TEST_F(EngineRenderTextureTest, DrawsNodesIntoTheTargetAtTheirWorldPlace) {
    eng::Texture2D* picture = eng::TextureCache::getInstance()->addImage(writePng("dot.png", 10, 10));
    ASSERT_NE(picture, nullptr);
    // This node is in no scene; visiting it directly is enough to draw its children.
    eng::Node* window = eng::Node::create();
    eng::Sprite* sprite = eng::Sprite::createWithTexture(picture);
    sprite->setPosition(100, 50);
    window->addChild(sprite);
    RenderTexture* target = RenderTexture::create(200, 100);
    ASSERT_NE(target, nullptr);
    eng::TextureId id = target->getTexture()->getId();

    // Neither matrix is a default, so a restore in end() can be told from a reset to identity.
    const AffineTransform before = AffineTransform::make(2, 0, 0, -2, 0, 640);
    const AffineTransform matrix = AffineTransform::identity().scale(3, 3);
    recorder()->setProjection(before);
    director()->loadMatrix(matrix);
    recorder()->clearRecord();

    target->beginWithClear(0, 0, 1, 1);
    EXPECT_EQ(recorder()->currentRenderTarget(), id);
    // The projection follows the target's height of 100 and flips y: y 0 maps to 100 and y 100 to
    // 0.
    EXPECT_TRUE(recorder()->getProjection().equals(AffineTransform::make(1, 0, 0, -1, 0, 100)));
    EXPECT_TRUE(director()->getCurrentTransform().isIdentity());
    window->visit();
    target->end();

    EXPECT_EQ(recorder()->currentRenderTarget(), 0u);
    EXPECT_TRUE(recorder()->getProjection().equals(before));
    EXPECT_TRUE(director()->getCurrentTransform().equals(matrix));
    ASSERT_EQ(recorder()->targetBegins.size(), 1u);
    EXPECT_TRUE(recorder()->targetBegins[0].clear);
    EXPECT_EQ(recorder()->targetBegins[0].color, eng::Color4F(0, 0, 1, 1));
    ASSERT_EQ(recorder()->triangles.size(), 1u);
    EXPECT_EQ(recorder()->triangles[0].target, id);
    // The 10 by 10 sprite is centred on (100,50), so its first corner is (95,45). Had the outer
    // scale of 3 leaked into the target, x would be 285.
    EXPECT_EQ(recorder()->triangles[0].vertices[0].pos, Point(95, 45));

    // begin() keeps what is there; clear() works outside begin/end too.
    recorder()->clearRecord();
    target->begin();
    target->end();
    target->clear(1, 0, 0, 1);
    // One entry comes from begin() and one from clear(), which opens a pass of its own and leaves
    // no target bound.
    ASSERT_EQ(recorder()->targetBegins.size(), 2u);
    EXPECT_FALSE(recorder()->targetBegins[0].clear);
    EXPECT_TRUE(recorder()->targetBegins[1].clear);
    EXPECT_EQ(recorder()->currentRenderTarget(), 0u);
}

TEST_F(EngineRenderTextureTest, SpriteShowsThePictureUprightCentredOnTheNode) {
    eng::Scene* scene = runScene();
    RenderTexture* target = RenderTexture::create(960, 640);
    ASSERT_NE(target, nullptr);
    // Half of 960 by 640, so a picture centred on the node covers exactly (0,0) to (960,640).
    target->setPosition(480, 320);
    scene->addChild(target, -2, 1101);
    recorder()->clearRecord();
    step();
    ASSERT_EQ(recorder()->triangles.size(), 1u);
    const auto& quad = recorder()->triangles[0];
    EXPECT_EQ(quad.texture, target->getTexture()->getId());
    EXPECT_EQ(quad.vertices[0].pos, Point(0, 0));
    // The whole quad is one record, and its vertex 5 is the corner opposite vertex 0.
    EXPECT_EQ(quad.vertices[5].pos, Point(960, 640));
    // The corner at y 0 reads v 1, the far end of the texture; with v 0 there the picture would be
    // upside down.
    EXPECT_EQ(quad.vertices[0].uv, Point(0, 1));
}

TEST_F(EngineRenderTextureTest, UnbalancedCallsAreRefused) {
    RenderTexture* target = RenderTexture::create(4, 4);
    ASSERT_NE(target, nullptr);
    eng::LogCapture capture;
    target->end();
    EXPECT_EQ(capture.count(), 1u);
    target->begin();
    target->begin();
    // The count includes the line from the stray end(). The second begin() is refused and does not
    // nest, so the single end() below is enough to unbind the target.
    EXPECT_EQ(capture.count(), 2u);
    target->end();
    EXPECT_EQ(recorder()->currentRenderTarget(), 0u);
    EXPECT_TRUE(director()->getCurrentTransform().isIdentity());
}

}  // namespace
