#pragma once

#include "atlas/Bitmap.h"
#include "atlas/Projection.h"
#include "quiz/AspectCurseur.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zarkane {

// What the page shows of the map, as RGBA bytes for a canvas: the 1× picture itself, or the
// core's Projection at the scale the screen needs; and which 1× point a press on what is shown
// stands for.
class VueCarte {
public:
    // A rectangle of display pixels.
    using Zone = zarkane::Zone;

    // `carte`: the 1× picture, all its regions white. `references`: each table row's reference
    // point at 1×, {-1, -1} for a row that has none. The view starts at scale 1.
    VueCarte(const Bitmap& carte, std::vector<Point> references);

    // The display picture drawn at `echelle` (2 or 3) × the 1× size: RGBA, 4 bytes a pixel,
    // rows top-down. Refused (false, the view stays as it was) when the size is not that, or
    // when a scaled reference point is not white in a region of its own.
    bool choisirEchelle(int echelle, const std::uint8_t* rgba, int largeur, int hauteur);
    // Back to the 1× picture itself.
    void echelleUn();

    int echelle() const { return echelle_; }
    int largeur() const { return largeur_ * echelle_; }
    int hauteur() const { return hauteur_ * echelle_; }
    const std::uint8_t* rgba() const;

    // Brings the RGBA bytes up to date with the 1× picture; returns what changed, or the whole
    // picture after a change of scale.
    Zone actualiser();

    // The 1× point a press on display pixel (x, y) acts on, as on the desktop (pointVise): a
    // pixel of the region shown there, else the 1× pixel under it.
    Point pointPresse(int x, int y) const;

    // The keyboard cursor over the picture shown, as the core draws it (dessinerCurseur): RGBA
    // rows of the returned box (display pixels). `lignes1x` labels the 1× picture's pixels with table rows
    // (read at scale 1). An empty box for a row without a region.
    // `contourSeul`: the edge only, the region left as it is (it is red).
    Zone curseur(std::int32_t ligne, std::span<const std::int32_t> lignes1x, std::vector<std::uint8_t>& rgba,
                 bool contourSeul = false) const;
    // The picture shown, as RGBA rows, with each pixel of a table row's region set by
    // `peindre(ligne, x, y, pixel)` (display pixels; `pixel` its 4 bytes). `lignes1x` as for
    // curseur. Brings the view up to date first.
    using Peintre = std::function<void(std::int32_t ligne, int x, int y, std::uint8_t* pixel)>;
    void peindreRegions(std::span<const std::int32_t> lignes1x, const Peintre& peindre,
                        std::vector<std::uint8_t>& rgba);

    static constexpr const std::uint8_t* kTeinteCurseur = zarkane::kTeinteCurseur;
    static constexpr const std::uint8_t* kBordCurseur = zarkane::kBordCurseur;

private:
    const Bitmap& carte_;
    int largeur_;
    int hauteur_;
    std::vector<Point> references_;

    int echelle_ = 1;
    std::vector<std::uint8_t> rgba_;        // the 1× picture's copy, at echelle_ 1
    std::optional<Projection> projection_;  // the display picture, at echelle_ > 1
    bool toutRepeindre_ = true;
};

}  // namespace zarkane
