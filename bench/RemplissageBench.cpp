// Highlighting cost on the shipped map: the span fill against a plain pixel-by-pixel
// breadth-first fill (the peer), and whole ColorierWilaya calls on a small and a large region.
// Run: cmake -DZARKANE_BUILD_BENCH=ON, then build/bench/zarkane_bench.

#include "atlas/Carte.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using namespace zarkane;

Bitmap carteLivree() {
    std::ifstream f(ZARKANE_MAP_BMP, std::ios::binary);
    const std::vector<std::uint8_t> octets((std::istreambuf_iterator<char>(f)), {});
    return lireBmp(octets);
}

constexpr Point kAlger{280, 26};
constexpr Point kTamanrasset{308, 357};

// The peer: one queue entry per pixel.
std::size_t remplissageNaif(Bitmap& image, Point depart, Rgb pinceau, Rgb bordure) {
    std::vector<bool> vu(static_cast<std::size_t>(image.largeur()) * image.hauteur());
    std::deque<Point> file{depart};
    std::size_t peints = 0;
    while (!file.empty()) {
        const Point p = file.front();
        file.pop_front();
        if (!image.contient(p) || image.pixel(p.x, p.y) == bordure) continue;
        const std::size_t i = static_cast<std::size_t>(p.y) * image.largeur() + p.x;
        if (vu[i]) continue;
        vu[i] = true;
        image.setPixel(p.x, p.y, pinceau);
        ++peints;
        file.push_back({p.x + 1, p.y});
        file.push_back({p.x - 1, p.y});
        file.push_back({p.x, p.y + 1});
        file.push_back({p.x, p.y - 1});
    }
    return peints;
}

void BM_RemplissageParSegments(benchmark::State& etat) {
    Bitmap image = carteLivree();
    Canvas canvas(image);
    const Point p = etat.range(0) ? kTamanrasset : kAlger;
    for (auto _ : etat) {
        canvas.setBrush(clRed);
        benchmark::DoNotOptimize(canvas.floodFillBorder(p, clBlack));
        canvas.setBrush(clWhite);
        benchmark::DoNotOptimize(canvas.floodFillBorder(p, clBlack));
    }
}
BENCHMARK(BM_RemplissageParSegments)->Arg(0)->Arg(1);

void BM_RemplissageNaif(benchmark::State& etat) {
    Bitmap image = carteLivree();
    const Point p = etat.range(0) ? kTamanrasset : kAlger;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(remplissageNaif(image, p, clRed, clBlack));
        benchmark::DoNotOptimize(remplissageNaif(image, p, clWhite, clBlack));
    }
}
BENCHMARK(BM_RemplissageNaif)->Arg(0)->Arg(1);

// One press: clear the last region, paint the new one, probe the 48 reference points.
void BM_ColorierWilaya(benchmark::State& etat) {
    Carte carte(carteLivree(), TableWilayas());
    const Point p = etat.range(0) ? kTamanrasset : kAlger;
    for (auto _ : etat) carte.ColorierWilaya(p);
}
BENCHMARK(BM_ColorierWilaya)->Arg(0)->Arg(1);

}  // namespace
