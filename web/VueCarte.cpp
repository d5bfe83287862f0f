#include "VueCarte.h"

#include "atlas/Visee.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zarkane {

VueCarte::VueCarte(const Bitmap& carte, std::vector<Point> references)
    : carte_(carte), largeur_(carte.largeur()), hauteur_(carte.hauteur()), references_(std::move(references)) {
    echelleUn();
}

bool VueCarte::choisirEchelle(int echelle, const std::uint8_t* rgba, int largeur, int hauteur) {
    if (echelle < 2 || largeur != largeur_ * echelle || hauteur != hauteur_ * echelle) return false;
    auto projection = Projection::creer(echelle, rgba, largeur_, hauteur_, references_, Projection::Ordre::RVBA);
    if (!projection) return false;
    echelle_ = echelle;
    projection_ = std::move(projection);
    rgba_.clear();
    toutRepeindre_ = true;
    return true;
}

void VueCarte::echelleUn() {
    echelle_ = 1;
    projection_.reset();
    rgba_.assign(static_cast<std::size_t>(largeur_) * hauteur_ * 4, 255);
    toutRepeindre_ = true;
}

const std::uint8_t* VueCarte::rgba() const { return projection_ ? projection_->pixels() : rgba_.data(); }

VueCarte::Zone VueCarte::actualiser() {
    const bool tout = std::exchange(toutRepeindre_, false);
    if (projection_) {
        const Zone change = projection_->actualiser(carte_);
        return tout ? Zone{0, 0, largeur(), hauteur()} : change;
    }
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

void VueCarte::peindreRegions(std::span<const std::int32_t> lignes1x, const Peintre& peindre,
                              std::vector<std::uint8_t>& rgba) {
    actualiser();
    toutRepeindre_ = true;  // the canvas copies the whole picture at its next paint all the same
    const int w = largeur(), h = hauteur();
    const std::span<const std::int32_t> lignes = projection_ ? std::span(projection_->regions().lignes()) : lignes1x;
    const std::uint8_t* source = this->rgba();
    rgba.assign(source, source + static_cast<std::size_t>(w) * h * 4);
    if (lignes.size() != static_cast<std::size_t>(w) * h) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            if (lignes[i] >= 0) peindre(lignes[i], x, y, rgba.data() + i * 4);
        }
}

Point VueCarte::pointPresse(int x, int y) const {
    if (!projection_) return {x, y};
    return projection_->pointPresse(carte_, {x, y});
}

VueCarte::Zone VueCarte::curseur(std::int32_t ligne, std::span<const std::int32_t> lignes1x,
                                 std::vector<std::uint8_t>& rgba, bool contourSeul) const {
    rgba.clear();
    const int w = largeur(), h = hauteur();
    const std::span<const std::int32_t> lignes = projection_ ? std::span(projection_->regions().lignes()) : lignes1x;
    if (ligne < 0 || lignes.size() != static_cast<std::size_t>(w) * h) return {};
    const auto dedans = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && lignes[static_cast<std::size_t>(y) * w + x] == ligne;
    };
    // The region's box: the display labelling keeps it; at 1× it is found from the labels given.
    Regions::Cadre c;
    if (projection_) {
        if (ligne < projection_->regions().nombre()) c = projection_->regions().cadre(ligne);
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
