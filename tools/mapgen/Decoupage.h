#pragma once

#include "Composition.h"
#include "Geo.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace zarkane::mapgen {

// One wilaya of today's division, as donnees/wilayas.csv gives it.
struct FicheActuelle {
    int code = 0;  // 1 .. 69
    std::string nomFr;
    std::string nomArabe;
    std::string codePostal;
    int mere = 0;  // the wilaya it was carved from, 0 for the 48 of 1984
    LonLat chefLieu;
};

// The French name the tables show: the data's, except where the 48 edition's table and the
// official texts write it otherwise (M'Sila, where the data has "M'sila").
std::string nomOfficiel(const FicheActuelle& fiche);

// Reads the CSV (header, then one row per wilaya in code order 1, 2, ...). Throws
// std::runtime_error naming the line at fault.
std::vector<FicheActuelle> lireWilayasCsv(const std::filesystem::path& fichier);

// Row of each wilaya (index code − 1) in an edition of `nombre` rows, rows in number order:
// a wilaya created after the edition counts in its mother's row (69 → 58 → 48).
std::vector<int> lignesEdition(const std::vector<FicheActuelle>& fiches, int nombre);

struct BilanDecoupage {
    int sansDonnees = 0;    // pixels of the outline no polygon covers: given to the nearest wilaya
    int horsContour = 0;    // polygon pixels outside the outline: dropped
    int recouvrements = 0;  // pixels two polygons claim: the lower number keeps them
};

// Relabels the wilaya pixels of `plan` (Algeria as etiqueter() drew it from Natural Earth) with
// the division `osm` (projected surfaces, index code − 1), each pixel to the row `ligneDe` gives
// the wilaya whose polygon holds its centre, or of the nearest such pixel. `vraie` and
// `tailleVraie` become the polygons' pixels inside the outline: the division as fitted into it.
BilanDecoupage decouper(Plan& plan, const std::vector<SurfacePx>& osm, const std::vector<int>& ligneDe, int lignes);

// For each row, the pixel of its label farthest (Euclidean) from any other label and from the
// picture's edge; ties go to the topmost, then leftmost.
std::vector<Point> choisirReferences(const Plan& plan, int lignes);

// Intersection over union, for each row of the smaller edition that wilayas of the larger one
// were carved from, between its region there and the union of its rows' regions in the larger
// one. A region: white pixels plus the black pixels 4-adjacent to them. `ligneDe`: row of the
// larger edition → row of the smaller one.
struct Accord {
    int ligne = 0;
    double iou = 0;
};
std::vector<Accord> accorder(const Plan& petite, const Plan& grande, const std::vector<int>& ligneDe);

// The C++ source of an edition's table, compiled into the atlas.
struct LigneTable {
    std::string nom;
    std::string codePostal;
    Point reference;
};
// `limites`: the definition sourceLimites() writes.
std::string sourceTable(int edition, const std::vector<LigneTable>& lignes, const std::vector<std::string>& nomsArabes,
                        const std::string& limites);
// The 48 edition keeps its table; only its Arabic names and its borders are generated.
std::string sourceNomsArabes48(const std::vector<std::string>& nomsArabes, const std::string& limites);

}  // namespace zarkane::mapgen
