#include "AffichageCarte.h"

#include <algorithm>
#include <cmath>

namespace zarkane {

namespace {

const QRgb kBlanc = qRgb(255, 255, 255);
const QRgb kRouge = qRgb(255, 0, 0);

}  // namespace

AffichageCarte::AffichageCarte(int largeur, int hauteur, std::vector<Point> references)
    : largeur_(largeur), hauteur_(hauteur), references_(std::move(references)) {}

bool AffichageCarte::ajouter(int echelle, const QImage& image) {
    const int w = largeur_ * echelle, h = hauteur_ * echelle;
    if (echelle < 2 || image.width() != w || image.height() != h) return false;
    Niveau n;
    n.echelle = echelle;
    n.vue = image.convertToFormat(QImage::Format_RGB32);
    n.vue.setDevicePixelRatio(echelle);

    // Each region: the white pixels 4-connected to the scaled reference point, as a border fill
    // bounded by black would find them on a picture where regions hold only white.
    std::vector<std::int8_t> ligneDe(static_cast<std::size_t>(w) * h, -1);
    std::vector<std::int32_t> pile;
    auto blanc = [&](int i) { return reinterpret_cast<const QRgb*>(n.vue.constBits())[i] == kBlanc; };
    for (std::size_t r = 0; r < references_.size(); ++r) {
        if (references_[r].x < 0 || references_[r].y < 0 || references_[r].x >= largeur_ ||
            references_[r].y >= hauteur_)
            continue;  // no region
        const Point p = pointAffiche(references_[r], echelle);
        const std::int32_t depart = p.y * w + p.x;
        if (!blanc(depart) || ligneDe[static_cast<std::size_t>(depart)] >= 0) return false;
        ligneDe[static_cast<std::size_t>(depart)] = static_cast<std::int8_t>(r);
        pile.assign(1, depart);
        while (!pile.empty()) {
            const std::int32_t i = pile.back();
            pile.pop_back();
            const int x = i % w, y = i / w;
            const std::int32_t voisins[4] = {x + 1 < w ? i + 1 : -1, x > 0 ? i - 1 : -1, y + 1 < h ? i + w : -1,
                                             y > 0 ? i - w : -1};
            for (std::int32_t j : voisins)
                if (j >= 0 && ligneDe[static_cast<std::size_t>(j)] < 0 && blanc(j)) {
                    ligneDe[static_cast<std::size_t>(j)] = static_cast<std::int8_t>(r);
                    pile.push_back(j);
                }
        }
    }
    n.regions.resize(references_.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w;) {
            const std::int8_t r = ligneDe[static_cast<std::size_t>(y) * w + x];
            int fin = x + 1;
            while (fin < w && ligneDe[static_cast<std::size_t>(y) * w + fin] == r) ++fin;
            if (r >= 0) n.regions[static_cast<std::size_t>(r)].push_back({y * w + x, fin - x});
            x = fin;
        }
    n.rouges.assign(references_.size(), false);

    niveaux_.erase(std::remove_if(niveaux_.begin(), niveaux_.end(), [&](const Niveau& m) { return m.echelle == echelle; }),
                   niveaux_.end());
    niveaux_.push_back(std::move(n));
    std::sort(niveaux_.begin(), niveaux_.end(), [](const Niveau& a, const Niveau& b) { return a.echelle < b.echelle; });
    niveauReduit_ = nullptr;
    reduite_ = QImage();
    return true;
}

int AffichageCarte::echellePour(double ratio) const {
    if (ratio <= 1.0 || niveaux_.empty()) return 1;
    for (const Niveau& n : niveaux_)
        if (n.echelle >= ratio) return n.echelle;
    return niveaux_.back().echelle;
}

AffichageCarte::Niveau* AffichageCarte::niveauPour(double ratio) {
    const int e = echellePour(ratio);
    for (Niveau& n : niveaux_)
        if (n.echelle == e) return &n;
    return nullptr;
}

// Repaints the regions whose state changed; the rest of the picture is untouched.
bool AffichageCarte::actualiser(Niveau& n, const Bitmap& carte) {
    bool change = false;
    auto* pixels = reinterpret_cast<QRgb*>(n.vue.bits());
    for (std::size_t r = 0; r < references_.size(); ++r) {
        const Point p = references_[r];
        const bool rouge = carte.contient(p) && carte.pixel(p.x, p.y) == clRed;
        if (rouge == n.rouges[r]) continue;
        const QRgb c = rouge ? kRouge : kBlanc;
        for (const Segment& s : n.regions[r]) std::fill_n(pixels + s.debut, s.longueur, c);
        n.rouges[r] = rouge;
        change = true;
    }
    return change;
}

const QImage& AffichageCarte::vue(const Bitmap& carte, double ratio) {
    Niveau* n = niveauPour(ratio);
    if (!n) return vide_;
    const bool change = actualiser(*n, carte);
    if (ratio == n->echelle) return n->vue;
    if (change || niveauReduit_ != n || ratioReduit_ != ratio || reduite_.isNull()) {
        // Reduced with area averaging, so that one-pixel lines stay whole; enlarged (ratio above
        // the largest scale) without smoothing.
        const int w = static_cast<int>(std::lround(largeur_ * ratio));
        const int h = static_cast<int>(std::lround(hauteur_ * ratio));
        reduite_ = n->vue.scaled(w, h, Qt::IgnoreAspectRatio,
                                 ratio < n->echelle ? Qt::SmoothTransformation : Qt::FastTransformation);
        reduite_.setDevicePixelRatio(ratio);
        niveauReduit_ = n;
        ratioReduit_ = ratio;
    }
    return reduite_;
}

const std::vector<AffichageCarte::Segment>& AffichageCarte::region(int echelle, int ligne) const {
    static const std::vector<Segment> aucune;
    for (const Niveau& n : niveaux_)
        if (n.echelle == echelle) return n.regions.at(static_cast<std::size_t>(ligne));
    return aucune;
}

}  // namespace zarkane
