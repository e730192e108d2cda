#pragma once

#include <string>

namespace testsupport {

// Writes a text list (LocalizedString.plist) at `path` whose dictionary holds `body`, a run of
// "<key>…</key><string>…</string>" pairs. False when the file cannot be written.
bool writeTextList(const std::string& path, const std::string& body);

}  // namespace testsupport
