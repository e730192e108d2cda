#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// A w x h PNG whose every pixel is the given RGBA value, written to `path` (a relative one under the
// writable path; parent folders made as needed).
// Each distinct picture is encoded once per process and its bytes kept; later copies are plain writes,
// so a fixture that lays out a hundred pictures for each test pays neither the encoding nor a flush to
// disk for each of them. False (with a failure reported) when the picture cannot be made or written.
bool writeFilledPng(const std::string& path, int width, int height, uint8_t r, uint8_t g, uint8_t b,
                    uint8_t a);

}  // namespace testsupport
