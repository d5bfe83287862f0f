#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zarkane::mapgen {

// Degrees, WGS 84.
struct LonLat {
    double lon = 0;
    double lat = 0;
};

using Anneau = std::vector<LonLat>;

// One named area: every ring of every polygon, to be filled with the even-odd rule.
struct Surface {
    std::string nom;
    std::vector<Anneau> anneaux;
};

// Reads a GeoJSON FeatureCollection of Polygon / MultiPolygon features. Each feature is named by
// properties[cleNom] when present (a string, or an integer in decimal), else by its "id". Throws std::runtime_error
// with the reason.
std::vector<Surface> lireGeoJson(const std::filesystem::path& fichier, const std::string& cleNom);

// The feature named `nom`; throws when it is missing or appears twice.
const Surface& trouver(const std::vector<Surface>& surfaces, const std::string& nom);

}  // namespace zarkane::mapgen
