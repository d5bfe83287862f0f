#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zarkane {

// An edition's outlines as tools/mapgen writes them (atlas/map/<carte>.svg), in the 1× picture's
// frame: pixels, x to the right, y down.
struct PointCarte {
    double x = 0, y = 0;
};

struct TraceWilaya {
    std::vector<std::vector<PointCarte>> boucles;  // closed
    std::vector<std::vector<PointCarte>> ouverts;  // open lines (none in the shipped maps)
};

// Where a wilaya's number goes: at `etiquette`; when `renvoi`, beside its wilaya, with a dot at
// `point` (inside it) and a leader to the number's disc.
struct NumeroCarte {
    PointCarte point;
    PointCarte etiquette;
    bool renvoi = false;
};

struct CarteVectorielle {
    double largeur = 0, hauteur = 0;
    double tailleNumero = 0;           // the numbers' height of letters, pixels
    std::vector<TraceWilaya> wilayas;  // index: row (wilaya number − 1)
    std::vector<NumeroCarte> numeros;  // index: row
};

// Reads the SVG the generator writes. Throws std::runtime_error (French message) on anything
// else: a missing frame, a path or number missing, rows not numbered 1 … n.
CarteVectorielle lireCarteVectorielle(std::string_view svg);

}  // namespace zarkane
