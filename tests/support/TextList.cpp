/*
 * Writes the body unescaped between a fixed plist head and tail, flushing first so that a late
 * write error counts in the result.
 */
#include "support/TextList.h"

#include <fstream>

namespace testsupport {

bool writeTextList(const std::string& path, const std::string& body) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" << body
        << "</dict>\n</plist>\n";
    return static_cast<bool>(out.flush());
}

}  // namespace testsupport
