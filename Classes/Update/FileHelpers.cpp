/*
 * Path helpers over the system's file calls, and a zip unpacker built on them with minizip. The
 * unpacker walks the archive in order and checks each entry's name before it makes a folder or
 * writes a file for it. The first failure is logged and ends the walk. No state is kept between
 * calls.
 */
#include "Update/FileHelpers.h"

#include <sys/stat.h>
#include <unzip.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"

namespace {

constexpr std::size_t kMaxEntryName = 256;
constexpr unsigned kChunk = 8192;

bool isDirectory(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool createDirectory(const std::string& path) {
    if (path.empty()) return false;
    // The file-creation mask applies: no folder others may write into.
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    // An existing directory counts as success, also when someone else made it a moment ago; a
    // plain file of that name does not.
    return errno == EEXIST && isDirectory(path);
}

// "a\b" becomes "a/b/", and then "a" and "a/b" are made in that order, since mkdir needs the
// parent to exist. After a failure the path stays rewritten and the directories already made
// remain.
bool createFullDirector(std::string& path) {
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    if (path.empty()) return true;
    if (path.back() != '/') path += '/';
    // Starts at 1 so that the leading "/" of an absolute path does not yield an empty prefix,
    // which createDirectory refuses.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        std::string prefix = path.substr(0, slash);
        if (prefix.back() == '/') continue;  // "a//b"
        if (!createDirectory(prefix)) return false;
    }
    return true;
}

bool deleteFile(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

bool renameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool isSafeRelativePath(const std::string& name) {
    // C file calls stop at a zero byte, so a name holding one would be opened as something other
    // than what was checked.
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    std::string path = name;
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    if (path[0] == '/') return false;
    std::size_t begin = 0;
    // Compares whole components: "a/../b" and "a/.." are refused, "a..b" passes. With "a/" the
    // last round looks at an empty component at the very end, which is allowed.
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        if (path.compare(begin, end - begin, "..") == 0) return false;
        begin = end + 1;
    }
    return true;
}

namespace {

// Archives need not list the directories of their files: makes the folders above `target`.
bool makeParentDirectories(const std::string& target) {
    std::string::size_type slash = target.rfind('/');
    if (slash == std::string::npos) return true;
    std::string folder = target.substr(0, slash + 1);
    if (createFullDirector(folder)) return true;
    eng::log("can not create directory %s", folder.c_str());
    return false;
}

// Copies the current entry of the archive into `target`.
bool extractEntry(unzFile zip, const std::string& name, const std::string& target) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        eng::log("can not open file %s", name.c_str());
        return false;
    }
    // Empties an existing target, so a failure further down leaves a partial file under the final
    // name.
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (!out) {
        eng::log("can not open destination file %s", target.c_str());
        unzCloseCurrentFile(zip);
        return false;
    }
    std::vector<char> buffer(kChunk);
    bool ok = true;
    for (;;) {
        int read = unzReadCurrentFile(zip, buffer.data(), kChunk);
        if (read < 0) {
            eng::log("can not read zip file %s, error code is %d", name.c_str(), read);
            ok = false;
            break;
        }
        if (read == 0) break;
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(read), out) !=
            static_cast<std::size_t>(read)) {
            eng::log("can not write destination file %s", target.c_str());
            ok = false;
            break;
        }
    }
    // Buffered bytes may reach the disk only here, so a full disk can first show up now. The file
    // is closed in either case; ok only prevents a second log line.
    if (std::fclose(out) != 0 && ok) {
        eng::log("can not write destination file %s", target.c_str());
        ok = false;
    }
    // minizip compares the checksum here, and only for an entry read to its end, so this result
    // counts only when the loop succeeded.
    int closed = unzCloseCurrentFile(zip);
    if (ok && closed != UNZ_OK) {
        // A checksum mismatch: the entry's data is corrupt.
        eng::log("can not read zip file %s, error code is %d", name.c_str(), closed);
        ok = false;
    }
    return ok;
}

}  // namespace

bool unCompress(const std::string& zipPath) {
    std::size_t slash = zipPath.rfind('/');
    std::string destination = slash == std::string::npos ? std::string() : zipPath.substr(0, slash + 1);

    unzFile zip = unzOpen64(zipPath.c_str());
    if (!zip) {
        eng::log("can not open downloaded zip file %s", zipPath.c_str());
        return false;
    }
    unz_global_info64 global;
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) {
        eng::log("can not read file global info of %s", zipPath.c_str());
        unzClose(zip);
        return false;
    }
    eng::log("start uncompressing");

    bool ok = true;
    // Opening the archive already selected its first entry. An archive without entries skips the
    // loop and succeeds.
    for (ZPOS64_T i = 0; i < global.number_entry && ok; ++i) {
        unz_file_info64 info;
        char raw[kMaxEntryName + 1];
        if (unzGetCurrentFileInfo64(zip, &info, raw, sizeof raw, nullptr, 0, nullptr, 0) != UNZ_OK) {
            eng::log("can not read file info");
            ok = false;
            break;
        }
        // minizip cuts a longer name to fit raw, so the reported length must be checked before it
        // is used to read the buffer.
        if (info.size_filename > kMaxEntryName) {
            eng::log("can not read file info: entry name longer than %zu bytes in %s", kMaxEntryName,
                     zipPath.c_str());
            ok = false;
            break;
        }
        // Built from the length, so a zero byte inside the name is kept and isSafeRelativePath can
        // refuse it.
        std::string name(raw, info.size_filename);
        if (!isSafeRelativePath(name)) {
            eng::log("refusing zip entry %s of %s: it leaves the archive's directory", name.c_str(),
                     zipPath.c_str());
            ok = false;
            break;
        }
        std::string target = destination + name;
        std::error_code sameError;
        // Compares the files themselves, so another spelling such as "./pack.zip" is caught too. A
        // target that does not exist yet sets sameError and yields false instead of throwing.
        if (std::filesystem::equivalent(target, zipPath, sameError)) {
            eng::log("refusing zip entry %s of %s: it would overwrite the archive", name.c_str(), zipPath.c_str());
            ok = false;
            break;
        }
        if (name.back() == '/') {
            if (!createDirectory(target)) {
                eng::log("can not create directory %s", target.c_str());
                ok = false;
                break;
            }
        } else if (!makeParentDirectories(target) || !extractEntry(zip, name, target)) {
            ok = false;
            break;
        }
        // Moving past the last entry returns an error code, which would turn a complete archive
        // into a failure.
        if (i + 1 < global.number_entry && unzGoToNextFile(zip) != UNZ_OK) {
            eng::log("can not read next file");
            ok = false;
            break;
        }
    }
    unzClose(zip);
    if (!ok) return false;
    eng::log("end uncompressing");
    return true;
}
