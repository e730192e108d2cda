// Pictures from the package and from downloads: decoded and converted to straight RGBA, then made a
// texture. What decodes has a size and exactly its rows of pixels, and the texture keeps them.
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/platform/Image.h"
#include "fuzz/FuzzTarget.h"

VULD_FUZZ_TARGET(ImageDecode) {
    eng::LogCapture quiet;
    eng::Image* image = new eng::Image();
    if (image->initWithImageData(data, size)) {
        VULD_FUZZ_CHECK(ImageDecode, image->getWidth() > 0 && image->getHeight() > 0);
        const std::size_t length =
            static_cast<std::size_t>(image->getWidth()) * static_cast<std::size_t>(image->getHeight()) * 4;
        VULD_FUZZ_CHECK(ImageDecode, image->getDataLength() == length);
        eng::Texture2D* texture = new eng::Texture2D();
        VULD_FUZZ_CHECK(ImageDecode, texture->initWithImage(image));
        VULD_FUZZ_CHECK(ImageDecode, texture->getPixelsWide() == image->getWidth() &&
                                         texture->getPixelsHigh() == image->getHeight());
        VULD_FUZZ_CHECK(ImageDecode, texture->getPixels() == image->pixels());
        texture->release();
    } else {
        VULD_FUZZ_CHECK(ImageDecode, image->isEmpty());
    }
    image->release();
    return 0;
}
