#pragma once

#include "Bitmap.h"
#include "Regions.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zarkane {

// A display picture of the map, drawn by the map generator at `echelle` (2 or 3) × the 1× size,
// with the state of the 1× picture carried onto it: the display region of every wilaya whose 1×
// reference point is red is shown red, every other one white. The 1× picture stays the
// program's state; this is only what a screen shows, and which 1× point a press on it stands
// for. Both shells draw from it: the desktop in Qt's byte order, the page in a canvas's.
class Projection {
public:
    // How the 4 bytes of a pixel are laid out: a canvas's RGBA, or Qt's RGB32 on a
    // little-endian machine (blue, green, red, then an unused byte set to 255).
    enum class Ordre { RVBA, BVRA };

    // A rectangle of display pixels.
    using Zone = zarkane::Zone;
    static Zone unir(Zone a, Zone b);

    // One row's run of display pixels: index of its first pixel (y · width + x) and its length.
    struct Segment {
        std::int32_t debut;
        std::int32_t longueur;
    };

    // `pixels`: the display picture, 4 bytes a pixel in `ordre`, rows top-down, `largeur1x` ×
    // `hauteur1x` × `echelle` in size. `references`: each table row's 1× reference point
    // ({-1, -1} or any point outside the 1× picture for a row that has none). Nothing when the
    // scale is below 2, or when a scaled reference point is not white in a region of its own.
    static std::optional<Projection> creer(int echelle, const std::uint8_t* pixels, int largeur1x, int hauteur1x,
                                           std::span<const Point> references, Ordre ordre);

    int echelle() const { return echelle_; }
    int largeur() const { return largeur_; }
    int hauteur() const { return hauteur_; }
    std::uint8_t* pixels() { return pixels_.data(); }
    const std::uint8_t* pixels() const { return pixels_.data(); }
    const Regions& regions() const { return regions_; }
    std::span<const Segment> segments(std::int32_t ligne) const;

    // Brings the pixels up to date with the 1× state `carte`: the regions whose reference point
    // turned red or white are repainted. Returns the box of what changed.
    Zone actualiser(const Bitmap& carte);

    // The 1× point a press on display pixel `pixel` acts on (pointVise).
    Point pointPresse(const Bitmap& carte, Point pixel) const;

private:
    Projection() = default;

    int echelle_ = 0;
    int largeur_ = 0;
    int hauteur_ = 0;
    Ordre ordre_ = Ordre::RVBA;
    std::vector<Point> references_;  // at 1×
    std::vector<std::uint8_t> pixels_;
    Regions regions_;
    std::vector<std::vector<Segment>> segments_;  // per table row
    std::vector<bool> rouges_;                    // per table row, as last painted
};

}  // namespace zarkane
