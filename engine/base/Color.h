/*
 * Three plain colour values: RGB bytes, RGBA bytes and RGBA floats. Conversions between them are
 * explicit, because going to bytes or dropping alpha loses information and should be visible at
 * the call.
 */
#pragma once

#include <cstdint>

namespace eng {

// Declared ahead because Color3B's constructors take references to both types before they are
// defined.
struct Color4B;
struct Color4F;

struct Color3B {
    uint8_t r = 0, g = 0, b = 0;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    // Drops alpha.
    explicit Color3B(const Color4B& color);
    explicit Color3B(const Color4F& color);

    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    // The type is still incomplete here, so the constants can only be declared; Color.cpp defines
    // them.
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};

struct Color4B {
    // A default colour is fully transparent black, which differs from BLACK with its alpha of 255.
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    explicit Color4B(const Color3B& color, uint8_t alpha = 255) : r(color.r), g(color.g), b(color.b), a(alpha) {}
    // Channels are clamped to [0, 1] and rounded.
    explicit Color4B(const Color4F& color);

    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};

struct Color4F {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    explicit Color4F(const Color3B& color, float alpha = 1.0f);
    explicit Color4F(const Color4B& color);

    // Exact comparison: colours that differ by a rounding error are unequal, and a NaN channel
    // makes a colour unequal even to itself.
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};

}  // namespace eng
