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

// A rectangle of pixels: its top-left corner and its size; empty when either side is 0.
struct Zone {
    int x = 0;
    int y = 0;
    int largeur = 0;
    int hauteur = 0;
    bool vide() const { return largeur <= 0 || hauteur <= 0; }
    friend bool operator==(const Zone&, const Zone&) = default;
};

}  // namespace zarkane
