/*
 * Turns GeoJSON polygons into named lists of rings and finds one of them by name. lireGeoJson
 * parses the whole document, then walks its features and hands each ring to lireAnneau. Holes and
 * separate islands go into one flat list, since the even-odd rule tells them apart when filling.
 * trouver then searches the resulting vector.
 */
#include "Geo.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace zarkane::mapgen {

namespace {

// Reads the first two numbers of each position, so an altitude is ignored. A shorter position
// makes at() throw, which lireGeoJson turns into an error naming the file.
Anneau lireAnneau(const nlohmann::json& coords) {
    Anneau a;
    a.reserve(coords.size());
    for (const auto& p : coords) a.push_back({p.at(0).get<double>(), p.at(1).get<double>()});
    // GeoJSON closes rings by repeating the first point; the fill closes them itself.
    if (a.size() > 1 && a.front().lon == a.back().lon && a.front().lat == a.back().lat) a.pop_back();
    return a;
}

}  // namespace

std::vector<Surface> lireGeoJson(const std::filesystem::path& fichier, const std::string& cleNom) {
    std::ifstream in(fichier, std::ios::binary);
    if (!in) throw std::runtime_error("Fichier introuvable : " + fichier.string());
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("GeoJSON illisible (" + fichier.string() + ") : " + e.what());
    }

    std::vector<Surface> surfaces;
    try {
        for (const auto& f : doc.at("features")) {
            Surface s;
            const auto& props = f.at("properties");
            if (props.contains(cleNom) && props[cleNom].is_string())
                s.nom = props[cleNom].get<std::string>();
            else if (props.contains(cleNom) && props[cleNom].is_number_integer())
                s.nom = std::to_string(props[cleNom].get<long long>());
            else if (f.contains("id") && f["id"].is_string())
                s.nom = f["id"].get<std::string>();
            const auto& g = f.at("geometry");
            // A feature without geometry is dropped here, so trouver reports its name as absent.
            if (g.is_null()) continue;
            const std::string type = g.at("type").get<std::string>();
            if (type == "Polygon") {
                for (const auto& r : g.at("coordinates")) s.anneaux.push_back(lireAnneau(r));
            } else if (type == "MultiPolygon") {
                for (const auto& poly : g.at("coordinates"))
                    for (const auto& r : poly) s.anneaux.push_back(lireAnneau(r));
            } else {
                // Not a json::exception, so it passes the handler below unchanged.
                throw std::runtime_error("géométrie " + type + " inattendue");
            }
            surfaces.push_back(std::move(s));
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("GeoJSON inattendu (" + fichier.string() + ") : " + e.what());
    }
    return surfaces;
}

// The search goes on after a match in order to catch a duplicate. The returned reference points
// into `surfaces`, which must outlive it and keep its elements in place.
const Surface& trouver(const std::vector<Surface>& surfaces, const std::string& nom) {
    const Surface* trouve = nullptr;
    for (const auto& s : surfaces) {
        if (s.nom != nom) continue;
        if (trouve) throw std::runtime_error("Entité en double dans les données : " + nom);
        trouve = &s;
    }
    if (!trouve) throw std::runtime_error("Entité absente des données : " + nom);
    return *trouve;
}

}  // namespace zarkane::mapgen
