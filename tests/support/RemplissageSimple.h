#pragma once

#include "atlas/Bitmap.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace zarkane::essai {

// The obviously correct border fill, one queue entry per pixel: the reference that faster
// fills are compared with. Paints every pixel 4-connected to `depart` that is not of the
// border colour; nothing when `depart` is outside or on the border. Returns the pixel count.
inline std::size_t remplissageSimple(Bitmap& image, Point depart, Rgb pinceau, Rgb bordure) {
    std::vector<bool> vu(static_cast<std::size_t>(image.largeur()) * static_cast<std::size_t>(image.hauteur()));
    std::deque<Point> file{depart};
    std::size_t peints = 0;
    while (!file.empty()) {
        const Point p = file.front();
        file.pop_front();
        if (!image.contient(p) || image.pixel(p.x, p.y) == bordure) continue;
        const std::size_t i =
            static_cast<std::size_t>(p.y) * static_cast<std::size_t>(image.largeur()) + static_cast<std::size_t>(p.x);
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

}  // namespace zarkane::essai
