#pragma once

#include "Bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zarkane {

// The pixel of a picture drawn at `echelle` × the 1× one that stands for the 1× pixel p: the
// centre of its block (the reference points of the display pictures).
constexpr Point pointAffiche(Point p, int echelle) {
    return {p.x * echelle + echelle / 2, p.y * echelle + echelle / 2};
}

// The wilaya regions of a map picture (the 1× one or a display picture) labelled once: for each
// table row, the white pixels 4-connected to its reference point, as a border fill bounded by
// black finds them on a picture whose regions hold only white. Labels are table rows, 32 bits.
class Regions {
public:
    static constexpr std::int32_t kAucune = -1;

    // Why a row has no region of its own.
    enum class Defaut {
        Aucun,
        HorsImage,  // reference point outside the picture
        PasBlanc,   // reference point on a pixel that is not white
        Partagee,   // reference point inside the region of an earlier row (partageeAvec())
    };

    // Inclusive pixel bounds; empty (largeur() 0) for a row without a region.
    struct Cadre {
        std::int32_t gauche = 0, haut = 0, droite = -1, bas = -1;
        std::int32_t largeur() const { return droite - gauche + 1; }
        std::int32_t hauteur() const { return bas - haut + 1; }
        bool vide() const { return droite < gauche; }
        friend bool operator==(const Cadre&, const Cadre&) = default;
    };

    Regions() = default;
    Regions(const Bitmap& image, std::span<const Point> references);

    int largeur() const { return largeur_; }
    int hauteur() const { return hauteur_; }
    std::int32_t nombre() const { return static_cast<std::int32_t>(defauts_.size()); }

    // The row whose region holds p; kAucune outside the picture, on a pixel that is not white,
    // or on white that no reference point reaches.
    std::int32_t ligne(Point p) const {
        return p.x >= 0 && p.y >= 0 && p.x < largeur_ && p.y < hauteur_
                   ? lignes_[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(largeur_) +
                             static_cast<std::size_t>(p.x)]
                   : kAucune;
    }
    // Every pixel's label, row-major (index y × largeur() + x).
    const std::vector<std::int32_t>& lignes() const { return lignes_; }

    std::int32_t taille(std::int32_t r) const { return tailles_.at(static_cast<std::size_t>(r)); }  // pixels
    const Cadre& cadre(std::int32_t r) const { return cadres_.at(static_cast<std::size_t>(r)); }
    Defaut defaut(std::int32_t r) const { return defauts_.at(static_cast<std::size_t>(r)); }
    // For a Partagee row, the earlier row whose region holds its point; kAucune otherwise.
    std::int32_t partageeAvec(std::int32_t r) const { return partages_.at(static_cast<std::size_t>(r)); }

private:
    int largeur_ = 0;
    int hauteur_ = 0;
    std::vector<std::int32_t> lignes_;
    std::vector<std::int32_t> tailles_;
    std::vector<Cadre> cadres_;
    std::vector<Defaut> defauts_;
    std::vector<std::int32_t> partages_;
};

}  // namespace zarkane
