/*
 * Replaces the characters that could end or alter XML text and passes bytes from 0x80 up through
 * unchanged; apostrophes stay as they are, so attribute values need double quotes around them.
 */
#include "engine/platform/XmlText.h"

#include <cstdio>

namespace eng {

void appendXmlEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        // Where char is signed, UTF-8 bytes would be negative and pass the test for values below
        // 0x20.
        unsigned char byte = static_cast<unsigned char>(c);
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    // The longest reference, such as &#x1F;, takes 7 bytes with its NUL.
                    char ref[8];
                    std::snprintf(ref, sizeof(ref), "&#x%X;", byte);
                    out += ref;
                } else {
                    out += c;
                }
        }
    }
}

}  // namespace eng
