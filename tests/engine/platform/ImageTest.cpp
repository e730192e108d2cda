/*
 * Checks that Image decodes PNG and JPEG into four bytes per pixel, saves PNG, and refuses
 * everything else with a single log line. Input pictures come from the fixture, from SDL, or from
 * bytes patched by hand so that a header makes a false claim. They enter through a file, through
 * encoded bytes or through raw pixels, and the tests compare size, alpha flag and pixel bytes.
 * After a failed load the image must be empty.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/PictureFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/base/Log.h"

namespace {

using eng::Image;

class EngineImageTest : public picturetest::PictureFixture {
protected:
    // A picture written through SDL in a format Image does not write itself.
    std::string writeSdlPicture(const std::string& name, Uint32 format, bool jpeg) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, format);
        // The ASSERT macros return without a value, so they cannot be used in a function that
        // returns a string; EXPECT has to do.
        EXPECT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 100, 50));
        std::string file = path(name);
        // Both calls return 0 on success. JPEG loses some precision even at quality 95, so its
        // pixels can only be compared with a tolerance.
        int result = jpeg ? IMG_SaveJPG(surface, file.c_str(), 95) : IMG_SavePNG(surface, file.c_str());
        EXPECT_EQ(result, 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        return file;
    }
};

TEST_F(EngineImageTest, PngRoundTripKeepsStraightPixelsAndAlpha) {
    // Transparent and half-transparent pixels keep their colour: nothing is
    // premultiplied on the way.
    const uint8_t pixels[3 * 2 * 4] = {
        255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 255,
    };
    Image* source = Image::create();
    ASSERT_TRUE(source->initWithRawData(3, 2, pixels));
    const std::string file = path("round.png");
    ASSERT_TRUE(source->saveToFile(file));

    Image* fromFile = Image::create();
    ASSERT_TRUE(fromFile->initWithImageFile(file));
    // The same file is decoded a second time from memory, so both ways in must give identical
    // pixels.
    std::vector<uint8_t> bytes = eng::FileUtils::getInstance()->getFileData(file);
    Image* fromBytes = Image::create();
    ASSERT_TRUE(fromBytes->initWithImageData(bytes));

    for (Image* loaded : {fromFile, fromBytes}) {
        EXPECT_EQ(loaded->getWidth(), 3);
        EXPECT_EQ(loaded->getHeight(), 2);
        EXPECT_TRUE(loaded->hasAlpha());
        // Has to stop the test on a mismatch, because the next check reads this many bytes from
        // the image: 3 * 2 * 4 = 24.
        ASSERT_EQ(loaded->getDataLength(), sizeof(pixels));
        // With premultiplied colours the pixel 0, 255, 0, 128 would come back as 0, 128, 0, 128,
        // and the fully transparent blue one would lose its blue.
        EXPECT_EQ(std::vector<uint8_t>(loaded->getData(), loaded->getData() + sizeof(pixels)),
                  std::vector<uint8_t>(pixels, pixels + sizeof(pixels)));
    }
}

TEST_F(EngineImageTest, OpaqueFormatsDecodeToOpaqueRgba) {
    struct Case {
        const char* name;
        Uint32 format;
        bool jpeg;
        int tolerance;
    };
    const Case cases[] = {
        {"rgb.png", SDL_PIXELFORMAT_RGB24, false, 0},
        {"photo.jpg", SDL_PIXELFORMAT_RGB24, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = writeSdlPicture(c.name, c.format, c.jpeg);
        Image* image = Image::create();
        ASSERT_TRUE(image->initWithImageFile(file));
        EXPECT_EQ(image->getWidth(), 8);
        EXPECT_EQ(image->getHeight(), 8);
        EXPECT_FALSE(image->hasAlpha());
        // An 8 x 8 picture takes 256 bytes, so the last pixel starts at 252. Looking at the end
        // also shows that decoding reached the final row.
        const uint8_t* last = image->getData() + image->getDataLength() - 4;
        EXPECT_NEAR(last[0], 200, c.tolerance);
        EXPECT_NEAR(last[1], 100, c.tolerance);
        EXPECT_NEAR(last[2], 50, c.tolerance);
        // The source has no alpha channel; decoding must fill it in as fully opaque.
        EXPECT_EQ(last[3], 255);
    }
}

TEST_F(EngineImageTest, BadFilesFailWithOneLogLine) {
    const std::string png = writePng("good.png", 4, 4);
    // A PNG has an 8-byte signature and a 25-byte header chunk. Cutting at 30 ends the file inside
    // that chunk's checksum, after the size fields.
    std::string truncated = writableDir().read("good.png").substr(0, 30);
    writeText("empty.png", "");
    writeText("text.png", "this is not a picture at all");
    writeText("cut.png", truncated);
    // The last entry is a folder, which must fail like an unreadable file.
    const std::string files[] = {path("missing.png"), path("empty.png"), path("text.png"), path("cut.png"),
                                 writablePath()};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        eng::LogCapture capture;
        Image* image = Image::create();
        EXPECT_FALSE(image->initWithImageFile(file));
        EXPECT_EQ(capture.count(), 1u);
        EXPECT_TRUE(image->isEmpty());
    }
}

TEST_F(EngineImageTest, BadDataFailsWithOneLogLine) {
    const uint8_t garbage[] = {1, 2, 3, 4, 5, 6, 7, 8};
    const uint8_t rgba[4] = {1, 2, 3, 4};
    // The capture is shared by the four calls, so the expected count rises by one with each
    // failure.
    eng::LogCapture capture;
    Image* image = Image::create();
    EXPECT_FALSE(image->initWithImageData(nullptr, 0));
    EXPECT_EQ(capture.count(), 1u);
    EXPECT_FALSE(image->initWithImageData(garbage, sizeof(garbage)));
    EXPECT_EQ(capture.count(), 2u);
    EXPECT_FALSE(image->initWithRawData(0, 1, rgba));
    EXPECT_EQ(capture.count(), 3u);
    // None of the loads above succeeded, so there are no pixels to save, and the attempt must not
    // leave a file behind.
    EXPECT_FALSE(image->saveToFile(path("never.png")));
    EXPECT_EQ(capture.count(), 4u);
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(path("never.png")));
}

// Pictures come as PNG or JPEG; what SDL_image would also read (a BMP, a GIF,
// an SVG, which it finds anywhere in the first bytes) is refused undecoded.
TEST_F(EngineImageTest, OtherFormatsThanPngAndJpegAreRefused) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(SDL_SaveBMP(surface, path("p.bmp").c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
    // The first byte equals that of the PNG signature, so a check of that byte alone would let
    // this text through.
    const std::string svg = "\x89<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">"
                            "<rect width=\"4\" height=\"4\" fill=\"red\"/></svg>";
    // A 1x1 GIF.
    const unsigned char gifBytes[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ',', 0, 0, 0, 0,
                                      1,   0,   1,   0,   0,   2,   2, 'D', 1, 0, ';'};
    // The length is given because the bytes contain zeros, which would otherwise end the string
    // early.
    const std::string gif(reinterpret_cast<const char*>(gifBytes), sizeof(gifBytes));
    const std::string pictures[] = {writableDir().read("p.bmp"), svg, gif};
    for (const std::string& bytes : pictures) {
        SCOPED_TRACE(bytes.substr(0, 6));
        ASSERT_FALSE(bytes.empty());
        eng::LogCapture capture;
        Image* image = Image::create();
        EXPECT_FALSE(image->initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        // Must hold before the first captured line is looked at below. The wording of that line
        // shows that the format check refused the picture, not a failed decoding attempt.
        ASSERT_EQ(capture.count(), 1u);
        EXPECT_NE(capture.lines()[0].find("not a PNG or JPEG"), std::string::npos) << capture.lines()[0];
        EXPECT_TRUE(image->isEmpty());
    }
}

// A picture too big to hold, or a PNG whose chunk runs past the end of the
// data (the PNG reader would go on reading past it for a long time), is
// refused before it is decoded; a picture of the largest size decodes.
TEST_F(EngineImageTest, OversizedPicturesAndChunksPastTheEndAreRefused) {
    // A height of 1 keeps the pixel count low, so these two pictures test the limit on a side and
    // differ by a single pixel.
    writePng("widest.png", Image::kMaxSide, 1);
    writePng("wider.png", Image::kMaxSide + 1, 1);
    writePng("small.png", 2, 2);
    const std::string small = writableDir().read("small.png");
    // 33 is the 8-byte signature plus the 25-byte header chunk, the place where the next chunk
    // starts. The chunk put there announces 0x7fffff00 bytes, while two follow.
    ASSERT_GT(small.size(), 33u);
    // After the signature and the header chunk, a chunk that announces far more than there is.
    std::string longChunk = small.substr(0, 33) + std::string("\x7f\xff\xff\x00tRNS\x00\x80", 10);
    writeSdlPicture("p.jpg", SDL_PIXELFORMAT_RGB24, true);
    std::string jpeg = writableDir().read("p.jpg");
    const std::size_t frame = jpeg.find("\xff\xc0");
    // Without a match, frame + 7 would wrap around to 6 and the patch would overwrite unrelated
    // bytes.
    ASSERT_NE(frame, std::string::npos);
    // After the two marker bytes come the segment length (2), the precision (1) and the height
    // (2), so the width is at offset 7, high byte first: 0x1388 is 5000. The pixel data still
    // belongs to an 8 x 8 picture.
    jpeg.replace(frame + 7, 2, std::string("\x13\x88", 2));  // 5000 pixels wide

    struct Case {
        const char* what;
        std::string bytes;
        bool decodes;
    } cases[] = {
        {"widest", writableDir().read("widest.png"), true},
        {"wider", writableDir().read("wider.png"), false},
        {"long chunk", longChunk, false},
        {"wide jpeg", jpeg, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::LogCapture capture;
        Image* image = Image::create();
        EXPECT_EQ(c.decodes, image->initWithImageData(reinterpret_cast<const uint8_t*>(c.bytes.data()),
                                                       c.bytes.size()));
        // A picture that decodes must not log anything, and one that is refused logs once.
        EXPECT_EQ(c.decodes ? 0u : 1u, capture.count());
        EXPECT_EQ(c.decodes, !image->isEmpty());
    }
}

TEST_F(EngineImageTest, RelativeSavePathGoesUnderTheWritableFolder) {
    const uint8_t rgba[4] = {9, 8, 7, 255};
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithRawData(1, 1, rgba));
    ASSERT_TRUE(image->saveToFile("shot.png"));
    Image* loaded = Image::create();
    // Loaded by its full path in the writable folder, which shows where the relative name ended
    // up.
    ASSERT_TRUE(loaded->initWithImageFile(path("shot.png")));
    EXPECT_EQ(loaded->getData()[0], 9);
}

}  // namespace
