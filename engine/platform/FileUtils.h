#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Array;
class Dictionary;

// Finds, reads and writes files.
//
// Reading: a relative name is resolved by fullPathForFilename: first the
// name-to-directory lookup table (keyed by the name's last path component),
// then the plain search of every search path, in order. Results are cached
// until purgeCachedEntries(), clearFilenameLookup() or a change of the search
// paths; the cache does not notice files that appear or vanish later.
//
// Writing: absolute paths are used as they are; relative paths are taken
// under the writable path.
//
// Main thread only. Exception: reading, writing and removing by absolute path
// touch no shared state, so worker threads may call getFileData,
// getStringFromFile, writeFileAtomically, createDirectories and removeFile
// with absolute paths.
class FileUtils {
public:
    static FileUtils* getInstance();
    // Drops the instance and all its state (tests).
    static void destroyInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Absolute and always ends in '/'. Default: $VULD_WRITABLE_DIR, else
    // $XDG_DATA_HOME/vuld/, else ~/.local/share/vuld/. The folder is not
    // created here.
    std::string getWritablePath() const { return writablePath_; }
    // A relative path is made absolute from the current directory; an empty
    // one is refused with a log line.
    void setWritablePath(const std::string& path);

    // Each non-empty entry is stored with a trailing '/'. An empty entry
    // stands for the current directory.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // A name whose last path component is `name` is first looked for in
    // `directory` (relative to each search path, or as it is when absolute).
    void addFilenameLookup(const std::string& name, const std::string& directory);
    // Empties the lookup table and the resolved-path cache.
    void clearFilenameLookup();
    void purgeCachedEntries();

    // Absolute names are returned as they are; otherwise the first existing
    // candidate, or "" when there is none.
    std::string fullPathForFilename(const std::string& name);
    // True for an existing file (not a directory); relative names are
    // resolved as by fullPathForFilename.
    bool isFileExist(const std::string& path);
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

    // Whole file contents; empty with one log line when the file cannot be
    // found or read.
    std::vector<uint8_t> getFileData(const std::string& path);
    std::string getStringFromFile(const std::string& path);

    // Autoreleased, never null: empty with exactly one log line when the file
    // is missing, unreadable or not a property list of that kind.
    Dictionary* createDictionaryWithContentsOfFile(const std::string& name);
    Array* createArrayWithContentsOfFile(const std::string& name);
    // Writes the dictionary as a property list, atomically.
    bool writeToFile(const Dictionary* dict, const std::string& path);

    // Writes a temporary file beside the target, syncs it and renames it over
    // the target. On failure (one log line) the old file is untouched and the
    // temporary file is gone. The parent folder must exist.
    bool writeFileAtomically(const std::string& path, const std::string& data);
    bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& data);

    // For worker threads, with no instance: absolute paths only.
    // The whole file, as getFileData reads it; empty with one log line when it cannot be read.
    static std::vector<uint8_t> readAbsoluteFile(const std::string& path);
    enum class CreateResult { Written, AlreadyThere, Failed };
    // Writes, syncs and names the file as writeFileAtomically does, but never replaces a file: when one
    // has the name (before or while this one is written) it stays as it is and nothing is left of this
    // one. Failed comes with one log line. The parent folder must exist.
    static CreateResult createFileAtomically(const std::string& path, const void* data, std::size_t size);

    // Like mkdir -p; true when the folder exists afterwards.
    bool createDirectories(const std::string& path);
    // Removes one file; false (no log line) when there is none.
    bool removeFile(const std::string& path);

private:
    FileUtils();

    static std::string defaultWritablePath();
    static std::string withSlash(const std::string& path);
    static bool isRegularFile(const std::string& path);
    static bool readFile(const std::string& fullPath, std::string& out, int& error);
    std::string resolve(const std::string& name) const;
    std::string writeTarget(const std::string& path) const;
    bool readForParse(const std::string& name, std::string& text, std::string& fullPath);
    static bool writeAtomically(const std::string& path, const void* data, std::size_t size);
    // The temporary file beside the target, written and synced, then named: over the target (replace)
    // or only where no file is (AlreadyThere otherwise).
    static CreateResult writeAndName(const std::string& path, const void* data, std::size_t size,
                                     bool replace);

    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    std::unordered_map<std::string, std::string> lookup_;
    std::unordered_map<std::string, std::string> cache_;
};

}  // namespace eng
