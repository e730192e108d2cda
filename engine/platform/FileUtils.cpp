/*
 * Resolves relative names to paths, reads whole files into memory, and writes files through a
 * temporary file placed beside the target. A read by relative name goes through
 * fullPathForFilename, which asks the cache and then resolve, and the bytes come from readInto.
 * Writes that accept a relative path pass through writeTarget, and all file writes end in
 * writeAndName. The search paths, the lookup table and the cache depend on each other: a change to
 * either of the first two must clear the cache, or old answers would survive it.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/platform/Plist.h"

namespace eng {

namespace {

// Owned here: getInstance creates it on first use, destroyInstance deletes it. Neither takes a
// lock.
FileUtils* s_instance = nullptr;

// An unset variable and one set to nothing both come back as an empty string, so callers need only
// one test.
std::string envText(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Relative folders are taken from the current directory, once.
std::string absoluteFolder(const std::string& path) {
    // The path must not be empty, since back() below needs a character; both callers check that
    // first. With the current directory at /work, "saves" becomes "/work/saves/".
    std::string folder = path;
    if (folder[0] != '/') {
        std::error_code error;
        std::filesystem::path full = std::filesystem::absolute(folder, error);
        if (!error) folder = full.string();
    }
    if (folder.back() != '/') folder += '/';
    return folder;
}

// "ui/a.png" gives "a.png", a name without a slash is returned whole, and "ui/" gives an empty
// string, which callers take to mean that no file is named.
std::string lastComponent(const std::string& name) {
    std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Reads a whole regular file into a byte buffer (std::string or vector).
template <typename Buffer>
bool readInto(const std::string& fullPath, Buffer& out, int& error) {
    // The buffer is emptied before anything can fail, so a caller that gets false never sees bytes
    // from an earlier read. The error is set only when false is returned.
    out.clear();
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        error = errno;
        ::close(fd);
        return false;
    }
    // A directory can be opened read-only without an error, so the type is checked here and turned
    // into an errno value that the callers can print.
    if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return false;
    }
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // The size from fstat is only a first guess; the loop ends when read returns 0. With a guess
    // of 10 and a file that has grown to 15, the first read fills 10 bytes, the next puts 5 into
    // extra, and a last one finds the end.
    for (;;) {
        char extra[4096];
        bool full = done == out.size();
        // Once the buffer is full, reading goes to the spare array. Asking for the 0 bytes left in
        // the buffer would return 0 and look like the end of the file.
        char* into = full ? extra : reinterpret_cast<char*>(&out[0]) + done;
        ssize_t got = ::read(fd, into, full ? sizeof(extra) : out.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = errno;
            ::close(fd);
            out.clear();
            return false;
        }
        if (got == 0) break;
        if (full) out.insert(out.end(), extra, extra + got);  // the file grew while reading
        done += static_cast<std::size_t>(got);
    }
    // Cuts off the unused tail when the file turned out shorter than fstat said: 6 bytes read into
    // a buffer of 10 leave 6.
    out.resize(done);
    ::close(fd);
    return true;
}

// One write may take only part of the data, so the pointer and the remaining size move on by what
// was accepted. A size of 0 succeeds without a call.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!s_instance) s_instance = new FileUtils();
    return s_instance;
}

void FileUtils::destroyInstance() {
    delete s_instance;
    // Back to null so that the next getInstance builds a fresh object, which reads the environment
    // again. Pointers handed out earlier are dangling from here on.
    s_instance = nullptr;
}

FileUtils::FileUtils() : writablePath_(defaultWritablePath()) {}

std::string FileUtils::defaultWritablePath() {
    std::string dir = envText("VULD_WRITABLE_DIR");
    // This folder is used as given, without the "vuld/" that is added to the shared data folders
    // below.
    if (!dir.empty()) return absoluteFolder(dir);
    std::string data = envText("XDG_DATA_HOME");
    // A relative or empty value is passed over and the home folder decides. "/data" gives
    // "/data/vuld/".
    if (isAbsolutePath(data)) return withSlash(data) + "vuld/";
    std::string home = envText("HOME");
    if (home.empty()) {
        // Without HOME, the user database supplies the folder. The record belongs to the C
        // library, so its text is copied into the string at once.
        const passwd* user = ::getpwuid(::getuid());
        if (user && user->pw_dir) home = user->pw_dir;
    }
    if (home.empty()) return "/tmp/vuld/";
    return withSlash(home) + ".local/share/vuld/";
}

// An empty path stays empty: adding a slash would turn "the current directory" into the root
// folder.
std::string FileUtils::withSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + '/';
}

// stat follows symbolic links, so a link to a regular file counts as one, while a directory or a
// dangling link does not.
bool FileUtils::isRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void FileUtils::setWritablePath(const std::string& path) {
    if (path.empty()) {
        log("FileUtils: refusing an empty writable path");
        return;
    }
    // The cache can stay, because resolve looks only at the search paths and the lookup table, not
    // at the writable path.
    writablePath_ = absoluteFolder(path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& path : paths)
        searchPaths_.push_back(withSlash(path));
    cache_.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), withSlash(path));
    } else {
        searchPaths_.push_back(withSlash(path));
    }
    // A new root can change which file wins, above all when it goes to the front, so names already
    // resolved must be looked up again.
    cache_.clear();
}

void FileUtils::addFilenameLookup(const std::string& name, const std::string& directory) {
    if (name.empty()) {
        log("FileUtils: refusing a lookup entry with an empty file name");
        return;
    }
    // The key is compared with a last path component, so it has to be a bare file name. A second
    // entry for the same name replaces the first.
    lookup_[name] = withSlash(directory);
    if (!cache_.empty()) cache_.clear();
}

void FileUtils::clearFilenameLookup() {
    lookup_.clear();
    cache_.clear();
}

void FileUtils::purgeCachedEntries() {
    cache_.clear();
}

std::string FileUtils::resolve(const std::string& name) const {
    // Only the last component selects a lookup entry, and the folder part of the name is then
    // dropped. With "hero.png" mapped to "hd/" and a root "res/", "ui/hero.png" is tried as
    // "res/hd/hero.png" first and as "res/ui/hero.png" below.
    std::string base = lastComponent(name);
    if (!base.empty()) {
        auto entry = lookup_.find(base);
        if (entry != lookup_.end()) {
            const std::string& dir = entry->second;
            if (isAbsolutePath(dir)) {
                if (isRegularFile(dir + base)) return dir + base;
            } else {
                for (const std::string& root : searchPaths_) {
                    std::string candidate = root + dir + base;
                    if (isRegularFile(candidate)) return candidate;
                }
            }
        }
    }
    // Also reached when a lookup entry exists but its file does not, so a stale entry does not
    // hide a file the plain search can find.
    for (const std::string& root : searchPaths_) {
        std::string candidate = root + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return std::string();
}

std::string FileUtils::fullPathForFilename(const std::string& name) {
    if (name.empty()) return std::string();
    if (isAbsolutePath(name)) return name;
    auto cached = cache_.find(name);
    if (cached != cache_.end()) return cached->second;
    std::string full = resolve(name);
    // Only hits are stored. A name that was not found is searched for again on the next call, so a
    // file created in the meantime is picked up.
    if (!full.empty()) cache_.emplace(name, full);
    return full;
}

bool FileUtils::isFileExist(const std::string& path) {
    if (path.empty()) return false;
    // Absolute paths are checked on disk here, because fullPathForFilename hands them back without
    // looking.
    if (isAbsolutePath(path)) return isRegularFile(path);
    return !fullPathForFilename(path).empty();
}

std::vector<uint8_t> FileUtils::getFileData(const std::string& path) {
    std::vector<uint8_t> data;
    std::string full = isAbsolutePath(path) ? path : fullPathForFilename(path);
    if (full.empty()) {
        log("FileUtils: file not found: \"%s\"", path.c_str());
        return data;
    }
    int error = 0;
    if (!readInto(full, data, error))
        log("FileUtils: cannot read %s: %s", full.c_str(), std::strerror(error));
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& path) {
    std::string text;
    std::string full;
    readForParse(path, text, full);
    return text;
}

// Keeps "could not be read" (false, already logged) apart from "read but empty" (true with empty
// text). The resolved path goes back to the caller for the parser and for later messages.
bool FileUtils::readForParse(const std::string& name, std::string& text, std::string& fullPath) {
    fullPath = isAbsolutePath(name) ? name : fullPathForFilename(name);
    if (fullPath.empty()) {
        log("FileUtils: file not found: \"%s\"", name.c_str());
        return false;
    }
    int error = 0;
    if (!readInto(fullPath, text, error)) {
        log("FileUtils: cannot read %s: %s", fullPath.c_str(), std::strerror(error));
        return false;
    }
    return true;
}

Dictionary* FileUtils::createDictionaryWithContentsOfFile(const std::string& name) {
    std::string text;
    std::string full;
    if (!readForParse(name, text, full)) return Dictionary::create();
    return Plist::parseDictionary(text, full);
}

Array* FileUtils::createArrayWithContentsOfFile(const std::string& name) {
    std::string text;
    std::string full;
    if (!readForParse(name, text, full)) return Array::create();
    Ref* root = Plist::parse(text, full);
    if (!root) return Array::create();
    // The parser's root can be another kind of object, so its type is tested before it is handed
    // out as an array.
    Array* array = dynamic_cast<Array*>(root);
    if (!array) {
        log("FileUtils: %s does not hold an array", full.c_str());
        return Array::create();
    }
    return array;
}

bool FileUtils::writeToFile(const Dictionary* dict, const std::string& path) {
    if (!dict) {
        log("FileUtils: no dictionary to write to \"%s\"", path.c_str());
        return false;
    }
    std::string text = Plist::serialize(dict);
    if (text.empty()) return false;
    return writeAtomically(writeTarget(path), text.data(), text.size());
}

std::string FileUtils::writeTarget(const std::string& path) const {
    // An empty path is passed on as it is, so callers can refuse it. Joined to the writable path
    // it would name that folder itself.
    if (path.empty() || isAbsolutePath(path)) return path;
    return writablePath_ + path;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) {
    return writeAtomically(writeTarget(path), data.data(), data.size());
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::vector<uint8_t>& data) {
    return writeAtomically(writeTarget(path), data.data(), data.size());
}

bool FileUtils::writeAtomically(const std::string& path, const void* data, std::size_t size) {
    // AlreadyThere cannot come back here, since it arises only when replace is false.
    return writeAndName(path, data, size, true) == CreateResult::Written;
}

std::vector<uint8_t> FileUtils::readAbsoluteFile(const std::string& path) {
    std::vector<uint8_t> data;
    int error = 0;
    if (!isAbsolutePath(path)) {
        log("FileUtils: cannot read \"%s\": not an absolute path", path.c_str());
    } else if (!readInto(path, data, error)) {
        log("FileUtils: cannot read %s: %s", path.c_str(), std::strerror(error));
    }
    return data;
}

FileUtils::CreateResult FileUtils::createFileAtomically(const std::string& path, const void* data,
                                                        std::size_t size) {
    if (!isAbsolutePath(path)) {
        log("FileUtils: cannot write \"%s\": not an absolute path", path.c_str());
        return CreateResult::Failed;
    }
    return writeAndName(path, data, size, false);
}

FileUtils::CreateResult FileUtils::writeAndName(const std::string& path, const void* data, std::size_t size,
                                                bool replace) {
    std::string base = lastComponent(path);
    if (base.empty()) {
        log("FileUtils: cannot write \"%s\": not a file path", path.c_str());
        return CreateResult::Failed;
    }
    std::string dir = path.substr(0, path.size() - base.size());
    // The temporary file shares the target's folder, and so normally its file system, which rename
    // and link need. "/d/save" gives "/d/.save.tmp-XXXXXX".
    std::string pattern = dir + "." + base + ".tmp-XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    // mkstemp writes the chosen name over the X's, so it needs a writable buffer that ends in a
    // zero byte.
    temp.push_back('\0');

    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        log("FileUtils: cannot write %s: %s", path.c_str(), std::strerror(errno));
        return CreateResult::Failed;
    }
    ::fchmod(fd, 0644);
    // Names the stage being tried, for the log line if it fails. The data must be synced before
    // the file gets its final name, or a crash could leave that name on incomplete contents.
    const char* step = "write";
    bool ok = writeAll(fd, static_cast<const char*>(data), size);
    if (ok) {
        step = "sync";
        ok = ::fsync(fd) == 0;
    }
    // Saved before close, which may overwrite errno. The value counts only when ok is false.
    int error = errno;
    if (::close(fd) != 0 && ok) {
        error = errno;
        step = "close";
        ok = false;
    }
    bool there = false;
    // rename swaps the new file in as one step, so a reader opening the path finds either the old
    // contents or the new.
    if (ok && replace && ::rename(temp.data(), path.c_str()) != 0) {
        error = errno;
        step = "rename";
        ok = false;
    }
    if (ok && !replace) {
        // A hard link names the file only where no file is, in one step; the temporary name then goes.
        // Where the file system has no hard links, a rename while no file has the name.
        if (::link(temp.data(), path.c_str()) == 0) {
            ::unlink(temp.data());
        } else if (errno == EEXIST) {
            there = true;
            // Not a success, so the cleanup below removes the temporary file; the flag then makes
            // the result AlreadyThere, without a log line.
            ok = false;
        } else if (::access(path.c_str(), F_OK) == 0) {
            there = true;
            ok = false;
        } else if (::rename(temp.data(), path.c_str()) != 0) {
            error = errno;
            step = "rename";
            ok = false;
        }
    }
    if (!ok) {
        ::unlink(temp.data());
        if (there) return CreateResult::AlreadyThere;
        log("FileUtils: cannot write %s (%s): %s", path.c_str(), step, std::strerror(error));
        return CreateResult::Failed;
    }
    // Make the new name itself durable.
    int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The file already has its name at this point, so failing to open the folder does not change
    // the result.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return CreateResult::Written;
}

bool FileUtils::createDirectories(const std::string& path) {
    std::string target = writeTarget(path);
    if (target.empty()) {
        log("FileUtils: cannot create a folder with an empty name");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(target, error);
    std::error_code statError;
    // The state on disk decides, not the return value above, which is false for a folder that
    // already existed.
    if (std::filesystem::is_directory(target, statError)) return true;
    log("FileUtils: cannot create folder %s: %s", target.c_str(),
        error ? error.message().c_str() : "a file is in the way");
    return false;
}

bool FileUtils::removeFile(const std::string& path) {
    std::string target = writeTarget(path);
    if (target.empty()) return false;
    if (::unlink(target.c_str()) == 0) return true;
    // A missing file is an ordinary answer and stays quiet; other reasons, such as a lack of
    // permission, are logged.
    if (errno != ENOENT) log("FileUtils: cannot remove %s: %s", target.c_str(), std::strerror(errno));
    return false;
}

}  // namespace eng
