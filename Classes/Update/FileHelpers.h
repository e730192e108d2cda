#pragma once

#include <string>

// Makes one directory (mode 0777 less the file-creation mask).
// True when it was made or already existed.
bool createDirectory(const std::string& path);

// Turns every backslash of the path into "/" (in place), ends it with "/", and
// makes every directory of it from the root down. True when the whole chain
// exists. An empty path is true (nothing to make).
bool createFullDirector(std::string& path);

// True when the file was removed.
bool deleteFile(const std::string& path);
// Renames (replacing an existing target). True on success.
bool renameFile(const std::string& from, const std::string& to);

// True for a relative name that stays inside the folder it is taken from: not
// empty, not absolute, no ".." component (backslashes count as "/").
bool isSafeRelativePath(const std::string& name);

// Unpacks a zip archive into the directory that holds it. Entries with an
// absolute name or a ".." component, or naming the archive itself, are refused
// and the archive fails.
// Entries written before a failure stay.
bool unCompress(const std::string& zipPath);
