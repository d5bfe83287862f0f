/*
 * Turns one edition's surfaces into SVG text holding outlines, numbers and leaders. Projected
 * points are first rounded to tenths of a pixel, so that edges can be compared exactly and counted
 * per row; those with an odd count are chained into loops. The loops are written as paths and also
 * serve as the zones in which numbers are placed. Numbers that fit inside their zone are all
 * placed first, then the others search around their point, clear of lines, dots and numbers
 * already placed. The text is written last, once every position is known.
 */
#include "Vecteurs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace zarkane::mapgen {

namespace {

// Tenths of a pixel: the precision written, and the key that makes two surfaces' shared
// vertices one.
struct Q {
    std::int32_t x = 0, y = 0;
    // Orders by x, then y. The maps, the sets and the first < second rule of Arete all rest on
    // this order.
    auto operator<=>(const Q&) const = default;
};
// Rounds to the nearest tenth: 12.34 and 12.31 both become 123, hence one vertex.
Q quantifier(Vec2 v) {
    return {static_cast<std::int32_t>(std::lround(v.x * 10)), static_cast<std::int32_t>(std::lround(v.y * 10))};
}
Vec2 reel(Q q) { return {q.x / 10.0, q.y / 10.0}; }

using Arete = std::pair<Q, Q>;  // first < second

struct Trace {
    std::vector<std::vector<Q>> boucles;  // closed, first point not repeated
    std::vector<std::vector<Q>> ouverts;  // where the data's rings do not close (none expected)
};

// The row's edges that are not shared by two of its own surfaces, chained into loops.
Trace chainer(const std::map<Arete, int>& comptes) {
    // Each kept edge is entered at both of its ends, so a walk can take it either way.
    std::map<Q, std::vector<Q>> voisins;
    // An edge met once is outline; met twice, it lies between two surfaces of the row and drops
    // out.
    for (const auto& [a, n] : comptes)
        if (n % 2 == 1) {
            voisins[a.first].push_back(a.second);
            voisins[a.second].push_back(a.first);
        }
    for (auto& [q, v] : voisins) std::sort(v.begin(), v.end());
    // Edges already walked, stored smaller point first so that both directions count as the same
    // edge.
    std::set<Arete> prises;
    auto libre = [&](Q a, Q b) { return !prises.count(a < b ? Arete{a, b} : Arete{b, a}); };
    auto prendre = [&](Q a, Q b) { prises.insert(a < b ? Arete{a, b} : Arete{b, a}); };
    Trace t;
    for (const auto& [depart, vs] : voisins) {
        // One start can belong to several loops, for instance where two rings touch at a point, so
        // it is tried until its edges run out.
        for (;;) {
            auto it = std::find_if(vs.begin(), vs.end(), [&](Q b) { return libre(depart, b); });
            if (it == vs.end()) break;
            std::vector<Q> chemin{depart};
            Q ici = depart, la = *it;
            prendre(ici, la);
            bool ferme = false;
            for (;;) {
                // Tested before the point is added, so the start is not repeated: a triangle A, B,
                // C gives exactly those three points.
                if (la == depart) {
                    ferme = true;
                    break;
                }
                chemin.push_back(la);
                ici = la;
                // The entry exists already, since each edge was entered at both ends; the lookup
                // adds nothing to the map being iterated.
                const auto& suivants = voisins[ici];
                auto s = std::find_if(suivants.begin(), suivants.end(), [&](Q b) { return libre(ici, b); });
                // Dead end: the path goes to `ouverts`. Rings counted as closed cycles give every
                // point an even number of kept edges, so a walk gets stuck nowhere but at its
                // start.
                if (s == suivants.end()) break;
                la = *s;
                prendre(ici, la);
            }
            (ferme ? t.boucles : t.ouverts).push_back(std::move(chemin));
        }
    }
    return t;
}

SurfacePx enPixels(const std::vector<std::vector<Q>>& boucles) {
    SurfacePx s;
    for (const auto& b : boucles) {
        AnneauPx r;
        for (Q q : b) r.push_back(reel(q));
        s.push_back(std::move(r));
    }
    return s;
}

// The point of `s` farthest from its outline: a coarse grid, then finer ones around the best.
std::pair<Vec2, double> pointLePlusInterieur(const SurfacePx& s) {
    // Bounding box of the surface, which must have at least one point; vectoriser() refuses empty
    // zones before calling.
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const auto& r : s)
        for (Vec2 v : r) {
            x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
        }
    // A 300-pixel zone is scanned every 5 pixels; a 12-pixel one every 0.5, the floor, rather than
    // 0.2.
    double pas = std::max(0.5, std::max(x1 - x0, y1 - y0) / 60);
    Vec2 meilleur{(x0 + x1) / 2, (y0 + y1) / 2};
    double marge = margeSignee(s, meilleur);
    // Reads `pas` by reference, so each call uses the current step. On equal margins the first
    // point met stays.
    auto balayer = [&](double ax, double ay, double bx, double by) {
        for (double y = ay; y <= by; y += pas)
            for (double x = ax; x <= bx; x += pas) {
                const double m = margeSignee(s, {x, y});
                if (m > marge) marge = m, meilleur = {x, y};
            }
    };
    balayer(x0, y0, x1, y1);
    for (int i = 0; i < 3; ++i) {
        // Copied because the first sweep may move `meilleur`, while both sweeps must cover the
        // same square.
        const Vec2 c = meilleur;
        balayer(c.x - pas, c.y - pas, c.x + pas, c.y + pas);
        pas /= 4;
        // After the division, 4 * pas is the previous step: the same square at four times the
        // density. A step of 5 goes to 1.25, then 0.3125, then about 0.08.
        balayer(c.x - 4 * pas, c.y - 4 * pas, c.x + 4 * pas, c.y + 4 * pas);
    }
    return {meilleur, marge};
}

// Projects p on the line and clamps to the segment: for p (5, 3), u (0, 0), v (4, 0), t = 20/16
// becomes 1 and the distance is to v, about 3.16. A segment of no length counts as the point u.
double distanceSegment(Vec2 p, Vec2 u, Vec2 v) {
    const double ex = v.x - u.x, ey = v.y - u.y;
    const double l2 = ex * ex + ey * ey;
    const double t = l2 > 0 ? std::clamp(((p.x - u.x) * ex + (p.y - u.y) * ey) / l2, 0.0, 1.0) : 0;
    return std::hypot(u.x + t * ex - p.x, u.y + t * ey - p.y);
}

// One decimal at most: 12.5 stays, 12.0 becomes "12", and -0.04 passes through "-0.0" and "-0" to
// end as "0".
std::string nombre(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    std::string s = b;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    if (s == "-0") s = "0";
    return s;
}

}  // namespace

std::string vectoriser(const std::vector<const Surface*>& surfaces, const std::vector<int>& ligneDe, int lignes,
                       const Affine& t, int largeur, int hauteur) {
    std::vector<std::map<Arete, int>> comptes(static_cast<std::size_t>(lignes));
    for (std::size_t k = 0; k < surfaces.size(); ++k) {
        // Rows count from 0; at() throws if `ligneDe` is too short or names a row outside
        // `lignes`.
        auto& c = comptes.at(static_cast<std::size_t>(ligneDe.at(k)));
        for (const auto& anneau : surfaces[k]->anneaux) {
            std::vector<Q> qs;
            for (const LonLat& p : anneau) {
                const Q q = quantifier(t(p));
                if (qs.empty() || qs.back() != q) qs.push_back(q);
            }
            while (qs.size() > 1 && qs.front() == qs.back()) qs.pop_back();
            // Rings that rounding has shrunk below three points enclose nothing and are skipped; a
            // single point would otherwise give an edge to itself.
            for (std::size_t i = 0; i < qs.size() && qs.size() > 2; ++i) {
                const Q a = qs[i], b = qs[(i + 1) % qs.size()];
                ++c[a < b ? Arete{a, b} : Arete{b, a}];
            }
        }
    }
    std::vector<Trace> traces;
    // A set over all rows, so a border between two wilayas is measured against once.
    std::set<Arete> toutes;
    for (const auto& c : comptes) {
        traces.push_back(chainer(c));
        for (const auto& [a, n] : c)
            if (n % 2 == 1) toutes.insert(a);
    }
    std::vector<std::pair<Vec2, Vec2>> segments;
    for (const auto& [a, b] : toutes) segments.push_back({reel(a), reel(b)});

    std::vector<SurfacePx> zones;
    for (const auto& tr : traces) zones.push_back(enPixels(tr.boucles));
    // A point exactly on an outline has margin 0 and does not count as inside.
    auto enAlgerie = [&](Vec2 p) {
        return std::any_of(zones.begin(), zones.end(), [&](const SurfacePx& z) { return margeSignee(z, p) > 0; });
    };
    auto distanceTraits = [&](Vec2 p) {
        double d = std::numeric_limits<double>::max();
        for (const auto& [u, v] : segments) d = std::min(d, distanceSegment(p, u, v));
        return d;
    };

    struct Numero {
        Vec2 point;      // inside the wilaya
        Vec2 etiquette;  // the number's centre
        bool dehors = false;
    };
    std::vector<Numero> numeros(static_cast<std::size_t>(lignes));
    std::vector<Vec2> occupees;  // centres of the numbers placed
    // All inside numbers are placed before any outside one is sought, so the search below sees
    // every one of them.
    for (int r = 0; r < lignes; ++r) {
        if (zones[static_cast<std::size_t>(r)].empty())
            throw std::runtime_error("Vecteurs : la ligne " + std::to_string(r + 1) + " n'a aucun contour fermé");
        const auto [p, marge] = pointLePlusInterieur(zones[static_cast<std::size_t>(r)]);
        numeros[static_cast<std::size_t>(r)] = {p, p, marge < kRayonNumero};
        if (marge >= kRayonNumero) occupees.push_back(p);
    }
    constexpr double kPi = 3.14159265358979323846;
    for (int r = 0; r < lignes; ++r) {
        Numero& n = numeros[static_cast<std::size_t>(r)];
        if (!n.dehors) continue;
        // Whether a number may be centred at c: disc within the picture, 9.5 pixels from other
        // numbers, 5.5 from the dots of all outside numbers, even those not yet placed, and 4.8
        // from any line.
        auto libre = [&](Vec2 c, bool horsAlgerie) {
            if (c.x < kRayonNumero || c.y < kRayonNumero || c.x > largeur - kRayonNumero ||
                c.y > hauteur - kRayonNumero)
                return false;
            for (Vec2 o : occupees)
                if (std::hypot(o.x - c.x, o.y - c.y) < 2 * kRayonNumero + 0.5) return false;
            for (const Numero& m : numeros)
                if (m.dehors && std::hypot(m.point.x - c.x, m.point.y - c.y) < kRayonNumero + 1) return false;
            if (distanceTraits(c) < kRayonNumero + 0.3) return false;
            return !horsAlgerie || !enAlgerie(c);
        };
        bool place = false;
        // First in the sea or abroad, near; else wherever no line crosses the number.
        for (auto [horsAlgerie, portee] : {std::pair{true, 45.0}, std::pair{false, 90.0}}) {
            // Circles of growing radius from 5.5 pixels, 48 directions 7.5° apart, so the nearest
            // free place wins. The sine is subtracted because y points down: k = 12 is straight
            // up.
            for (double d = kRayonNumero + 1; d <= portee && !place; d += 1)
                for (int k = 0; k < 48 && !place; ++k) {
                    const double a = 2 * kPi * k / 48;
                    const Vec2 c{n.point.x + d * std::cos(a), n.point.y - d * std::sin(a)};
                    if (libre(c, horsAlgerie)) n.etiquette = c, place = true;
                }
            if (place) break;
        }
        if (!place) throw std::runtime_error("Vecteurs : aucune place pour le numéro " + std::to_string(r + 1));
        // Later rows must avoid this number too, so the layout depends on row order.
        occupees.push_back(n.etiquette);
    }

    std::string s;
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(largeur) + " " +
         std::to_string(hauteur) + "\" width=\"" + std::to_string(largeur) + "\" height=\"" + std::to_string(hauteur) +
         "\">\n";
    s += "<g id=\"contours\" fill=\"none\" stroke=\"#000\" stroke-width=\"0.6\" stroke-linejoin=\"round\">\n";
    for (int r = 0; r < lignes; ++r) {
        s += "<path id=\"w" + std::to_string(r + 1) + "\" d=\"";
        const Trace& tr = traces[static_cast<std::size_t>(r)];
        // Pairs after the first "L" are implicit line-to commands: three points give "M1 2L3 4 5
        // 6Z".
        auto ecrire = [&](const std::vector<Q>& chemin, bool ferme) {
            for (std::size_t i = 0; i < chemin.size(); ++i) {
                const Vec2 v = reel(chemin[i]);
                s += (i == 0 ? "M" : i == 1 ? "L" : " ") + nombre(v.x) + " " + nombre(v.y);
            }
            if (ferme) s += "Z";
        };
        for (const auto& b : tr.boucles) ecrire(b, true);
        for (const auto& o : tr.ouverts) ecrire(o, false);
        s += "\"/>\n";
    }
    s += "</g>\n";
    s += "<g id=\"numeros\" font-family=\"Liberation Sans, Arial, sans-serif\" font-weight=\"bold\" font-size=\"" +
         nombre(kTailleNumero) + "\" text-anchor=\"middle\" dominant-baseline=\"central\">\n";
    for (int r = 0; r < lignes; ++r) {
        const Numero& n = numeros[static_cast<std::size_t>(r)];
        const std::string id = std::to_string(r + 1);
        s += "<g id=\"n" + id + "\">";
        if (n.dehors) {
            // The leader stops at the number's disc.
            const double dx = n.etiquette.x - n.point.x, dy = n.etiquette.y - n.point.y;
            const double l = std::hypot(dx, dy);
            // The length l cannot be 0, as the label is placed at least 5.5 pixels from its point.
            // With the point at x = 100 and the label at 110 on the same height, the line ends at
            // 105.5.
            const Vec2 fin{n.etiquette.x - dx / l * kRayonNumero, n.etiquette.y - dy / l * kRayonNumero};
            s += "<circle cx=\"" + nombre(n.point.x) + "\" cy=\"" + nombre(n.point.y) + "\" r=\"1\"/>";
            s += "<line x1=\"" + nombre(n.point.x) + "\" y1=\"" + nombre(n.point.y) + "\" x2=\"" + nombre(fin.x) +
                 "\" y2=\"" + nombre(fin.y) + "\" stroke=\"#000\" stroke-width=\"0.4\"/>";
        }
        s += "<text x=\"" + nombre(n.etiquette.x) + "\" y=\"" + nombre(n.etiquette.y) + "\">" + id + "</text></g>\n";
    }
    s += "</g>\n</svg>\n";
    return s;
}

}  // namespace zarkane::mapgen
