/*
 * Holds one reference on each texture in a table of keys and fills that table directly or through
 * a loader thread. An asynchronous request is resolved in enqueue(), then either joins due_ or
 * becomes a job; the loader decodes it into an Image, puts that in decoded_ and posts
 * drainAsync(), which makes the texture and runs the callbacks on the main thread. The loader
 * never touches textures or requests: it shares only the members used under mutex_. Placeholders
 * live in containers of their own, apart from the keyed table.
 */
#include "engine/graphics/TextureCache.h"

#include <SDL_thread.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"

namespace eng {

namespace {

TextureCache* s_instance = nullptr;
bool s_placeholderForMissing = false;

// A function-local static is built on first use, so a painter can be set before this file's other
// globals are initialised.
TextureCache::PlaceholderPainter& painter() {
    static TextureCache::PlaceholderPainter s_painter;
    return s_painter;
}

// Grey with a darker border two pixels wide.
std::vector<uint8_t> plainPlaceholderPixels(int width = TextureCache::kPlaceholderSize,
                                            int height = TextureCache::kPlaceholderSize) {
    constexpr int kBorder = 2;
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // At width 64 the columns 0, 1, 62 and 63 are edge, and the rows follow the same rule.
            // A picture up to 4 pixels wide or high is all border.
            bool edge = x < kBorder || y < kBorder || x >= width - kBorder || y >= height - kBorder;
            uint8_t grey = edge ? 96 : 160;
            // Four bytes per pixel, row by row: in a 64-wide picture x = 2, y = 1 starts at byte
            // (64 + 2) * 4 = 264. The cast makes the product size_t rather than int.
            uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = grey;
            pixel[3] = 255;
        }
    }
    return rgba;
}

// The caller owns the reference that comes with the result, or gets null when the image or texture
// cannot be made. The image can go at once because Texture2D copies its pixels.
Texture2D* placeholderTexture(const std::vector<uint8_t>& rgba, const std::string& name = std::string(),
                              int width = TextureCache::kPlaceholderSize,
                              int height = TextureCache::kPlaceholderSize) {
    Texture2D* result = nullptr;
    auto* image = new Image();
    if (image->initWithRawData(width, height, rgba.data(), false)) {
        auto* texture = new Texture2D();
        if (texture->initWithImage(image)) {
            texture->markPlaceholder(name);
            result = texture;
        } else {
            texture->release();
        }
    }
    image->release();
    return result;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Bumped by every change of any cache's table.
std::uint64_t g_generation = 1;

}  // namespace

std::uint64_t TextureCache::generation() { return g_generation; }

Texture2D* TextureCache::textureForExactKey(const std::string& key) const {
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second;
}

TextureCache* TextureCache::getInstance() {
    if (!s_instance) s_instance = new TextureCache();
    return s_instance;
}

void TextureCache::destroyInstance() {
    TextureCache* cache = s_instance;
    // Cleared before the delete, so posted drains and restore hooks find null instead of a cache
    // that is being torn down.
    s_instance = nullptr;
    delete cache;
}

TextureCache::TextureCache() : director_(Director::getInstance()) {
    ++g_generation;
    // The hooks are registered under this pointer so that the destructor can remove them together.
    // They go through s_instance and do not capture the cache.
    director_->addContextRestoreHook(this, [] {
        if (s_instance) s_instance->reloadAllTextures();
    });
    director_->addEndHook(this, [] { TextureCache::destroyInstance(); });
}

TextureCache::~TextureCache() {
    // Must come first: once the loader is joined nothing else can append to decoded_, so the loop
    // below reads it without the lock.
    stopLoader();
    for (Decoded& done : decoded_) {
        if (done.image) done.image->release();
    }
    for (Waiting& waiting : waiting_)
        releaseRequests(waiting.requests);
    for (Waiting& waiting : due_)
        releaseRequests(waiting.requests);
    removeAllTextures();
    if (placeholder_) placeholder_->release();
    for (auto& entry : namedPlaceholders_)
        entry.second->release();
    for (Sized& entry : sizedPlaceholders_)
        entry.texture->release();
    // The director may already be gone or replaced by another one; director_ is used only while it
    // is still the current instance.
    if (Director::peekInstance() == director_) director_->removeHooks(this);
}

// Turns a name into the key used for files: "ui/a.pvr.ccz" is looked up as "ui/a.png". An absolute
// path is only tested for existence and keeps its spelling; other names go through the FileUtils
// search.
std::string TextureCache::resolve(const std::string& name) {
    static const std::string kPvr = ".pvr.ccz";
    std::string file = name;
    if (endsWith(file, kPvr)) file = file.substr(0, file.size() - kPvr.size()) + ".png";
    if (file.empty()) return std::string();
    FileUtils* files = FileUtils::getInstance();
    if (FileUtils::isAbsolutePath(file)) return files->isFileExist(file) ? file : std::string();
    return files->fullPathForFilename(file);
}

// The reference from new becomes the cache's own. The key must not be in the table yet, as the
// assignment would overwrite the old pointer without releasing it; the callers look it up first.
Texture2D* TextureCache::insert(const std::string& key, Image* image) {
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    textures_[key] = texture;
    ++g_generation;
    return texture;
}

void TextureCache::reportMissing(const std::string& path) {
    if (reportedMissing_.insert(path).second)
        log("TextureCache: cannot find picture \"%s\" (said once per name)", path.c_str());
}

// The result is not retained for the caller. The placeholder stands in only for a file that cannot
// be found; one that is found but fails to decode gives null even with the switch on.
Texture2D* TextureCache::addImage(const std::string& path) {
    std::string full = resolve(path);
    if (full.empty()) {
        reportMissing(path);
        return s_placeholderForMissing ? getPlaceholderTexture(path) : nullptr;
    }
    // Looking up the resolved path lets different spellings that resolve to the same path share
    // one texture.
    auto found = textures_.find(full);
    if (found != textures_.end()) return found->second;
    auto* image = new Image();
    Texture2D* texture = nullptr;
    // initWithImageFile logs its own failure.
    if (image->initWithImageFile(full)) texture = insert(full, image);
    image->release();
    return texture;
}

Texture2D* TextureCache::addUIImage(Image* image, const std::string& key) {
    if (!key.empty()) {
        auto found = textures_.find(key);
        if (found != textures_.end()) return found->second;
        return insert(key, image);
    }
    return Texture2D::createWithImage(image);
}

Texture2D* TextureCache::textureForKey(const std::string& key) {
    auto found = textures_.find(key);
    if (found != textures_.end()) return found->second;
    std::string full = resolve(key);
    if (full.empty()) return nullptr;
    found = textures_.find(full);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // Counts as a change even if the texture turns out not to be in the table; holders of a
    // looked-up pointer then merely look again.
    ++g_generation;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second == texture) {
            it = textures_.erase(it);
            texture->release();
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        std::string full = resolve(key);
        if (full.empty()) return;
        found = textures_.find(full);
        if (found == textures_.end()) return;
    }
    // Copied out first, because erase() invalidates the iterator.
    Texture2D* texture = found->second;
    textures_.erase(found);
    ++g_generation;
    texture->release();
}

void TextureCache::removeAllTextures() {
    std::unordered_map<std::string, Texture2D*> textures;
    // The swap empties the member table before any release, so the loop walks a local map that no
    // call into the cache can alter.
    textures.swap(textures_);
    ++g_generation;
    for (auto& entry : textures)
        entry.second->release();
}

void TextureCache::removeUnusedTextures() {
    ++g_generation;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference, so this release destroys the texture.
        if (it->second->retainCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Each Texture2D object stays where it is and only its renderer id is remade, so pointers held by
// sprites remain valid.
void TextureCache::reloadAllTextures() {
    for (auto& entry : textures_)
        entry.second->reload();
    if (placeholder_) placeholder_->reload();
    for (auto& entry : namedPlaceholders_)
        entry.second->reload();
    for (Sized& entry : sizedPlaceholders_)
        entry.texture->reload();
}

void TextureCache::setPlaceholderForMissing(bool enabled) {
    s_placeholderForMissing = enabled;
}

bool TextureCache::isPlaceholderForMissing() {
    return s_placeholderForMissing;
}

Texture2D* TextureCache::getPlaceholderTexture() {
    // A failed attempt leaves the pointer null, so the next call tries again.
    if (!placeholder_) placeholder_ = placeholderTexture(plainPlaceholderPixels());
    return placeholder_;
}

Texture2D* TextureCache::getPlaceholderTexture(const std::string& picture) {
    const std::string name = placeholderName(picture);
    if (!painter() || name.empty()) return getPlaceholderTexture();
    auto found = namedPlaceholders_.find(name);
    if (found != namedPlaceholders_.end()) return found->second;
    std::vector<uint8_t> rgba = plainPlaceholderPixels();
    const std::size_t bytes = rgba.size();
    painter()(name, kPlaceholderSize, kPlaceholderSize, rgba);
    // The painter gets the vector itself and could resize it, while the image is built from a bare
    // pointer plus dimensions. A buffer that is no longer 64 * 64 * 4 = 16384 bytes is dropped for
    // the plain placeholder, and nothing is stored under the name.
    if (rgba.size() != bytes) return getPlaceholderTexture();
    Texture2D* texture = placeholderTexture(rgba, name);
    if (!texture) return getPlaceholderTexture();
    namedPlaceholders_[name] = texture;
    return texture;
}

Texture2D* TextureCache::getPlaceholderTexture(const std::string& picture, int width, int height) {
    return sizedPlaceholder(placeholderName(picture), width, height);
}

Texture2D* TextureCache::sizedPlaceholder(const std::string& name, int width, int height) {
    // The limits are applied before the search, so requests for 3000 and 5000 pixels both find the
    // entry made at 2048.
    width = std::max(2, std::min(width, kLargestPlaceholder));
    height = std::max(2, std::min(height, kLargestPlaceholder));
    for (auto it = sizedPlaceholders_.begin(); it != sizedPlaceholders_.end(); ++it) {
        if (it->width != width || it->height != height || it->name != name) continue;
        // Moves the list node to the front without copying it, which keeps the iterator valid for
        // the return below and the list ordered by last use.
        if (it != sizedPlaceholders_.begin()) sizedPlaceholders_.splice(sizedPlaceholders_.begin(), sizedPlaceholders_, it);
        return it->texture;
    }
    std::vector<uint8_t> rgba = plainPlaceholderPixels(width, height);
    const std::size_t bytes = rgba.size();
    if (painter() && !name.empty()) painter()(name, width, height, rgba);
    if (rgba.size() != bytes) return getPlaceholderTexture();
    Texture2D* texture = placeholderTexture(rgba, name, width, height);
    if (!texture) return getPlaceholderTexture();
    // Sprites retain what they hold; a texture dropped here only stops being reused.
    sizedPlaceholders_.push_front(Sized{name, width, height, texture});
    std::size_t pixels = 0;
    for (const Sized& entry : sizedPlaceholders_) pixels += static_cast<std::size_t>(entry.width) * entry.height;
    // Evicts from the least recently used end until both limits hold, but never the entry just
    // made. Two pictures of 2048 x 2048 are exactly 8388608 pixels and stay; a third makes
    // 12582912, so the oldest goes.
    while (sizedPlaceholders_.size() > 1 &&
           (sizedPlaceholders_.size() > kSizedPlaceholders || pixels > kSizedPlaceholderPixels)) {
        pixels -= static_cast<std::size_t>(sizedPlaceholders_.back().width) * sizedPlaceholders_.back().height;
        // Kept to the end of the frame: this frame's draw list may name it.
        sizedPlaceholders_.back().texture->autorelease();
        sizedPlaceholders_.pop_back();
    }
    return texture;
}

Texture2D* TextureCache::placeholderShownAt(Texture2D* texture, float width, float height) {
    if (!texture || !texture->isPlaceholder() || texture->getPlaceholderName().empty() || !painter())
        return texture;
    const float wide = static_cast<float>(texture->getPixelsWide());
    const float high = static_cast<float>(texture->getPixelsHigh());
    // Both sides must be within 0.8 to 1.25 times the texture's own size: a 64-pixel placeholder
    // is kept as it is from 51.2 to 80 points.
    const auto near = [](float shown, float own) { return shown >= own * 0.8f && shown <= own * 1.25f; };
    if (near(width, wide) && near(height, high)) return texture;
    // Too small for a name to be read either way.
    if (width < 16.0f || height < 16.0f) return texture;
    // Rounding to multiples of 4 lets sizes that differ slightly share one entry: 101 becomes 100,
    // and 102 becomes 104.
    const auto rounded = [](float v) { return 4 * static_cast<int>(std::lround(v / 4.0f)); };
    return sizedPlaceholder(texture->getPlaceholderName(), rounded(width), rounded(height));
}

void TextureCache::setPlaceholderPainter(PlaceholderPainter painter) {
    // The qualified name is needed because the parameter hides the function. Placeholders painted
    // earlier keep their pixels.
    eng::painter() = std::move(painter);
}

bool TextureCache::hasPlaceholderPainter() {
    return static_cast<bool>(painter());
}

std::string TextureCache::placeholderName(const std::string& picture) {
    std::string name = picture;
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    static const std::string kPvr = ".pvr.ccz";
    if (endsWith(name, kPvr)) name = name.substr(0, name.size() - kPvr.size());
    const std::size_t dot = name.find_last_of('.');
    // A leading dot is not taken as the start of an extension, so ".png" stays ".png". A path that
    // ends in a slash gives an empty name, for which the plain look is used.
    if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
    return name;
}

void TextureCache::addImageAsync(const std::string& path, Ref* target, SEL_CallFuncO selector) {
    Request request;
    request.target = target;
    request.selector = selector;
    // Paired with the release in releaseRequests(), which runs after delivery or when the cache is
    // destroyed.
    if (target) target->retain();
    enqueue(path, std::move(request));
}

void TextureCache::addImageAsync(const std::string& path, Callback callback) {
    Request request;
    request.callback = std::move(callback);
    enqueue(path, std::move(request));
}

void TextureCache::enqueue(const std::string& path, Request request) {
    std::string full = resolve(path);
    if (full.empty()) reportMissing(path);
    // Nothing to decode: the request goes to due_ and is answered by a posted drain, not from
    // inside this call. Missing files all have the key "", so the name asked for is compared too
    // and each keeps its own placeholder.
    if (full.empty() || textures_.count(full) != 0) {
        const std::string missing = full.empty() ? path : std::string();
        auto due = std::find_if(due_.begin(), due_.end(),
                                [&](const Waiting& w) { return w.key == full && w.missing == missing; });
        if (due == due_.end()) {
            due_.push_back(Waiting{full, {}, missing});
            due = due_.end() - 1;
        }
        due->requests.push_back(std::move(request));
        postDrain();
        return;
    }
    auto waiting =
        std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.key == full; });
    // The file is already queued or being decoded, so the request shares that result and no second
    // job is made. The loader posts the drain for it.
    if (waiting != waiting_.end()) {
        waiting->requests.push_back(std::move(request));
        return;
    }
    waiting_.push_back(Waiting{full, {}, std::string()});
    waiting_.back().requests.push_back(std::move(request));
    startLoader();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(Job{full, full});
    }
    wake_.notify_one();
}

void TextureCache::postDrain() {
    // Called from the main thread and from the loader. The lambda may run after the cache has been
    // destroyed, so it looks up s_instance then instead of capturing this. Surplus drains find
    // empty queues and do nothing.
    director_->runOnMainThread([] {
        if (s_instance) s_instance->drainAsync();
    });
}

void TextureCache::drainAsync() {
    std::vector<Decoded> decoded;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Takes the whole batch in one short lock, so the loader is not held up while textures are
        // made and callbacks run.
        decoded.swap(decoded_);
    }
    struct Delivery {
        Texture2D* texture;
        std::vector<Request> requests;
    };
    std::vector<Delivery> deliveries;
    for (Decoded& done : decoded) {
        auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                    [&](const Waiting& w) { return w.key == done.key; });
        Texture2D* texture = nullptr;
        if (done.image) {
            auto found = textures_.find(done.key);
            // A direct addImage() may have loaded the same file while the loader was decoding it.
            // The texture in the table wins and the decoded image is just released.
            texture = found != textures_.end() ? found->second : insert(done.key, done.image);
            done.image->release();
        }
        if (waiting == waiting_.end()) continue;
        // Holds the texture through its delivery, since an earlier callback may remove it from the
        // cache. The matching release follows the last request.
        if (texture) texture->retain();
        deliveries.push_back(Delivery{texture, std::move(waiting->requests)});
        waiting_.erase(waiting);
    }
    std::vector<Waiting> due;
    // Requests that callbacks add later go into the emptied member list and wait for the drain
    // they post themselves.
    due.swap(due_);
    for (Waiting& entry : due) {
        // The texture may have been removed since the request; load it again.
        Texture2D* texture = nullptr;
        if (!entry.key.empty()) {
            texture = addImage(entry.key);
        } else if (s_placeholderForMissing) {
            texture = getPlaceholderTexture(entry.missing);
        }
        if (texture) texture->retain();
        deliveries.push_back(Delivery{texture, std::move(entry.requests)});
    }
    // From here on only local state is used: a callback may even destroy
    // the cache.
    for (Delivery& delivery : deliveries) {
        for (Request& request : delivery.requests) {
            if (request.target && request.selector) {
                (request.target->*request.selector)(delivery.texture);
            } else if (request.callback) {
                request.callback(delivery.texture);
            }
        }
        // Targets are let go only after all the requests of this delivery have run.
        releaseRequests(delivery.requests);
        if (delivery.texture) delivery.texture->release();
    }
}

void TextureCache::releaseRequests(std::vector<Request>& requests) {
    for (Request& request : requests) {
        if (request.target) request.target->release();
        request.target = nullptr;
    }
    requests.clear();
}

void TextureCache::setLoaderHook(std::function<void(const std::string&)> hook) {
    // The loader copies the hook under the same mutex before each job.
    std::lock_guard<std::mutex> lock(mutex_);
    loaderHook_ = std::move(hook);
}

void TextureCache::startLoader() {
    // A joinable thread is already running, so one loader serves every job. It is first started
    // when a file really needs decoding.
    if (loader_.joinable()) return;
    stopping_ = false;
    loader_ = std::thread([this] { loaderMain(); });
}

void TextureCache::stopLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so that the loader cannot test the flag, miss the notification and
        // then sleep for good. A decode in progress still finishes before join() returns, and its
        // image is left in decoded_ for the destructor to release.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (loader_.joinable()) loader_.join();
}

void TextureCache::loaderMain() {
    loaderLoop();
    // SDL keeps per-thread error text for threads it did not start.
    SDL_TLSCleanup();
}

void TextureCache::loaderLoop() {
    for (;;) {
        Job job;
        std::function<void(const std::string&)> hook;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The predicate covers spurious wake-ups and jobs queued before the loader began to
            // wait. Stopping takes precedence over jobs still queued.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            hook = loaderHook_;
        }
        // Runs on a copy and outside the lock, as does the decode, so enqueue() on the main thread
        // is not blocked meanwhile.
        if (hook) hook(job.path);
        auto* image = new Image();
        if (!image->initWithImageFile(job.path)) {
            image->release();
            // A failed decode is still passed on, as a null image, so that its requests are called
            // back with null instead of waiting forever.
            image = nullptr;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The image's reference passes to decoded_ here. The drain is posted only after this,
            // so it is sure to find the entry.
            decoded_.push_back(Decoded{job.key, image});
        }
        postDrain();
    }
}

}  // namespace eng
