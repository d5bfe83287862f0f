/*
 * Keeps an enlarged picture of four bytes per pixel in step with the highlights of the 1× map.
 * Creation labels the regions of the enlarged picture and stores them as horizontal runs; each
 * update then compares the colours at the 1× reference points with the last known state and
 * repaints only the regions that changed.
 */
#include "Projection.h"

#include "Visee.h"

#include <algorithm>

namespace zarkane {

Projection::Zone Projection::unir(Zone a, Zone b) {
    // An empty zone is left out, or its corner would stretch the union. For {10, 20, 5, 5} and
    // {30, 10, 10, 10} the result is {10, 10, 30, 15}.
    if (a.vide()) return b;
    if (b.vide()) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    const int droite = std::max(a.x + a.largeur, b.x + b.largeur), bas = std::max(a.y + a.hauteur, b.y + b.hauteur);
    return {x, y, droite - x, bas - y};
}

// The source must hold 4 bytes for each enlarged pixel, with no gap between rows. A scaled side
// above Bitmap::kTailleMax makes the Bitmap constructor throw instead of returning nullopt.
std::optional<Projection> Projection::creer(int echelle, const std::uint8_t* pixels, int largeur1x, int hauteur1x,
                                            std::span<const Point> references, Ordre ordre) {
    if (echelle < 2 || largeur1x <= 0 || hauteur1x <= 0) return std::nullopt;
    Projection p;
    p.echelle_ = echelle;
    p.largeur_ = largeur1x * echelle;
    p.hauteur_ = hauteur1x * echelle;
    p.ordre_ = ordre;
    const std::size_t n = static_cast<std::size_t>(p.largeur_) * p.hauteur_;

    // The regions as the labelling finds them on the picture's own pixels.
    Bitmap image(p.largeur_, p.hauteur_);
    const bool bvra = ordre == Ordre::BVRA;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* s = pixels + 4 * i;
        std::uint8_t* d = image.donnees() + 3 * i;
        d[0] = bvra ? s[2] : s[0];
        d[1] = s[1];
        d[2] = bvra ? s[0] : s[2];
    }
    std::vector<Point> echelonnees;
    for (const Point r : references) {
        // A point outside the map keeps its place as (-1, -1), so that an index still means the
        // same table row; actualiser never finds such a point red.
        const bool dedans = r.x >= 0 && r.y >= 0 && r.x < largeur1x && r.y < hauteur1x;
        p.references_.push_back(dedans ? r : Point{-1, -1});
        echelonnees.push_back(dedans ? pointAffiche(r, echelle) : Point{-1, -1});
    }
    p.regions_ = Regions(image, echelonnees);
    // Every row with a point in the picture needs a region of its own.
    for (std::int32_t r = 0; r < p.regions_.nombre(); ++r)
        if (p.regions_.defaut(r) != Regions::Defaut::Aucun && p.regions_.defaut(r) != Regions::Defaut::HorsImage)
            return std::nullopt;

    p.segments_.resize(p.references_.size());
    const std::vector<std::int32_t>& ligneDe = p.regions_.lignes();
    for (int y = 0; y < p.hauteur_; ++y)
        for (int x = 0; x < p.largeur_;) {
            // The index counts from the start of the picture, and runs stop at the end of each
            // row. Labels 5 5 5 -1 5 at the top left give row 5 the runs {0, 3} and {4, 1}.
            const std::size_t i = static_cast<std::size_t>(y) * p.largeur_ + x;
            const std::int32_t r = ligneDe[i];
            int fin = x + 1;
            while (fin < p.largeur_ && ligneDe[i + static_cast<std::size_t>(fin - x)] == r) ++fin;
            if (r >= 0 && static_cast<std::size_t>(r) < p.segments_.size())
                p.segments_[static_cast<std::size_t>(r)].push_back({static_cast<std::int32_t>(i), fin - x});
            x = fin;
        }
    p.pixels_.assign(pixels, pixels + 4 * n);
    for (std::size_t i = 0; i < n; ++i) p.pixels_[4 * i + 3] = 255;
    // No region counts as red yet, so the first actualiser paints those the 1× map already shows
    // red.
    p.rouges_.assign(p.references_.size(), false);
    return p;
}

std::span<const Projection::Segment> Projection::segments(std::int32_t ligne) const {
    // A row out of range gives an empty span. The others view this object's own storage and must
    // not outlive it.
    if (ligne < 0 || static_cast<std::size_t>(ligne) >= segments_.size()) return {};
    return segments_[static_cast<std::size_t>(ligne)];
}

// The map passed here must be the 1× picture, since references_ holds unscaled points.
Projection::Zone Projection::actualiser(const Bitmap& carte) {
    Zone change;
    // Red and white in this picture's byte order.
    const std::uint8_t rouge[4] = {ordre_ == Ordre::BVRA ? std::uint8_t{0} : std::uint8_t{255}, 0,
                                   ordre_ == Ordre::BVRA ? std::uint8_t{255} : std::uint8_t{0}, 255};
    const std::uint8_t blanc[4] = {255, 255, 255, 255};
    for (std::size_t r = 0; r < references_.size(); ++r) {
        const Point p = references_[r];
        const bool estRouge = carte.contient(p) && carte.pixel(p.x, p.y) == clRed;
        // Unchanged regions cost one pixel read, and a second call with the same map returns an
        // empty zone.
        if (estRouge == rouges_[r]) continue;
        rouges_[r] = estRouge;
        const std::uint8_t* c = estRouge ? rouge : blanc;
        for (const Segment& s : segments_[r])
            for (std::int32_t k = 0; k < s.longueur; ++k)
                std::copy_n(c, 4, pixels_.data() + 4 * static_cast<std::size_t>(s.debut + k));
        const Regions::Cadre& k = regions_.cadre(static_cast<std::int32_t>(r));
        if (!k.vide()) change = unir(change, {k.gauche, k.haut, k.largeur(), k.hauteur()});
    }
    return change;
}

Point Projection::pointPresse(const Bitmap& carte, Point pixel) const {
    return pointVise(carte, regions_, echelle_, pixel, references_);
}

}  // namespace zarkane
