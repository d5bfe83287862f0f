/*
 * Ties each of the 48 table rows to a surface of the boundary data and to a town's coordinates, by
 * position alone. generer() walks the array in order to build its list of wilaya surfaces, then
 * pairs entry r with the table's reference point r.
 */
#pragma once

#include "Geo.h"

#include <array>
#include <string_view>

namespace zarkane::mapgen {

// For each row of the wilaya table, in table order: the wilaya's name in the Natural Earth
// admin-1 data, and its chef-lieu (longitude, latitude in degrees).
struct FicheWilaya {
    // A lookup key rather than display text: generer() hands it to trouver() on the surfaces of
    // dza.json.
    std::string_view nomDonnees;
    // Longitude comes first, negative west of Greenwich, as for Oran at -0.633.
    LonLat chefLieu;
};

// Index r is wilaya number r + 1: Alger, at index 15, is number 16. Keep the order, and keep the
// size in step: with a row missing, this still compiles and leaves an empty last entry.
inline constexpr std::array<FicheWilaya, 48> kFiches{{
    {"Adrar", {-0.294, 27.874}},       {"Chlef", {1.331, 36.165}},
    {"Laghouat", {2.865, 33.800}},     {"Oum el Bouaghi", {7.113, 35.877}},
    {"Batna", {6.174, 35.556}},        {"Béjaïa", {5.056, 36.751}},
    {"Biskra", {5.728, 34.851}},       {"Béchar", {-2.217, 31.617}},
    {"Blida", {2.828, 36.470}},        {"Bouira", {3.902, 36.375}},
    {"Tamanghasset", {5.523, 22.785}}, {"Tébessa", {8.124, 35.404}},
    {"Tlemcen", {-1.315, 34.878}},     {"Tiaret", {1.317, 35.371}},
    {"Tizi Ouzou", {4.046, 36.712}},   {"Alger", {3.059, 36.754}},
    {"Djelfa", {3.263, 34.673}},       {"Jijel", {5.766, 36.820}},
    {"Sétif", {5.414, 36.190}},        {"Saïda", {0.152, 34.830}},
    {"Skikda", {6.909, 36.876}},       {"Sidi Bel Abbès", {-0.631, 35.190}},
    {"Annaba", {7.766, 36.900}},       {"Guelma", {7.426, 36.462}},
    {"Constantine", {6.615, 36.365}},  {"Médéa", {2.754, 36.264}},
    {"Mostaganem", {0.089, 35.931}},   {"M'Sila", {4.542, 35.706}},
    {"Mascara", {0.140, 35.397}},      {"Ouargla", {5.325, 31.949}},
    {"Oran", {-0.633, 35.697}},        {"El Bayadh", {1.019, 33.683}},
    {"Illizi", {8.467, 26.483}},       {"Bordj Bou Arréridj", {4.761, 36.073}},
    {"Boumerdès", {3.477, 36.766}},    {"El Tarf", {8.314, 36.767}},
    {"Tindouf", {-8.148, 27.674}},     {"Tissemsilt", {1.811, 35.607}},
    {"El Oued", {6.867, 33.368}},      {"Khenchela", {7.143, 35.436}},
    {"Souk Ahras", {7.951, 36.286}},   {"Tipaza", {2.447, 36.589}},
    {"Mila", {6.264, 36.450}},         {"Aïn Defla", {1.968, 36.264}},
    {"Naâma", {-0.313, 33.267}},       {"Aïn Témouchent", {-1.140, 35.297}},
    {"Ghardaïa", {3.674, 32.490}},     {"Relizane", {0.556, 35.737}},
}};

}  // namespace zarkane::mapgen
