/*
 * Reads sheets into named frames that share a texture, and finds those frames again by name or
 * alias. The three loading calls differ in where the texture comes from; each passes through
 * readSheet and then addFrames. frames_ holds the frames, aliases_ maps another name to a frame's
 * name, and sheets_ records which names a plist gave, so that a loaded sheet is skipped and can
 * later be removed as a whole.
 */
#include "engine/graphics/SpriteFrameCache.h"

#include <cmath>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/base/String.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace eng {

namespace {

SpriteFrameCache* s_instance = nullptr;

// Keeps the trailing slash, so a file name can be appended directly: "ui/a.plist" gives "ui/", and
// a bare "a.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A dot counts only after the last slash: "v1.2/hero.plist" gives "v1.2/hero", while "v1.2/hero"
// stays whole.
std::string stemOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < start) return path;
    return path.substr(0, dot);
}

// The file the texture cache reads for a name (".pvr.ccz" is read as ".png").
std::string readableName(const std::string& name) {
    static const std::string kPvr = ".pvr.ccz";
    // The length is tested first because the unsigned subtraction would wrap for a name shorter
    // than the suffix.
    if (name.size() >= kPvr.size() && name.compare(name.size() - kPvr.size(), kPvr.size(), kPvr) == 0) {
        return name.substr(0, name.size() - kPvr.size()) + ".png";
    }
    return name;
}

// The first non-empty text of the keys.
std::string textOf(Dictionary* dict, const char* key, const char* otherKey = nullptr) {
    std::string value = dict->valueForKey(key)->str();
    if (value.empty() && otherKey) value = dict->valueForKey(otherKey)->str();
    return value;
}

float numberOf(Dictionary* dict, const char* key) {
    return dict->valueForKey(key)->floatValue();
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!s_instance) s_instance = new SpriteFrameCache();
    return s_instance;
}

// The pointer is cleared before the delete, so getInstance() cannot hand out a cache that is being
// destroyed. A later getInstance() starts with an empty one.
void SpriteFrameCache::destroyInstance() {
    SpriteFrameCache* cache = s_instance;
    s_instance = nullptr;
    delete cache;
}

// The retain is paired with the release in the destructor, and the end hook with removeHooks
// there.
SpriteFrameCache::SpriteFrameCache() : frames_(Dictionary::create()) {
    frames_->retain();
    Director::getInstance()->addEndHook(this, [] { SpriteFrameCache::destroyInstance(); });
}

SpriteFrameCache::~SpriteFrameCache() {
    frames_->release();
    if (Director* director = Director::peekInstance()) director->removeHooks(this);
}

// Null tells the callers to stop, whether the sheet is missing, already loaded or empty; only the
// missing one is logged here.
Dictionary* SpriteFrameCache::readSheet(const std::string& plist, std::string& fullPath) const {
    fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    if (fullPath.empty()) {
        log("SpriteFrameCache: cannot find sheet \"%s\"", plist.c_str());
        return nullptr;
    }
    if (isSheetLoaded(fullPath)) return nullptr;
    Dictionary* sheet = FileUtils::getInstance()->createDictionaryWithContentsOfFile(fullPath);
    return sheet->count() == 0 ? nullptr : sheet;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // The plist is read before the texture so that a broken sheet costs one
    // log line, not two.
    std::string full;
    Dictionary* sheet = readSheet(plist, full);
    if (!sheet) return;
    std::string textureName;
    if (auto* metadata = dynamic_cast<Dictionary*>(sheet->objectForKey("metadata"))) {
        textureName = textOf(metadata, "realTextureFileName", "textureFileName");
    }
    std::string texturePath;
    if (textureName.empty()) {
        texturePath = stemOf(full) + ".png";
    } else if (FileUtils::isAbsolutePath(textureName)) {
        texturePath = textureName;
    } else {
        texturePath = folderOf(full) + textureName;
        // The test uses the name that will really be read. For "res/a.plist" naming "a.pvr.ccz",
        // "res/a.png" is looked for; if it exists "res/a.pvr.ccz" is passed on, otherwise the bare
        // "a.pvr.ccz".
        if (!FileUtils::getInstance()->isFileExist(readableName(texturePath))) texturePath = textureName;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) return;
    addFrames(sheet, texture, full);
}

// The given texture file is used as it stands; a texture name in the sheet's metadata is ignored.
void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    std::string full;
    Dictionary* sheet = readSheet(plist, full);
    if (!sheet) return;
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) return;
    addFrames(sheet, texture, full);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture) {
        log("SpriteFrameCache: no texture for sheet \"%s\"", plist.c_str());
        return;
    }
    std::string full;
    Dictionary* sheet = readSheet(plist, full);
    if (sheet) addFrames(sheet, texture, full);
}

// A sheet counts as loaded only while every name it gave is still in frames_. Removing one frame
// of it is enough for the next load to read the whole sheet again.
bool SpriteFrameCache::isSheetLoaded(const std::string& fullPath) const {
    auto found = sheets_.find(fullPath);
    if (found == sheets_.end()) return false;
    for (const std::string& name : found->second) {
        if (!frames_->objectForKey(name)) return false;
    }
    return true;
}

void SpriteFrameCache::addFrames(Dictionary* sheet, Texture2D* texture, const std::string& fullPath) {
    int format = 0;
    if (auto* metadata = dynamic_cast<Dictionary*>(sheet->objectForKey("metadata"))) {
        format = metadata->valueForKey("format")->intValue();
    }
    // Both early returns come before sheets_ is touched, so a rejected sheet is not recorded as
    // loaded.
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: sheet %s has unknown format %d", fullPath.c_str(), format);
        return;
    }
    auto* frames = dynamic_cast<Dictionary*>(sheet->objectForKey("frames"));
    if (!frames) {
        log("SpriteFrameCache: sheet %s has no frames", fullPath.c_str());
        return;
    }
    // Cleared because a sheet read again reuses its entry, and its names would otherwise be listed
    // twice.
    std::vector<std::string>& names = sheets_[fullPath];
    names.clear();
    for (const Dictionary::Element& element : *frames) {
        auto* entry = dynamic_cast<Dictionary*>(element.object);
        if (!entry) continue;
        Rect rect;
        bool rotated = false;
        Point offset;
        Size original;
        // Format 0 stores separate numbers; formats 1 to 3 store texts, under either of two key
        // names.
        if (format == 0) {
            rect = Rect(numberOf(entry, "x"), numberOf(entry, "y"), numberOf(entry, "width"),
                        numberOf(entry, "height"));
            offset = Point(numberOf(entry, "offsetX"), numberOf(entry, "offsetY"));
            original = Size(std::fabs(numberOf(entry, "originalWidth")),
                            std::fabs(numberOf(entry, "originalHeight")));
        } else {
            rect = RectFromString(textOf(entry, "frame", "textureRect"));
            std::string spriteSize = textOf(entry, "spriteSize");
            // spriteSize replaces only the size: a frame at (2, 2) of 30x40 with a spriteSize of
            // 30x38 becomes 30x38, still at (2, 2).
            if (!spriteSize.empty()) rect.size = SizeFromString(spriteSize);
            // "rotated" decides whenever it is present, even when false; "textureRotated" is read
            // only without it.
            rotated = entry->valueForKey(entry->objectForKey("rotated") ? "rotated" : "textureRotated")
                          ->boolValue();
            offset = PointFromString(textOf(entry, "offset", "spriteOffset"));
            original = SizeFromString(textOf(entry, "sourceSize", "spriteSourceSize"));
        }
        // One bad dimension discards both: 64x0 with a 30x40 rect becomes 30x40.
        if (original.width <= 0.0f || original.height <= 0.0f) original = rect.size;
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
        if (!frame) continue;
        frames_->setObject(frame, element.textKey);
        names.push_back(element.textKey);
        if (auto* aliases = dynamic_cast<Array*>(entry->objectForKey("aliases"))) {
            for (Ref* alias : *aliases) {
                // The alias stores the frame's name rather than the frame, so it follows whatever
                // frame that name holds later.
                if (auto* text = dynamic_cast<String*>(alias)) aliases_[text->str()] = element.textKey;
            }
        }
    }
}

// The name is not entered in sheets_, so removing a sheet leaves this frame alone unless that
// sheet gave the same name.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        log("SpriteFrameCache: no frame to add as \"%s\"", name.c_str());
        return;
    }
    frames_->setObject(frame, name);
}

// A frame's own name wins over an alias, and an alias is followed one step only. The casts rely on
// frames_ holding nothing but SpriteFrames, which both places that fill it ensure.
SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    if (auto* frame = static_cast<SpriteFrame*>(frames_->objectForKey(name))) return frame;
    auto alias = aliases_.find(name);
    if (alias == aliases_.end()) return nullptr;
    return static_cast<SpriteFrame*>(frames_->objectForKey(alias->second));
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    SpriteFrame* frame = findSpriteFrame(name);
    if (frame) return frame;
    log("SpriteFrameCache: no sprite frame \"%s\"", name.c_str());
    if (!TextureCache::isPlaceholderForMissing()) return nullptr;
    Texture2D* placeholder = TextureCache::getInstance()->getPlaceholderTexture(name);
    if (!placeholder) return nullptr;
    // The placeholder frame is not stored, so each lookup of a missing name logs again, and a
    // sheet loaded later supplies the real frame.
    return SpriteFrame::createWithTexture(placeholder, Rect(Point(), placeholder->getContentSize()));
}

// Aliases of the name go with it, so none is left pointing at a removed frame.
void SpriteFrameCache::removeName(const std::string& name) {
    frames_->removeObjectForKey(name);
    for (auto it = aliases_.begin(); it != aliases_.end();) {
        if (it->second == name) {
            it = aliases_.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto alias = aliases_.find(name);
    if (alias != aliases_.end() && !frames_->objectForKey(name)) {
        // Copied because removeName erases this very alias entry while still comparing against the
        // name it was given.
        std::string target = alias->second;
        removeName(target);
        return;
    }
    removeName(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    // sheets_ is keyed by full path; when the plist can no longer be found, the caller's text is
    // tried as the key instead.
    auto found = sheets_.find(full.empty() ? plist : full);
    if (found == sheets_.end()) return;
    std::vector<std::string> names = std::move(found->second);
    sheets_.erase(found);
    for (const std::string& name : names)
        removeName(name);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (const std::string& name : frames_->allKeys()) {
        Ref* frame = frames_->objectForKey(name);
        // A count of 1 means that only frames_ holds the frame. A sprite showing it does not
        // count, since Sprite copies the frame's values and retains just the texture.
        if (frame && frame->retainCount() == 1) removeName(name);
    }
}

// The sheet records must go too: one with no names would still count as loaded.
void SpriteFrameCache::removeSpriteFrames() {
    frames_->removeAllObjects();
    aliases_.clear();
    sheets_.clear();
}

// Aliases are not counted.
std::size_t SpriteFrameCache::getSpriteFrameCount() const {
    return frames_->count();
}

}  // namespace eng
