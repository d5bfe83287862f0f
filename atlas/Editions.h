#pragma once

#include "TableWilayas.h"

#include "textes/Catalogue.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarkane {

// The divisions of the country the program shows: the 48 wilayas of 1984 (the default), the 58
// of 2019 (Loi 19-12) and the 69 of 2027 (Loi 26-06).
enum class Edition { Wilayas48, Wilayas58, Wilayas69 };
inline constexpr std::array kEditions{Edition::Wilayas48, Edition::Wilayas58, Edition::Wilayas69};
// Every edition's 1× picture, pixels.
inline constexpr int kLargeurCarte = 511, kHauteurCarte = 506;

// The borders tools/mapgen measures on the boundary polygons the picture is drawn from.
struct BordureEdition {
    std::int32_t a = 0, b = 0;  // rows, a < b
    double km = 0;              // length of the shared border
    double x = 0, y = 0;        // halfway along it, map pixels
};
struct LimitesEdition {
    std::vector<BordureEdition> bordures;    // every border of at least 2 km, by (a, b)
    std::vector<std::int32_t> cotieres;      // rows with at least 2 km of coast
    std::vector<std::int32_t> frontalieres;  // rows with at least 2 km of land frontier
};

struct DonneesEdition {
    Edition edition;
    T titre;              // as the "Carte" menu names it
    std::int32_t nombre;  // rows of the table
    const ColonnesSource& colonnes;
    const std::vector<std::string>& nomsArabes;  // UTF-8, one per row
    // The 1× picture's file name in atlas/map (also its resource name); the display pictures
    // lie beside it as <name>-2x.png and <name>-3x.png.
    std::string_view carte;
    bool osm;  // drawn from OpenStreetMap: shown with its credit
    const LimitesEdition& limites;
};

// Where a wilaya lies as schools teach it: its natural region and its part of the country.
enum class Milieu { Tell, HautsPlateaux, Sahara };
enum class Cap { Nord, NordEst, Est, SudEst, Sud, SudOuest, Ouest, NordOuest, Centre };
struct PlaceScolaire {
    Milieu milieu;
    Cap cap;
};
// For wilaya number 1–69 (the rows of every edition are numbers − 1); throws std::out_of_range
// for any other number.
PlaceScolaire placeScolaire(std::int32_t numero);

const DonneesEdition& donneesEdition(Edition e);
// The 1× picture's file name of edition `e` lettered for the language of code `langue` ("fr",
// "ar", ...): "algerie-58-ar.bmp" for (Wilayas58, "ar"); the French picture (`carte`) for a
// language the map has no lettering of its own for. Its display pictures lie beside it as
// <name>-2x.png and <name>-3x.png; its regions are the French picture's, pixel for pixel.
std::string fichierCarte(Edition e, std::string_view langue);
// The edition whose shipped columns `table` holds, cell for cell; null for any other table.
const DonneesEdition* editionDe(const TableWilayas& table);

// Written by tools/mapgen into atlas/map together with the pictures.
namespace generees {
const std::vector<std::string>& nomsArabes48();
const LimitesEdition& limites48();
const ColonnesSource& colonnes58();
const std::vector<std::string>& nomsArabes58();
const LimitesEdition& limites58();
const ColonnesSource& colonnes69();
const std::vector<std::string>& nomsArabes69();
const LimitesEdition& limites69();
}  // namespace generees

}  // namespace zarkane
