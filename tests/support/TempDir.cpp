/*
 * Gives tests a private folder on disk and, through ScopedWritableDir, makes it the engine's
 * writable path for a while. File helpers resolve names against path_, which is set once in the
 * constructor and stays empty if the folder could not be made. ScopedWritableDir swaps the path,
 * purges the file cache and drops the UserDefault instance on the way in and again on the way out.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

namespace testsupport {

namespace fs = std::filesystem;

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string folder = base && *base ? base : "/tmp";
    // "/tmp//" becomes "/tmp"; the size check keeps a lone "/" from being emptied.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::string pattern = folder + "/vuld-test-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern then
    // holds the real name.
    if (::mkdtemp(pattern.data())) {
        path_ = pattern;
    } else {
        std::perror(("TempDir: mkdtemp " + pattern).c_str());
    }
}

TempDir::~TempDir() {
    // No folder was made, so there is nothing to remove.
    if (path_.empty()) return;
    std::error_code error;
    // A test may leave read-only folders behind; make them writable first.
    for (auto it = fs::recursive_directory_iterator(path_, error); !error && it != fs::end(it);
         it.increment(error)) {
        std::error_code ignored;
        // Done on visiting a folder, before the increment opens it to descend.
        if (it->is_directory(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

bool TempDir::write(const std::string& relative, const std::string& content) const {
    fs::path target = file(relative);
    std::error_code error;
    // The error is not read here: a missing parent makes the open below fail, and write() returns
    // false.
    fs::create_directories(target.parent_path(), error);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out);
}

bool TempDir::makeDir(const std::string& relative) const {
    std::error_code error;
    fs::create_directories(file(relative), error);
    // Asks the disk, because create_directories also returns false when the folder already exists.
    return fs::is_directory(file(relative), error);
}

std::string TempDir::read(const std::string& relative) const {
    std::ifstream in(file(relative), std::ios::binary);
    if (!in) return std::string();
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> TempDir::list(const std::string& relative) const {
    std::vector<std::string> names;
    std::error_code error;
    // A missing or unreadable folder sets the error and yields an empty list.
    for (auto it = fs::directory_iterator(relative.empty() ? path_ : file(relative), error);
         !error && it != fs::end(it); it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    // Directory iteration has no specified order, so sorting lets tests compare lists directly.
    std::sort(names.begin(), names.end());
    return names;
}

// The old path is read in the initialiser, before the body overwrites it.
ScopedWritableDir::ScopedWritableDir() : previous_(eng::FileUtils::getInstance()->getWritablePath()) {
    eng::FileUtils::getInstance()->setWritablePath(path());
    eng::FileUtils::getInstance()->purgeCachedEntries();
    eng::UserDefault::destroyInstance();
}

ScopedWritableDir::~ScopedWritableDir() {
    // Dropped while the temporary path is still set; dir_ deletes the folder only after this body
    // ends.
    eng::UserDefault::destroyInstance();
    eng::FileUtils::getInstance()->setWritablePath(previous_);
    eng::FileUtils::getInstance()->purgeCachedEntries();
}

}  // namespace testsupport
