#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

// Decoded picture: straight (non-premultiplied) RGBA, 8 bits a channel, rows
// top first. Decoding touches no shared state, so a worker thread may build
// an Image from an absolute path or from bytes.
class Image : public Ref {
public:
    Image() = default;
    // Empty image, autoreleased.
    static Image* create();

    // Widest and highest picture decoded.
    static constexpr int kMaxSide = 4096;

    // PNG or JPEG, told by their signatures; other formats are refused, and so
    // are a PNG cut off before its end chunk and a picture wider or higher
    // than kMaxSide. A relative path is resolved through FileUtils (main
    // thread only). False with one log line when the file is missing or
    // undecodable.
    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const uint8_t* bytes, std::size_t size);
    bool initWithImageData(const std::vector<uint8_t>& bytes) {
        return initWithImageData(bytes.data(), bytes.size());
    }
    // Copies width * height * 4 bytes of RGBA.
    bool initWithRawData(int width, int height, const uint8_t* rgba, bool hasAlpha = true);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool hasAlpha() const { return hasAlpha_; }
    bool isEmpty() const { return pixels_.empty(); }
    // width * height * 4 bytes.
    uint8_t* getData() { return pixels_.data(); }
    const uint8_t* getData() const { return pixels_.data(); }
    std::size_t getDataLength() const { return pixels_.size(); }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Writes a PNG, atomically. A relative path is taken under the writable
    // path. False with one log line on failure.
    bool saveToFile(const std::string& path) const;

private:
    bool decode(const uint8_t* bytes, std::size_t size, const std::string& sourceName);

    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    std::vector<uint8_t> pixels_;
};

}  // namespace eng
