/*
 * Checks that a placeholder drawn for a missing picture carries that picture's name, and that the
 * name stays readable and inside the border. Both fixtures turn on two global switches,
 * placeholders for missing pictures and names on them, and turn them off again afterwards. The
 * tests read the texture's pixels back and count the dark ones as ink, split into a border band
 * and the inside. The first fixture looks at placeholders of the standard size, the second at
 * those picked for a sprite's shown size and at the bounds of their cache.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/PlaceholderNames.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/PictureFixture.h"
#include "support/EngineFixture.h"

namespace {

using eng::Texture2D;
using eng::TextureCache;

class EnginePlaceholderNamesTest : public testsupport::EngineFixture {
protected:
    // The base fixture comes first, then both switches. They are static state, so what is set here
    // would reach later tests if TearDown did not undo it.
    void SetUp() override {
        EngineFixture::SetUp();
        TextureCache::setPlaceholderForMissing(true);
        eng::usePictureNamesOnPlaceholders();
    }
    // Undoes SetUp in reverse order, while the engine fixture is still up.
    void TearDown() override {
        eng::usePictureNamesOnPlaceholders(false);
        TextureCache::setPlaceholderForMissing(false);
        EngineFixture::TearDown();
    }

    struct Ink {
        int inside = 0;  // dark pixels inside the border
        int border = 0;  // dark pixels on the border and the margin
    };
    // Pixels darker than the border grey are the name's ink.
    static Ink ink(const Texture2D* texture) {
        const int side = TextureCache::kPlaceholderSize;
        const std::vector<uint8_t>& rgba = texture->getPixels();
        Ink out;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Four bytes per pixel, rows without padding, and the first byte stands for the
                // brightness. With a side of 64, the pixel at x 5, y 2 starts at byte (2 * 64 + 5)
                // * 4 = 532.
                if (rgba[(static_cast<std::size_t>(y) * side + x) * 4] >= 90) continue;
                // The edge band is three pixels wide on each side: with a side of 64, columns and
                // rows 0 to 2 and 61 to 63.
                const bool edge = x < 3 || y < 3 || x >= side - 3 || y >= side - 3;
                (edge ? out.border : out.inside)++;
            }
        }
        return out;
    }
};

TEST_F(EnginePlaceholderNamesTest, NameIsDrawnInsideTheBorderShrunkToFit) {
    // The baseline: a placeholder without a name has no dark pixel inside, so ink found below must
    // come from the name.
    Texture2D* plain = TextureCache::getInstance()->getPlaceholderTexture();
    EXPECT_EQ(ink(plain).inside, 0);
    const char* const pictures[] = {"ok.png", "ui/tower_button_blue.png", "SmithStore_HeCheng_Btn_selected_big.png"};
    std::vector<std::vector<uint8_t>> seen;
    for (const char* picture : pictures) {
        SCOPED_TRACE(picture);
        Texture2D* texture = TextureCache::getInstance()->addImage(picture);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), TextureCache::kPlaceholderSize);
        EXPECT_EQ(texture->getPixelsHigh(), TextureCache::kPlaceholderSize);
        const Ink drawn = ink(texture);
        EXPECT_GT(drawn.inside, 20) << "the name is drawn";
        EXPECT_EQ(drawn.border, 0) << "and kept inside the border";
        // Compares with the pictures before it, so two names that end up as the same pixels fail
        // here.
        for (const std::vector<uint8_t>& other : seen) EXPECT_NE(texture->getPixels(), other);
        seen.push_back(texture->getPixels());
    }
}

// The area said to hold a name holds all of its ink (rows top first in the pixels, y up in the area), and
// its ink reaches the area's top and bottom rows' neighbourhood: short, long and wrapped names.
TEST_F(EnginePlaceholderNamesTest, NameAreaHoldsTheInkOfTheName) {
    const int side = TextureCache::kPlaceholderSize;
    // An empty name takes no room.
    EXPECT_EQ(eng::pictureNameArea("", side).size.width, 0.0f);
    for (const char* picture : {"ogre.png", "ui/tower_button_blue.png", "SmithStore_HeCheng_Btn_selected_big.png"}) {
        SCOPED_TRACE(picture);
        const Texture2D* texture = TextureCache::getInstance()->addImage(picture);
        ASSERT_NE(texture, nullptr);
        // The area is worked out from the shortened name, the same text the texture shows, and not
        // from the raw path.
        const eng::Rect area = eng::pictureNameArea(TextureCache::placeholderName(picture), side);
        ASSERT_GT(area.size.width, 0.0f);
        ASSERT_GT(area.size.height, 0.0f);
        const std::vector<uint8_t>& rgba = texture->getPixels();
        int outside = 0;
        // Both start beyond the opposite end, so the first ink pixel found sets the two of them.
        int lowest = side, highest = -1;
        for (int row = 0; row < side; ++row) {
            for (int x = 0; x < side; ++x) {
                if (rgba[(static_cast<std::size_t>(row) * side + x) * 4] >= 90) continue;
                // Turns the row over and takes the pixel's centre: with a side of 64, row 0 lies
                // at y 63.5 and row 63 at y 0.5. Testing centres keeps pixels that touch the
                // area's edge from counting as outside.
                const float y = static_cast<float>(side - 1 - row) + 0.5f;
                if (!area.containsPoint(eng::Point(static_cast<float>(x) + 0.5f, y))) ++outside;
                lowest = std::min(lowest, side - 1 - row);
                highest = std::max(highest, side - 1 - row);
            }
        }
        EXPECT_EQ(outside, 0);
        // Without this bound an area covering the whole placeholder would pass the containment
        // check.
        EXPECT_LE(static_cast<float>(lowest) - area.getMinY(), 8.0f) << "the area ends near the ink";
        EXPECT_LE(area.getMaxY() - static_cast<float>(highest), 8.0f);
    }
}

TEST_F(EnginePlaceholderNamesTest, SizesStayThoseOfThePlainPlaceholder) {
    const char* const pictures[] = {"btn.png", "a_very_long_picture_name_for_a_panel.jpg"};
    for (const char* picture : pictures) {
        SCOPED_TRACE(picture);
        eng::Sprite* named = eng::Sprite::create(picture);
        eng::Scale9Sprite* nineNamed = eng::Scale9Sprite::create(picture);
        // The switch is read when a picture is loaded, so the same file gives a plain placeholder
        // from here on. It goes back on below because the next round needs a named one first.
        eng::usePictureNamesOnPlaceholders(false);
        eng::Sprite* plain = eng::Sprite::create(picture);
        eng::Scale9Sprite* ninePlain = eng::Scale9Sprite::create(picture);
        eng::usePictureNamesOnPlaceholders();
        ASSERT_TRUE(named && plain && nineNamed && ninePlain);
        // Shows that two different textures are being compared; otherwise the equal sizes below
        // would prove nothing.
        EXPECT_NE(named->getTexture(), plain->getTexture());
        EXPECT_EQ(named->getContentSize(), plain->getContentSize());
        EXPECT_EQ(named->getTextureRect().size, plain->getTextureRect().size);
        EXPECT_EQ(nineNamed->getContentSize(), ninePlain->getContentSize());
    }
}

// Dark pixels of a texture of any size: inside its border, and on it.
std::pair<int, int> inkOf(const Texture2D* texture) {
    const int w = texture->getPixelsWide();
    const int h = texture->getPixelsHigh();
    const std::vector<uint8_t>& rgba = texture->getPixels();
    int inside = 0, border = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The row stride is the width, not the height, which matters for textures that are not
            // square.
            if (rgba[(static_cast<std::size_t>(y) * w + x) * 4] >= 90) continue;
            (x < 3 || y < 3 || x >= w - 3 || y >= h - 3 ? border : inside)++;
        }
    return {inside, border};
}

class EnginePlaceholderShownSize : public picturetest::PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        TextureCache::setPlaceholderForMissing(true);
        eng::usePictureNamesOnPlaceholders();
    }
    void TearDown() override {
        eng::usePictureNamesOnPlaceholders(false);
        TextureCache::setPlaceholderForMissing(false);
        PictureFixture::TearDown();
    }
};

TEST_F(EnginePlaceholderShownSize, AStretchedPlaceholderDrawsOneMadeAtTheShownSizeWithItsNameFitted) {
    // The wanted size is 64 times the scale without its sign: 6.875 gives 440, 9.375 gives 600 and
    // -2 gives 128. A scale of 1.2 by 0.9 would give about 77 by 58, near enough to keep the
    // original, and 0.2 would give about 13, where a redrawn name could not be read.
    const struct {
        float scaleX, scaleY;
        int wide, high;  // of the texture drawn
    } cases[] = {
        {1.0f, 1.0f, 64, 64},     {1.2f, 0.9f, 64, 64},   // about its own size: the placeholder itself
        {4.0f, 1.0f, 256, 64},    {6.875f, 9.375f, 440, 600},
        {0.5f, 0.5f, 32, 32},     {0.2f, 0.2f, 64, 64},   // too small to read either way
        {-2.0f, 2.0f, 128, 128},  // mirrored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scaleX) + " x " + std::to_string(c.scaleY));
        eng::Sprite* sprite = eng::Sprite::create("fusion_panel.png");
        ASSERT_NE(sprite, nullptr);
        Texture2D* own = sprite->getTexture();
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        drawAlone(sprite);
        ASSERT_EQ(recorder()->triangles.size(), 1u);
        const eng::TextureId drawn = recorder()->triangles.back().texture;
        // The node keeps its texture; only the drawing changes.
        EXPECT_EQ(sprite->getTexture(), own);
        // A 64 by 64 case expects the sprite's own texture; the others expect the one the cache
        // hands out for that name and size.
        Texture2D* expected = c.wide == 64 && c.high == 64
                                  ? own
                                  : TextureCache::getInstance()->getPlaceholderTexture("fusion_panel.png", c.wide, c.high);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(drawn, expected->getId());
        EXPECT_EQ(expected->getPixelsWide(), c.wide);
        EXPECT_EQ(expected->getPixelsHigh(), c.high);
        EXPECT_TRUE(expected->isPlaceholder());
        EXPECT_EQ(expected->getPlaceholderName(), "fusion_panel");
        const auto ink = inkOf(expected);
        EXPECT_GT(ink.first, 20) << "the name is drawn";
        EXPECT_EQ(ink.second, 0) << "inside the border";
    }
    // The same size again is the same texture, not a new one.
    EXPECT_EQ(TextureCache::getInstance()->getPlaceholderTexture("fusion_panel.png", 440, 600),
              TextureCache::getInstance()->getPlaceholderTexture("fusion_panel.png", 440, 600));
    // A texture of a real picture, or a plain placeholder, is drawn as it is whatever the scale.
    eng::usePictureNamesOnPlaceholders(false);
    // With names off this is the plain placeholder, which has no name to fit, so asking for 400 by
    // 300 gives back the same pointer.
    Texture2D* plain = TextureCache::getInstance()->getPlaceholderTexture();
    EXPECT_EQ(TextureCache::getInstance()->placeholderShownAt(plain, 400.0f, 300.0f), plain);
}

TEST_F(EnginePlaceholderShownSize, SizedPlaceholdersAreBoundedAndSurviveTheirCacheEntry) {
    // The sprite must keep its texture usable by itself, since the loop below pushes more sizes
    // through the cache than it keeps. The widths 100, 104, 108 and so on differ, so no request
    // can be met by an earlier entry.
    eng::Sprite* kept = eng::Sprite::createWithTexture(
        TextureCache::getInstance()->getPlaceholderTexture("first.png", 300, 100));
    ASSERT_NE(kept, nullptr);
    for (int i = 0; i < static_cast<int>(TextureCache::kSizedPlaceholders) + 10; ++i)
        ASSERT_NE(TextureCache::getInstance()->getPlaceholderTexture("many.png", 100 + 4 * i, 80), nullptr);
    // The sprite still holds a whole texture of its size after the cache let it go.
    EXPECT_EQ(kept->getTexture()->getPixelsWide(), 300);
    EXPECT_EQ(inkOf(kept->getTexture()).second, 0);
    drawAlone(kept);
    EXPECT_EQ(recorder()->triangles.size(), 1u);
    // Absurd sizes are clamped.
    Texture2D* huge = TextureCache::getInstance()->getPlaceholderTexture("huge.png", 100000, -5);
    // The width is cut to the largest allowed, and the negative height is raised to 2.
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(huge->getPixelsWide(), TextureCache::kLargestPlaceholder);
    EXPECT_EQ(huge->getPixelsHigh(), 2);
}

}  // namespace
