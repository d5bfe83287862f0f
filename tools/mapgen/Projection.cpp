/*
 * Projects outlines from degrees to pixels, measures how deep a point lies inside one, and
 * searches for the affine map that suits a set of reference points. ajusterProjection scores each
 * candidate by projecting the surfaces again with projeter and taking margeSignee at every point.
 * It moves one parameter at a time and keeps a move only if the score rises.
 */
#include "Projection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zarkane::mapgen {

SurfacePx projeter(const Surface& s, const Affine& t) {
    SurfacePx out;
    out.reserve(s.anneaux.size());
    for (const auto& a : s.anneaux) {
        AnneauPx r;
        r.reserve(a.size());
        for (const auto& p : a) r.push_back(t(p));
        out.push_back(std::move(r));
    }
    return out;
}

// The edges serve twice: crossings to the right of p settle inside or outside, and the nearest
// edge gives the distance. For a square from 0 to 4, the point (1, 2) gives 1 and (6, 2) gives -2.
// A surface without edges gives minus infinity.
double margeSignee(const SurfacePx& s, Vec2 p) {
    bool dedans = false;
    double d2 = std::numeric_limits<double>::infinity();
    for (const auto& r : s) {
        const std::size_t n = r.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vec2 u = r[j];
            const Vec2 v = r[i];
            // The one-sided comparison counts a vertex level with p once and skips horizontal
            // edges, so the division below never has a zero divisor.
            if ((u.y <= p.y) != (v.y <= p.y)) {
                const double x = u.x + (p.y - u.y) * (v.x - u.x) / (v.y - u.y);
                if (p.x < x) dedans = !dedans;
            }
            const double ex = v.x - u.x, ey = v.y - u.y;
            const double l2 = ex * ex + ey * ey;
            // Position of the nearest point along the edge, clamped to its ends; an edge of zero
            // length is treated as a point.
            double t = l2 > 0 ? ((p.x - u.x) * ex + (p.y - u.y) * ey) / l2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double dx = u.x + t * ex - p.x, dy = u.y + t * ey - p.y;
            d2 = std::min(d2, dx * dx + dy * dy);
        }
    }
    const double d = std::sqrt(d2);
    return dedans ? d : -d;
}

namespace {

// Slopes and offsets are searched around a point in the middle of the country, so that a change
// of slope does not drag the whole map sideways.
constexpr double kLon0 = 3.0;
constexpr double kLat0 = 28.0;

// p[2] and p[5] are the pixel where (kLon0, kLat0) falls. With p[0] = 20, p[1] = 0 and p[2] = 500,
// c is 440, and longitude 3 still lands on 500.
Affine depuisParametres(const std::array<double, 6>& p) {
    return {p[0], p[1], p[2] - p[0] * kLon0 - p[1] * kLat0, p[3], p[4], p[5] - p[3] * kLon0 - p[4] * kLat0};
}

double arrondir(double v, double pas) { return std::round(v / pas) * pas; }

}  // namespace

Affine ajusterProjection(const std::vector<Contrainte>& contraintes, const Surface& contour, int largeur, int hauteur,
                         double cadre, Affine depart) {
    // Margins 3, 4 and 5 score 3 + 0.08 + 0.10 = 3.18. Each pixel by which the contour oversteps
    // the frame costs 10. `contraintes` must not be empty, as the first margin is read
    // unconditionally.
    auto score = [&](const Affine& t) {
        std::vector<double> m;
        m.reserve(contraintes.size());
        for (const auto& c : contraintes) m.push_back(margeSignee(projeter(*c.surface, t), c.point));
        std::sort(m.begin(), m.end());
        // The smallest margin decides; the next few break ties so the search keeps moving.
        double s = m.front();
        for (std::size_t i = 1; i < std::min<std::size_t>(8, m.size()); ++i) s += 0.02 * m[i];
        double debord = 0;
        for (const auto& r : contour.anneaux)
            for (const auto& q : r) {
                const Vec2 v = t(q);
                debord = std::max({debord, cadre - v.x, v.x - (largeur - cadre), cadre - v.y, v.y - (hauteur - cadre)});
            }
        return s - 10.0 * debord;
    };

    // Inverse of depuisParametres; the two must change together.
    std::array<double, 6> p{depart.a, depart.b, depart.a * kLon0 + depart.b * kLat0 + depart.c,
                            depart.d, depart.e, depart.d * kLon0 + depart.e * kLat0 + depart.f};
    std::array<double, 6> pas{0.4, 0.4, 2.0, 0.4, 0.4, 2.0};
    double meilleur = score(depuisParametres(p));
    // Steps halve only after a full round without gain. Sixteen halvings bring 0.4 below 1e-5 and
    // end the search, unless the round limit comes first.
    for (int tour = 0; tour < 100000 && pas[0] > 1e-5; ++tour) {
        bool mieux = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            for (double sens : {1.0, -1.0}) {
                auto essai = p;
                essai[i] += sens * pas[i];
                const double s = score(depuisParametres(essai));
                // The threshold keeps rounding noise from passing for progress.
                if (s > meilleur + 1e-12) {
                    meilleur = s;
                    p = essai;
                    mieux = true;
                    break;
                }
            }
        }
        if (!mieux)
            for (auto& v : pas) v *= 0.5;
    }
    Affine t = depuisParametres(p);
    t.a = arrondir(t.a, 1e-4);
    t.b = arrondir(t.b, 1e-4);
    t.c = arrondir(t.c, 1e-3);
    t.d = arrondir(t.d, 1e-4);
    t.e = arrondir(t.e, 1e-4);
    t.f = arrondir(t.f, 1e-3);
    return t;
}

}  // namespace zarkane::mapgen
