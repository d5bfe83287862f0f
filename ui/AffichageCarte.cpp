/*
 * Picks one of the held larger pictures of the map for a device pixel ratio, brings it up to date
 * with the 1× state and hands back that picture or a resampled copy. ajouter() builds a level and
 * drops the resampled copy. niveauPour() loads the waiting pictures before choosing; vue() and
 * pointVise() both go through it, so a press is read on the level that is drawn. The resampled
 * copy is kept between calls and is tied to one level and one ratio.
 */
#include "AffichageCarte.h"

#include "atlas/Visee.h"

#include <algorithm>
#include <cmath>

namespace zarkane {

AffichageCarte::AffichageCarte(int largeur, int hauteur, std::vector<Point> references)
    : largeur_(largeur), hauteur_(hauteur), references_(std::move(references)) {}

// Each refusal comes before niveaux_ is touched, so a level already held at this scale stays; a
// success replaces it.
bool AffichageCarte::ajouter(int echelle, const QImage& image) {
    if (echelle < 2 || image.width() != largeur_ * echelle || image.height() != hauteur_ * echelle) return false;
    // RGB32 rows are whole 32-bit words, blue first in memory on the machines Qt runs on here.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 read as blue, green, red, unused");
    const QImage rgb32 = image.convertToFormat(QImage::Format_RGB32);
    auto projection =
        Projection::creer(echelle, rgb32.constBits(), largeur_, hauteur_, references_, Projection::Ordre::BVRA);
    if (!projection) return false;
    Niveau n;
    n.echelle = echelle;
    // The projection gets its heap address before vue is laid over its pixels. vue borrows them
    // without a copy, and they stay put when the Niveau is moved in the vector.
    n.projection = std::make_unique<Projection>(std::move(*projection));
    n.vue = QImage(n.projection->pixels(), n.projection->largeur(), n.projection->hauteur(), QImage::Format_RGB32);
    n.vue.setDevicePixelRatio(echelle);

    niveaux_.erase(
        std::remove_if(niveaux_.begin(), niveaux_.end(), [&](const Niveau& m) { return m.echelle == echelle; }),
        niveaux_.end());
    niveaux_.push_back(std::move(n));
    // echellePour() takes the first scale that is large enough and falls back to the last, so the
    // order must be increasing.
    std::sort(niveaux_.begin(), niveaux_.end(), [](const Niveau& a, const Niveau& b) { return a.echelle < b.echelle; });
    // Erasing, adding and sorting move the Niveau objects: the remembered pointer could name
    // another level or freed memory.
    niveauReduit_ = nullptr;
    reduite_ = QImage();
    return true;
}

int AffichageCarte::echellePour(double ratio) const {
    if (ratio <= 1.0 || niveaux_.empty()) return 1;
    // With 2 and 3 held, a ratio of 1.5 gives 2, 2.5 gives 3, and 4 falls through to 3.
    for (const Niveau& n : niveaux_)
        if (n.echelle >= ratio) return n.echelle;
    return niveaux_.back().echelle;
}

void AffichageCarte::ajouterPlusTard(int echelle, std::function<QImage()> source) {
    enAttente_.emplace_back(echelle, std::move(source));
}

void AffichageCarte::chargerEnAttente() {
    // The list is emptied before the sources run, so each is asked once; a picture that ajouter()
    // refuses is not tried again.
    auto enAttente = std::move(enAttente_);
    enAttente_.clear();
    for (auto& [echelle, source] : enAttente) ajouter(echelle, source());
}

AffichageCarte::Niveau* AffichageCarte::niveauPour(double ratio) {
    // Loading comes before the choice, because echellePour() sees only the levels already held.
    if (ratio > 1.0 && !enAttente_.empty()) chargerEnAttente();
    const int e = echellePour(ratio);
    for (Niveau& n : niveaux_)
        if (n.echelle == e) return &n;
    return nullptr;
}

// Repaints the regions whose state changed; the rest of the picture is untouched.
QRect AffichageCarte::actualiser(Niveau& n, const Bitmap& carte) {
    const Projection::Zone z = n.projection->actualiser(carte);
    return z.vide() ? QRect() : QRect(z.x, z.y, z.largeur, z.hauteur);
}

namespace {

// Target pixel i covers source pixels [i·f, (i + 1)·f), f = source / cible.
template <typename Axe>
Axe calculerAxe(int source, int cible) {
    // For source 3 and cible 2, f is 1.5. Pixel 0 covers [0, 1.5): premier 0, shares 2/3 and 1/3.
    // Pixel 1 covers [1.5, 3): premier 1, shares 1/3 and 2/3. decalage ends as 0, 2, 4, so pixel
    // i's shares run from decalage[i] up to decalage[i + 1].
    Axe a;
    const double f = static_cast<double>(source) / cible;
    a.decalage.push_back(0);
    for (int i = 0; i < cible; ++i) {
        const double u0 = i * f, u1 = (i + 1) * f;
        const int j0 = static_cast<int>(std::floor(u0));
        const int j1 = std::min(source, static_cast<int>(std::ceil(u1)));
        a.premier.push_back(j0);
        for (int j = j0; j < j1; ++j)
            a.poids.push_back(static_cast<float>((std::min(u1, j + 1.0) - std::max(u0, static_cast<double>(j))) / f));
        a.decalage.push_back(a.poids.size());
    }
    return a;
}

}  // namespace

void AffichageCarte::reduire(const Niveau& n, QRect zone) {
    // vue() passes a zone widened by a pixel, which may overhang the picture; without the
    // clipping, scanLine() and the axis tables would be read out of range.
    zone &= reduite_.rect();
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        auto* cible = reinterpret_cast<QRgb*>(reduite_.scanLine(y));
        for (int x = zone.left(); x <= zone.right(); ++x) {
            float r = 0, g = 0, b = 0;
            for (std::size_t ky = axeY_.decalage[y]; ky < axeY_.decalage[y + 1]; ++ky) {
                const int sy = axeY_.premier[y] + static_cast<int>(ky - axeY_.decalage[y]);
                const auto* ligne = reinterpret_cast<const QRgb*>(n.vue.constScanLine(sy));
                for (std::size_t kx = axeX_.decalage[x]; kx < axeX_.decalage[x + 1]; ++kx) {
                    // The shares along each axis add up to 1, so their products do too and a plain
                    // area keeps its colour.
                    const float p = axeY_.poids[ky] * axeX_.poids[kx];
                    const QRgb c = ligne[axeX_.premier[x] + static_cast<int>(kx - axeX_.decalage[x])];
                    r += p * qRed(c);
                    g += p * qGreen(c);
                    b += p * qBlue(c);
                }
            }
            // Float rounding can carry a sum slightly past the range of a channel.
            cible[x] = qRgb(std::clamp(std::lround(r), 0L, 255L), std::clamp(std::lround(g), 0L, 255L),
                            std::clamp(std::lround(b), 0L, 255L));
        }
    }
}

const QImage& AffichageCarte::vue(const Bitmap& carte, double ratio) {
    Niveau* n = niveauPour(ratio);
    if (!n) return vide_;
    const QRect change = actualiser(*n, carte);
    // At a held scale the level's own pixels, just refreshed, are returned without resampling.
    if (ratio == n->echelle) return n->vue;
    const int w = static_cast<int>(std::lround(largeur_ * ratio));
    const int h = static_cast<int>(std::lround(hauteur_ * ratio));
    if (ratio > n->echelle) {
        // Above the largest scale: enlarged without smoothing.
        if (!change.isNull() || niveauReduit_ != n || ratioReduit_ != ratio || reduite_.isNull()) {
            reduite_ = n->vue.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            reduite_.setDevicePixelRatio(ratio);
            niveauReduit_ = n;
            ratioReduit_ = ratio;
        }
        return reduite_;
    }
    // Reduced with area averaging, so that one-pixel lines stay whole; after a press only the
    // pixels over the regions that changed are worked out again.
    if (niveauReduit_ != n || ratioReduit_ != ratio || reduite_.isNull()) {
        reduite_ = QImage(w, h, QImage::Format_RGB32);
        reduite_.setDevicePixelRatio(ratio);
        // The shares depend only on the two sizes, so they are kept for the later partial updates
        // at this ratio.
        axeX_ = calculerAxe<Axe>(n->vue.width(), w);
        axeY_ = calculerAxe<Axe>(n->vue.height(), h);
        niveauReduit_ = n;
        ratioReduit_ = ratio;
        reduire(*n, reduite_.rect());
    } else if (!change.isNull()) {
        // From 200 display pixels to w = 160, fx is 1.25: a change over columns 50 to 99 gives 50
        // / 1.25 - 1 = 39 to 100 / 1.25 + 1 = 81. The extra pixel on each side takes in target
        // pixels that only partly cover the change.
        const double fx = static_cast<double>(n->vue.width()) / w, fy = static_cast<double>(n->vue.height()) / h;
        reduire(*n, QRect(QPoint(static_cast<int>(change.left() / fx) - 1, static_cast<int>(change.top() / fy) - 1),
                          QPoint(static_cast<int>((change.right() + 1) / fx) + 1,
                                 static_cast<int>((change.bottom() + 1) / fy) + 1)));
    }
    return reduite_;
}

std::optional<Point> AffichageCarte::pointVise(const Bitmap& carte, double ratio, QPoint appareil) {
    const Niveau* n = niveauPour(ratio);
    if (!n) return std::nullopt;
    // The picture vue() draws: the scale's own, or reduced or enlarged to these device pixels.
    const int W = n->vue.width(), H = n->vue.height();
    const bool propre = ratio == n->echelle;
    const double w = propre ? W : static_cast<double>(std::lround(largeur_ * ratio));
    const double h = propre ? H : static_cast<double>(std::lround(hauteur_ * ratio));
    // The half takes the centre of the device pixel. With W = 200 and w = 160, x = 3 gives 3.5 ×
    // 1.25 = 4.375, so display pixel 4; at a held scale W / w is 1 and x is unchanged.
    const Point pixel{static_cast<std::int32_t>(std::floor((appareil.x() + 0.5) * W / w)),
                      static_cast<std::int32_t>(std::floor((appareil.y() + 0.5) * H / h))};
    return n->projection->pointPresse(carte, pixel);
}

std::span<const AffichageCarte::Segment> AffichageCarte::region(int echelle, int ligne) const {
    for (const Niveau& n : niveaux_)
        if (n.echelle == echelle) return n.projection->segments(ligne);
    return {};
}

}  // namespace zarkane
