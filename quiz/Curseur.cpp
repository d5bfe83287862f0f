#include "Curseur.h"

#include "textes/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zarkane {

namespace {

// 67.5°: a neighbour straight along a diagonal answers both of its arrows, one lying mostly
// below does not answer the right arrow.
constexpr double kAngleMax = 3 * 3.14159265358979323846 / 8;

}  // namespace

namespace {

// The arrow's unit vector, in map pixels (y grows downwards).
std::pair<double, double> vecteur(Direction direction) {
    switch (direction) {
    case Direction::Haut: return {0, -1};
    case Direction::Bas: return {0, 1};
    case Direction::Gauche: return {-1, 0};
    case Direction::Droite: return {1, 0};
    }
    return {0, 0};
}

// Angle between the arrow and the way from `depuis` to the neighbour across `f`.
double angleVers(std::span<const Point> references, std::int32_t depuis, const Voisinage::Frontiere& f,
                 Direction direction, double* distance = nullptr) {
    const Point origine = references[static_cast<std::size_t>(depuis)];
    const Point r = references[static_cast<std::size_t>(f.voisine)];
    const double vx = (f.x + r.x) / 2 - origine.x, vy = (f.y + r.y) / 2 - origine.y;
    const auto [ux, uy] = vecteur(direction);
    if (distance) *distance = std::hypot(vx, vy);
    return std::atan2(std::abs(vx * uy - vy * ux), vx * ux + vy * uy);
}

constexpr Direction kDirections[] = {Direction::Haut, Direction::Bas, Direction::Gauche, Direction::Droite};

}  // namespace

std::vector<std::array<std::int32_t, 4>> tableDeplacements(const Voisinage& voisinage,
                                                           std::span<const Point> references) {
    const std::int32_t n = voisinage.nombre();
    std::vector<std::array<std::int32_t, 4>> table(static_cast<std::size_t>(n));
    const auto utilisable = [&](std::int32_t r) { return r >= 0 && static_cast<std::size_t>(r) < references.size(); };
    std::vector<std::int32_t> entrees(static_cast<std::size_t>(n), 0);  // arrows leading to each row
    for (std::int32_t a = 0; a < n; ++a)
        for (int d = 0; d < 4; ++d) {
            std::int32_t meilleure = a;
            double meilleurAngle = kAngleMax, meilleureDistance = 0;
            if (utilisable(a))
                for (const Voisinage::Frontiere& f : voisinage.regions[static_cast<std::size_t>(a)].frontieres) {
                    if (!utilisable(f.voisine)) continue;
                    double distance;
                    const double angle = angleVers(references, a, f, kDirections[d], &distance);
                    if (angle < meilleurAngle - 1e-9 ||
                        (angle < meilleurAngle + 1e-9 && meilleure != a && distance < meilleureDistance)) {
                        meilleure = f.voisine;
                        meilleurAngle = angle;
                        meilleureDistance = distance;
                    }
                }
            table[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)] = meilleure;
            if (meilleure != a) ++entrees[static_cast<std::size_t>(meilleure)];
        }
    // A wilaya that no arrow leads to takes, from one of its neighbours, the arrow that points
    // most its way, as long as that arrow stayed put or its wilaya has another way in.
    for (bool change = true; change;) {
        change = false;
        for (std::int32_t w = 0; w < n; ++w) {
            if (entrees[static_cast<std::size_t>(w)] > 0 || !utilisable(w)) continue;
            std::int32_t choixA = -1;
            int choixD = 0;
            double choixAngle = 0;
            for (const Voisinage::Frontiere& versA : voisinage.regions[static_cast<std::size_t>(w)].frontieres) {
                const std::int32_t a = versA.voisine;
                if (!utilisable(a)) continue;
                for (const Voisinage::Frontiere& f : voisinage.regions[static_cast<std::size_t>(a)].frontieres) {
                    if (f.voisine != w) continue;
                    for (int d = 0; d < 4; ++d) {
                        const std::int32_t t = table[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)];
                        if (t != a && entrees[static_cast<std::size_t>(t)] < 2) continue;
                        const double angle = angleVers(references, a, f, kDirections[d]);
                        if (angle < 3.14159265358979323846 / 2 && (choixA < 0 || angle < choixAngle)) {
                            choixA = a;
                            choixD = d;
                            choixAngle = angle;
                        }
                    }
                }
            }
            if (choixA < 0) continue;
            std::int32_t& cible = table[static_cast<std::size_t>(choixA)][static_cast<std::size_t>(choixD)];
            if (cible != choixA) --entrees[static_cast<std::size_t>(cible)];
            cible = w;
            ++entrees[static_cast<std::size_t>(w)];
            change = true;
        }
    }
    return table;
}

std::int32_t deplacer(const Voisinage& voisinage, std::span<const Point> references, std::int32_t depuis,
                      Direction direction) {
    if (depuis < 0 || depuis >= voisinage.nombre()) return depuis;
    const auto table = tableDeplacements(voisinage, references);
    return table[static_cast<std::size_t>(depuis)][static_cast<std::size_t>(direction)];
}

std::string decrirePlace(const Voisinage& voisinage, std::int32_t ligne) {
    if (ligne < 0 || ligne >= voisinage.nombre()) return {};
    const Voisinage::Region& r = voisinage.regions[static_cast<std::size_t>(ligne)];
    const auto tiers = [](double v, double debut, double fin) {
        const double t = 3 * (v - debut), etendue = std::max(1.0, fin - debut + 1);
        return t < etendue ? 0 : t < 2 * etendue ? 1 : 2;
    };
    const int colonne = tiers(r.x, voisinage.gauche, voisinage.droite);
    const int rang = tiers(r.y, voisinage.haut, voisinage.bas);
    static constexpr T kPlaces[3][3] = {
        {T::PlaceNordOuest, T::PlaceNord, T::PlaceNordEst},
        {T::PlaceOuest, T::PlaceCentre, T::PlaceEst},
        {T::PlaceSudOuest, T::PlaceSud, T::PlaceSudEst},
    };
    std::string place(texte(kPlaces[rang][colonne]));
    if (r.cotiere) place = formater(T::Enumeration, {place, texte(T::PlaceCote)});
    if (r.frontaliere) place = formater(T::Enumeration, {place, texte(T::PlaceFrontiere)});
    const auto n = static_cast<std::int64_t>(r.frontieres.size());
    return formater(T::Enumeration, {place, formaterPluriel(T::PlaceVoisines, n, {std::to_string(n)})});
}

}  // namespace zarkane
