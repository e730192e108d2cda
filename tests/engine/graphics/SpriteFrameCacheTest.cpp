/*
 * Exercises the cache that turns property-list sheets into named sprite frames over a shared
 * texture. Small helpers build the sheet text, the fixture writes sheets and pictures to disk, and
 * the tests load them by path and look frames up by name. The cache is a singleton, so the checks
 * on its frame count rely on it being empty when a test starts. Two lookups are told apart:
 * spriteFrameByName logs a miss and can answer with a placeholder, while findSpriteFrame returns
 * null for a missing name even then.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/PictureFixture.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace {

using eng::Point;
using eng::Rect;
using eng::Size;
using eng::SpriteFrame;
using eng::SpriteFrameCache;

// Property-list text of a sheet: frame entries (key + dict) and metadata.
std::string sheetText(const std::string& frames, const std::string& metadata) {
    // Both arguments are pasted in as raw XML without escaping, so callers have to pass
    // well-formed fragments.
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\"><dict><key>frames</key><dict>" +
        frames + "</dict>";
    // Empty metadata leaves out the whole dict, key included. That is how a test gets a sheet that
    // names neither a format nor a texture.
    if (!metadata.empty()) text += "<key>metadata</key><dict>" + metadata + "</dict>";
    return text + "</dict></plist>\n";
}

std::string frameText(const std::string& name, const std::string& body) {
    return "<key>" + name + "</key><dict>" + body + "</dict>";
}

// The entry has only a rect, with no offset or source size, so the loader has to fill those in
// itself.
std::string simpleFrame(const std::string& name, const std::string& rect) {
    return frameText(name, "<key>frame</key><string>" + rect + "</string>");
}

class EngineSpriteFrameCacheTest : public picturetest::PictureFixture {
protected:
    SpriteFrameCache* cache() const { return SpriteFrameCache::getInstance(); }
};

TEST_F(EngineSpriteFrameCacheTest, ReadsFramesOfEveryFormat) {
    writePng("atlas.png", 64, 32);
    struct Case {
        int format;
        std::string frame;
        Rect rect;
        bool rotated;
        Point offset;
        Size original;
    };
    // The formats give the same facts under different keys: 0 uses separate numbers, 1 and 2 use
    // brace strings, and 3 renames the keys and adds aliases. The negative originalHeight in
    // format 0 must come out as 10, so its sign is dropped. In the rotated row the rect stays 9 by
    // 11 as written, without swapping width and height.
    const Case cases[] = {
        {0,
         frameText("f.png",
                   "<key>x</key><integer>2</integer><key>y</key><integer>3</integer>"
                   "<key>width</key><integer>10</integer><key>height</key><integer>8</integer>"
                   "<key>offsetX</key><real>1.5</real><key>offsetY</key><real>-1</real>"
                   "<key>originalWidth</key><integer>14</integer>"
                   "<key>originalHeight</key><integer>-10</integer>"),
         Rect(2, 3, 10, 8), false, Point(1.5f, -1), Size(14, 10)},
        {1,
         frameText("f.png",
                   "<key>frame</key><string>{{4,5},{12,6}}</string><key>offset</key><string>{1,-2}</string>"
                   "<key>sourceSize</key><string>{14,10}</string>"),
         Rect(4, 5, 12, 6), false, Point(1, -2), Size(14, 10)},
        {2,
         frameText("f.png",
                   "<key>frame</key><string>{{6,7},{9,11}}</string><key>rotated</key><true/>"
                   "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{9,11}</string>"),
         Rect(6, 7, 9, 11), true, Point(), Size(9, 11)},
        {3,
         frameText("f.png",
                   "<key>textureRect</key><string>{{20,1},{10,12}}</string>"
                   "<key>spriteSize</key><string>{10,12}</string><key>textureRotated</key><false/>"
                   "<key>spriteOffset</key><string>{0,1}</string>"
                   "<key>spriteSourceSize</key><string>{10,14}</string>"
                   "<key>aliases</key><array><string>other-name.png</string></array>"),
         Rect(20, 1, 10, 12), false, Point(0, 1), Size(10, 14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Every row names its frame f.png, so the frames of the row before have to go, or a stale
        // one could answer the lookup.
        cache()->removeSpriteFrames();
        const std::string plist = writeText(
            "sheet" + std::to_string(c.format) + ".plist",
            sheetText(c.frame, "<key>format</key><integer>" + std::to_string(c.format) +
                                   "</integer><key>textureFileName</key><string>atlas.png</string>"));
        cache()->addSpriteFramesWithFile(plist);
        SpriteFrame* frame = cache()->spriteFrameByName("f.png");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOffset(), c.offset);
        EXPECT_EQ(frame->getOriginalSize(), c.original);
        ASSERT_NE(frame->getTexture(), nullptr);
        // The sheet gives a bare file name, but the texture is cached under the full path beside
        // the sheet. The equal pointer shows that frame and texture cache share one object.
        EXPECT_EQ(frame->getTexture(), eng::TextureCache::getInstance()->textureForKey(path("atlas.png")));
        if (c.format == 3) {
            // An alias is a second name for the same frame object, not a copy.
            EXPECT_EQ(cache()->spriteFrameByName("other-name.png"), frame);
        }
    }
}

TEST_F(EngineSpriteFrameCacheTest, FindsTheSheetTexture) {
    struct Case {
        const char* plist;
        const char* metadata;
        const char* texture;
    };
    // No metadata: the plist's stem; a ".pvr.ccz" name reads the ".png"
    // beside the plist; the real name wins over the plain one.
    const Case cases[] = {
        {"stem.plist", "", "stem.png"},
        {"packed.plist",
         "<key>format</key><integer>2</integer><key>textureFileName</key><string>packed.pvr.ccz</string>",
         "packed.png"},
        {"real.plist",
         "<key>format</key><integer>2</integer><key>realTextureFileName</key><string>real-tex.png</string>"
         "<key>textureFileName</key><string>plain-tex.png</string>",
         "real-tex.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plist);
        // Only the expected picture is written. Choosing another name, such as plain-tex.png in
        // the last row, would find no file.
        writePng(c.texture, 16, 16);
        // The cache is not emptied between rows, so each row needs a frame name of its own.
        const std::string name = std::string(c.plist) + "-frame";
        cache()->addSpriteFramesWithFile(
            writeText(c.plist, sheetText(simpleFrame(name, "{{0,0},{4,4}}"), c.metadata)));
        SpriteFrame* frame = cache()->findSpriteFrame(name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getTexture(), eng::TextureCache::getInstance()->textureForKey(path(c.texture)));
    }
}

TEST_F(EngineSpriteFrameCacheTest, MissingThingsGiveOneLogLineAndNoFrames) {
    writePng("ok.png", 8, 8);
    // Without metadata the picture is looked for under the sheet's stem, no-texture.png, and that
    // file is not there.
    writeText("no-texture.plist", sheetText(simpleFrame("lost.png", "{{0,0},{4,4}}"), ""));
    // The picture exists here, so the format number 7 is the only reason left to refuse the sheet.
    writeText(
        "bad-format.plist",
        sheetText(simpleFrame("odd.png", "{{0,0},{4,4}}"),
                  "<key>format</key><integer>7</integer><key>textureFileName</key><string>ok.png</string>"));
    // The text stops right after the frames key with its tags still open, so it fails as XML.
    writeText("broken.plist", "<plist><dict><key>frames</key>");
    const std::string plists[] = {path("absent.plist"), path("no-texture.plist"), path("bad-format.plist"),
                                  path("broken.plist")};
    for (const std::string& plist : plists) {
        SCOPED_TRACE(plist);
        // Each sheet gets a new capture: a failure logs one line, not one for each step that gives
        // up, and leaves no frames behind.
        eng::LogCapture capture;
        cache()->addSpriteFramesWithFile(plist);
        EXPECT_EQ(capture.count(), 1u);
        EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
    }
    eng::LogCapture capture;
    EXPECT_EQ(cache()->spriteFrameByName("lost.png"), nullptr);
    EXPECT_EQ(capture.count(), 1u);
    EXPECT_EQ(eng::Sprite::createWithSpriteFrameName("lost.png"), nullptr);
    // The capture still holds the line from the lookup above. Creating a sprite by name adds just
    // one more, not one for the lookup and another for the sprite.
    EXPECT_EQ(capture.count(), 2u);
}

TEST_F(EngineSpriteFrameCacheTest, RemovesUnusedAndPerFileAndReadsASheetAgain) {
    writePng("ui.png", 32, 32);
    writePng("fx.png", 32, 32);
    // The metadata names no texture, so ui.plist uses ui.png and fx.plist uses fx.png by their
    // stems.
    const std::string ui = writeText(
        "ui.plist", sheetText(simpleFrame("a.png", "{{0,0},{8,8}}") + simpleFrame("b.png", "{{8,0},{8,8}}"),
                              "<key>format</key><integer>1</integer>"));
    const std::string fx = writeText("fx.plist", sheetText(simpleFrame("c.png", "{{0,0},{8,8}}"),
                                                           "<key>format</key><integer>1</integer>"));
    cache()->addSpriteFramesWithFile(ui);
    cache()->addSpriteFramesWithFile(fx);
    ASSERT_EQ(cache()->getSpriteFrameCount(), 3u);

    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName("a.png");
    ASSERT_NE(sprite, nullptr);
    // The step below drops autoreleased references, so without this retain the sprite would be
    // gone before the checks that need it.
    sprite->retain();
    SpriteFrame* held = cache()->findSpriteFrame("c.png");
    held->retain();
    step();  // a frame lets go of the autoreleased frames
    // A frame counts as unused once nobody but the cache holds a reference. Autoreleased
    // references still count, so this has to come after the step.
    cache()->removeUnusedSpriteFrames();
    // The sprite holds a.png's texture but not the frame object itself.
    EXPECT_EQ(cache()->getSpriteFrameCount(), 1u);
    EXPECT_EQ(cache()->findSpriteFrame("c.png"), held);

    // The sheet was partly dropped, so adding it reads it again.
    cache()->addSpriteFramesWithFile(ui);
    // a.png and b.png join c.png again, 1 + 2 = 3. If the cache still took the sheet as loaded and
    // skipped it, the count would stay at 1.
    EXPECT_EQ(cache()->getSpriteFrameCount(), 3u);
    cache()->removeSpriteFramesFromFile(ui);
    // Only the names that came from ui.plist go; c.png belongs to the other sheet and stays.
    EXPECT_EQ(cache()->getSpriteFrameCount(), 1u);
    EXPECT_EQ(cache()->findSpriteFrame("a.png"), nullptr);
    cache()->removeSpriteFrameByName("c.png");
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);

    // Frames keep their textures alive after the texture cache lets go.
    eng::TextureCache::getInstance()->removeUnusedTextures();
    // The cache no longer knows c.png, but the retain above keeps the frame valid, and the frame
    // in turn keeps the 32 pixel wide picture of fx.png.
    EXPECT_EQ(held->getTexture()->getPixelsWide(), 32);
    held->release();
    sprite->release();
}

TEST_F(EngineSpriteFrameCacheTest, AddedFrameReplacesOneOfTheSameName) {
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(writePng("single.png", 10, 10));
    ASSERT_NE(texture, nullptr);
    // The frames share a texture and differ in their rects, so the lookup below must compare the
    // objects themselves.
    SpriteFrame* first = SpriteFrame::createWithTexture(texture, Rect(0, 0, 5, 5));
    SpriteFrame* second = SpriteFrame::createWithTexture(texture, Rect(5, 5, 5, 5));
    cache()->addSpriteFrame(first, "x");
    cache()->addSpriteFrame(second, "x");
    // The later frame takes over the name. The count stays at 1, so the earlier one is not kept
    // beside it.
    EXPECT_EQ(cache()->spriteFrameByName("x"), second);
    EXPECT_EQ(cache()->getSpriteFrameCount(), 1u);
}

TEST_F(EngineSpriteFrameCacheTest, MissingFramesAndSheetPicturesUseThePlaceholderWhenSwitchedOn) {
    // The switch is static and outlives the test. The destructor turns it off even when an ASSERT
    // returns early; otherwise later tests that expect null for a missing frame would get a
    // placeholder.
    struct PlaceholderOn {
        PlaceholderOn() { eng::TextureCache::setPlaceholderForMissing(true); }
        ~PlaceholderOn() { eng::TextureCache::setPlaceholderForMissing(false); }
    } on;
    eng::Texture2D* placeholder = eng::TextureCache::getInstance()->getPlaceholderTexture();
    ASSERT_NE(placeholder, nullptr);
    {
        eng::LogCapture capture;
        SpriteFrame* frame = cache()->spriteFrameByName("lost.png");
        ASSERT_NE(frame, nullptr);
        // The miss is logged even though a usable frame comes back, so the log line is what tells
        // a caller's reader that a picture is absent.
        EXPECT_EQ(capture.count(), 1u);
        EXPECT_EQ(frame->getTexture(), placeholder);
        EXPECT_EQ(frame->getRect(), Rect(0, 0, 64, 64));
        EXPECT_EQ(frame->getOriginalSize(), Size(64, 64));
        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName("lost.png");
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
        // The first miss stored nothing under the name, so the second request misses again and
        // logs its own line.
        EXPECT_EQ(capture.count(), 2u);
        // Existence checks still see nothing, and nothing is cached.
        EXPECT_EQ(cache()->findSpriteFrame("lost.png"), nullptr);
        EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
    }
    // A sheet whose picture is missing keeps its frames' sizes over the placeholder.
    writeText("no-texture.plist",
              sheetText(simpleFrame("kept.png", "{{0,0},{30,12}}"), "<key>format</key><integer>2</integer>"));
    // With the switch on, a missing picture no longer stops the load; with it off, the same kind
    // of sheet adds no frames.
    cache()->addSpriteFramesWithFile(path("no-texture.plist"));
    SpriteFrame* kept = cache()->findSpriteFrame("kept.png");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getTexture(), placeholder);
    // The entry has no sourceSize, so the size comes from its own rect, 30 by 12, and not from the
    // 64 by 64 placeholder. Layout that depends on frame sizes therefore holds.
    EXPECT_EQ(kept->getOriginalSize(), Size(30, 12));

    // Switched off by hand to show that lookups return null again at once, with no placeholder
    // left over from before. The destructor repeats the call at the end of the test, which changes
    // nothing.
    eng::TextureCache::setPlaceholderForMissing(false);
    eng::LogCapture capture;
    EXPECT_EQ(cache()->spriteFrameByName("lost.png"), nullptr);
    EXPECT_EQ(capture.count(), 1u);
}

}  // namespace
