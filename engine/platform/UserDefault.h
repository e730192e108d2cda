#pragma once

#include <map>
#include <string>

namespace eng {

// Stored settings: text values under text keys, kept in "UserDefault.xml" in
// the writable path. The file is read on first use and again whenever the
// writable path has changed, after reload() and after destroyInstance().
//
// Every setter that changes a value writes the file at once (through
// flush()), so a value set is on disk unless the write failed. A failed write
// keeps the new value in memory and the previous file whole.
//
// Any text may be a key (digits first, '%', '<', spaces). A value is text up
// to its first NUL byte. Numbers are stored as decimal text; bools as
// "true"/"false". A getter reads the stored text as its type (integers as
// atoi, empty/"0"/"false" as false) and returns the default only when the key
// is absent. A null key is refused with a log line. Main thread only.
//
// A settings file that cannot be read is kept as it is and never written over
// while it is the one loaded (values set are held in memory only); a broken
// one is moved aside to "UserDefault.xml.broken" (or ".broken-N") and the
// settings start empty. Either is said in one log line.
class UserDefault {
public:
    static UserDefault* getInstance();
    static void destroyInstance();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    bool getBoolForKey(const char* key) { return getBoolForKey(key, false); }
    bool getBoolForKey(const char* key, bool defaultValue);
    int getIntegerForKey(const char* key) { return getIntegerForKey(key, 0); }
    int getIntegerForKey(const char* key, int defaultValue);
    float getFloatForKey(const char* key) { return getFloatForKey(key, 0.0f); }
    float getFloatForKey(const char* key, float defaultValue);
    double getDoubleForKey(const char* key) { return getDoubleForKey(key, 0.0); }
    double getDoubleForKey(const char* key, double defaultValue);
    std::string getStringForKey(const char* key) { return getStringForKey(key, std::string()); }
    std::string getStringForKey(const char* key, const std::string& defaultValue);

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    // Replaces the settings file atomically; false (one log line) on failure,
    // and false without a line while the loaded file could not be read.
    bool flush();
    // Drops the values in memory and reads the file again.
    void reload();
    // Where the settings file is, from the current writable path.
    static std::string filePath();

private:
    UserDefault() = default;

    void ensureLoaded();
    void load(const std::string& path);
    const std::string* find(const char* key);
    void store(const char* key, const std::string& text);

    bool loaded_ = false;
    bool writeBlocked_ = false;
    std::string loadedPath_;
    std::map<std::string, std::string> values_;
};

}  // namespace eng
