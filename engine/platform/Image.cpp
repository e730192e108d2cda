/*
 * Decodes PNG and JPEG data into tightly packed RGBA rows and encodes such rows back to PNG. File
 * and memory input both end in decode, which checks the signature, walks the container for the
 * declared size, and only then hands the bytes to SDL_image and converts the result. The picture's
 * fields are set after the last step that can fail, so a failed load leaves the earlier picture in
 * place. Saving encodes into a byte vector through a small SDL stream and leaves the disk work to
 * FileUtils.
 */
#include "engine/platform/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

// Several threads may decode their first picture at the same time; call_once lets one of them run
// the setup while the others wait for it.
void initImageLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Write-only SDL stream that appends to a byte vector.
struct VectorStream {
    // SDL passes an item size and an item count and expects the number of items back, not bytes.
    // The target vector is reached through data1, which saveToFile sets.
    static size_t write(SDL_RWops* context, const void* data, size_t size, size_t count) {
        auto* out = static_cast<std::vector<uint8_t>*>(context->hidden.unknown.data1);
        const auto* bytes = static_cast<const uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size * count);
        return count;
    }
    static Sint64 size(SDL_RWops* context) {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(context->hidden.unknown.data1)->size());
    }
    static Sint64 seek(SDL_RWops* context, Sint64 offset, int whence) {
        // Data is only ever appended, so the current position and the end are both the vector's
        // size.
        Sint64 end = size(context);
        // Only position queries and no-op seeks are needed by the PNG writer.
        if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return end;
        return -1;
    }
    static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static int close(SDL_RWops* context) {
        // Frees only the stream record. The vector belongs to saveToFile, which still reads it
        // afterwards.
        SDL_FreeRW(context);
        return 0;
    }
};

enum class PictureType { Unknown, Png, Jpeg };

// By the signature only: other decoders of SDL_image are never reached.
PictureType pictureType(const uint8_t* bytes, std::size_t size) {
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is tested before the bytes are compared, so short data is not read past its end.
    // Both size walkers rely on the signature having been matched here.
    if (size >= sizeof(kPng) && std::memcmp(bytes, kPng, sizeof(kPng)) == 0) return PictureType::Png;
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return PictureType::Jpeg;
    return PictureType::Unknown;
}

// Reads up to 4 bytes, highest first: 00 00 01 00 gives 256.
uint32_t bigEndian(const uint8_t* bytes, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

// The size a PNG declares, when its chunks lie whole inside the data up to
// "IEND" (the PNG reader goes on past the end of the data, for ever with some
// chunk lengths). Null on failure, with the reason.
const char* pngSize(const uint8_t* bytes, std::size_t size, uint32_t& width, uint32_t& height) {
    // The first chunk follows the 8 signature bytes. Each chunk takes 12 bytes besides its data: 4
    // for the length, 4 for the type and 4 for the checksum.
    std::size_t at = 8;
    bool first = true;
    while (size - at >= 12) {
        const uint32_t length = bigEndian(bytes + at, 4);
        const uint8_t* type = bytes + at + 4;
        // Keeps the offset at or below size, so the unsigned subtraction in the loop condition
        // cannot wrap. Subtracting on this side also avoids a sum that could overflow.
        if (length > size - at - 12) return "a chunk runs past the end of the data";
        if (first) {
            // Width and height are the first 8 bytes of the header's data, so a shorter chunk
            // would have them read from whatever follows.
            if (std::memcmp(type, "IHDR", 4) != 0 || length < 8) return "no header chunk";
            width = bigEndian(bytes + at + 8, 4);
            height = bigEndian(bytes + at + 12, 4);
            first = false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) return nullptr;
        // A header with 13 bytes of data moves the offset from 8 to 33, where the next chunk's
        // length begins.
        at += 12 + static_cast<std::size_t>(length);
    }
    return "the data ends before its end chunk";
}

// The size in a JPEG's frame header, found by walking its markers.
const char* jpegSize(const uint8_t* bytes, std::size_t size, uint32_t& width, uint32_t& height) {
    // Skips the two-byte start marker that pictureType has matched.
    std::size_t at = 2;
    while (size - at >= 4) {
        if (bytes[at] != 0xFF) return "a marker is missing";
        const uint8_t marker = bytes[at + 1];
        // A marker may be preceded by extra FF fill bytes, so step one byte and look again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length after them; reading one would take the next
        // marker's bytes for a size.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return "no frame header before the picture data";
        const uint32_t length = bigEndian(bytes + at + 2, 2);
        // The length counts its own two bytes but not the marker. Below 2 it would be malformed,
        // and the upper bound keeps the offset from passing the end.
        if (length < 2 || length > size - at - 2) return "a segment runs past the end of the data";
        // Frame headers use C0 to CF, except C4, C8 and CC, which are not frame headers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Seven bytes cover the length, the sample precision, the height and the width. In FF
            // C0 00 11 08 01 E0 02 80 the height comes first, 480, and then the width, 640.
            if (length < 7) return "a short frame header";
            height = bigEndian(bytes + at + 5, 2);
            width = bigEndian(bytes + at + 7, 2);
            return nullptr;
        }
        at += 2 + length;
    }
    return "the data ends before a frame header";
}

// Appends to out, so the caller passes an empty vector. fread returns 0 both at the end and on an
// error; ferror tells the two apart.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    uint8_t buffer[16384];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
        out.insert(out.end(), buffer, buffer + got);
    bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

}  // namespace

Image* Image::create() {
    return autoreleased(new Image());
}

bool Image::initWithImageFile(const std::string& path) {
    std::string full = path;
    if (!FileUtils::isAbsolutePath(path)) {
        full = FileUtils::getInstance()->fullPathForFilename(path);
        if (full.empty()) {
            log("Image: file not found: \"%s\"", path.c_str());
            return false;
        }
    }
    // Read here rather than through FileUtils: loader threads use this too,
    // and an empty file must still give its one log line (from decode).
    std::vector<uint8_t> bytes;
    if (!readWholeFile(full, bytes)) {
        log("Image: cannot read \"%s\": %s", full.c_str(), std::strerror(errno));
        return false;
    }
    return decode(bytes.data(), bytes.size(), full);
}

bool Image::initWithImageData(const uint8_t* bytes, std::size_t size) {
    return decode(bytes, size, "image data");
}

bool Image::decode(const uint8_t* bytes, std::size_t size, const std::string& sourceName) {
    // The upper limit is there because SDL takes the length of a memory stream as an int.
    if (!bytes || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        log("Image: no data to decode in %s", sourceName.c_str());
        return false;
    }
    const PictureType type = pictureType(bytes, size);
    if (type == PictureType::Unknown) {
        log("Image: cannot decode %s: not a PNG or JPEG picture", sourceName.c_str());
        return false;
    }
    uint32_t declaredWidth = 0;
    uint32_t declaredHeight = 0;
    const char* broken = type == PictureType::Png ? pngSize(bytes, size, declaredWidth, declaredHeight)
                                                  : jpegSize(bytes, size, declaredWidth, declaredHeight);
    if (broken) {
        log("Image: cannot decode %s: %s", sourceName.c_str(), broken);
        return false;
    }
    // Checked before the decoder runs, so a small file cannot ask for a huge picture. At 4096 by
    // 4096 the pixels take 67,108,864 bytes.
    if (declaredWidth == 0 || declaredHeight == 0 || declaredWidth > kMaxSide || declaredHeight > kMaxSide) {
        log("Image: cannot decode %s: %ux%u pixels is not a picture size of up to %dx%d", sourceName.c_str(),
            declaredWidth, declaredHeight, kMaxSide, kMaxSide);
        return false;
    }
    initImageLibrary();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    SDL_Surface* loaded = nullptr;
    if (stream) {
        loaded = type == PictureType::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
        // The typed loaders leave the stream open, so it is closed here whether or not the picture
        // loaded.
        SDL_RWclose(stream);
    }
    if (!loaded) {
        log("Image: cannot decode %s: %s", sourceName.c_str(), IMG_GetError());
        return false;
    }
    // Must be worked out before the conversion, since the RGBA surface has an alpha channel even
    // for an opaque JPEG. Transparency may come from the pixel format, a colour key or a single
    // palette entry that is not opaque.
    bool alpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) || SDL_HasColorKey(loaded) == SDL_TRUE;
    if (loaded->format->palette && !alpha) {
        for (int i = 0; i < loaded->format->palette->ncolors; ++i) {
            if (loaded->format->palette->colors[i].a != SDL_ALPHA_OPAQUE) alpha = true;
        }
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        log("Image: cannot convert %s: %s", sourceName.c_str(), SDL_GetError());
        return false;
    }
    width_ = rgba->w;
    height_ = rgba->h;
    hasAlpha_ = alpha;
    // Copied row by row because SDL may pad its rows: pitch is the distance between them there,
    // while pixels_ holds exactly width times 4 bytes a row.
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    pixels_.assign(rowBytes * static_cast<std::size_t>(height_), 0);
    SDL_LockSurface(rgba);
    for (int y = 0; y < height_; ++y) {
        std::memcpy(pixels_.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * y,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool Image::initWithRawData(int width, int height, const uint8_t* rgba, bool hasAlpha) {
    if (width <= 0 || height <= 0 || !rgba) {
        log("Image: refusing raw data of %dx%d", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    hasAlpha_ = hasAlpha;
    // The caller must supply width * height * 4 bytes: 24 for a 2 by 3 picture. The sides are
    // widened before multiplying, so the product is not computed in int.
    pixels_.assign(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    if (pixels_.empty()) {
        log("Image: nothing to save to \"%s\"", path.c_str());
        return false;
    }
    // The surface borrows pixels_ instead of copying it, so freeing it leaves the pixels alone.
    // The cast is needed only because SDL's parameter is not const.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("Image: cannot save \"%s\": %s", path.c_str(), SDL_GetError());
        return false;
    }
    std::vector<uint8_t> png;
    SDL_RWops* stream = SDL_AllocRW();
    bool encoded = false;
    if (stream) {
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = &png;
        stream->write = VectorStream::write;
        stream->read = VectorStream::read;
        stream->seek = VectorStream::seek;
        stream->size = VectorStream::size;
        stream->close = VectorStream::close;
        initImageLibrary();
        // The last argument makes SDL_image close the stream, which ends in VectorStream::close,
        // so it must not be closed again here.
        encoded = IMG_SavePNG_RW(surface, stream, 1) == 0;
    }
    SDL_FreeSurface(surface);
    if (!encoded || png.empty()) {
        log("Image: cannot encode \"%s\": %s", path.c_str(), IMG_GetError());
        return false;
    }
    // writeFileAtomically logs its own failures.
    return FileUtils::getInstance()->writeFileAtomically(path, png);
}

}  // namespace eng
