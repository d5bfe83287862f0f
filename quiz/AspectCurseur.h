#pragma once

#include "atlas/Couleur.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zarkane {

// The keyboard cursor's look, the same in both shells: its region tinted blue (never red, the
// highlight's colour) with its edge pixels solid, and a ring at its reference point, white
// under blue, so that the smallest region shows. Over a red region: its edge only, no ring.
// Colours RGBA, straight alpha.
inline constexpr std::uint8_t kTeinteCurseur[4] = {0, 90, 255, 110};
inline constexpr std::uint8_t kBordCurseur[4] = {0, 90, 255, 255};
// The ring's radius and its two pens' widths, in map pixels (logical pixels of the 1× map).
inline constexpr int kRayonAnneau = 6;
inline constexpr int kTraitAnneauBlanc = 4;
inline constexpr int kTraitAnneau = 2;

// The cursor's picture: RGBA rows of `zone`, transparent outside the region.
struct ImageCurseur {
    Zone zone;  // empty for a row without a region
    std::vector<std::uint8_t> rgba;
};

// Row `ligne`'s cursor over a picture `largeur` × `hauteur` whose pixels `lignes` labels with
// table rows (row-major, -1 outside any region). `cadre`: the region's box when the caller
// already knows it, else it is found. A pixel is on the edge when one of its four neighbours
// is outside the region (or the picture).
ImageCurseur dessinerCurseur(std::span<const std::int32_t> lignes, int largeur, int hauteur, std::int32_t ligne,
                             bool contourSeul, std::optional<Zone> cadre = std::nullopt);

}  // namespace zarkane
