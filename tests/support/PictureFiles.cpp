#include "support/PictureFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "support/TempDir.h"

namespace testsupport {

namespace {

using Key = std::tuple<int, int, uint8_t, uint8_t, uint8_t, uint8_t>;

// The encoded bytes of each picture made so far in this process ("" when it could not be made).
const std::string& encoded(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    static std::map<Key, std::string> pictures;
    const Key key{width, height, r, g, b, a};
    auto found = pictures.find(key);
    if (found != pictures.end()) return found->second;
    std::string& bytes = pictures[key];
    if (width <= 0 || height <= 0) return bytes;
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = a;
    }
    // Encoded the program's way, through its own writer, once.
    TempDir scratch;
    const std::string file = scratch.file("picture.png");
    auto* image = new eng::Image();
    if (image->initWithRawData(width, height, pixels.data(), true) && image->saveToFile(file))
        bytes = scratch.read("picture.png");
    image->release();
    return bytes;
}

}  // namespace

bool writeFilledPng(const std::string& path, int width, int height, uint8_t r, uint8_t g, uint8_t b,
                    uint8_t a) {
    const std::string& bytes = encoded(width, height, r, g, b, a);
    if (bytes.empty()) {
        ADD_FAILURE() << "cannot make a " << width << " x " << height << " picture for " << path;
        return false;
    }
    std::error_code error;
    // A relative path is taken under the writable path, as the program's own writer takes it.
    std::filesystem::path target(path);
    if (target.is_relative())
        target = std::filesystem::path(eng::FileUtils::getInstance()->getWritablePath()) / target;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        ADD_FAILURE() << "cannot write " << path;
        return false;
    }
    return true;
}

}  // namespace testsupport
