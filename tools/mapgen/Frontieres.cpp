/*
 * Works out which wilayas border each other, the sea or foreign land from the longitude and
 * latitude polygons, then holds the drawn picture to that result. Edges are matched between
 * polygons: a shared edge is a border between two rows, a lone edge lies on the outline. A Rivage
 * must be built first, since mesurerLimites asks it whether each lone edge is coast or land
 * frontier. The resulting Limites is then compared with the contacts counted on the bitmap, and
 * written out as C++ source with its middles converted to map pixels.
 */
#include "Frontieres.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

namespace zarkane::mapgen {

using namespace etiquette;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kKmParDegreLon = 111.32;  // at the equator, times cos(latitude)
constexpr double kKmParDegreLat = 110.57;
constexpr double kEtrangerKm = 2.0;      // foreign land this near an edge of the outline: a frontier
constexpr int kContactsInexpliques = 5;  // outline pixels two regions may face with no edge in common

// Plane coordinates in km around `o`.
struct Km {
    double x, y;
};
// Flat approximation using a single cosine, the one at the latitude of `o`, so both points should
// lie near it. At 36° north a degree of longitude comes to about 90 km.
Km versKm(LonLat p, LonLat o) {
    return {(p.lon - o.lon) * kKmParDegreLon * std::cos(o.lat * kPi / 180), (p.lat - o.lat) * kKmParDegreLat};
}

// Taking the middle as origin makes the length the same in both directions, so it doesn't matter
// which polygon an edge was read from.
double longueurKm(LonLat a, LonLat b) {
    const LonLat milieu{(a.lon + b.lon) / 2, (a.lat + b.lat) / 2};
    const Km u = versKm(a, milieu), v = versKm(b, milieu);
    return std::hypot(v.x - u.x, v.y - u.y);
}

// With `p` as origin, the distance is the length of the vector to the nearest point of the
// segment. Clamping t to 0..1 keeps that point between the ends; a segment of zero length falls
// back to `a`.
double distanceKm(LonLat p, LonLat a, LonLat b) {
    const Km u = versKm(a, p), v = versKm(b, p);
    const double ex = v.x - u.x, ey = v.y - u.y, l2 = ex * ex + ey * ey;
    const double t = l2 > 0 ? std::clamp(-(u.x * ex + u.y * ey) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(u.x + t * ex, u.y + t * ey);
}

using Cle = std::array<double, 4>;  // an edge's ends, the smaller (lon, lat) first

// Neighbouring polygons may run along a shared edge in opposite directions, so the ends are sorted
// to give one key. Coordinates are compared exactly: ends that differ in the last digit make two
// separate edges.
Cle cle(LonLat a, LonLat b) {
    if (std::tie(b.lon, b.lat) < std::tie(a.lon, a.lat)) std::swap(a, b);
    return {a.lon, a.lat, b.lon, b.lat};
}

// The ends keep the direction of the first polygon that had the edge. `surfaces` holds one index
// for an edge of the outline and two for a shared one.
struct Arete {
    LonLat a, b;
    std::vector<int> surfaces;
};

// Every edge of the surfaces once, in the order they first appear.
std::vector<Arete> aretes(const std::vector<const Surface*>& surfaces) {
    std::vector<Arete> v;
    std::map<Cle, std::size_t> indice;
    for (std::size_t k = 0; k < surfaces.size(); ++k)
        for (const Anneau& r : surfaces[k]->anneaux)
            for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
                const LonLat a = r[j], b = r[i];
                // A ring that repeats its first point at the end, or any vertex, gives an edge of
                // no length; it would otherwise be counted as a piece of border.
                if (a.lon == b.lon && a.lat == b.lat) continue;
                // emplace leaves a known key alone and returns its index, so the polygon is added
                // to the existing edge.
                const auto [it, nouvelle] = indice.emplace(cle(a, b), v.size());
                if (nouvelle) v.push_back({a, b, {}});
                v[it->second].surfaces.push_back(static_cast<int>(k));
            }
    return v;
}

// The point halfway along the longest stretch of connected edges.
LonLat milieu(const std::vector<std::pair<LonLat, LonLat>>& segments) {
    using Sommet = std::pair<double, double>;
    // Segments are joined through exactly equal end points. The map's fixed order also makes the
    // choice of starting point repeatable.
    std::map<Sommet, std::vector<std::size_t>> incidentes;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        incidentes[{segments[i].first.lon, segments[i].first.lat}].push_back(i);
        incidentes[{segments[i].second.lon, segments[i].second.lat}].push_back(i);
    }
    std::vector<bool> vu(segments.size(), false);
    std::vector<LonLat> meilleur;
    double meilleureLongueur = -1;
    // Each round takes at least one unused segment, so the loop ends, and while any remain some
    // vertex has a free one and `depart` is set.
    for (std::size_t restants = segments.size(); restants > 0;) {
        // Start at an end of a stretch when there is one, else anywhere on a loop.
        const Sommet* depart = nullptr;
        for (const auto& [s, is] : incidentes) {
            const auto libres = std::count_if(is.begin(), is.end(), [&](std::size_t i) { return !vu[i]; });
            // One free segment marks the end of a stretch. Starting in the middle instead would
            // split the stretch into two traces and underrate its length.
            if (libres == 1) {
                depart = &s;
                break;
            }
            if (libres > 0 && !depart) depart = &s;
        }
        std::vector<LonLat> trace{{depart->first, depart->second}};
        double longueur = 0;
        for (Sommet s = *depart;;) {
            const auto& is = incidentes[s];
            // Where several segments meet, the first free one is followed; the others are left for
            // later traces.
            const auto it = std::find_if(is.begin(), is.end(), [&](std::size_t i) { return !vu[i]; });
            if (it == is.end()) break;
            vu[*it] = true;
            --restants;
            const auto& [a, b] = segments[*it];
            const LonLat suivant = (a.lon == s.first && a.lat == s.second) ? b : a;
            longueur += longueurKm(trace.back(), suivant);
            trace.push_back(suivant);
            s = {suivant.lon, suivant.lat};
        }
        // The initial -1 lets the first trace win whatever its length, and on a tie the earlier
        // trace stays.
        if (longueur > meilleureLongueur) {
            meilleureLongueur = longueur;
            meilleur = std::move(trace);
        }
    }
    // Walks half the length along the trace. With edges of 3 and 5 km, half is 4: the first edge
    // uses up 3, and the remaining 1 gives t = 0.2 on the second.
    double reste = meilleureLongueur / 2;
    for (std::size_t i = 0; i + 1 < meilleur.size(); ++i) {
        const double l = longueurKm(meilleur[i], meilleur[i + 1]);
        if (reste <= l && l > 0) {
            const double t = reste / l;
            return {meilleur[i].lon + t * (meilleur[i + 1].lon - meilleur[i].lon),
                    meilleur[i].lat + t * (meilleur[i + 1].lat - meilleur[i].lat)};
        }
        reste -= l;
    }
    // Reached if rounding leaves a small remainder after the last edge. `segments` must not be
    // empty; mesurerLimites passes pairs that hold at least one.
    return meilleur.back();
}

// Grid cells of kPas degrees over a window holding Algeria and the lands around it.
constexpr double kPas = 0.25;
// With the cell counts below, the window runs from longitude -20 to 20 and from latitude 10 to 45.
constexpr double kLonMin = -20, kLatMin = 10;
constexpr int kColonnes = 160, kRangees = 140;

std::pair<int, int> caseDe(double lon, double lat) {
    return {static_cast<int>(std::floor((lon - kLonMin) / kPas)), static_cast<int>(std::floor((lat - kLatMin) / kPas))};
}

// Indexes segment i under every cell its bounding box meets.
void indexer(std::vector<std::vector<int>>& grille, LonLat a, LonLat b, int i) {
    const auto [x0, y0] = caseDe(std::min(a.lon, b.lon), std::min(a.lat, b.lat));
    const auto [x1, y1] = caseDe(std::max(a.lon, b.lon), std::max(a.lat, b.lat));
    // The range is clipped to the grid, so a segment that leaves the window is still found from
    // the cells inside it.
    for (int y = std::max(y0, 0); y <= std::min(y1, kRangees - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, kColonnes - 1); ++x)
            grille[static_cast<std::size_t>(y * kColonnes + x)].push_back(i);
}

}  // namespace

// The order of `bordures` is kept, which mesurerLimites fills sorted by a, then b.
std::vector<Bordure> Limites::voisines() const {
    std::vector<Bordure> v;
    for (const Bordure& b : bordures)
        if (b.km > 0) v.push_back(b);
    return v;
}

// Accepts the rows in either order, since borders are stored with a < b. Rows with no common
// border give 0.
double Limites::longueur(int a, int b) const {
    if (a > b) std::swap(a, b);
    for (const Bordure& x : bordures)
        if (x.a == a && x.b == b) return x.km;
    return 0;
}

int Rivage::cellule(double lon, double lat) const {
    const auto [x, y] = caseDe(lon, lat);
    if (x < 0 || y < 0 || x >= kColonnes || y >= kRangees) return -1;
    return y * kColonnes + x;
}

Rivage::Rivage(const std::vector<const Surface*>& wilayas, const std::vector<std::vector<Surface>>& pays)
    : grille_(static_cast<std::size_t>(kColonnes * kRangees)) {
    std::vector<std::pair<LonLat, LonLat>> etranger;
    std::vector<std::vector<int>> grilleEtranger(grille_.size());
    for (const auto& p : pays)
        for (const Surface& s : p)
            for (const Anneau& r : s.anneaux)
                for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
                    const auto [x, y] = caseDe(r[i].lon, r[i].lat);
                    // Foreign edges ending more than one cell beyond the window are skipped, so
                    // distant lands don't fill the list.
                    if (x < -1 || y < -1 || x > kColonnes || y > kRangees) continue;
                    // Must come before the push_back: the current size is the index the segment is
                    // about to receive. The same holds for `grille_` and `segments_` below.
                    indexer(grilleEtranger, r[j], r[i], static_cast<int>(etranger.size()));
                    etranger.push_back({r[j], r[i]});
                }
    for (const Arete& e : aretes(wilayas)) {
        // An edge held by two wilayas is interior; the others form the country's outline.
        if (e.surfaces.size() != 1) continue;
        const LonLat m{(e.a.lon + e.b.lon) / 2, (e.a.lat + e.b.lat) / 2};
        bool frontiere = false;
        // kEtrangerKm is well under a cell: the cells around the middle hold every nearer segment.
        const auto [cx, cy] = caseDe(m.lon, m.lat);
        for (int y = cy - 1; y <= cy + 1 && !frontiere; ++y)
            for (int x = cx - 1; x <= cx + 1 && !frontiere; ++x) {
                if (x < 0 || y < 0 || x >= kColonnes || y >= kRangees) continue;
                for (int i : grilleEtranger[static_cast<std::size_t>(y * kColonnes + x)])
                    if (distanceKm(m, etranger[static_cast<std::size_t>(i)].first,
                                   etranger[static_cast<std::size_t>(i)].second) < kEtrangerKm) {
                        // One foreign segment near enough settles the question, and `frontiere`
                        // also stops both cell loops.
                        frontiere = true;
                        break;
                    }
            }
        indexer(grille_, e.a, e.b, static_cast<int>(segments_.size()));
        // The last value is `cote`: an outline edge with no foreign land within 2 km of its middle
        // counts as coast.
        segments_.push_back({e.a, e.b, !frontiere});
    }
    if (segments_.empty()) throw std::runtime_error("Rivage : pas de contour");
}

// The edge need not be one of the stored segments: the outline segment nearest to its middle
// answers for it.
bool Rivage::cotier(LonLat a, LonLat b) const {
    const LonLat m{(a.lon + b.lon) / 2, (a.lat + b.lat) / 2};
    const auto [cx, cy] = caseDe(m.lon, m.lat);
    double meilleure = std::numeric_limits<double>::infinity();
    bool cote = false;
    // Rings of cells around the middle, until no segment farther out can be nearer: a cell
    // spans at least kPas · 85 km in this window's latitudes.
    for (int k = 0; k < std::max(kColonnes, kRangees); ++k) {
        for (int y = cy - k; y <= cy + k; ++y)
            for (int x = cx - k; x <= cx + k; ++x) {
                // Inner cells were searched in earlier rounds, so just the cells of ring k are
                // visited.
                if (std::max(std::abs(x - cx), std::abs(y - cy)) != k) continue;
                if (x < 0 || y < 0 || x >= kColonnes || y >= kRangees) continue;
                for (int i : grille_[static_cast<std::size_t>(y * kColonnes + x)]) {
                    const Segment& s = segments_[static_cast<std::size_t>(i)];
                    const double d = distanceKm(m, s.a, s.b);
                    if (d < meilleure) {
                        meilleure = d;
                        cote = s.cote;
                    }
                }
            }
        // Ring 0 has a bound of 0, so a hit in the middle's own cell normally still lets ring 1 be
        // searched, where something nearer may lie. After ring 1 the search stops if the best is
        // at most 21.25 km.
        if (meilleure <= k * kPas * 85) break;
    }
    // The distance stays infinite if no ring met an indexed segment; returning then would report a
    // land frontier without any evidence.
    if (!std::isfinite(meilleure)) throw std::runtime_error("Rivage : arête hors de la fenêtre");
    return cote;
}

Limites mesurerLimites(const std::vector<const Surface*>& surfaces, const std::vector<int>& ligneDe, int lignes,
                       const Rivage& rivage) {
    Limites l;
    l.cote.assign(static_cast<std::size_t>(lignes), 0);
    l.etranger.assign(static_cast<std::size_t>(lignes), 0);
    std::map<std::pair<int, int>, std::vector<std::pair<LonLat, LonLat>>> paires;
    for (const Arete& e : aretes(surfaces)) {
        // Beyond two holders there is no single pair of rows to credit the length to.
        if (e.surfaces.size() > 2) throw std::runtime_error("Une arête appartient à plus de deux wilayas");
        const int ra = ligneDe[static_cast<std::size_t>(e.surfaces.front())];
        if (e.surfaces.size() == 1) {
            (rivage.cotier(e.a, e.b) ? l.cote : l.etranger)[static_cast<std::size_t>(ra)] += longueurKm(e.a, e.b);
            continue;
        }
        const int rb = ligneDe[static_cast<std::size_t>(e.surfaces.back())];
        // Two wilayas counted in the same row have their common edge dropped, which merges a
        // daughter into its mother. Ordering the pair puts all edges between two rows under one
        // key.
        if (ra != rb) paires[{std::min(ra, rb), std::max(ra, rb)}].push_back({e.a, e.b});
    }
    for (const auto& [p, segments] : paires) {
        double km = 0;
        for (const auto& [a, b] : segments) km += longueurKm(a, b);
        // The length sums all stretches, while the middle lies on the longest: stretches of 30 and
        // 2 km give 32 km and a point on the first.
        l.bordures.push_back({p.first, p.second, km, milieu(segments)});
    }
    return l;
}

namespace {

// Outline pixels where two regions face each other, per pair of rows (a < b), and outline pixels
// where a region faces the sea, per row: black pixels with white pixels of both, or with white
// pixels of the region and a sea pixel, in their 3 × 3 neighbourhood.
struct Contacts {
    std::map<std::pair<int, int>, int> paires;
    std::vector<int> mer;
};

// `n` must exceed every row found on white pixels, because those labels index `mer`.
Contacts mesurerContacts(const Plan& plan, std::size_t n) {
    const int w = plan.largeur(), h = plan.hauteur();
    Contacts c;
    auto& contacts = c.paires;
    auto& mer = c.mer;
    mer.assign(n, 0);
    // The picture's outermost pixels are left out so the 3 × 3 neighbourhood never leaves the
    // grid.
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            if (plan.noir(x, y) == Noir::Non) continue;
            // A set counts a region once per outline pixel however many neighbours it has, and its
            // order gives a < b.
            std::set<int> lignes;
            bool merIci = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (plan.blanc(x + dx, y + dy)) lignes.insert(plan.etiquette(x + dx, y + dy));
                    merIci =
                        merIci || (plan.noir(x + dx, y + dy) == Noir::Non && plan.etiquette(x + dx, y + dy) == kMer);
                }
            for (auto i = lignes.begin(); i != lignes.end(); ++i) {
                if (merIci) ++mer[static_cast<std::size_t>(*i)];
                // A pixel touching rows 3, 7 and 9 adds one to each of (3, 7), (3, 9) and (7, 9).
                for (auto j = std::next(i); j != lignes.end(); ++j) ++contacts[{*i, *j}];
            }
        }
    return c;
}

}  // namespace

// Applies the same test as the first check of controlerLimites, but returns every failing pair
// instead of throwing at the first.
std::vector<Bordure> sansContact(const Plan& plan, const Limites& limites) {
    const auto contacts = mesurerContacts(plan, limites.cote.size()).paires;
    std::vector<Bordure> v;
    for (const Bordure& b : limites.voisines())
        if (!contacts.count({b.a, b.b})) v.push_back(b);
    return v;
}

void controlerLimites(const Plan& plan, const Limites& limites, const std::vector<std::string>& noms,
                      std::ostream& journal) {
    const auto n = noms.size();
    auto [contacts, mer] = mesurerContacts(plan, n);
    auto paire = [&](int a, int b) {
        return "« " + noms[static_cast<std::size_t>(a)] + " » et « " + noms[static_cast<std::size_t>(b)] + " »";
    };
    char km[32];
    const auto voisines = limites.voisines();
    // First direction: each measured border, however short, needs at least one outline pixel
    // touching both regions.
    for (const Bordure& b : voisines)
        if (contacts[{b.a, b.b}] == 0) {
            std::snprintf(km, sizeof km, "%.1f", b.km);
            throw std::runtime_error("Carte refusée : " + paire(b.a, b.b) + " se bordent sur " + km +
                                     " km et ne se touchent pas sur la carte");
        }
    // Second direction: contacts that no border explains. Where several regions meet at a point,
    // one outline pixel can touch rows that share no edge.
    for (const auto& [p, nombre] : contacts) {
        const double l = limites.longueur(p.first, p.second);
        if (l > 0 || nombre == 0) continue;
        // Five such pixels or more refuse the map; one to four are noted in the journal.
        if (l == 0 && nombre >= kContactsInexpliques)
            throw std::runtime_error("Carte refusée : " + paire(p.first, p.second) + " se font face sur " +
                                     std::to_string(nombre) + " pixels de contour sans frontière commune");
        std::snprintf(km, sizeof km, "%.1f", l);
        journal << "  " << paire(p.first, p.second) << " se touchent sur " << nombre
                << " pixel(s) de contour ; frontière de " << km << " km dans les données : pas voisines\n";
    }
    for (std::size_t r = 0; r < n; ++r) {
        // The two cases are not treated alike: a coastal row that misses the sea is refused,
        // whereas a row below the threshold that touches it is just noted, whatever the number of
        // pixels.
        const bool cotiere = limites.cote[r] >= kBordureMinKm;
        std::snprintf(km, sizeof km, "%.1f", limites.cote[r]);
        if (cotiere && mer[r] == 0)
            throw std::runtime_error("Carte refusée : « " + noms[r] + " » a " + km +
                                     " km de côte et ne touche pas la mer sur la carte");
        if (!cotiere && mer[r] > 0)
            journal << "  « " << noms[r] << " » touche la mer sur " << mer[r] << " pixel(s) de contour ; " << km
                    << " km de côte dans les données : pas côtière\n";
    }
    int cotieres = 0, frontalieres = 0;
    for (std::size_t r = 0; r < n; ++r) {
        cotieres += limites.cote[r] >= kBordureMinKm;
        frontalieres += limites.etranger[r] >= kBordureMinKm;
    }
    // The message can say that all pairs are in contact because the first loop would have thrown
    // otherwise. Land frontiers are counted but not compared with the picture.
    journal << "  " << voisines.size() << " paires de voisines (frontière commune, si courte soit-elle), toutes en "
            << "contact sur la carte ; " << cotieres << " wilayas côtières, " << frontalieres << " frontalières\n";
}

// `t` must be the transform the picture was drawn with, or the middles won't fall on the drawn
// borders.
std::string sourceLimites(int edition, const Limites& limites, const Affine& t, const std::vector<std::string>& noms) {
    std::string out = "const LimitesEdition& limites" + std::to_string(edition) +
                      "() {\n    static const LimitesEdition limites{\n        .bordures = {\n";
    char ligne[200];
    for (const Bordure& b : limites.voisines()) {
        const Vec2 m = t(b.milieu);
        // The numeric locale must use a decimal point, as the default "C" does; a comma would
        // split one value into two. A border of 0.04 km is still listed, printed as 0.0.
        std::snprintf(ligne, sizeof ligne, "            {%d, %d, %.1f, %.1f, %.1f},  // ", b.a, b.b, b.km, m.x, m.y);
        // Names are appended outside the buffer, so their length can't cut the line short.
        out += ligne + noms[static_cast<std::size_t>(b.a)] + " – " + noms[static_cast<std::size_t>(b.b)] + "\n";
    }
    auto lignes = [&](const char* nom, const std::vector<double>& km) {
        out += std::string("        .") + nom + " = {";
        const char* sep = "";
        // Applies the threshold used in controlerLimites, so the table and the check agree on
        // which rows are coastal. Rows 0 and 2 give {0, 2}; no row gives {}.
        for (std::size_t r = 0; r < km.size(); ++r)
            if (km[r] >= kBordureMinKm) {
                out += sep + std::to_string(r);
                sep = ", ";
            }
        out += "},\n";
    };
    // Closes the `.bordures` list opened in the first string. The three members must stay in the
    // order LimitesEdition declares them, as C++ requires of designated initialisers.
    out += "        },\n";
    lignes("cotieres", limites.cote);
    lignes("frontalieres", limites.etranger);
    out += "    };\n    return limites;\n}\n";
    return out;
}

}  // namespace zarkane::mapgen
