#pragma once

#include <cstdint>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

class Director;
class Image;
class Texture2D;

// Textures by key. Files are keyed by their full path; pictures added with
// addUIImage by the key given. The cache holds one reference on each texture.
//
// Names ending in ".pvr.ccz" are read as the ".png" of the same stem.
//
// Asynchronous loads decode on one loader thread and call back on the main
// thread, during a frame (through Director::runOnMainThread), never from
// inside addImageAsync. A file that cannot be found or decoded calls back
// with null (after one log line). A file already in the cache calls back in
// the next frame. Requests still pending when the cache is destroyed are
// dropped without a callback. The loader thread is joined on destruction.
//
// With the placeholder switch on (it is off by default), a file that cannot
// be found still logs its one line but gives the shared placeholder texture
// instead of null, synchronously and asynchronously. The switch outlives the
// cache instance. With a placeholder painter set as well, each missing picture
// gets a placeholder of the same size with its base name drawn on it (one per
// base name), so the grey squares can be told apart.
//
// The director ends the cache (destroyInstance) at every end(), and restores
// its textures (reloadAllTextures) after a lost context. Main thread only.
class TextureCache {
public:
    using Callback = std::function<void(Texture2D*)>;

    // Side of the square placeholder picture, in pixels.
    static constexpr int kPlaceholderSize = 64;

    static TextureCache* getInstance();
    static void destroyInstance();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture, loading the file on first use. Null with exactly
    // one log line when the file is missing or cannot be decoded.
    Texture2D* addImage(const std::string& path);
    // A texture of the image, kept under key; an existing texture of that
    // key is returned as it is. An empty key makes an uncached texture
    // (autoreleased). Null with a log line for a null or empty image.
    Texture2D* addUIImage(Image* image, const std::string& key);
    // Null when absent. The key is tried as given, then as a file name.
    Texture2D* textureForKey(const std::string& key);
    // The texture kept under exactly this key, or null (no file-name look-up).
    Texture2D* textureForExactKey(const std::string& key) const;
    // Changes whenever a texture is added to or removed from any cache (a new cache included), so a
    // caller may keep what textureForExactKey found while it is unchanged.
    static std::uint64_t generation();

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops every texture that nothing but the cache holds.
    void removeUnusedTextures();
    // Makes every renderer texture again.
    void reloadAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

    // The target is retained until its callback has run or been dropped.
    void addImageAsync(const std::string& path, Ref* target, SEL_CallFuncO selector);
    void addImageAsync(const std::string& path, Callback callback);

    static void setPlaceholderForMissing(bool enabled);
    static bool isPlaceholderForMissing();
    // A plain grey picture with a darker border, made on first use and kept
    // by the cache apart from the keyed textures (removeAllTextures and
    // removeUnusedTextures leave it).
    Texture2D* getPlaceholderTexture();
    // The placeholder for a missing picture: with a painter, the plain one
    // with the picture's base name painted on it, made once per base name and
    // kept like the plain one; without a painter (or an empty name) the plain
    // one.
    Texture2D* getPlaceholderTexture(const std::string& picture);
    // The placeholder for a missing picture made at width x height pixels
    // (clamped to 2..kLargestPlaceholder), the name painted to fit that size;
    // the last kSizedPlaceholders made are kept, at most kSizedPlaceholderPixels
    // pixels of them (the newest one always). For a picture shown at
    // another size than the plain placeholder's, so its name is not stretched.
    Texture2D* getPlaceholderTexture(const std::string& picture, int width, int height);
    // What a sprite of `texture` shown at width x height points draws: for a
    // named placeholder shown at least a quarter larger or smaller than it
    // is, one made at that size (rounded to 4 points); else the texture.
    Texture2D* placeholderShownAt(Texture2D* texture, float width, float height);
    static constexpr int kLargestPlaceholder = 2048;
    static constexpr std::size_t kSizedPlaceholders = 48;
    static constexpr std::size_t kSizedPlaceholderPixels = 8u * 1024u * 1024u;
    // Paints a name onto placeholder pixels (straight RGBA, width x height,
    // top row first). It outlives the cache instance; empty = none.
    using PlaceholderPainter =
        std::function<void(const std::string& name, int width, int height, std::vector<uint8_t>& rgba)>;
    static void setPlaceholderPainter(PlaceholderPainter painter);
    static bool hasPlaceholderPainter();
    // A picture's name without its folder and extension ("ui/btn_ok.pvr.ccz" -> "btn_ok").
    static std::string placeholderName(const std::string& picture);

    // Test hook: runs on the loader thread before each decode, with the full
    // path. Set it while no load is pending.
    void setLoaderHook(std::function<void(const std::string&)> hook);

private:
    struct Request {
        Ref* target = nullptr;
        SEL_CallFuncO selector = nullptr;
        Callback callback;
    };
    struct Waiting {
        std::string key;
        std::vector<Request> requests;
        std::string missing;  // the name asked for, when the file is missing (key "")
    };
    struct Job {
        std::string key;
        std::string path;
    };
    struct Decoded {
        std::string key;
        Image* image = nullptr;  // null when decoding failed
    };

    TextureCache();
    ~TextureCache();

    // The full path of a file name (".pvr.ccz" read as ".png"); "" if none.
    static std::string resolve(const std::string& name);
    Texture2D* insert(const std::string& key, Image* image);
    // Logs a picture that cannot be found, once per name for the life of the cache.
    void reportMissing(const std::string& path);
    void enqueue(const std::string& path, Request request);
    void postDrain();
    void drainAsync();
    void startLoader();
    void stopLoader();
    void loaderMain();
    void loaderLoop();
    static void releaseRequests(std::vector<Request>& requests);

    Director* director_;
    std::unordered_map<std::string, Texture2D*> textures_;
    Texture2D* placeholder_ = nullptr;
    std::unordered_map<std::string, Texture2D*> namedPlaceholders_;
    // Placeholders made at a size, most recently used first.
    struct Sized {
        std::string name;
        int width;
        int height;
        Texture2D* texture;
    };
    Texture2D* sizedPlaceholder(const std::string& name, int width, int height);
    std::list<Sized> sizedPlaceholders_;
    std::unordered_set<std::string> reportedMissing_;

    // Main thread: requests waiting for a decode, and requests due in the
    // next frame (key "" means the file is missing).
    std::vector<Waiting> waiting_;
    std::vector<Waiting> due_;

    // Shared with the loader thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Decoded> decoded_;
    bool stopping_ = false;
    std::function<void(const std::string&)> loaderHook_;
    std::thread loader_;
};

}  // namespace eng
