// The border fill's cost on the shipped map, built natively and by emscripten from the same
// sources, so the two can be compared (scripts/web.sh bench). One iteration paints a region
// red and back to white. Prints one JSON line: median nanoseconds per painted pixel per path.
#include "atlas/Bitmap.h"
#include "atlas/Remplissage.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace zarkane;

namespace {

double nsParPixel(Bitmap& carte, Point depart, CheminRemplissage chemin) {
    TamponRemplissage tampon;
    std::vector<double> tours;
    for (int tour = 0; tour < 9; ++tour) {
        std::size_t pixels = 0;
        const auto debut = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) {
            pixels += remplirBordure(carte, depart, clRed, clBlack, tampon, chemin);
            pixels += remplirBordure(carte, depart, clWhite, clBlack, tampon, chemin);
        }
        const std::chrono::duration<double, std::nano> duree = std::chrono::steady_clock::now() - debut;
        tours.push_back(duree.count() / static_cast<double>(pixels));
    }
    std::nth_element(tours.begin(), tours.begin() + tours.size() / 2, tours.end());
    return tours[tours.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage : %s algerie.bmp\n", argv[0]);
        return 2;
    }
    std::ifstream f(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> octets((std::istreambuf_iterator<char>(f)), {});
    Bitmap carte = lireBmp(octets);
    const struct {
        const char* nom;
        Point p;
    } regions[] = {{"Tamanrasset", {308, 357}}, {"Alger", {280, 26}}};
    std::string json = "{";
    for (const auto& r : regions) {
        for (const CheminRemplissage c : {CheminRemplissage::Scalaire, CheminRemplissage::Sse2}) {
            if (!cheminDisponible(c)) continue;
            char ligne[128];
            std::snprintf(ligne, sizeof ligne, "%s\"%s %s\": %.3f", json.size() > 1 ? ", " : "", r.nom,
                          c == CheminRemplissage::Scalaire ? "scalaire" : "sse2", nsParPixel(carte, r.p, c));
            json += ligne;
        }
    }
    std::printf("%s}\n", json.c_str());
    return 0;
}
