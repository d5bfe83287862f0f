#include "VueCarte.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zarkane {

namespace {

bool dans(Point p, int largeur, int hauteur) { return p.x >= 0 && p.y >= 0 && p.x < largeur && p.y < hauteur; }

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
    std::vector<bool> blancs(static_cast<std::size_t>(largeur_) * hauteur_);
    for (int y = 0; y < hauteur_; ++y)
        for (int x = 0; x < largeur_; ++x)
            blancs[static_cast<std::size_t>(y) * largeur_ + x] = carte.pixel(x, y) == clWhite;
    lignes1_ = etiqueter(largeur_, hauteur_, 1, references_, blancs);
    echelleUn();
}

std::vector<std::int8_t> VueCarte::etiqueter(int largeur, int hauteur, int echelle, const std::vector<Point>& refs,
                                             const std::vector<bool>& blancs) {
    std::vector<std::int8_t> lignes(static_cast<std::size_t>(largeur) * hauteur, -1);
    std::vector<std::int32_t> pile;
    for (std::size_t r = 0; r < refs.size(); ++r) {
        if (!dans(refs[r], largeur / echelle, hauteur / echelle)) continue;  // no region
        const Point p{refs[r].x * echelle + echelle / 2, refs[r].y * echelle + echelle / 2};
        const std::int32_t depart = p.y * largeur + p.x;
        if (!blancs[depart] || lignes[depart] >= 0) return {};
        lignes[depart] = static_cast<std::int8_t>(r);
        pile.assign(1, depart);
        while (!pile.empty()) {
            const std::int32_t i = pile.back();
            pile.pop_back();
            const int x = i % largeur, y = i / largeur;
            const std::int32_t voisins[4] = {x + 1 < largeur ? i + 1 : -1, x > 0 ? i - 1 : -1,
                                             y + 1 < hauteur ? i + largeur : -1, y > 0 ? i - largeur : -1};
            for (const std::int32_t j : voisins)
                if (j >= 0 && lignes[j] < 0 && blancs[j]) {
                    lignes[j] = static_cast<std::int8_t>(r);
                    pile.push_back(j);
                }
        }
    }
    return lignes;
}

bool VueCarte::choisirEchelle(int echelle, const std::uint8_t* rgba, int largeur, int hauteur) {
    if (echelle < 2 || largeur != largeur_ * echelle || hauteur != hauteur_ * echelle) return false;
    const std::size_t n = static_cast<std::size_t>(largeur) * hauteur;
    std::vector<bool> blancs(n);
    for (std::size_t i = 0; i < n; ++i)
        blancs[i] = rgba[4 * i] == 255 && rgba[4 * i + 1] == 255 && rgba[4 * i + 2] == 255;
    std::vector<std::int8_t> lignes = etiqueter(largeur, hauteur, echelle, references_, blancs);
    if (lignes.empty()) return false;

    cadres_.assign(references_.size(), Zone{});
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            if (const int r = lignes[static_cast<std::size_t>(y) * largeur + x]; r >= 0)
                cadres_[r] = unir(cadres_[r], Zone{x, y, 1, 1});
    echelle_ = echelle;
    lignes_ = std::move(lignes);
    rgba_.assign(rgba, rgba + 4 * n);
    for (std::size_t i = 0; i < n; ++i) rgba_[4 * i + 3] = 255;
    rouges_.assign(references_.size(), false);
    toutRepeindre_ = true;
    return true;
}

void VueCarte::echelleUn() {
    echelle_ = 1;
    lignes_.clear();
    cadres_.clear();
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
        const Zone c = cadres_[r];
        const std::uint8_t vert = rouge ? 0 : 255;
        for (int y = c.y; y < c.y + c.hauteur; ++y)
            for (int x = c.x; x < c.x + c.largeur; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                if (lignes_[i] != static_cast<std::int8_t>(r)) continue;
                rgba_[4 * i] = 255;
                rgba_[4 * i + 1] = vert;
                rgba_[4 * i + 2] = vert;
            }
        change = unir(change, c);
    }
    return change;
}

Point VueCarte::pointPresse(int x, int y) const {
    const int e = echelle_;
    const Point p1{x >= 0 ? x / e : -1, y >= 0 ? y / e : -1};
    if (e == 1 || !dans({x, y}, largeur(), hauteur()) || lignes1_.empty()) return p1;
    const int affichee = lignes_[static_cast<std::size_t>(y) * largeur() + x];
    const int sous = lignes1_[static_cast<std::size_t>(p1.y) * largeur_ + p1.x];
    if (affichee == sous) return p1;
    if (affichee >= 0) return references_[affichee];
    // A line (or the sea, or land abroad) is shown over a 1× region: the nearest 1× pixel in
    // no region and not white, which paints nothing as the line shown would.
    for (int rayon = 1; rayon <= 2; ++rayon)
        for (int dy = -rayon; dy <= rayon; ++dy)
            for (int dx = -rayon; dx <= rayon; ++dx) {
                const Point q{p1.x + dx, p1.y + dy};
                if (!dans(q, largeur_, hauteur_)) continue;
                if (lignes1_[static_cast<std::size_t>(q.y) * largeur_ + q.x] < 0 && carte_.pixel(q.x, q.y) != clWhite)
                    return q;
            }
    return p1;
}

}  // namespace zarkane
