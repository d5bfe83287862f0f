#pragma once

#include "Composition.h"
#include "Geo.h"

#include <ostream>
#include <string>
#include <vector>

namespace zarkane::mapgen {

// Lengths in km, measured on the sphere's tangent plane at each edge's latitude.
// A coast or a land frontier shorter than this is a point at the map's scale (about 4 km a
// pixel). Borders between wilayas count however short: two wilayas whose polygons share an edge
// are neighbours (Oran and Mostaganem meet over half a kilometre at the mouth of the Macta).
inline constexpr double kBordureMinKm = 2.0;

// The border two rows share.
struct Bordure {
    int a = 0, b = 0;  // rows, a < b
    double km = 0;
    LonLat milieu;  // halfway along the longest stretch of the border
};

// What the outlines of an edition's rows are made of.
struct Limites {
    std::vector<Bordure> bordures;  // every pair with an edge in common, whatever its length, by (a, b)
    std::vector<double> cote;       // per row, km facing the sea
    std::vector<double> etranger;   // per row, km facing foreign land

    // The pairs a pupil is taught: every border, however short.
    std::vector<Bordure> voisines() const;
    double longueur(int a, int b) const;  // 0 for rows with no edge in common
};

// Algeria's outline split into coast and land frontier, from Natural Earth's wilayas (whose
// frontiers follow the foreign countries' edges, within 2 km): an edge of the outline is
// frontier when foreign land lies within 2 km of its middle.
class Rivage {
public:
    Rivage(const std::vector<const Surface*>& wilayas, const std::vector<std::vector<Surface>>& pays);
    // Whether the edge from a to b, on the outline of a division of the same country drawn from
    // any data, faces the sea: whether the nearest edge of this outline does.
    bool cotier(LonLat a, LonLat b) const;

private:
    struct Segment {
        LonLat a, b;
        bool cote;
    };
    std::vector<Segment> segments_;
    std::vector<std::vector<int>> grille_;  // segments by cell of kPas degrees
    int cellule(double lon, double lat) const;
};

// The borders of a division whose surfaces (the polygons, sharing their common edges vertex for
// vertex) fall in rows `ligneDe` (index of the surface → row of the edition): edges two surfaces
// of different rows share are their border, edges of one surface only are the country's outline.
Limites mesurerLimites(const std::vector<const Surface*>& surfaces, const std::vector<int>& ligneDe, int lignes,
                       const Rivage& rivage);

// Checks the borders against the finished picture: every pair of voisines() meets there (two
// regions facing each other across one outline pixel, diagonals included), every row with a
// coast of at least kBordureMinKm faces the sea. Pairs and coasts the picture shows and the
// polygons do not are listed on `journal` with the reason; those it cannot explain (regions that
// face each other over 5 pixels or more with no edge in common) stop the generator.
void controlerLimites(const Plan& plan, const Limites& limites, const std::vector<std::string>& noms,
                      std::ostream& journal);

// The pairs of voisines() that do not meet on `plan`, by the rule controlerLimites() applies.
std::vector<Bordure> sansContact(const Plan& plan, const Limites& limites);

// The C++ definition of generees::limitesNN() (atlas/Editions.h) for `edition`: the pairs of
// voisines() with their border's middle projected by `t`, the coastal and frontier rows.
std::string sourceLimites(int edition, const Limites& limites, const Affine& t, const std::vector<std::string>& noms);

}  // namespace zarkane::mapgen
