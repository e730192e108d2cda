#pragma once

#include <string>
#include <vector>

// The missing-file check of the resource download screens: every "file" element of "files.xml" whose
// `path` contains one of the directory texts, as `path` + "/" + `name`, when neither the package nor the
// writable folder has it. Names that would leave the writable folder are skipped with a log line.
// False (with the list empty and a log line) when "files.xml" cannot be read or is malformed.
bool getMissingResources(const std::vector<const char*>& directories, std::vector<std::string>& missing);

// "%d / %d %s": percent * count / 100, the count, the "fileNumber" text.
std::string resourceCountText(int percent, int count);
