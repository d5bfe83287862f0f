#pragma once

#include "Couleur.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarkane {

// Raised for any byte stream that is not a well-formed uncompressed 24-bit BMP.
class ErreurBitmap : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A 24-bit picture held top-down, 3 bytes per pixel in R, G, B order with no row padding,
// so that a Qt image can wrap the bytes directly (QImage::Format_RGB888, stride = 3 × width).
class Bitmap {
public:
    static constexpr int kTailleMax = 16384;  // pixels a side

    Bitmap() = default;
    Bitmap(int largeur, int hauteur, Rgb fond = clWhite);

    int largeur() const { return largeur_; }
    int hauteur() const { return hauteur_; }
    bool contient(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < largeur_ && p.y < hauteur_; }

    // Unchecked: callers test contient() first.
    Rgb pixel(int x, int y) const;
    void setPixel(int x, int y, Rgb c);

    std::uint8_t* donnees() { return octets_.data(); }
    const std::uint8_t* donnees() const { return octets_.data(); }
    std::size_t octetsParLigne() const { return static_cast<std::size_t>(largeur_) * 3; }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int largeur_ = 0;
    int hauteur_ = 0;
    std::vector<std::uint8_t> octets_;
};

// Windows bitmap file: 14-byte file header, 40-byte info header, 24 bits per pixel,
// no compression, rows bottom-up padded to 4 bytes. Throws ErreurBitmap with the reason.
Bitmap lireBmp(std::span<const std::uint8_t> fichier);

// Writes the same format, pixel data at offset 54, 3780 pixels per metre both ways.
std::vector<std::uint8_t> ecrireBmp(const Bitmap& image);

}  // namespace zarkane
