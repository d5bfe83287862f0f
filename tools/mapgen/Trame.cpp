/*
 * Fills polygons on the pixel grid and groups pixels into connected areas. pourChaquePixel works
 * row by row, pairing the sorted crossings of the outline with the line through the pixel centres.
 * Both component functions share the flood fill in parcourir and differ in the tests they give it:
 * one links any accepted neighbours, the other only those with equal labels.
 */
#include "Trame.h"

#include <algorithm>
#include <cmath>

namespace zarkane::mapgen {

void pourChaquePixel(const SurfacePx& s, int w, int h, const std::function<void(int, int)>& f) {
    double ymin = 1e300, ymax = -1e300;
    for (const auto& r : s)
        for (const auto& p : r) {
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
    const int y0 = std::max(0, static_cast<int>(std::floor(ymin)));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(ymax)));
    std::vector<double> xs;
    for (int y = y0; y <= y1; ++y) {
        const double yc = y + 0.5;
        xs.clear();
        for (const auto& r : s) {
            const std::size_t n = r.size();
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                Vec2 u = r[j];
                Vec2 v = r[i];
                // Half-open test: a vertex exactly on the line counts for one side only, so closed
                // rings give an even number of crossings.
                if ((u.y <= yc) == (v.y <= yc)) continue;
                // Neighbouring surfaces may run along a common edge in opposite directions;
                // ordering its ends gives both the same crossing, bit for bit.
                if (v.y < u.y) std::swap(u, v);
                xs.push_back(u.x + (yc - u.y) * (v.x - u.x) / (v.y - u.y));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            // Pixels whose centre x + ½ lies in [xs[k], xs[k + 1]).
            const int debut = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5)));
            // Crossings at 2.3 and 5.5 fill pixels 2 to 4; pixel 5, centred on 5.5, goes to the
            // span starting there.
            const int fin = std::min(w, static_cast<int>(std::ceil(xs[k + 1] - 0.5)));
            for (int x = debut; x < fin; ++x) f(x, y);
        }
    }
}

namespace {

Composantes parcourir(int w, int h, const std::function<bool(int, int)>& dans,
                      const std::function<bool(int, int, int, int)>& relies) {
    Composantes c{Grille<int>(w, h, -1), {}};
    std::vector<std::pair<int, int>> pile;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (c.id(x, y) >= 0 || !dans(x, y)) continue;
            // The next id is the index its size will take in `taille`, pushed once the area is
            // complete.
            const int n = static_cast<int>(c.taille.size());
            int compte = 0;
            c.id(x, y) = n;
            pile.assign(1, {x, y});
            while (!pile.empty()) {
                auto [px, py] = pile.back();
                pile.pop_back();
                ++compte;
                for (int k = 0; k < 4; ++k) {
                    const int qx = px + kDx[k], qy = py + kDy[k];
                    // The bounds test must come first, because the id lookup and the callers'
                    // tests index the grid unchecked.
                    if (!c.id.contient(qx, qy) || c.id(qx, qy) >= 0 || !dans(qx, qy) || !relies(px, py, qx, qy))
                        continue;
                    // Marked when pushed, not when popped, so a pixel enters the stack once and is
                    // counted once.
                    c.id(qx, qy) = n;
                    pile.push_back({qx, qy});
                }
            }
            c.taille.push_back(compte);
        }
    return c;
}

}  // namespace

Composantes composantes(int w, int h, const std::function<bool(int, int)>& dans) {
    return parcourir(w, h, dans, [](int, int, int, int) { return true; });
}

Composantes composantesEtiquetees(const Grille<int>& g, const std::function<bool(int)>& garder) {
    return parcourir(
        g.largeur, g.hauteur, [&](int x, int y) { return garder(g(x, y)); },
        [&](int ax, int ay, int bx, int by) { return g(ax, ay) == g(bx, by); });
}

}  // namespace zarkane::mapgen
