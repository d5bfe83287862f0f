#pragma once

#include <cstdint>

namespace zarkane {

// A 24-bit colour, compared exactly.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb clRed{255, 0, 0};
inline constexpr Rgb clWhite{255, 255, 255};
inline constexpr Rgb clBlack{0, 0, 0};
inline constexpr Rgb clSilver{192, 192, 192};
inline constexpr Rgb clSea{128, 255, 255};
inline constexpr Rgb clYellow{255, 255, 0};

// A point of the map picture in pixels: origin at the top-left corner, y grows downwards.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

}  // namespace zarkane
