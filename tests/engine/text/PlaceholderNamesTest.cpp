#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/PlaceholderNames.h"
#include "engine/ui/Scale9Sprite.h"
#include "support/EngineFixture.h"

namespace {

using eng::Texture2D;
using eng::TextureCache;

class EnginePlaceholderNamesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TextureCache::setPlaceholderForMissing(true);
        eng::usePictureNamesOnPlaceholders();
    }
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
                if (rgba[(static_cast<std::size_t>(y) * side + x) * 4] >= 90) continue;
                const bool edge = x < 3 || y < 3 || x >= side - 3 || y >= side - 3;
                (edge ? out.border : out.inside)++;
            }
        }
        return out;
    }
};

TEST_F(EnginePlaceholderNamesTest, NameIsDrawnInsideTheBorderShrunkToFit) {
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
        for (const std::vector<uint8_t>& other : seen) EXPECT_NE(texture->getPixels(), other);
        seen.push_back(texture->getPixels());
    }
}

TEST_F(EnginePlaceholderNamesTest, SizesStayThoseOfThePlainPlaceholder) {
    const char* const pictures[] = {"btn.png", "a_very_long_picture_name_for_a_panel.jpg"};
    for (const char* picture : pictures) {
        SCOPED_TRACE(picture);
        eng::Sprite* named = eng::Sprite::create(picture);
        eng::Scale9Sprite* nineNamed = eng::Scale9Sprite::create(picture);
        eng::usePictureNamesOnPlaceholders(false);
        eng::Sprite* plain = eng::Sprite::create(picture);
        eng::Scale9Sprite* ninePlain = eng::Scale9Sprite::create(picture);
        eng::usePictureNamesOnPlaceholders();
        ASSERT_TRUE(named && plain && nineNamed && ninePlain);
        EXPECT_NE(named->getTexture(), plain->getTexture());
        EXPECT_EQ(named->getContentSize(), plain->getContentSize());
        EXPECT_EQ(named->getTextureRect().size, plain->getTextureRect().size);
        EXPECT_EQ(nineNamed->getContentSize(), ninePlain->getContentSize());
    }
}

}  // namespace
