#pragma once

#include "atlas/Bitmap.h"
#include "atlas/Projection.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace zarkane {

// The display pictures of the map for high-density screens, drawn at 2× and 3× by the map
// generator, each a core Projection (the state carried over onto it) shown through a QImage
// over its pixels; and the reduction of one to a fractional device pixel ratio. The 1× picture
// stays the program's state; these are only what the screen shows.
class AffichageCarte {
public:
    // The display pixel that stands for the 1× pixel p: the centre of its block.
    static Point pointAffiche(Point p, int echelle) { return zarkane::pointAffiche(p, echelle); }

    AffichageCarte(int largeur, int hauteur, std::vector<Point> references);

    // `image`: the picture at `echelle` × the 1× size. Refused (returns false, nothing kept)
    // when its size is not that or when a scaled reference point is not white in a region of
    // its own. A reference point outside the 1× picture has no region.
    bool ajouter(int echelle, const QImage& image);

    // Like ajouter(), with the picture made and checked only when it may be needed: by vue() at
    // a ratio above 1, or by chargerEnAttente(). A screen of ratio 1 never needs it, and the
    // decoding and the regions cost more than building the whole window before its first paint.
    // echellePour() and region() see such a picture once it is loaded.
    void ajouterPlusTard(int echelle, std::function<QImage()> source);
    void chargerEnAttente();

    // The scale of the picture shown on a device of `ratio`: the smallest held scale ≥ ratio,
    // else the largest; 1 (the 1× picture itself) at ratio 1 or below, or when none is held.
    int echellePour(double ratio) const;

    // What to draw at the map's top-left corner on a device of `ratio` for the state `carte`:
    // a picture whose device pixel ratio makes it cover the map exactly, or a null image when
    // the 1× picture is to be drawn as it is. Smoothly reduced when `ratio` is not a held scale.
    // Valid until the next call.
    const QImage& vue(const Bitmap& carte, double ratio);

    // The 1× point a press acts on (pointVise()) when the user presses device pixel `appareil`,
    // counted from the map's top-left corner, of what vue() draws at `ratio` for the state
    // `carte`: the display pixel drawn there is the one under the device pixel's centre. None
    // when the 1× picture itself is drawn at `ratio`.
    std::optional<Point> pointVise(const Bitmap& carte, double ratio, QPoint appareil);

    // The display region of table row r at `echelle`, as (first pixel index, length) runs of
    // rows; empty for a scale not held.
    using Segment = Projection::Segment;
    std::span<const Segment> region(int echelle, int ligne) const;

private:
    struct Niveau {
        int echelle = 0;
        std::unique_ptr<Projection> projection;
        QImage vue;  // RGB32 over the projection's pixels
    };
    // For each pixel along one axis of the reduced picture: the source pixels it covers and
    // the share of each (area averaging).
    struct Axe {
        std::vector<int> premier;
        std::vector<std::size_t> decalage;  // into poids, one more than pixels
        std::vector<float> poids;
    };
    Niveau* niveauPour(double ratio);
    static QRect actualiser(Niveau& n, const Bitmap& carte);  // what changed, in display pixels
    void reduire(const Niveau& n, QRect zone);                // zone in pixels of reduite_

    int largeur_;
    int hauteur_;
    std::vector<Point> references_;
    std::vector<Niveau> niveaux_;  // by increasing scale
    std::vector<std::pair<int, std::function<QImage()>>> enAttente_;
    QImage reduite_;
    const Niveau* niveauReduit_ = nullptr;
    double ratioReduit_ = 0;
    Axe axeX_, axeY_;
    QImage vide_;
};

}  // namespace zarkane
