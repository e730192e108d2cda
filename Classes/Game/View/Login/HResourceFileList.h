#pragma once

#include <string>
#include <vector>

// The missing-file check of the resource download screens: every "file" element of "files.xml" whose
// `path` contains one of the directory texts, as `path` + "/" + `name`, when neither the package nor the
// writable folder has it. Names that would leave the writable folder are skipped with a log line.
// False (with the list empty and a log line) when "files.xml" cannot be read or is malformed.
bool getMissingResources(const std::vector<const char*>& directories, std::vector<std::string>& missing);

namespace eng {
class Node;
struct Color3B;
}  // namespace eng

// The bar "LoadingUI_ziyuantiao.png" with its progress timer at 0 % (both under `tag`), at (x, y) in the
// parent at z-order 1; null when the picture cannot be made.
eng::Node* addResourceBar(eng::Node* parent, float x, float y, int tag);

// Sets the bar's timer to the percent and puts "%d / %d %s" - percent * count / 100, the count, the
// "fileNumber" text - in the middle of the bar under `labelTag` (replacing the previous one).
void showResourceCount(eng::Node* bar, int tag, int labelTag, int percent, int count, float fontSize,
                       const eng::Color3B& colour);
