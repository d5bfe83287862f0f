#pragma once

#include "Projection.h"

#include <functional>
#include <vector>

namespace zarkane::mapgen {

// What each pixel of the picture stands for.
namespace etiquette {
inline constexpr int kAucune = -1;  // not covered by any data set yet
// 0 .. 47: the wilaya of that table row
inline constexpr int kEtranger = 100;  // kEtranger + k: foreign country k
inline constexpr int kMer = 1000;
inline bool estWilaya(int e) { return e >= 0 && e < kEtranger; }
inline bool estEtranger(int e) { return e >= kEtranger && e < kMer; }
}  // namespace etiquette

template <typename T>
struct Grille {
    int largeur = 0;
    int hauteur = 0;
    std::vector<T> v;

    Grille() = default;
    Grille(int w, int h, T init) : largeur(w), hauteur(h), v(static_cast<std::size_t>(w) * h, init) {}
    bool contient(int x, int y) const { return x >= 0 && y >= 0 && x < largeur && y < hauteur; }
    T& operator()(int x, int y) { return v[static_cast<std::size_t>(y) * largeur + x]; }
    const T& operator()(int x, int y) const { return v[static_cast<std::size_t>(y) * largeur + x]; }
};

// Calls f(x, y) for each pixel of a w × h picture whose centre (x + ½, y + ½) lies inside s
// (even-odd rule). Two surfaces sharing an edge never both take a pixel: each crossing is computed
// from the edge's end points taken in a fixed order.
void pourChaquePixel(const SurfacePx& s, int w, int h, const std::function<void(int, int)>& f);

inline constexpr int kDx[4] = {1, -1, 0, 0};
inline constexpr int kDy[4] = {0, 0, 1, -1};

// 4-connected components of the pixels for which `dans(x, y)` holds: one id per pixel (-1 outside)
// and the pixel count of each component, numbered in row-major order of their first pixel.
struct Composantes {
    Grille<int> id;
    std::vector<int> taille;
};
Composantes composantes(int w, int h, const std::function<bool(int, int)>& dans);

// 4-connected areas of equal label, for the labels `garder` accepts.
Composantes composantesEtiquetees(const Grille<int>& g, const std::function<bool(int)>& garder);

}  // namespace zarkane::mapgen
