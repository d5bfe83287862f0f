/*
 * Keeps an RGBA picture of the map for display, either a direct copy of the 1× bitmap or a
 * Projection at a larger scale. Whether projection_ holds a value decides which path each method
 * takes, and rgba_ is filled only when it doesn't. Painting happens on the shared bitmap, so
 * actualiser must run before rgba() shows the change; toutRepeindre_ makes its next call report
 * the whole picture.
 */
#include "VueCarte.h"

#include "atlas/Visee.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zarkane {

// The bitmap is held by reference and its size read once, so it must outlive the view and keep its
// dimensions.
VueCarte::VueCarte(const Bitmap& carte, std::vector<Point> references)
    : carte_(carte), largeur_(carte.largeur()), hauteur_(carte.hauteur()), references_(std::move(references)) {
    echelleUn();
}

bool VueCarte::choisirEchelle(int echelle, const std::uint8_t* rgba, int largeur, int hauteur) {
    if (echelle < 2 || largeur != largeur_ * echelle || hauteur != hauteur_ * echelle) return false;
    // Built in a local first, so a refusal leaves the current scale and picture untouched.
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
    // Filling with 255 also sets the alpha bytes, which actualiser never writes.
    rgba_.assign(static_cast<std::size_t>(largeur_) * hauteur_ * 4, 255);
    toutRepeindre_ = true;
}

const std::uint8_t* VueCarte::rgba() const { return projection_ ? projection_->pixels() : rgba_.data(); }

VueCarte::Zone VueCarte::actualiser() {
    const bool tout = std::exchange(toutRepeindre_, false);
    if (projection_) {
        // Runs even when the whole picture is reported, since the projection's pixels must still
        // catch up with the bitmap.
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
    // droite is still -1 when no pixel differed. Both edges are inclusive, hence the + 1: changes
    // at x = 10 and x = 14 give a width of 5.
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
    // Labels of another size can't be indexed by display pixel; the caller then gets the plain
    // picture.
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
    // The display labelling keeps each region's box; at 1× the core finds it.
    std::optional<Zone> cadre;
    // At 1× cadre stays unset, which differs from an empty Zone: that one says the row has no
    // region.
    if (projection_ && ligne >= 0) {
        Regions::Cadre c;
        if (ligne < projection_->regions().nombre()) c = projection_->regions().cadre(ligne);
        cadre = c.vide() ? Zone{} : Zone{c.gauche, c.haut, c.largeur(), c.hauteur()};
    }
    ImageCurseur image = dessinerCurseur(lignes, w, h, ligne, contourSeul, cadre);
    rgba = std::move(image.rgba);
    return image.zone;
}

}  // namespace zarkane
