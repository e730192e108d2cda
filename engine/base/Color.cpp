/*
 * Converts between the byte and float colour types and defines their named constants. Float
 * channels pass through toByte(), which clamps and rounds; byte channels are divided by 255, so 0
 * and 255 map to exactly 0 and 1.
 */
#include "engine/base/Color.h"

#include <cmath>

namespace eng {

namespace {

// Maps 0..1 to 0..255, rounding halves up: 0.5 becomes 127.5 and then 128. The range checks come
// first because a NaN or an out-of-range value must not reach the cast.
uint8_t toByte(float channel) {
    if (!(channel > 0.0f)) return 0;  // also NaN
    if (channel >= 1.0f) return 255;
    return static_cast<uint8_t>(std::lround(channel * 255.0f));
}

}  // namespace

Color3B::Color3B(const Color4B& color) : r(color.r), g(color.g), b(color.b) {}
Color3B::Color3B(const Color4F& color) : r(toByte(color.r)), g(toByte(color.g)), b(toByte(color.b)) {}

// Alpha gets the same clamping and rounding as the colour channels.
Color4B::Color4B(const Color4F& color)
    : r(toByte(color.r)), g(toByte(color.g)), b(toByte(color.b)), a(toByte(color.a)) {}

// Color3B carries no alpha, so the caller supplies it; it is stored as given, without clamping.
Color4F::Color4F(const Color3B& color, float alpha)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(alpha) {}
Color4F::Color4F(const Color4B& color)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f) {}

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::MAGENTA(255, 0, 255);
const Color3B Color3B::ORANGE(255, 127, 0);
const Color3B Color3B::GRAY(166, 166, 166);

const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::RED(255, 0, 0, 255);
const Color4B Color4B::GREEN(0, 255, 0, 255);
const Color4B Color4B::BLUE(0, 0, 255, 255);
const Color4B Color4B::YELLOW(255, 255, 0, 255);
const Color4B Color4B::MAGENTA(255, 0, 255, 255);
const Color4B Color4B::ORANGE(255, 127, 0, 255);
const Color4B Color4B::GRAY(166, 166, 166, 255);

const Color4F Color4F::WHITE(1.0f, 1.0f, 1.0f, 1.0f);
const Color4F Color4F::BLACK(0.0f, 0.0f, 0.0f, 1.0f);
const Color4F Color4F::RED(1.0f, 0.0f, 0.0f, 1.0f);
const Color4F Color4F::GREEN(0.0f, 1.0f, 0.0f, 1.0f);
const Color4F Color4F::BLUE(0.0f, 0.0f, 1.0f, 1.0f);
const Color4F Color4F::YELLOW(1.0f, 1.0f, 0.0f, 1.0f);
const Color4F Color4F::MAGENTA(1.0f, 0.0f, 1.0f, 1.0f);
const Color4F Color4F::ORANGE(1.0f, 0.5f, 0.0f, 1.0f);
// Matches the byte constant: 0.65 * 255 is 165.75, which rounds to 166.
const Color4F Color4F::GRAY(0.65f, 0.65f, 0.65f, 1.0f);

}  // namespace eng
