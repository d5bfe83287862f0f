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

struct DonneesEdition {
    Edition edition;
    T titre;  // as the "Carte" menu names it
    std::int32_t nombre;     // rows of the table
    const ColonnesSource& colonnes;
    const std::vector<std::string>& nomsArabes;  // UTF-8, one per row
    // The 1× picture's file name in atlas/map (also its resource name); the display pictures
    // lie beside it as <name>-2x.png and <name>-3x.png.
    std::string_view carte;
    bool osm;  // drawn from OpenStreetMap: shown with its credit
};

const DonneesEdition& donneesEdition(Edition e);

// Written by tools/mapgen into atlas/map together with the pictures.
namespace generees {
const std::vector<std::string>& nomsArabes48();
const ColonnesSource& colonnes58();
const std::vector<std::string>& nomsArabes58();
const ColonnesSource& colonnes69();
const std::vector<std::string>& nomsArabes69();
}  // namespace generees

}  // namespace zarkane
