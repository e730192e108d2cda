#pragma once

#include <cstdint>
#include <string>

#include "support/PictureFiles.h"

namespace testsupport {

// Writes a w x h PNG of one opaque colour.
inline void writeSolidPng(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    writeFilledPng(path, w, h, r, g, b, 255);
}

}  // namespace testsupport
