/*
 * Checks how the texture cache loads, shares, drops and reloads pictures, and what it gives for
 * pictures that cannot be found. Asynchronous requests are decoded on a loader thread and answered
 * on the main thread during a frame, so those tests keep running frames until the answers are in.
 * A loader hook lets a test watch or hold back that thread; what the hook shares with the test is
 * guarded by a mutex. The placeholder switch and the painter are static settings of the cache
 * class, so small scope objects set them and put them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/PictureFixture.h"
#include "engine/scene/Director.h"
#include "engine/platform/Image.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace {

using eng::Texture2D;
using eng::TextureCache;

// Receives asynchronous loads through a target and selector.
class Receiver : public eng::Ref {
public:
    // The selector form delivers a plain Ref pointer, which is cast back to the texture type. A
    // failed load's null pointer would pass through the cast as null.
    void onLoaded(eng::Ref* texture) {
        textures.push_back(static_cast<Texture2D*>(texture));
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<Texture2D*> textures;
    std::vector<std::thread::id> threads;
};

class EngineTextureCacheTest : public picturetest::PictureFixture {
protected:
    TextureCache* cache() const { return TextureCache::getInstance(); }

    // One frame, flagged so that callbacks can tell they ran inside it.
    void frame() {
        // The flag is up only while step runs, so a callback that reads it can tell a call from
        // inside a frame from one made straight from addImageAsync or from another thread.
        inFrame_ = true;
        step();
        inFrame_ = false;
    }
    // Frames until done() holds; the loader thread needs real time, so each
    // frame also yields a little. False after a generous limit.
    bool framesUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // limit is 5000 rounds with a sleep of 2 ms, at least ten seconds in all, after which it
        // is tested one last time.
        for (int i = 0; i < 5000; ++i) {
            if (done()) return true;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    bool inFrame_ = false;
};

// Turns the placeholder switch on for a scope.
struct PlaceholderOn {
    // The destructor turns the switch off even when a failed ASSERT leaves the test early. This
    // matters because the switch is not tied to one cache instance and would otherwise carry over
    // into later tests.
    PlaceholderOn() { TextureCache::setPlaceholderForMissing(true); }
    ~PlaceholderOn() { TextureCache::setPlaceholderForMissing(false); }
};

TEST_F(EngineTextureCacheTest, MissingOrBrokenFileGivesNullAndOneLogLine) {
    writeText("broken.png", "not a png");
    struct Case {
        std::string name;
        bool missing;
    };
    const Case cases[] = {{path("missing.png"), true},
                          {"missing-relative.png", true},
                          {path("broken.png"), false},
                          {path("missing.pvr.ccz"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture capture;
        EXPECT_EQ(cache()->addImage(c.name), nullptr);
        // Each case asks twice, once directly and once through a sprite. For a missing file the
        // count stays at 1 after the second request; the broken file is read again and logs a
        // second line. Neither kind leaves an entry in the cache.
        EXPECT_EQ(capture.count(), 1u);
        EXPECT_EQ(eng::Sprite::create(c.name), nullptr);
        // A missing picture is said once per name; a broken one each time it is read.
        EXPECT_EQ(capture.count(), c.missing ? 1u : 2u);
    }
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

// A screen asks for its missing pictures every frame: the log names each one once.
TEST_F(EngineTextureCacheTest, AMissingPictureIsLoggedOncePerNameHoweverOftenAsked) {
    PlaceholderOn on;
    eng::LogCapture capture;
    int answered = 0;
    for (int i = 0; i < 50; ++i) {
        EXPECT_NE(cache()->addImage(path("countdown_2.png")), nullptr);
        // The same missing name is asked for both directly and asynchronously. Fifty rounds make
        // 150 requests for two different names, so exactly two log lines are expected, while every
        // one of the 50 callbacks must still come.
        cache()->addImageAsync(path("countdown_2.png"), [&](Texture2D*) { ++answered; });
        EXPECT_NE(eng::Sprite::create("countdown_3.png"), nullptr);
    }
    ASSERT_TRUE(framesUntil([&] { return answered == 50; }));
    EXPECT_EQ(capture.count(), 2u);
    EXPECT_TRUE(capture.contains("cannot find picture \"" + path("countdown_2.png") + "\""));
    EXPECT_TRUE(capture.contains("cannot find picture \"countdown_3.png\""));
}

TEST_F(EngineTextureCacheTest, LoadsOnceAndPvrCczNamesReadThePng) {
    const std::string png = writePng("hero.png", 6, 4);
    Texture2D* texture = cache()->addImage(png);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 6);
    EXPECT_EQ(texture->getPixelsHigh(), 4);
    EXPECT_EQ(texture->getContentSize(), eng::Size(6, 4));
    EXPECT_EQ(cache()->addImage(png), texture);
    // A name ending in .pvr.ccz is treated as the .png of the same base name, for loading, lookup
    // and removal alike. Both spellings share one entry, so the count stays at 1.
    EXPECT_EQ(cache()->addImage(path("hero.pvr.ccz")), texture);
    EXPECT_EQ(cache()->textureForKey(path("hero.pvr.ccz")), texture);
    EXPECT_EQ(cache()->getTextureCount(), 1u);

    cache()->removeTextureForKey(path("hero.pvr.ccz"));
    EXPECT_EQ(cache()->textureForKey(png), nullptr);
    Texture2D* again = cache()->addImage(png);
    ASSERT_NE(again, nullptr);
    cache()->removeTexture(again);
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(EngineTextureCacheTest, RemoveUnusedKeepsTexturesHeldElsewhere) {
    // Three textures, three kinds of owner: one is held by a sprite, one only by the cache, and
    // one by the cache and the test's own retain. Only the second counts as unused.
    eng::Sprite* held = eng::Sprite::create(writePng("held.png", 2, 2));
    ASSERT_NE(held, nullptr);
    held->retain();
    ASSERT_NE(cache()->addImage(writePng("loose.png", 2, 2)), nullptr);
    eng::Image* image = eng::Image::create();
    const uint8_t rgba[4] = {1, 2, 3, 4};
    ASSERT_TRUE(image->initWithRawData(1, 1, rgba));
    Texture2D* keyed = cache()->addUIImage(image, "keyed");
    ASSERT_NE(keyed, nullptr);
    // Asking again with a key that is already taken returns the existing texture, not a second
    // one.
    EXPECT_EQ(cache()->addUIImage(image, "keyed"), keyed);
    keyed->retain();

    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->getTextureCount(), 2u);
    EXPECT_EQ(cache()->textureForKey(path("held.png")), held->getTexture());
    EXPECT_EQ(cache()->textureForKey("keyed"), keyed);
    EXPECT_EQ(cache()->textureForKey(path("loose.png")), nullptr);

    // Giving up the test's references is not enough, because the sprite is still in the
    // autorelease pool and holds its texture. Only after the step has drained the pool does the
    // cache hold the last reference to it.
    held->release();
    keyed->release();
    step();  // the autoreleased sprite goes with the frame
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(EngineTextureCacheTest, TexturesComeBackAfterContextLossAndRendererChange) {
    Texture2D* texture = cache()->addImage(writePng("ctx.png", 3, 3));
    ASSERT_NE(texture, nullptr);
    // The first getId makes the renderer's texture and later calls return the same id. After a
    // context loss the texture object stays valid, but its id must be a new one that the renderer
    // knows.
    eng::TextureId first = texture->getId();
    ASSERT_NE(first, 0u);
    EXPECT_EQ(texture->getId(), first);

    director()->restoreContext();
    eng::TextureId restored = texture->getId();
    EXPECT_NE(restored, first);
    EXPECT_TRUE(recorder()->hasTexture(restored));

    auto fresh = std::make_unique<eng::NullRenderer>();
    // The raw pointer is taken before ownership moves to the director, because the unique_ptr is
    // empty afterwards.
    eng::NullRenderer* next = fresh.get();
    director()->setRenderer(std::move(fresh));
    // A new renderer starts without textures; nothing is uploaded when it is set. The next getId
    // makes the texture there, in its 3 x 3 size. Removing it from the cache must also delete it
    // from the renderer.
    EXPECT_EQ(next->textureCount(), 0);
    eng::TextureId made = texture->getId();
    ASSERT_NE(made, 0u);
    int w = 0, h = 0;
    ASSERT_TRUE(next->textureSize(made, w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 3);
    cache()->removeAllTextures();
    EXPECT_EQ(next->textureCount(), 0);
}

TEST_F(EngineTextureCacheTest, AsyncDecodesOnTheLoaderAndCallsBackInsideAFrame) {
    const std::string file = writePng("async.png", 5, 7);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::thread::id> decodeThreads;
    // The hook runs on the loader thread, so the list it fills is guarded by the mutex. The
    // counters in the callback below need no lock, because the callback is expected on the main
    // thread.
    cache()->setLoaderHook([&](const std::string& full) {
        std::lock_guard<std::mutex> lock(mutex);
        decodeThreads.push_back(std::this_thread::get_id());
        EXPECT_EQ(full, file);
    });

    Texture2D* delivered = nullptr;
    int calls = 0;
    bool calledInFrame = false;
    std::thread::id callbackThread;
    cache()->addImageAsync(file, [&](Texture2D* texture) {
        ++calls;
        delivered = texture;
        calledInFrame = inFrame_;
        callbackThread = std::this_thread::get_id();
    });
    // The answer must not come from within the request itself, so nothing has been called yet.
    EXPECT_EQ(calls, 0);

    ASSERT_TRUE(framesUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(calledInFrame);
    EXPECT_EQ(callbackThread, mainThread);
    {
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_EQ(decodeThreads.size(), 1u);
        EXPECT_NE(decodeThreads[0], mainThread);
    }
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(delivered->getPixelsWide(), 5);
    EXPECT_EQ(cache()->textureForKey(file), delivered);
    // The hook refers to local variables of this test, so it is taken out before they go out of
    // scope.
    cache()->setLoaderHook(nullptr);
}

TEST_F(EngineTextureCacheTest, SeveralAsyncRequestsEachCallBackOnce) {
    const std::string a = writePng("a.png", 1, 1);
    const std::string b = writePng("b.png", 2, 2);
    const std::string loaded = writePng("loaded.png", 3, 3);
    writeText("bad.png", "garbage");
    Texture2D* already = cache()->addImage(loaded);
    ASSERT_NE(already, nullptr);

    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::map<std::string, int> decodes;
    // The loader waits until the requests are all made, so that no decode (and no log line of the
    // broken picture) comes before the checks of what happens at once.
    cache()->setLoaderHook([&](const std::string& full) {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate makes the wait end only once the gate is open, even if the thread wakes
        // early or the notification came before it began to wait.
        opened.wait(lock, [&] { return open; });
        ++decodes[full];
    });
    std::map<std::string, std::vector<Texture2D*>> results;
    auto request = [&](const std::string& name) {
        // The name is captured by value, because the callback runs in a later frame, when the
        // parameter may no longer exist.
        cache()->addImageAsync(name, [&results, name](Texture2D* t) { results[name].push_back(t); });
    };
    Receiver* receiver = new Receiver();
    {
        eng::LogCapture capture;
        request(a);
        request(b);
        request(a);
        request(loaded);
        request(path("nowhere.png"));
        request(path("bad.png"));
        cache()->addImageAsync(b, receiver, callfuncO_selector(Receiver::onLoaded));
        EXPECT_EQ(capture.count(), 1u);  // the missing file, at once
        // The pending request holds a reference to its target, so that it lives until the answer.
        // The count must be back at 1 once the texture has been delivered.
        EXPECT_EQ(receiver->retainCount(), 2u);
        // Even the picture that is already cached has not been answered here; it waits for the
        // next frame like the missing one.
        EXPECT_TRUE(results.empty());
        {
            std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        opened.notify_all();

        // A texture already cached and a missing file answer in the next frame.
        frame();
        ASSERT_EQ(results[loaded].size(), 1u);
        EXPECT_EQ(results[loaded][0], already);
        ASSERT_EQ(results[path("nowhere.png")].size(), 1u);
        EXPECT_EQ(results[path("nowhere.png")][0], nullptr);

        // Seven requests were made, but the map has five names: one picture was asked for twice,
        // and one request went to the receiver. The receiver is therefore waited for separately.
        ASSERT_TRUE(framesUntil([&] { return results.size() == 5 && !receiver->textures.empty(); }));
        EXPECT_EQ(capture.count(), 2u);  // and the broken one, once
    }
    ASSERT_EQ(results[a].size(), 2u);
    EXPECT_NE(results[a][0], nullptr);
    EXPECT_EQ(results[a][0], results[a][1]);
    ASSERT_EQ(results[b].size(), 1u);
    ASSERT_EQ(receiver->textures.size(), 1u);
    EXPECT_EQ(receiver->textures[0], results[b][0]);
    EXPECT_EQ(receiver->retainCount(), 1u);
    ASSERT_EQ(results[path("bad.png")].size(), 1u);
    EXPECT_EQ(results[path("bad.png")][0], nullptr);
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Two requests for the same file share one decode and get the same texture. The picture
        // loaded beforehand never reaches the loader at all.
        EXPECT_EQ(decodes[a], 1);
        EXPECT_EQ(decodes[b], 1);
        EXPECT_EQ(decodes.count(loaded), 0u);
    }
    cache()->setLoaderHook(nullptr);
    receiver->release();
}

TEST_F(EngineTextureCacheTest, ShutdownWithPendingRequestsIsClean) {
    const std::string files[] = {writePng("p1.png", 1, 1), writePng("p2.png", 1, 1),
                                 writePng("p3.png", 1, 1)};
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;
    cache()->setLoaderHook([&](const std::string&) {
        std::unique_lock<std::mutex> lock(mutex);
        entered = true;
        // One condition variable serves both directions: the loader reports that it has entered,
        // and the test reports that the gate is open. Each side waits for its own flag.
        changed.notify_all();
        changed.wait(lock, [&] { return open; });
    });
    Receiver* receiver = new Receiver();
    int calls = 0;
    for (const std::string& file : files) {
        cache()->addImageAsync(file, receiver, callfuncO_selector(Receiver::onLoaded));
        cache()->addImageAsync(file, [&](Texture2D*) { ++calls; });
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Waiting for the flag makes sure a decode has begun when the cache is destroyed. The gate
        // is opened before that, since joining a loader that still waits in the hook would never
        // end.
        changed.wait(lock, [&] { return entered; });
        open = true;
        changed.notify_all();
    }
    // Joins the loader while the first decode may still run; the rest is dropped.
    TextureCache::destroyInstance();
    // Dropping the requests must also give back the references they held to the receiver. The
    // frames after that show that none of the six requests is answered late.
    EXPECT_EQ(receiver->retainCount(), 1u);
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(receiver->textures.empty());
    receiver->release();
}

TEST_F(EngineTextureCacheTest, DirectorEndDropsTheCacheAndItsLoader) {
    TextureCache* before = cache();
    ASSERT_NE(before->addImage(writePng("end.png", 1, 1)), nullptr);
    int calls = 0;
    cache()->addImageAsync(writePng("end2.png", 1, 1), [&](Texture2D*) { ++calls; });
    director()->end();
    // The request was still unanswered when the director ended, and no frame had run since it was
    // made. It must be dropped with the cache, whose next instance starts empty.
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(EngineTextureCacheTest, PlaceholderStandsInForMissingFilesOnlyWhenSwitchedOn) {
    EXPECT_FALSE(TextureCache::isPlaceholderForMissing());
    writeText("broken.png", "not a png");
    PlaceholderOn on;
    Texture2D* placeholder = cache()->getPlaceholderTexture();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->getPixelsWide(), TextureCache::kPlaceholderSize);
    EXPECT_EQ(placeholder->getPixelsHigh(), TextureCache::kPlaceholderSize);
    const std::vector<uint8_t>& rgba = placeholder->getPixels();
    // The pixels are stored row by row with four bytes each, so this is row 32, column 32 of the
    // 64 x 64 picture, at byte 8320. The same formula gives pixel (1, 1), still border, and pixel
    // (2, 2), already inside.
    const std::size_t centre = (32 * 64 + 32) * 4;
    EXPECT_EQ(rgba[3], 255);
    EXPECT_LT(rgba[0], rgba[centre]);                 // the corner is border
    EXPECT_EQ(rgba[(1 * 64 + 1) * 4], rgba[0]);       // two pixels wide
    EXPECT_EQ(rgba[(2 * 64 + 2) * 4], rgba[centre]);  // then the inside

    const std::string missing[] = {path("missing.png"), "missing-relative.png", path("missing.pvr.ccz")};
    for (const std::string& name : missing) {
        SCOPED_TRACE(name);
        eng::LogCapture capture;
        EXPECT_EQ(cache()->addImage(name), placeholder);
        // One line is expected for missing.pvr.ccz even though missing.png was logged before: the
        // log goes by the name as it was asked for, not by the .png it stands for.
        EXPECT_EQ(capture.count(), 1u);
        eng::Sprite* sprite = eng::Sprite::create(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(), placeholder);
        EXPECT_EQ(sprite->getContentSize(), eng::Size(64, 64));
        EXPECT_EQ(capture.count(), 1u);  // the name was said already
        EXPECT_EQ(cache()->textureForKey(name), nullptr);
    }
    eng::Scale9Sprite* nine = eng::Scale9Sprite::create(path("missing.png"));
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getContentSize(), eng::Size(64, 64));
    eng::MenuItemImage* item = eng::MenuItemImage::create(path("missing.png"), path("missing2.png"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), eng::Size(64, 64));
    // A file that is there but broken is not missing.
    EXPECT_EQ(cache()->addImage(path("broken.png")), nullptr);

    // Kept apart from the keyed textures.
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    // The placeholder's reference count is compared before and after both kinds of clean-up,
    // because its pointer alone would not show whether the cache let go of it.
    const auto held = placeholder->retainCount();
    cache()->removeUnusedTextures();
    cache()->removeAllTextures();
    EXPECT_EQ(placeholder->retainCount(), held);
    EXPECT_EQ(cache()->getPlaceholderTexture(), placeholder);

    TextureCache::setPlaceholderForMissing(false);
    EXPECT_EQ(cache()->addImage(path("missing.png")), nullptr);
    EXPECT_EQ(eng::Sprite::create(path("missing.png")), nullptr);
}

TEST_F(EngineTextureCacheTest, PlaceholderComesAsyncAndOutlivesTheCache) {
    PlaceholderOn on;
    Texture2D* delivered = nullptr;
    int calls = 0;
    {
        eng::LogCapture capture;
        cache()->addImageAsync(path("missing.png"), [&](Texture2D* texture) {
            ++calls;
            delivered = texture;
        });
        // The missing file is logged when the request is made, while the callback waits for the
        // next frame.
        EXPECT_EQ(capture.count(), 1u);
    }
    frame();
    EXPECT_EQ(calls, 1);
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(delivered, cache()->getPlaceholderTexture());
    EXPECT_TRUE(recorder()->hasTexture(delivered->getId()));

    // The director's end drops the cache, not the switch.
    director()->end();
    frame();
    EXPECT_TRUE(TextureCache::isPlaceholderForMissing());
    Texture2D* again = cache()->addImage(path("missing.png"));
    ASSERT_NE(again, nullptr);
    // The result is compared with the placeholder fetched again, not with the pointer from before
    // the end, to which the test holds no reference.
    EXPECT_EQ(again, cache()->getPlaceholderTexture());
}

// Turns a painter on for a scope: it marks the centre pixel with the name's length and counts its calls.
struct MarkingPainter {
    MarkingPainter() {
        // The painter captures this, so it must not stay set after this object is gone; the
        // destructor removes it. It gets the picture's bytes to change in place, and only the
        // first byte of the centre pixel is written.
        TextureCache::setPlaceholderPainter([this](const std::string& name, int width, int height,
                                                   std::vector<uint8_t>& rgba) {
            names.push_back(name);
            const std::size_t centre = (static_cast<std::size_t>(height / 2) * width + width / 2) * 4;
            rgba[centre] = static_cast<uint8_t>(name.size());
        });
    }
    ~MarkingPainter() { TextureCache::setPlaceholderPainter(nullptr); }
    std::vector<std::string> names;
};

TEST_F(EngineTextureCacheTest, PlaceholderNamesAreBaseNames) {
    // The rule is: drop everything up to the last slash or backslash, then drop the ending. A
    // .pvr.ccz ending goes as a whole, while a.b.c.png loses only its last part. A leading dot
    // does not start an ending, and a path that ends in a slash has an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"ui/tower_button_blue.png", "tower_button_blue"},
        {"/abs/dir/hero.pvr.ccz", "hero"},
        {"dir\\win.jpg", "win"},
        {"plain", "plain"},
        {"a.b.c.png", "a.b.c"},
        {".hidden", ".hidden"},
        {"dir/", ""},
        {"", ""},
    };
    for (const auto& [picture, name] : cases) {
        EXPECT_EQ(TextureCache::placeholderName(picture), name) << picture;
    }
}

TEST_F(EngineTextureCacheTest, PainterGivesEachMissingBaseNameItsOwnPlaceholderOfTheSameSize) {
    PlaceholderOn on;
    Texture2D* plain = cache()->getPlaceholderTexture();
    ASSERT_NE(plain, nullptr);
    // The size is taken before the painter is set, so that the painted placeholders can be
    // compared with the plain one.
    const eng::Size plainSprite = eng::Sprite::create(path("missing.png"))->getContentSize();
    EXPECT_EQ(eng::Sprite::create(path("missing.png"))->getTexture(), plain) << "no painter: the plain one";

    MarkingPainter painter;
    Texture2D* blue = cache()->addImage("ui/tower_button_blue.png");
    ASSERT_NE(blue, nullptr);
    EXPECT_NE(blue, plain);
    EXPECT_EQ(blue->getPixelsWide(), TextureCache::kPlaceholderSize);
    EXPECT_EQ(blue->getPixelsHigh(), TextureCache::kPlaceholderSize);
    const std::size_t centre = (32 * 64 + 32) * 4;
    // The name tower_button_blue has 17 characters, which is the value the painter wrote. The
    // corner pixel shows that it was handed the plain picture to paint on and not an empty one.
    EXPECT_EQ(blue->getPixels()[centre], 17);
    EXPECT_EQ(blue->getPixels()[0], plain->getPixels()[0]) << "the rest is the plain picture";
    // The same base name from another folder or with another ending: the same picture, painted once.
    EXPECT_EQ(cache()->addImage("other/tower_button_blue.pvr.ccz"), blue);
    eng::Sprite* sprite = eng::Sprite::create(path("ok.png"));
    ASSERT_NE(sprite, nullptr);
    Texture2D* ok = sprite->getTexture();
    EXPECT_NE(ok, blue);
    EXPECT_NE(ok, plain);
    EXPECT_EQ(sprite->getContentSize(), plainSprite);
    EXPECT_EQ(eng::Scale9Sprite::create(path("ok.png"))->getContentSize(), plainSprite);
    // The list of calls shows one painting per base name: neither the second spelling of the first
    // name nor the Scale9Sprite for the second made the painter run again.
    EXPECT_EQ((std::vector<std::string>{"tower_button_blue", "ok"}), painter.names);
    EXPECT_EQ(cache()->getTextureCount(), 0u) << "kept apart from the keyed textures";

    // Asynchronously too; dropping the keyed textures keeps them.
    Texture2D* delivered = nullptr;
    cache()->addImageAsync(path("ok.png"), [&](Texture2D* texture) { delivered = texture; });
    // The name late is asked for here for the first time, so its picture has to be painted for an
    // asynchronous request too, and its centre holds 4.
    cache()->addImageAsync(path("late.png"), [&](Texture2D* texture) { EXPECT_EQ(texture->getPixels()[centre], 4); });
    frame();
    EXPECT_EQ(delivered, ok);
    cache()->removeAllTextures();
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->addImage("tower_button_blue.png"), blue);
    // An empty name gets the plain placeholder even while a painter is set.
    EXPECT_EQ(cache()->getPlaceholderTexture(""), plain);
}

}  // namespace
