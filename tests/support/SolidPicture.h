#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Image.h"

namespace testsupport {

// Writes a w x h PNG of one opaque colour.
inline void writeSolidPng(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = 255;
    }
    auto* image = new eng::Image();
    EXPECT_TRUE(image->initWithRawData(w, h, pixels.data(), true));
    EXPECT_TRUE(image->saveToFile(path));
    image->release();
}

}  // namespace testsupport
