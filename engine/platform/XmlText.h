#pragma once

#include <string>

namespace eng {

// Appends text escaped for XML element text or attribute values: markup
// characters and control characters become references, so every byte reads
// back as it was written.
void appendXmlEscaped(std::string& out, const std::string& text);

}  // namespace eng
