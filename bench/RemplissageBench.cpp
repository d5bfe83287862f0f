// Border fill cost on the shipped map and on its 2×, 4× and 8× nearest-neighbour scalings.
// Peers in the same run: the canvas's fill before this rewrite, OpenCV's floodFill (4-connected, zero tolerance, where
// found at build time), the plain per-pixel fill of the tests, and memset of as many bytes. Every peer is first checked
// to write the same bytes as ours. One iteration paints a region red and back to white; items are pixels written, so
// ns/px = 1e9 / items_per_second. Run through scripts/bench.sh, which pins a core, interleaves and takes medians.

#include "RemplissageAvant.h"
#include "atlas/Carte.h"
#include "atlas/Remplissage.h"
#include "support/RemplissageSimple.h"

#include <benchmark/benchmark.h>

#if ZARKANE_AVEC_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace zarkane;

Bitmap carteLivree() {
    std::ifstream f(ZARKANE_MAP_BMP, std::ios::binary);
    const std::vector<std::uint8_t> octets((std::istreambuf_iterator<char>(f)), {});
    return lireBmp(octets);
}

Bitmap agrandie(const Bitmap& source, int facteur) {
    Bitmap b(source.largeur() * facteur, source.hauteur() * facteur);
    for (int y = 0; y < b.hauteur(); ++y)
        for (int x = 0; x < b.largeur(); ++x) b.setPixel(x, y, source.pixel(x / facteur, y / facteur));
    return b;
}

const Bitmap& carte(int facteur) {
    static std::map<int, Bitmap> cartes;
    auto it = cartes.find(facteur);
    if (it == cartes.end())
        it = cartes.emplace(facteur, facteur == 1 ? carteLivree() : agrandie(carte(1), facteur)).first;
    return it->second;
}

struct Zone {
    const char* nom;
    Point point;  // on the shipped map
};
constexpr Zone kTamanrasset{"tamanrasset", {308, 357}};
constexpr Zone kAlger{"alger", {280, 26}};

// One fill by a peer: paints from p with the brush; returns pixels painted.
using Remplisseur = std::function<std::size_t(Bitmap&, Point, Rgb)>;

Remplisseur zarkane(CheminRemplissage chemin) {
    auto tampon = std::make_shared<TamponRemplissage>();
    return [tampon, chemin](Bitmap& b, Point p, Rgb c) { return remplirBordure(b, p, c, clBlack, *tampon, chemin); };
}

std::size_t simple(Bitmap& b, Point p, Rgb c) { return essai::remplissageSimple(b, p, c, clBlack); }

std::size_t avant(Bitmap& b, Point p, Rgb c) { return banc::remplissageAvant(b, p, c, clBlack); }

#if ZARKANE_AVEC_OPENCV
// OpenCV fills the pixels equal to the seed's colour; on the map's regions (white with black
// markers and outlines) that is the same set. The Mat wraps our bytes: channels in R, G, B order.
std::size_t opencv(Bitmap& b, Point p, Rgb c) {
    cv::Mat m(b.hauteur(), b.largeur(), CV_8UC3, b.donnees(), b.octetsParLigne());
    return static_cast<std::size_t>(cv::floodFill(m, cv::Point(p.x, p.y), cv::Scalar(c.r, c.g, c.b), nullptr,
                                                  cv::Scalar::all(0), cv::Scalar::all(0), 4));
}
#endif

// Red then back to white, each peer on its own copy, compared byte for byte with ours.
bool verifier(const std::string& nom, const Remplisseur& f, int facteur, Point p) {
    Bitmap nous = carte(facteur);
    Bitmap eux = carte(facteur);
    auto z = zarkane(meilleurChemin());
    for (const Rgb c : {clRed, clWhite}) {
        const std::size_t a = z(nous, p, c);
        const std::size_t b = f(eux, p, c);
        if (a != b || !(nous == eux)) {
            std::fprintf(stderr, "%s x%d: %zu pixels contre %zu, octets %s\n", nom.c_str(), facteur, b, a,
                         nous == eux ? "identiques" : "différents");
            return false;
        }
    }
    return true;
}

void enregistrer(const std::string& nom, Remplisseur f, int facteur, Point p) {
    if (!verifier(nom, f, facteur, p)) std::exit(1);
    benchmark::RegisterBenchmark(nom.c_str(), [f, facteur, p](benchmark::State& etat) {
        Bitmap image = carte(facteur);
        std::size_t ecrits = 0;
        for (auto _ : etat) {
            ecrits += f(image, p, clRed);
            ecrits += f(image, p, clWhite);
            benchmark::ClobberMemory();
        }
        etat.SetItemsProcessed(static_cast<std::int64_t>(ecrits));
    });
}

// memset of the bytes the red-and-back fills write, as a floor.
void enregistrerMemset(const std::string& nom, std::size_t pixels) {
    benchmark::RegisterBenchmark(nom.c_str(), [pixels](benchmark::State& etat) {
        std::vector<std::uint8_t> octets(pixels * 3);
        for (auto _ : etat) {
            std::memset(octets.data(), 0, octets.size());
            benchmark::ClobberMemory();
            std::memset(octets.data(), 255, octets.size());
            benchmark::ClobberMemory();
        }
        etat.SetItemsProcessed(static_cast<std::int64_t>(2 * pixels * etat.iterations()));
    });
}

void enregistrerZone(const Zone& z, int facteur) {
    const Point p{z.point.x * facteur, z.point.y * facteur};
    const std::string base = std::string(z.nom) + "/x" + std::to_string(facteur) + "/";
    Bitmap essai = carte(facteur);
    TamponRemplissage t;
    const std::size_t pixels = remplirBordure(essai, p, clRed, clBlack, t);

    enregistrer(base + "zarkane", zarkane(meilleurChemin()), facteur, p);
    if (meilleurChemin() != CheminRemplissage::Scalaire)
        enregistrer(base + "zarkane_scalaire", zarkane(CheminRemplissage::Scalaire), facteur, p);
#if ZARKANE_AVEC_OPENCV
    enregistrer(base + "opencv", opencv, facteur, p);
#endif
    enregistrer(base + "avant", avant, facteur, p);
    enregistrer(base + "simple", simple, facteur, p);
    enregistrerMemset(base + "memset", pixels);
}

// A whole press on a region that is already red: clear it, paint it again, probe 48 points.
void enregistrerColorier(const Zone& z) {
    benchmark::RegisterBenchmark((std::string(z.nom) + "/x1/colorier").c_str(), [z](benchmark::State& etat) {
        Carte c(carte(1), TableWilayas());
        c.ColorierWilaya(z.point);
        TamponRemplissage t;
        Bitmap essai = carte(1);
        const std::size_t pixels = remplirBordure(essai, z.point, clRed, clBlack, t);
        for (auto _ : etat) {
            c.ColorierWilaya(z.point);
            benchmark::ClobberMemory();
        }
        etat.SetItemsProcessed(static_cast<std::int64_t>(2 * pixels * etat.iterations()));
    });
}

}  // namespace

int main(int argc, char** argv) {
#if ZARKANE_AVEC_OPENCV
    benchmark::AddCustomContext("opencv", CV_VERSION);
#else
    std::fprintf(stderr, "OpenCV absent à la construction : le banc tourne sans lui.\n");
    benchmark::AddCustomContext("opencv", "absent");
#endif
    benchmark::Initialize(&argc, argv);
    for (const int facteur : {1, 2, 4, 8}) enregistrerZone(kTamanrasset, facteur);
    enregistrerZone(kAlger, 1);
    enregistrerColorier(kTamanrasset);
    enregistrerColorier(kAlger);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
