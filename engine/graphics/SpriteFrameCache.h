#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Dictionary;
class SpriteFrame;
class Texture2D;

// Sprite frames by name, mostly from sprite-sheet property lists (formats 0
// to 3: a "frames" dictionary of frame dictionaries and a "metadata"
// dictionary naming the texture). The sheet's texture is found beside the
// plist, else by its name; without a name in the metadata it is the plist's
// stem with ".png". Adding a sheet again while all its frames are still held
// does nothing; otherwise its frames are read again.
//
// The director ends the cache (destroyInstance) at every end(). Main thread
// only.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // One log line when the plist or its texture is missing or the format is
    // unknown; nothing is added then.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Replaces a frame of the same name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null with one log line when there is no such frame (names and aliases).
    // With TextureCache's placeholder switch on, a missing frame still logs
    // but gives a new (autoreleased, uncached) frame over the whole
    // placeholder texture.
    SpriteFrame* spriteFrameByName(const std::string& name);
    // The same without the log line.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // The frames the plist added.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const;

private:
    SpriteFrameCache();
    ~SpriteFrameCache();

    bool isSheetLoaded(const std::string& fullPath) const;
    // The sheet's contents and its full path; null (one log line for a
    // missing plist) when it is missing, empty or already loaded.
    Dictionary* readSheet(const std::string& plist, std::string& fullPath) const;
    void addFrames(Dictionary* sheet, Texture2D* texture, const std::string& fullPath);
    void removeName(const std::string& name);

    Dictionary* frames_;
    std::unordered_map<std::string, std::string> aliases_;
    // Full plist path -> names of the frames it added.
    std::unordered_map<std::string, std::vector<std::string>> sheets_;
};

}  // namespace eng
