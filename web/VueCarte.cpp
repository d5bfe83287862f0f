#include "VueCarte.h"

#include "atlas/Visee.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zarkane {

namespace {

VueCarte::Zone unir(VueCarte::Zone a, VueCarte::Zone b) {
    if (a.vide()) return b;
    if (b.vide()) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    const int droite = std::max(a.x + a.largeur, b.x + b.largeur), bas = std::max(a.y + a.hauteur, b.y + b.hauteur);
    return {x, y, droite - x, bas - y};
}

}  // namespace

VueCarte::VueCarte(const Bitmap& carte, std::vector<Point> references)
    : carte_(carte), largeur_(carte.largeur()), hauteur_(carte.hauteur()), references_(std::move(references)) {
    echelleUn();
}

bool VueCarte::choisirEchelle(int echelle, const std::uint8_t* rgba, int largeur, int hauteur) {
    if (echelle < 2 || largeur != largeur_ * echelle || hauteur != hauteur_ * echelle) return false;
    const std::size_t n = static_cast<std::size_t>(largeur) * hauteur;
    Bitmap image(largeur, hauteur);
    for (std::size_t i = 0; i < n; ++i) std::copy_n(rgba + 4 * i, 3, image.donnees() + 3 * i);
    std::vector<Point> references;
    for (const Point p : references_)
        references.push_back(carte_.contient(p) ? pointAffiche(p, echelle) : Point{-1, -1});
    Regions regions(image, references);
    // Every row with a point in the picture needs a region of its own.
    for (std::int32_t r = 0; r < regions.nombre(); ++r)
        if (regions.defaut(r) != Regions::Defaut::Aucun && regions.defaut(r) != Regions::Defaut::HorsImage)
            return false;

    echelle_ = echelle;
    regions_ = std::move(regions);
    rgba_.assign(rgba, rgba + 4 * n);
    for (std::size_t i = 0; i < n; ++i) rgba_[4 * i + 3] = 255;
    rouges_.assign(references_.size(), false);
    toutRepeindre_ = true;
    return true;
}

void VueCarte::echelleUn() {
    echelle_ = 1;
    regions_ = Regions();
    rouges_.clear();
    rgba_.assign(static_cast<std::size_t>(largeur_) * hauteur_ * 4, 255);
    toutRepeindre_ = true;
}

VueCarte::Zone VueCarte::actualiser() {
    const bool tout = std::exchange(toutRepeindre_, false);
    if (echelle_ == 1) {
        // The 1× picture as it stands, and the box around what differs from the last copy.
        int gauche = largeur_, haut = hauteur_, droite = -1, bas = -1;
        const std::uint8_t* source = carte_.donnees();
        for (int y = 0; y < hauteur_; ++y) {
            std::uint8_t* ligne = rgba_.data() + static_cast<std::size_t>(y) * largeur_ * 4;
            const std::uint8_t* s = source + static_cast<std::size_t>(y) * carte_.octetsParLigne();
            for (int x = 0; x < largeur_; ++x, s += 3, ligne += 4)
                if (tout || ligne[0] != s[0] || ligne[1] != s[1] || ligne[2] != s[2]) {
                    ligne[0] = s[0];
                    ligne[1] = s[1];
                    ligne[2] = s[2];
                    gauche = std::min(gauche, x);
                    droite = std::max(droite, x);
                    haut = std::min(haut, y);
                    bas = std::max(bas, y);
                }
        }
        return droite < 0 ? Zone{} : Zone{gauche, haut, droite - gauche + 1, bas - haut + 1};
    }

    // A region is red on display exactly when its 1× reference point is red.
    Zone change = tout ? Zone{0, 0, largeur(), hauteur()} : Zone{};
    const int w = largeur();
    for (std::size_t r = 0; r < references_.size(); ++r) {
        if (!carte_.contient(references_[r])) continue;
        const bool rouge = carte_.pixel(references_[r].x, references_[r].y) == clRed;
        if (rouge == rouges_[r]) continue;
        rouges_[r] = rouge;
        const Regions::Cadre& k = regions_.cadre(static_cast<std::int32_t>(r));
        const Zone c{k.gauche, k.haut, k.largeur(), k.hauteur()};
        if (c.vide()) continue;
        const std::uint8_t vert = rouge ? 0 : 255;
        for (int y = c.y; y < c.y + c.hauteur; ++y)
            for (int x = c.x; x < c.x + c.largeur; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                if (regions_.lignes()[i] != static_cast<std::int32_t>(r)) continue;
                rgba_[4 * i] = 255;
                rgba_[4 * i + 1] = vert;
                rgba_[4 * i + 2] = vert;
            }
        change = unir(change, c);
    }
    return change;
}

Point VueCarte::pointPresse(int x, int y) const {
    if (echelle_ == 1) return {x, y};
    return pointVise(carte_, regions_, echelle_, {x, y}, references_);
}

VueCarte::Zone VueCarte::curseur(std::int32_t ligne, std::span<const std::int32_t> lignes1x,
                                 std::vector<std::uint8_t>& rgba, bool contourSeul) const {
    rgba.clear();
    const int w = largeur(), h = hauteur();
    const std::span<const std::int32_t> lignes = echelle_ == 1 ? lignes1x : std::span(regions_.lignes());
    if (ligne < 0 || lignes.size() != static_cast<std::size_t>(w) * h) return {};
    const auto dedans = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && lignes[static_cast<std::size_t>(y) * w + x] == ligne;
    };
    // The region's box: the display labelling keeps it; at 1× it is found from the labels given.
    Regions::Cadre c;
    if (echelle_ > 1) {
        if (ligne < regions_.nombre()) c = regions_.cadre(ligne);
    } else {
        c = {w, h, -1, -1};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (dedans(x, y)) {
                    c.gauche = std::min(c.gauche, x);
                    c.droite = std::max(c.droite, x);
                    c.haut = std::min(c.haut, y);
                    c.bas = std::max(c.bas, y);
                }
    }
    if (c.vide()) return {};
    const Zone z{c.gauche, c.haut, c.largeur(), c.hauteur()};
    rgba.assign(static_cast<std::size_t>(z.largeur) * z.hauteur * 4, 0);
    for (int y = z.y; y < z.y + z.hauteur; ++y)
        for (int x = z.x; x < z.x + z.largeur; ++x) {
            if (!dedans(x, y)) continue;
            const bool bord = !dedans(x - 1, y) || !dedans(x + 1, y) || !dedans(x, y - 1) || !dedans(x, y + 1);
            if (!bord && contourSeul) continue;
            std::copy_n(bord ? kBordCurseur : kTeinteCurseur, 4,
                        rgba.data() + 4 * (static_cast<std::size_t>(y - z.y) * z.largeur + (x - z.x)));
        }
    return z;
}

}  // namespace zarkane
