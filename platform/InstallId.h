#pragma once

#include <optional>
#include <string>

// This install's own identifier: 32 lower-case hex digits made once from a
// random source and kept in the file kFile of a folder.
namespace InstallId {

extern const char* const kFile;

// The id kept in folder (the writable folder when empty), made and kept on
// first use or when the file holds no id; null when it cannot be kept.
std::optional<std::string> kept(const std::string& folder);
// A new random id.
std::string make();
// True for 32 lower-case hex digits.
bool isId(const std::string& text);

}  // namespace InstallId
