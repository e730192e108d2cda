#pragma once

#include <string>
#include <vector>

namespace testsupport {

// A fresh folder under $TMPDIR (/tmp when unset or empty), removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Absolute, without a trailing '/'.
    const std::string& path() const { return path_; }
    // path() + "/" + relative.
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }

    // Test conveniences: create parent folders as needed; false on failure.
    bool write(const std::string& relative, const std::string& content) const;
    bool makeDir(const std::string& relative) const;
    // Whole file, or "" when it cannot be read.
    std::string read(const std::string& relative) const;
    // Names directly inside the folder (or a subfolder), sorted.
    std::vector<std::string> list(const std::string& relative = "") const;

private:
    std::string path_;
};

// Points FileUtils' writable path at a fresh TempDir and starts UserDefault
// afresh; the destructor restores the previous writable path and drops the
// UserDefault instance again, so no settings leak between tests.
class ScopedWritableDir {
public:
    ScopedWritableDir();
    ~ScopedWritableDir();
    ScopedWritableDir(const ScopedWritableDir&) = delete;
    ScopedWritableDir& operator=(const ScopedWritableDir&) = delete;

    const TempDir& dir() const { return dir_; }
    // The writable path as FileUtils reports it (ends in '/').
    std::string path() const { return dir_.path() + "/"; }

private:
    TempDir dir_;
    std::string previous_;
};

}  // namespace testsupport
