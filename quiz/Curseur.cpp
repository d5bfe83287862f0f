#include "Curseur.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarkane {

namespace {

// 67.5°: a neighbour straight along a diagonal answers both of its arrows, one lying mostly
// below does not answer the right arrow.
constexpr double kAngleMax = 3 * 3.14159265358979323846 / 8;

}  // namespace

std::int32_t deplacer(const Voisinage& voisinage, std::span<const Point> references, std::int32_t depuis,
                      Direction direction) {
    if (depuis < 0 || depuis >= voisinage.nombre() || static_cast<std::size_t>(depuis) >= references.size())
        return depuis;
    // Map pixels: y grows downwards.
    double ux = 0, uy = 0;
    switch (direction) {
    case Direction::Haut: uy = -1; break;
    case Direction::Bas: uy = 1; break;
    case Direction::Gauche: ux = -1; break;
    case Direction::Droite: ux = 1; break;
    }
    const Point origine = references[static_cast<std::size_t>(depuis)];
    std::int32_t meilleure = depuis;
    double meilleurAngle = std::numeric_limits<double>::infinity(), meilleureDistance = 0;
    for (const Voisinage::Frontiere& f : voisinage.regions[static_cast<std::size_t>(depuis)].frontieres) {
        if (static_cast<std::size_t>(f.voisine) >= references.size()) continue;
        const Point r = references[static_cast<std::size_t>(f.voisine)];
        const double vx = (f.x + r.x) / 2 - origine.x, vy = (f.y + r.y) / 2 - origine.y;
        const double le_long = vx * ux + vy * uy, en_travers = std::abs(vx * uy - vy * ux);
        if (le_long <= 0) continue;
        const double angle = std::atan2(en_travers, le_long), distance = std::hypot(vx, vy);
        if (angle > kAngleMax) continue;
        if (angle < meilleurAngle - 1e-9 || (angle < meilleurAngle + 1e-9 && distance < meilleureDistance)) {
            meilleure = f.voisine;
            meilleurAngle = angle;
            meilleureDistance = distance;
        }
    }
    return meilleure;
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
    static constexpr const char* kPlaces[3][3] = {
        {"au nord-ouest", "au nord", "au nord-est"},
        {"à l'ouest", "au centre", "à l'est"},
        {"au sud-ouest", "au sud", "au sud-est"},
    };
    std::string texte = kPlaces[rang][colonne];
    if (r.cotiere) texte += ", sur la côte";
    if (r.frontaliere) texte += ", à la frontière";
    const std::size_t n = r.frontieres.size();
    texte += ", " + std::to_string(n) + (n > 1 ? " voisines" : " voisine");
    return texte;
}

}  // namespace zarkane
