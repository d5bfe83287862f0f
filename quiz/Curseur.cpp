#include "Curseur.h"

#include "textes/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zarkane {

namespace {

constexpr double kPi = 3.14159265358979323846;
// 67.5°: a neighbour straight along a diagonal answers both of its arrows, one lying mostly
// below does not answer the right arrow. Up to 90°, only to reach a neighbour no other arrow does.
constexpr double kAngleMax = 3 * kPi / 8;
constexpr double kAngleLimite = kPi / 2;

constexpr Direction kDirections[] = {Direction::Haut, Direction::Bas, Direction::Gauche, Direction::Droite};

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

std::pair<double, double> unitaire(double x, double y) {
    const double n = std::hypot(x, y);
    return n > 0 ? std::pair{x / n, y / n} : std::pair{0.0, 0.0};
}

// The way from region a to its neighbour across f (see tableDeplacements), map pixels.
std::pair<double, double> visee(const Voisinage& v, std::int32_t a, const Voisinage::Frontiere& f) {
    const auto& ra = v.regions[static_cast<std::size_t>(a)];
    const auto& rb = v.regions[static_cast<std::size_t>(f.voisine)];
    const auto [ux, uy] = unitaire(f.x - ra.x, f.y - ra.y);
    const auto [wx, wy] = unitaire(rb.x - f.x, rb.y - f.y);
    if (ux + wx == 0 && uy + wy == 0) return {rb.x - ra.x, rb.y - ra.y};
    return {ux + wx, uy + wy};
}

// Angle between the arrow and a way, radians.
double angle(std::pair<double, double> voie, Direction direction) {
    const auto [vx, vy] = voie;
    const auto [ux, uy] = vecteur(direction);
    return std::atan2(std::abs(vx * uy - vy * ux), vx * ux + vy * uy);
}

// The four arrows of one row, as tableDeplacements() chooses them.
// `table`: the arrows so far, whose ways back the choice keeps where it can: an arrow k from a
// to t is answered when t's opposite arrow leads back to a, and every other row whose opposite
// arrow leads to a is left unanswered.
std::array<std::int32_t, 4> flechesDe(const Voisinage& v, std::int32_t a, const std::vector<bool>& utilisable,
                                      const std::vector<std::array<std::int32_t, 4>>& table) {
    constexpr int kOpposee[4] = {1, 0, 3, 2};
    std::array<std::vector<std::int32_t>, 4> venues;  // per arrow k, the rows whose opposite arrow leads to a
    for (std::size_t x = 0; x < table.size(); ++x)
        for (int k = 0; k < 4; ++k)
            if (static_cast<std::int32_t>(x) != a && table[x][static_cast<std::size_t>(kOpposee[k])] == a)
                venues[static_cast<std::size_t>(k)].push_back(static_cast<std::int32_t>(x));
    struct Choix {
        std::int32_t voisine;
        double angle;
    };
    std::array<std::vector<Choix>, 4> possibles;  // per arrow, the neighbours within kAngleLimite
    std::array<bool, 4> proche{};                 // a neighbour lies within kAngleMax of the arrow
    for (const Voisinage::Frontiere& f : v.regions[static_cast<std::size_t>(a)].frontieres) {
        if (!utilisable[static_cast<std::size_t>(f.voisine)]) continue;
        const auto voie = visee(v, a, f);
        for (int d = 0; d < 4; ++d) {
            const double t = angle(voie, kDirections[d]);
            if (t >= kAngleLimite - 1e-9) continue;
            possibles[static_cast<std::size_t>(d)].push_back({f.voisine, t});
            if (t <= kAngleMax + 1e-9) proche[static_cast<std::size_t>(d)] = true;
        }
    }
    // Every combination (a handful of neighbours per arrow), the best by the rules in order.
    // Neighbours reached (negated), arrows beyond 67.5°, idle arrows, arrows whose opposite does
    // not lead back, angles.
    using Score = std::array<double, 5>;
    std::array<std::int32_t, 4> meilleur{a, a, a, a}, courant{a, a, a, a};
    Score meilleurScore{1, 0, 0, 0, 0};
    std::array<double, 4> angles{};
    auto essayer = [&](auto&& self, int d) -> void {
        if (d == 4) {
            Score s{0, 0, 0, 0, 0};
            std::array<std::int32_t, 4> atteintes{};
            std::size_t nAtteintes = 0;
            for (int k = 0; k < 4; ++k) {
                const std::int32_t t = courant[static_cast<std::size_t>(k)];
                const auto& v = venues[static_cast<std::size_t>(k)];
                s[3] += static_cast<double>(v.size()) - static_cast<double>(std::count(v.begin(), v.end(), t));
                if (t == a) {
                    s[2] += proche[static_cast<std::size_t>(k)];
                    continue;
                }
                if (std::find(atteintes.begin(), atteintes.begin() + static_cast<std::ptrdiff_t>(nAtteintes), t) ==
                    atteintes.begin() + static_cast<std::ptrdiff_t>(nAtteintes))
                    atteintes[nAtteintes++] = t;
                s[1] += angles[static_cast<std::size_t>(k)] > kAngleMax + 1e-9;
                s[3] += table[static_cast<std::size_t>(t)][static_cast<std::size_t>(kOpposee[k])] != a;
                s[4] += angles[static_cast<std::size_t>(k)];
            }
            s[0] = -static_cast<double>(nAtteintes);
            if (s < meilleurScore) {
                meilleurScore = s;
                meilleur = courant;
            }
            return;
        }
        courant[static_cast<std::size_t>(d)] = a;
        self(self, d + 1);
        for (const Choix& c : possibles[static_cast<std::size_t>(d)]) {
            courant[static_cast<std::size_t>(d)] = c.voisine;
            angles[static_cast<std::size_t>(d)] = c.angle;
            self(self, d + 1);
        }
    };
    essayer(essayer, 0);
    return meilleur;
}

}  // namespace

std::vector<std::array<std::int32_t, 4>> tableDeplacements(const Voisinage& voisinage) {
    const std::int32_t n = voisinage.nombre();
    std::vector<bool> utilisable(static_cast<std::size_t>(n));
    for (std::int32_t r = 0; r < n; ++r)
        utilisable[static_cast<std::size_t>(r)] = !voisinage.regions[static_cast<std::size_t>(r)].vide();
    std::vector<std::array<std::int32_t, 4>> table(static_cast<std::size_t>(n));
    for (std::int32_t a = 0; a < n; ++a) table[static_cast<std::size_t>(a)] = {a, a, a, a};
    // Rounds until the arrows settle: each row's choice follows the ways back of the last round.
    for (int tour = 0; tour < 8; ++tour) {
        auto suivante = table;
        for (std::int32_t a = 0; a < n; ++a)
            if (utilisable[static_cast<std::size_t>(a)])
                suivante[static_cast<std::size_t>(a)] = flechesDe(voisinage, a, utilisable, table);
        if (suivante == table) break;
        table = std::move(suivante);
    }
    std::vector<std::int32_t> entrees(static_cast<std::size_t>(n), 0);  // arrows leading to each row
    for (std::int32_t a = 0; a < n; ++a)
        for (std::int32_t t : table[static_cast<std::size_t>(a)])
            if (t != a) ++entrees[static_cast<std::size_t>(t)];
    // A wilaya that no arrow leads to takes, from one of its neighbours, the arrow that points
    // most its way, as long as that arrow stayed put or its wilaya has another way in.
    for (bool change = true; change;) {
        change = false;
        for (std::int32_t w = 0; w < n; ++w) {
            if (entrees[static_cast<std::size_t>(w)] > 0 || !utilisable[static_cast<std::size_t>(w)]) continue;
            std::int32_t choixA = -1;
            int choixD = 0;
            double choixAngle = 0;
            for (const Voisinage::Frontiere& versA : voisinage.regions[static_cast<std::size_t>(w)].frontieres) {
                const std::int32_t a = versA.voisine;
                if (!utilisable[static_cast<std::size_t>(a)]) continue;
                for (const Voisinage::Frontiere& f : voisinage.regions[static_cast<std::size_t>(a)].frontieres) {
                    if (f.voisine != w) continue;
                    for (int d = 0; d < 4; ++d) {
                        const std::int32_t t = table[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)];
                        if (t != a && entrees[static_cast<std::size_t>(t)] < 2) continue;
                        const double t2 = angle(visee(voisinage, a, f), kDirections[d]);
                        if (t2 < kAngleLimite && (choixA < 0 || t2 < choixAngle)) {
                            choixA = a;
                            choixD = d;
                            choixAngle = t2;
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

std::int32_t deplacer(const Voisinage& voisinage, std::int32_t depuis, Direction direction) {
    if (depuis < 0 || depuis >= voisinage.nombre()) return depuis;
    const auto table = tableDeplacements(voisinage);
    return table[static_cast<std::size_t>(depuis)][static_cast<std::size_t>(direction)];
}

std::string decrirePlace(const Voisinage& voisinage, std::int32_t ligne) {
    if (ligne < 0 || ligne >= voisinage.nombre()) return {};
    const Voisinage::Region& r = voisinage.regions[static_cast<std::size_t>(ligne)];
    const auto n = static_cast<std::int64_t>(r.frontieres.size());
    const std::string voisines = formaterPluriel(T::PlaceVoisines, n, {std::to_string(n)});
    if (r.numero > 0) {
        const PlaceScolaire p = placeScolaire(r.numero);
        static constexpr T kCaps[] = {T::PlaceNord,     T::PlaceNordEst, T::PlaceEst,       T::PlaceSudEst, T::PlaceSud,
                                      T::PlaceSudOuest, T::PlaceOuest,   T::PlaceNordOuest, T::PlaceCentre};
        static constexpr T kMilieux[] = {T::PlaceTell, T::PlaceHautsPlateaux, T::PlaceSahara};
        std::vector<std::string> parties{std::string(texte(kCaps[static_cast<std::size_t>(p.cap)])),
                                         std::string(texte(kMilieux[static_cast<std::size_t>(p.milieu)]))};
        if (r.cotiere || r.frontaliere)
            parties.emplace_back(texte(r.cotiere && r.frontaliere ? T::PlaceCotiereFrontaliere
                                       : r.cotiere                ? T::PlaceCotiere
                                                                  : T::PlaceFrontaliere));
        std::string place = parties.front();
        for (std::size_t i = 1; i < parties.size(); ++i) place = formater(T::Enumeration, {place, parties[i]});
        return formater(T::Enumeration, {place, voisines});
    }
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
    return formater(T::Enumeration, {place, voisines});
}

}  // namespace zarkane
