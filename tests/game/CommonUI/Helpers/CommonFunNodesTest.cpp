/*
 * Exercises the HCommonFun helpers that build nodes, pictures and effects, along with HCallBlock,
 * HBaseSprite, the banned word search and the battle line check. The node tests paint small
 * single-colour pictures into a temporary folder, hand a layer in a running scene to the helper,
 * then look at the children, sizes or pixels that come out. Timed effects are checked by stepping
 * frames up to just before and just past their end. Tests that read drawn pixels back first give
 * the director an offscreen renderer. The last two tests swap the scene for other data: a keyword
 * table filled by SQL, and a battle proxy registered with the global facade.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseSprite.h"
#include "Game/CommonUI/Base/HCallBlock.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Objects/Monster.h"
#include "Game/View/Battle/IMapItem.h"
#include "Game/View/Battle/ItemManger.h"
#include "facade/Facade.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/PlaceholderNames.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/Config/DataCentreFixture.h"
#include "support/EngineFixture.h"
#include "support/ScreenPicture.h"
#include "support/FrameStepper.h"
#include "support/NodeQuery.h"
#include "support/TempDir.h"

namespace {

using testsupport::FrameStepper;
using testsupport::NodeQuery;

// Gives a test its own picture folder and an empty layer in a running scene. The layer is held by
// the scene, so layer_ is a plain pointer that is good only between SetUp and TearDown.
class GameCommonFunNodesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The tests name pictures without a folder, so the temporary folder has to be on the
        // search path before a helper looks one up.
        eng::FileUtils::getInstance()->addSearchPath(art_.path(), true);
        eng::Scene* scene = runScene();
        layer_ = eng::Layer::create();
        scene->addChild(layer_);
        // Starts the bookkeeping that TearDown asks about: a test that saved a picture itself does
        // not get a second one at its end.
        testsupport::ScreenPicture::begin();
    }
    void TearDown() override {
        // What the test left on its layer, as it ends.
        if (!testsupport::ScreenPicture::savedSinceBegin()) testsupport::ScreenPicture::save("end");
        // Comes last because the picture saved above shows the scene that the base fixture runs.
        EngineFixture::TearDown();
    }

    // A w x h picture of one colour in the art folder.
    void paint(const std::string& name, int w, int h, eng::Color4B color) {
        // Four bytes per pixel, so a 40 x 20 picture takes 3200. The cast makes the whole product
        // a size_t instead of an int.
        std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = color.r;
            rgba[i + 1] = color.g;
            rgba[i + 2] = color.b;
            rgba[i + 3] = color.a;
        }
        eng::Image* image = eng::Image::create();
        // A failed ASSERT returns from paint alone. The test is marked as failed but carries on
        // without the picture, so look at the first failure in the output.
        ASSERT_TRUE(image->initWithRawData(w, h, rgba.data()));
        ASSERT_TRUE(image->saveToFile(art_.file(name)));
    }

    // Paints the set a number picture draws from: ten digits of 40 x 60 in the given colour and
    // the sign, picture 21, which is 20 x 20 and blue whatever the colour.
    void paintDigits(const std::string& prefix, eng::Color4B color) {
        for (int d = 0; d <= 9; ++d) paint(prefix + std::to_string(d) + ".png", 40, 60, color);
        paint(prefix + "21.png", 20, 20, eng::Color4B(0, 0, 255, 255));
    }

    testsupport::TempDir art_;
    eng::Layer* layer_ = nullptr;
};

// A tag of 1 or more names a single child: adding "two" under tag 42 takes "one" away and leaves
// one label. Tags 0 and -1 mean untagged, so both labels stay.
TEST_F(GameCommonFunNodesTest, TagRuleReplacesTaggedChildren) {
    struct Case {
        int tag;
        unsigned children;  // after adding two labels with the tag
    };
    const Case cases[] = {{0, 2}, {-1, 2}, {1, 1}, {42, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The layer is shared by the cases, so labels left from the last one would spoil the
        // count.
        layer_->removeAllChildrenWithCleanup(true);
        for (const char* text : {"one", "two"}) {
            eng::LabelTTF* label = HCommonFun::addLabelInNode(layer_, 3, c.tag, eng::Point(10, 10), text, "Arial", 20,
                                                              5, eng::Color3B(1, 2, 3));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getZOrder(), 3);
        }
        EXPECT_EQ(layer_->getChildrenCount(), c.children);
        // Only a replacing tag identifies one label, so only there can the survivor be checked to
        // be the newer text.
        if (c.tag >= 1) {
            auto* label = dynamic_cast<eng::LabelTTF*>(layer_->getChildByTag(c.tag));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), "two");
        }
    }
}

// The alignments decide which point of the label sits at the given position: left and top give the
// anchor (0, 1), right and bottom give (1, 0).
TEST_F(GameCommonFunNodesTest, LabelsTakeTheirAnchorFromTheAlignmentsAndConvertServerText) {
    struct Case {
        eng::TextHAlignment h;
        eng::TextVAlignment v;
        float x, y;
    };
    const Case cases[] = {
        {eng::TextHAlignment::Left, eng::TextVAlignment::Top, 0, 1},
        {eng::TextHAlignment::Center, eng::TextVAlignment::Center, 0.5f, 0.5f},
        {eng::TextHAlignment::Right, eng::TextVAlignment::Bottom, 1, 0},
    };
    for (const Case& c : cases) {
        // With a null parent the label is still made and returned, just not attached to anything.
        eng::LabelTTF* label = HCommonFun::addLabelInNodeW(nullptr, 0, 0, eng::Point(), "x", "Arial", 20, 100,
                                                           eng::Color3B(), c.h, c.v);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getAnchorPoint().x, c.x);
        EXPECT_FLOAT_EQ(label->getAnchorPoint().y, c.y);
        EXPECT_FLOAT_EQ(label->getDimensions().width, 100);
    }
    // A null text makes no label, even when there is a parent to put it in.
    EXPECT_EQ(HCommonFun::addLabelInNodeW(layer_, 0, 0, eng::Point(), nullptr, "Arial", 20, 0, eng::Color3B()),
              nullptr);
    // Here the width counts characters, not points: 10 characters at font size 24 give 240. The W
    // variant above takes points, so its 100 stays 100.
    EXPECT_FLOAT_EQ(HCommonFun::addLabelInNode(nullptr, 0, 0, eng::Point(), "x", "Arial", 24, 10, eng::Color3B())
                        ->getDimensions()
                        .width,
                    240.0f);
    // EUC-JP text (a name from the server) is shown as UTF-8.
    eng::LabelTTF* name = HCommonFun::addLabelInNodeW(nullptr, 0, 0, eng::Point(), "\xC6\xFC\xCB\xDC", "Arial", 20,
                                                      0, eng::Color3B());
    // The input has two bytes for each of its two characters and the result three, so four bytes
    // become six.
    EXPECT_EQ(name->getString(), "\xE6\x97\xA5\xE6\x9C\xAC");

    // A stroked label carries its stroke copy behind it.
    eng::LabelTTF* front =
        HCommonFun::addStrokeLabelInNode(layer_, 0, 5, eng::Point(), "Hi", "Arial", 24, 5, eng::Color3B(255, 246, 0),
                                         eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1,
                                         eng::Color3B(0, 0, 0));
    ASSERT_NE(front, nullptr);
    // Checked before objectAtIndex(0) below, which needs the child to exist.
    ASSERT_EQ(front->getChildrenCount(), 1u);
    auto* back = dynamic_cast<eng::LabelTTF*>(front->getChildren()->objectAtIndex(0));
    ASSERT_NE(back, nullptr);
    // A negative order draws a child before its parent, which puts the stroke copy under the front
    // text.
    EXPECT_EQ(back->getZOrder(), -1);
    EXPECT_TRUE(back->isStrokeEnabled());
    // The size read back is 5 although the argument ahead of the stroke colour is 1.
    EXPECT_FLOAT_EQ(back->getStrokeSize(), 5.0f);
    // The same call with 0 ahead of the stroke colour adds no copy. Tag 6 keeps this label from
    // replacing the one under tag 5.
    EXPECT_EQ(HCommonFun::addStrokeLabelInNode(layer_, 0, 6, eng::Point(), "Hi", "Arial", 24, 5, eng::Color3B(),
                                               eng::TextHAlignment::Center, eng::TextVAlignment::Center, 0,
                                               eng::Color3B())
                  ->getChildrenCount(),
              0u);
}

TEST_F(GameCommonFunNodesTest, MenuItemsGreyCopiesAndFrames) {
    paint("btn.png", 40, 20, eng::Color4B(255, 255, 255, 255));
    paint("btn_s.png", 40, 20, eng::Color4B(10, 10, 10, 255));
    paint("FrameEffect.png", 30, 30, eng::Color4B(255, 255, 255, 255));

    // With no selected or disabled picture given, both states reuse the normal picture tinted down
    // to 155 per channel.
    eng::MenuItemSprite* plain = HCommonFun::getScaleMenuItemSprite("btn.png", nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(plain->getSelectedImage())->getColor().r, 155);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(plain->getDisabledImage())->getColor().r, 155);

    // The scale goes into the item's own size: 40 x 20 times (2, 1.5) is 80 x 30, so the area that
    // takes touches grows along with the picture.
    eng::MenuItemSprite* scaled = HCommonFun::getScaleMenuItemSprite("btn.png", "btn_s.png", nullptr, nullptr,
                                                                     nullptr, true, eng::Point(2.0f, 1.5f));
    ASSERT_NE(scaled, nullptr);
    EXPECT_FLOAT_EQ(scaled->getContentSize().width, 80.0f);
    EXPECT_FLOAT_EQ(scaled->getContentSize().height, 30.0f);
    // The anchor shifts with the scale: 0.5 / 2 - 0.5 is -0.25. At scale 1 the same sum would give
    // 0.
    EXPECT_FLOAT_EQ(scaled->getNormalImage()->getAnchorPoint().x, 0.5f / 2.0f - 0.5f);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(scaled->getSelectedImage())->getColor().r, 255);  // its own picture
    // The true argument asks for a disabled image with grey written into its texture, which is why
    // this part reads pixels and not the sprite's tint.
    auto* grey = dynamic_cast<eng::Sprite*>(scaled->getDisabledImage());
    ASSERT_NE(grey, nullptr);
    // Guards the indexing below, as a texture without kept pixels would have nothing at 0 or 3.
    ASSERT_FALSE(grey->getTexture()->getPixels().empty());
    EXPECT_EQ(grey->getTexture()->getPixels()[0], 204);  // white becomes 0.8 x 255
    EXPECT_EQ(grey->getTexture()->getPixels()[3], 255);
    // The normal picture is the one that must be there; a selected picture alone makes no item.
    EXPECT_EQ(HCommonFun::getScaleMenuItemSprite(nullptr, "btn.png", nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(HCommonFun::createSpriteWithGrayColor("missing.png"), nullptr);

    // The frame takes the size asked for, not the 30 x 30 of its picture, and is white unless a
    // colour is passed.
    eng::Scale9Sprite* frame = HCommonFun::getFrameEffectSprite(eng::Size(100, 50));
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getContentSize().width, 100.0f);
    EXPECT_EQ(frame->getColor().r, 255);
    EXPECT_EQ(HCommonFun::getFrameEffectSprite(eng::Size(10, 10), eng::Color3B(0, 9, 0), "FrameEffect.png")
                  ->getColor()
                  .g,
              9);
    EXPECT_EQ(HCommonFun::getFrameEffectSprite(eng::Size(10, 10), eng::Color3B(), "missing.png"), nullptr);

    // Hit test of the scaled rectangle around the anchor.
    eng::Sprite* target = eng::Sprite::create("btn.png");  // 40 x 20, anchor centre
    // Centred on (100, 100), the sprite covers x from 80 to 120 and y from 90 to 110.
    target->setPosition(eng::Point(100, 100));
    struct Hit {
        float x, y, sx;
        bool hit;
    };
    // At scale 1, 119 is inside and 121 outside. Doubling x widens the span to 60 to 140, so 121
    // then hits. The y scale stays 1, so 111 is above the top edge at 110. Points exactly on an
    // edge are not covered.
    const Hit hits[] = {{100, 100, 1, true}, {119, 109, 1, true}, {121, 100, 1, false},
                        {121, 100, 2, true}, {100, 111, 1, false}};
    for (const Hit& h : hits) {
        EXPECT_EQ(HCommonFun::isHitSprite(target, eng::Point(h.x, h.y), eng::Point(h.sx, 1)), h.hit)
            << h.x << "," << h.y;
    }
    EXPECT_FALSE(HCommonFun::isHitSprite(nullptr, eng::Point()));
}

// The digits get different colours so that their order can be read from the pixels: the mean x of
// green, red and blue tells where 5, 3 and the sign ended up.
TEST_F(GameCommonFunNodesTest, NumberPictureDrawsDigitsRightToLeftWithTheSignBefore) {
    std::unique_ptr<eng::SdlRenderer> renderer = eng::SdlRenderer::createOffscreen(960, 640);
    ASSERT_NE(renderer, nullptr);
    // The number is drawn into a render texture, so the renderer must be in place before
    // getNumberRenderTex is called. The director takes it over and the local pointer is empty
    // afterwards.
    director()->setRenderer(std::move(renderer));
    // Digit 3 red, digit 5 green, the sign blue.
    for (int d = 0; d <= 9; ++d) {
        paint("battle_jian_" + std::to_string(d) + ".png", 40, 60,
              d == 5 ? eng::Color4B(0, 255, 0, 255) : eng::Color4B(255, 0, 0, 255));
    }
    paint("battle_jian_21.png", 20, 20, eng::Color4B(0, 0, 255, 255));

    eng::RenderTexture* number = HCommonFun::getNumberRenderTex("battle_jian_", -35, true);
    ASSERT_NE(number, nullptr);
    // The width is 50 for each digit plus 50 for the sign: (2 + 1) x 50 = 150. The 0 below comes
    // to 100, so the sign's room is counted there too.
    EXPECT_EQ(number->getPixelsWide(), 150);
    EXPECT_EQ(number->getPixelsHigh(), 100);
    eng::Image* image = number->readImage();
    ASSERT_NE(image, nullptr);
    // Mean x of each colour along the middle row.
    double sum[3] = {0, 0, 0};
    int count[3] = {0, 0, 0};
    // Start of row 50 of 100: 50 rows of 150 pixels at 4 bytes each is byte 30000.
    const uint8_t* row = image->getData() + static_cast<std::size_t>(50) * 150 * 4;
    for (int x = 0; x < 150; ++x) {
        const uint8_t* p = row + x * 4;
        for (int c = 0; c < 3; ++c) {
            // A pixel counts for colour c only if it is nearly opaque, strong in c and weak in the
            // two other channels, which the remainders by 3 pick out. Blended edge pixels
            // therefore fall into no group.
            if (p[3] > 200 && p[c] > 200 && p[(c + 1) % 3] < 50 && p[(c + 2) % 3] < 50) {
                sum[c] += x;
                ++count[c];
            }
        }
    }
    // Each count is a divisor below, so a colour that is missing has to stop the test here.
    ASSERT_GT(count[0], 0);
    ASSERT_GT(count[1], 0);
    ASSERT_GT(count[2], 0);
    EXPECT_GT(sum[1] / count[1], sum[0] / count[0]);  // 5 right of 3
    EXPECT_GT(sum[0] / count[0], sum[2] / count[2]);  // the sign left of both

    eng::RenderTexture* zero = HCommonFun::getNumberRenderTex("battle_jian_", 0, false);
    EXPECT_EQ(zero->getPixelsWide(), 100);
    // The lowest int has no positive counterpart in an int, yet its ten digits must all get their
    // place: (10 + 1) x 50 = 550. It is written as a subtraction because 2147483648 is not an int
    // literal.
    EXPECT_EQ(HCommonFun::getNumberRenderTex("battle_jian_", -2147483647 - 1)->getPixelsWide(), 550);
}

// Missing digit pictures: their labelled placeholders stand side by side, none over another's name.
TEST_F(GameCommonFunNodesTest, NumberPictureOfMissingDigitsPutsTheirPlaceholdersSideBySide) {
    std::unique_ptr<eng::SdlRenderer> renderer = eng::SdlRenderer::createOffscreen(960, 640);
    ASSERT_NE(renderer, nullptr);
    director()->setRenderer(std::move(renderer));
    // Turned on before the number is drawn, so that a digit without a picture becomes a grey
    // labelled square.
    eng::TextureCache::setPlaceholderForMissing(true);
    eng::usePictureNamesOnPlaceholders();
    // Both switches are global. The destructor turns them off even when an ASSERT leaves the test
    // early; otherwise tests that expect null for a missing picture could get a placeholder.
    struct Restore {
        ~Restore() {
            eng::usePictureNamesOnPlaceholders(false);
            eng::TextureCache::setPlaceholderForMissing(false);
        }
    } restore;
    // Two, one and three digits, so both a lone placeholder and one with neighbours on either side
    // are covered.
    for (int value : {28, 7, 305}) {
        SCOPED_TRACE(value);
        eng::RenderTexture* number = HCommonFun::getNumberRenderTex("battle_countdown_", value);
        ASSERT_NE(number, nullptr);
        eng::Image* image = number->readImage();
        ASSERT_NE(image, nullptr);
        const int width = number->getPixelsWide();
        // The placeholders are centred vertically and have a border of 2. In a picture 100 high
        // with a side of 64 this would be row (100 - 64) / 2 + 2 = 20. The row lies above the
        // name, so text does not break the runs.
        const int side = eng::TextureCache::kPlaceholderSize;
        // The first row inside the placeholders' borders: one run of their inner grey per digit, each whole.
        const int y = (number->getPixelsHigh() - side) / 2 + 2;
        const uint8_t* row = image->getData() + static_cast<std::size_t>(y) * width * 4;
        std::vector<int> runs;
        bool inside = false;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + x * 4;
            // The range takes in the inner grey only; border and background pixels fall outside it
            // and so end a run.
            const bool grey = p[3] == 255 && p[0] > 140 && p[0] < 180;
            // A run opens when grey follows something else, so runs.back() on the next line always
            // has an element.
            if (grey && !inside) runs.push_back(0);
            if (grey) ++runs.back();
            inside = grey;
        }
        const std::size_t digits = std::to_string(value).size();
        // Overlapping placeholders would show up as a wrong number of runs or as a run cut short.
        // For 305 there must be three.
        ASSERT_EQ(runs.size(), digits);
        // The side less the border of 2 on the left and on the right.
        for (int run : runs) EXPECT_EQ(run, side - 4);
    }
}

// Each effect is started on an empty layer and must be there shortly before its lifetime ends and
// gone shortly after.
TEST_F(GameCommonFunNodesTest, EffectsRemoveThemselvesOnTime) {
    paintDigits("battle_jian_", eng::Color4B(255, 0, 0, 255));
    paintDigits("battle_jia_", eng::Color4B(0, 255, 0, 255));
    paint("battle_baoji.png", 80, 60, eng::Color4B(255, 255, 0, 255));
    paint("Battle_dfhh.png", 200, 50, eng::Color4B(1, 1, 1, 255));
    paint("Battle_shengli.png", 200, 100, eng::Color4B(2, 2, 2, 255));
    paint("Battle_shibai.png", 200, 100, eng::Color4B(2, 2, 2, 255));
    paint("GameHall_tishidi_2.png", 300, 60, eng::Color4B(3, 3, 3, 255));
    // The frame pictures are numbered with three digits from 000: three for the task animation and
    // eight for the sparkle.
    for (int i = 0; i < 3; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Task_tsrwwc_2_00%03d.png", i);
        paint(name, 50, 50, eng::Color4B(4, 4, 4, 255));
    }
    for (int i = 0; i < 8; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "SmithStore_qianghuaguangxiao_00%03d.png", i);
        paint(name, 40, 40, eng::Color4B(5, 5, 5, 255));
    }

    // The helpers take different arguments, so a case wraps its call in a closure. The closures
    // refer to the fixture and must run within the test.
    struct Case {
        const char* name;
        std::function<void()> start;
        float lifetime;  // seconds until the effect is gone; <0: it stays
    };
    const std::vector<Case> cases = {
        {"blood loss", [&] { HCommonFun::playBloodEffectInNode(layer_, 1, 0, eng::Point(100, 100), -35, true); }, 0.6f},
        {"blood gain", [&] { HCommonFun::playBloodEffectInNode(layer_, 1, 0, eng::Point(100, 100), 12, false); }, 0.75f},
        {"burst", [&] { HCommonFun::PlayBurstEffectInNode(layer_, 1, 0, eng::Point(100, 100), -7, true); }, 0.6f},
        {"bout", [&] { HCommonFun::playBoutEffectInNode(layer_, 1, 0, eng::Point(480, 320), 1); }, 0.9f},
        {"win", [&] { HCommonFun::playWinEffectInNode(layer_, 1, 0, eng::Point(480, 320), true, 3, 125); }, -1.0f},
        {"label", [&] {
             HCommonFun::playLabelEffectInNode(layer_, 1, 0, eng::Point(480, 320), "Saved", "Arial", 20, 10,
                                               eng::Color3B());
         }, 1.6f},
        {"task done", [&] { HCommonFun::playAnimationEffectInNode(layer_, 1, 0, eng::Point(480, 320), 2); }, 0.55f},
        {"sparkle", [&] { HCommonFun::playAnimationEffectInNode(layer_, 1, 0, eng::Point(240, 400), 3); }, 1.2f},
        {"sparkle at a point", [&] { HCommonFun::playAnimationEffectInNode(layer_, 1, 0, eng::Point(240, 453), 55); },
         1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer_->removeAllChildrenWithCleanup(true);
        c.start();
        // An effect may be built from several nodes, but they hang under one child of the layer,
        // so the count is 1 while it plays.
        ASSERT_EQ(layer_->getChildrenCount(), 1u);
        // An effect that stays is watched for 3 seconds instead.
        const float life = c.lifetime < 0 ? 3.0f : c.lifetime;
        // The two steps bracket the end: for 0.6 seconds the layer is checked at 0.55 and at 0.65.
        // A change of duration by more than about 0.05 in HCommonFun needs a new number in the
        // table.
        FrameStepper().seconds(life - 0.05f);
        EXPECT_EQ(layer_->getChildrenCount(), 1u);
        FrameStepper().seconds(0.1f);
        EXPECT_EQ(layer_->getChildrenCount(), c.lifetime < 0 ? 1u : 0u);
    }
    // Nothing for a zero change, a missing picture or a type without an animation.
    layer_->removeAllChildrenWithCleanup(true);
    HCommonFun::playBloodEffectInNode(layer_, 1, 0, eng::Point(), 0, true);
    EXPECT_EQ(HCommonFun::playPicEffectInNode(layer_, 1, 0, eng::Point(), 1, "missing.png"), nullptr);
    // Type 55 above has an animation and 56 does not; the call then returns 0 and adds nothing.
    EXPECT_EQ(HCommonFun::playAnimationEffectInNode(layer_, 1, 0, eng::Point(), 56), 0);
    EXPECT_EQ(layer_->getChildrenCount(), 0u);

    // The win banner shows the count and the time as minutes:seconds.
    HCommonFun::playWinEffectInNode(layer_, 1, 0, eng::Point(480, 320), false, 3, 125);
    std::vector<std::string> texts;
    // The labels are compared in the order the search finds them, the count ahead of the time. 125
    // seconds is 2 x 60 + 5, shown as 02:05 with both parts padded to two digits.
    for (eng::LabelTTF* label : NodeQuery::findAllOf<eng::LabelTTF>(layer_)) texts.push_back(label->getString());
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "02:05"}));
}

// The mask cuts a hole into the sprite, and the result is drawn into a second texture to read its
// alpha.
TEST_F(GameCommonFunNodesTest, CutOutKeepsTheSpriteOutsideTheMask) {
    std::unique_ptr<eng::SdlRenderer> renderer = eng::SdlRenderer::createOffscreen(960, 640);
    ASSERT_NE(renderer, nullptr);
    director()->setRenderer(std::move(renderer));
    paint("dim.png", 100, 100, eng::Color4B(0, 0, 0, 200));
    paint("hole.png", 20, 20, eng::Color4B(255, 255, 255, 255));
    // The offset is from the sprite's centre: a 20 x 20 hole moved by (20, 0) in a 100 x 100
    // picture covers x from 60 to 80 and y from 40 to 60.
    eng::Sprite* result =
        HCommonFun::PenetrateSprite(eng::Sprite::create("dim.png"), eng::Sprite::create("hole.png"), eng::Point(20, 0));
    ASSERT_NE(result, nullptr);
    eng::RenderTexture* check = eng::RenderTexture::create(100, 100);
    // Centres the result in the 100 x 100 texture, so that its pixels line up one to one with
    // those read below.
    result->setPosition(eng::Point(50, 50));
    // Cleared to fully transparent, so alpha found afterwards comes from the sprite alone.
    check->beginWithClear(0, 0, 0, 0);
    result->visit();
    check->end();
    eng::Image* image = check->readImage();
    ASSERT_NE(image, nullptr);
    // Alpha is the fourth byte of a pixel. The hole is centred on the middle height, so it does
    // not matter whether rows run from the top or the bottom.
    auto alphaAt = [&](int x, int y) { return image->getData()[(static_cast<std::size_t>(y) * 100 + x) * 4 + 3]; };
    EXPECT_EQ(alphaAt(70, 50), 0);   // inside the hole (centre + 20 to the right)
    EXPECT_GT(alphaAt(20, 50), 150);  // the dimmer elsewhere
    EXPECT_EQ(HCommonFun::PenetrateSprite(nullptr, nullptr, eng::Point()), nullptr);

    // A sprite greyed in place keeps its place and size and takes a grey texture.
    paint("red.png", 10, 8, eng::Color4B(255, 0, 0, 255));
    eng::Sprite* sprite = eng::Sprite::create("red.png");
    sprite->setPosition(eng::Point(30, 40));
    // This overload changes the sprite it is given and returns the same pointer, where the one
    // taking a file name makes a new sprite.
    ASSERT_EQ(HCommonFun::createSpriteWithGrayColor(sprite), sprite);
    EXPECT_FLOAT_EQ(sprite->getPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 10.0f);
    const std::vector<uint8_t>& grey = sprite->getTexture()->getPixels();
    ASSERT_EQ(grey.size(), 10u * 8u * 4u);
    // Pure red gives 51 in the channels checked, as red weighs 0.2. White gives 204 in the menu
    // item test, so the three weights add up to 0.8.
    EXPECT_EQ(grey[0], 51);  // 0.2 x 255
    EXPECT_EQ(grey[1], 51);
    EXPECT_EQ(grey[3], 255);
}

TEST_F(GameCommonFunNodesTest, CallBlockRunsItsClosureAndCopiesIt) {
    int calls = 0;
    eng::Sprite* node = eng::Sprite::create();
    layer_->addChild(node);
    // The closure runs as the step after the delay; the null pointer ends the argument list of the
    // sequence.
    node->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), HCallBlock::create([&] { ++calls; }), nullptr));
    FrameStepper().seconds(0.2f);
    EXPECT_EQ(calls, 1);

    HCallBlock* block = HCallBlock::create([&] { calls += 10; });
    // The copy carries the closure with it and belongs to the caller, hence the release below.
    eng::Action* copy = block->copy();
    ASSERT_NE(dynamic_cast<HCallBlock*>(copy), nullptr);
    dynamic_cast<HCallBlock*>(copy)->execute();
    copy->release();
    // 1 from the sequence plus 10 from the copy. The original block is never executed, so 21 would
    // mean the closure ran twice.
    EXPECT_EQ(calls, 11);
    HCallBlock::create(nullptr)->execute();  // an empty closure does nothing

    HBaseSprite* sprite = HBaseSprite::create();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getID(), 0);
    sprite->setID(12);
    EXPECT_EQ(sprite->getID(), 12);
}

TEST_F(GameCommonFunNodesTest, BannedWordsAreFoundCharacterByCharacter) {
    // Builds one row of the keyword table, which has 21 columns. Words fill the first ones and the
    // rest become empty strings, so two words leave 19 empty. An empty column must not match, or
    // even "clean" would count as banned.
    auto row = [](const std::vector<std::string>& words) {
        std::string sql = "INSERT INTO keywords VALUES (";
        for (int i = 0; i < 21; ++i) sql += std::string(i ? ", '" : "'") + (i < (int)words.size() ? words[i] : "") + "'";
        return sql + ");";
    };
    // The table is emptied first, so only these three rows decide the results. The object stays
    // alive through the checks below.
    gameconfig::DataCentre centre("DELETE FROM keywords;" + row({"badword", "worse"}) +
                                  row({"\xE3\x81\x82\xE3\x81\xBB"}) + row({"\xF0\x9F\x92\xA9x"}));
    struct Case {
        const char* text;
        bool banned;
    };
    // A word has to occur whole: "badwor" and the first character of the two-character word are
    // not enough, while text around a word does not hide it. Text that is cut off or not UTF-8
    // finds nothing.
    const Case cases[] = {
        {"a badword here", true},
        {"badwor", false},
        {"x\xE3\x81\x82\xE3\x81\xBBx", true},
        {"\xE3\x81\x82", false},
        {"\xF0\x9F\x92\xA9x!", true},       // a four-byte character starts the word
        {"clean", false},
        {"", false},
        {"ab\xE3\x81", false},               // cut off at the end
        {"\xC6\xFC\xCB\xDC", false},         // EUC-JP
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HCommonFun::containtIllegalkeywordsOf(std::string(c.text)), c.banned);
    }
    // The cast selects the eng::String overload, for which null text holds no banned word.
    EXPECT_FALSE(HCommonFun::containtIllegalkeywordsOf(static_cast<eng::String*>(nullptr)));
}

// The cells looked at run from the one next to the start up to and including the end, in either
// direction. When start and end are equal, that one cell is looked at.
TEST_F(GameCommonFunNodesTest, BattleLineIsBlockedByCreaturesAfterTheStartUpToTheEnd) {
    // Needs a facade without the proxy, so it has to stand before the registration below.
    EXPECT_FALSE(HCommonFun::IsBattleLineBlockFromX(5, 1, 2));  // no battle proxy

    auto* proxy = new HBattleProxy();
    ASSERT_TRUE(mvc::Facade::getInstance()->registerProxy(proxy));
    ItemManger items;
    items.create();
    Battle* battle = Battle::create();
    proxy->setBattle(battle);
    // Creatures on (5, 1), (8, 1) and (3, 2).
    const std::uint16_t cells[3][2] = {{5, 1}, {8, 1}, {3, 2}};
    for (const auto& cell : cells) {
        Monster* creature = Monster::create();
        IMapItem* item = items.createItem(1, 0);
        std::uint16_t at[2] = {cell[0], cell[1]};
        // The item gets its place as two 16-bit numbers, x first and then the line; the creature's
        // cell is the one of its map item.
        item->onCommand(1, 1, at);
        creature->setMapItem(item);
        battle->getcreatures()->addObject(creature);
    }
    struct Case {
        int start, line, end;
        bool blocked;
    };
    const Case cases[] = {
        {5, 1, 2, false},  // 4, 3, 2 of line 1; not 5 itself
        {6, 1, 2, true},   // 5
        {5, 1, 8, true},   // 8
        {5, 1, 7, false},
        {5, 1, 5, true},   // start and end equal: that cell
        {4, 1, 4, false},
        {0, 2, 11, true},
        {4, 2, 11, false},
        {9, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HCommonFun::IsBattleLineBlockFromX(c.start, c.line, c.end), c.blocked)
            << c.start << " " << c.line << " " << c.end;
    }
    // The proxy lets go of the battle before it is deleted itself.
    proxy->setBattle(nullptr);
    // The facade outlives the test, so the proxy must not stay registered. removeProxy hands back
    // the object made with new above, and the test deletes it.
    delete mvc::Facade::getInstance()->removeProxy(HBattleProxy::NAME);
}

}  // namespace
